# `cpack -G DEB` makes tallyra_VERSION_ARCH.deb: lintian finds no error or warning, its
# dependencies are computed from the binary, it holds the files `cmake --install` installs,
# and installed into a scratch root it gives a working tallyra and its desktop entry.
source "$(dirname "$0")/common.bash" "$1"
BUILD="$(cd "$(dirname "$TALLYRA")" && pwd)"
for tool in cpack dpkg-deb dpkg; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 0; }
done
command -v lintian >/dev/null || { fail "lintian is missing (tools/install-deps installs it)"; finish; }

if ! cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/pkg" >"$WORK/cpack.log" 2>&1; then
    fail "cpack failed: $(cat "$WORK/cpack.log")"
    finish
fi
version=$("$TALLYRA" --version | awk '{print $2}')
deb="$WORK/pkg/tallyra_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { fail "no $deb: $(ls "$WORK/pkg")"; finish; }

# lintian: no error, no warning (information tags are allowed).
lintian --fail-on error,warning "$deb" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.log")"

# The dependencies are the binary's libraries, found by dpkg-shlibdeps.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6widgets6 libxcb1 zlib1g; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

# The same files as `cmake --install` under /usr.
DESTDIR="$WORK/installed" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$WORK/install.log")"
(cd "$WORK/installed" && find . -type f | sort) >"$WORK/installed.files"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort >"$WORK/package.files"
cmp -s "$WORK/installed.files" "$WORK/package.files" ||
    fail "the package's files differ from cmake --install's: $(diff "$WORK/installed.files" "$WORK/package.files")"

# Installed into a scratch root: a working program and its desktop entry.
ROOT="$WORK/root"
mkdir -p "$ROOT/var/lib/dpkg/info" "$ROOT/var/lib/dpkg/updates"
touch "$ROOT/var/lib/dpkg/status"
# The scratch root holds no libraries, so the dependencies are those of this machine.
dpkg --root="$ROOT" --force-depends --force-not-root -i "$deb" >"$WORK/dpkg.log" 2>&1 ||
    fail "dpkg -i failed: $(cat "$WORK/dpkg.log")"
dpkg --root="$ROOT" -s tallyra 2>/dev/null | grep -qx "Status: install ok installed" ||
    fail "dpkg does not list tallyra as installed"
[ "$("$ROOT/usr/bin/tallyra" --version)" = "tallyra $version" ] || fail "the installed program does not run"
"$ROOT/usr/bin/tallyra" --report overdue --data-dir "$WORK/data" >"$WORK/report.out" 2>&1 ||
    fail "the installed program's report failed: $(cat "$WORK/report.out")"
grep -qx "Exec=tallyra" "$ROOT/usr/share/applications/org.tallyra.Tallyra.desktop" ||
    fail "no desktop entry starting tallyra"
finish
