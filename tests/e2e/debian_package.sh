# `cpack -G DEB` makes tallyra_VERSION_ARCH.deb: lintian finds no error, warning or
# information tag (the hardening flags, the stripped sections, the spelling), its dependencies
# are computed from the binary, it holds the files `cmake --install` installs, and installed
# into a scratch root it gives a working tallyra and its desktop entry. The README's package
# line works for root without sudo and for a user with it.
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

# lintian: no error, no warning, no information tag. Only release builds are hardened: a
# package of another build (the sanitizers' Debug build) may show the hardening tags alone.
fail_on=error,warning,info
release=1
grep -qE '^CMAKE_BUILD_TYPE:STRING=(Release|RelWithDebInfo|MinSizeRel)$' "$BUILD/CMakeCache.txt" ||
    { release=0 && fail_on=error,warning; }
lintian --display-info --fail-on "$fail_on" "$deb" >"$WORK/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$WORK/lintian.log")"
tags=$(grep -E '^[EWI]: ' "$WORK/lintian.log" || true)
[ "$release" = 1 ] || tags=$(grep -vE '^I: [^ ]+: hardening-' <<<"$tags" || true)
[ -z "$tags" ] || fail "lintian reports tags: $tags"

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
grep -qx "Status: install ok installed" <<<"$(dpkg --root="$ROOT" -s tallyra 2>/dev/null)" ||
    fail "dpkg does not list tallyra as installed"
[ "$("$ROOT/usr/bin/tallyra" --version)" = "tallyra $version" ] || fail "the installed program does not run"
"$ROOT/usr/bin/tallyra" --report overdue --data-dir "$WORK/data" >"$WORK/report.out" 2>&1 ||
    fail "the installed program's report failed: $(cat "$WORK/report.out")"
grep -qx "Exec=tallyra" "$ROOT/usr/share/applications/org.tallyra.Tallyra.desktop" ||
    fail "no desktop entry starting tallyra"

# The README's package line, run with stand-ins for cpack, apt-get, id and sudo that note how
# they were called: as root it runs apt-get itself (a root shell may have no sudo), as a user
# through sudo.
line=$(grep -E '^    \(cd build && cpack -G DEB\)' "$(dirname "$0")/../../README.md" | sed 's/^    //')
[ -n "$line" ] || fail "the README has no package line"
readme_line_as() {  # USER_ID WITH_SUDO: the calls the line made, one a line
    local bin="$WORK/stand-ins-$1-$2"
    mkdir -p "$bin" "$WORK/readme/build"
    for tool in cpack apt-get; do
        printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$bin" >"$bin/$tool"
    done
    printf '#!/bin/sh\necho %s\n' "$1" >"$bin/id"
    if [ "$2" = yes ]; then
        printf '#!/bin/sh\necho "sudo $1" >>"%s/calls"\nexec "$@"\n' "$bin" >"$bin/sudo"
    fi
    chmod +x "$bin"/*
    (cd "$WORK/readme" && PATH="$bin" /bin/bash -c "$line") >"$bin/out" 2>&1 ||
        echo "exit $? $(cat "$bin/out")" >>"$bin/calls"
    cat "$bin/calls"
}
expected_install="apt-get install $(grep -oE '\./build/tallyra_[^ ]*\.deb' <<<"$line")"
[ "$(readme_line_as 0 no)" = "cpack -G DEB
$expected_install" ] || fail "the README's package line as root without sudo: $(readme_line_as 0 no)"
[ "$(readme_line_as 1000 yes)" = "cpack -G DEB
sudo apt-get
$expected_install" ] || fail "the README's package line as a user: $(readme_line_as 1000 yes)"
finish
