# `cmake --install` into a fresh prefix: the program, a valid desktop entry and AppStream
# metainfo, the icon in every hicolor size, and a manual page that names every option and
# every script command.
source "$(dirname "$0")/common.bash" "$1"
BUILD="$(dirname "$TALLYRA")"
PREFIX="$WORK/prefix"
APP_ID=org.tallyra.Tallyra

if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1; then
    fail "cmake --install failed: $(cat "$WORK/install.log")"
    finish
fi
[ -x "$PREFIX/bin/tallyra" ] || fail "no executable bin/tallyra"
"$PREFIX/bin/tallyra" --version >/dev/null || fail "the installed program does not run"

desktop="$PREFIX/share/applications/$APP_ID.desktop"
metainfo="$PREFIX/share/metainfo/$APP_ID.metainfo.xml"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || fail "$tool is missing (tools/install-deps installs it)"
done
if [ -f "$desktop" ]; then
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    grep -qx "Exec=tallyra" "$desktop" || fail "the desktop entry does not start tallyra"
    grep -qx "Icon=$APP_ID" "$desktop" || fail "the desktop entry names another icon"
else
    fail "no desktop entry $desktop"
fi
if [ -f "$metainfo" ]; then
    # Pedantic, offline (the screenshot's address is the repository's own): every tag it gives
    # is one of those the package's notes justify, the upper-case letter of the ID (the
    # reverse-DNS name of the program, on its desktop entry, icons and window alike) and the
    # <developer> tag an AppStream older than 1.0 does not know.
    out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli validate: $out"
    tags=$(grep -E '^[EWIP]: ' <<<"$out" | grep -vE ' (cid-contains-uppercase-letter|unknown-tag developer)( |$)') &&
        fail "appstreamcli validate --pedantic: $tags"
    # The screenshot is the repository's picture of the main window, at the size it states.
    shot=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">https://raw.githubusercontent.com/tallyra/tallyra/main/\(.*\)</image>.*|\1 \2 \3|p' "$metainfo")
    read -r shot_w shot_h shot_file <<<"$shot"
    if [ -n "$shot_file" ] && [ -f "$(dirname "$0")/../../$shot_file" ]; then
        [ "$(png_size "$(dirname "$0")/../../$shot_file")" = "$shot_w $shot_h" ] ||
            fail "the screenshot $shot_file is not $shot_w x $shot_h"
    else
        fail "the metainfo's screenshot is no picture of the repository: ${shot:-none}"
    fi
    grep -qF "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch the desktop entry"
else
    fail "no metainfo $metainfo"
fi

# The icon in every size the desktop asks for.
for size in 16 32 48 64 128 256; do
    icon="$PREFIX/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
    if [ -f "$icon" ]; then
        [ "$(png_size "$icon")" = "$size $size" ] || fail "$icon is $(png_size "$icon")"
    else
        fail "no icon $icon"
    fi
done

# Transparent paper, opaque ink, and a 16 px icon whose letters stand apart.
out=$(python3 "$(dirname "$0")/check_icons.py" "$PREFIX/share/icons/hicolor" 2>&1) ||
    fail "icons: $out"

man="$WORK/tallyra.1"
if [ -f "$PREFIX/share/man/man1/tallyra.1.gz" ]; then
    gzip -dc "$PREFIX/share/man/man1/tallyra.1.gz" >"$man"
    # Every option the program's own help names, and every script command.
    for option in $("$TALLYRA" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
        grep -qF -- "${option//-/\\-}" "$man" || fail "the manual page lacks $option"
    done
    for command in button menu click snapshot screenshot state menustate dialog sleep quit; do
        grep -qE "^\.(B|BI) $command( |$)" "$man" || fail "the manual page lacks the command $command"
    done
    if command -v man >/dev/null; then
        warnings=$(MANWIDTH=80 man --warnings -l "$man" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "the manual page has roff warnings: $warnings"
    fi
else
    fail "no manual page $PREFIX/share/man/man1/tallyra.1.gz"
fi
finish
