#!/usr/bin/env bash
# Builds the .deb from the build folder with cpack, unpacks it into a temporary root (dpkg -x),
# runs both programs from there and validates the .desktop file and the AppStream metainfo.
#
#   package_test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
if ! command -v dpkg-deb >/dev/null; then
    echo "skipped: dpkg-deb is missing, so no Debian package can be made here"
    exit 77
fi
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null ||
        { echo "missing: $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

arch=$(dpkg --print-architecture)
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack"; }
deb="$work/out/agk36_${version}_${arch}.deb"
[ -f "$deb" ] || { ls -l "$work/out" >&2; fail "no $(basename "$deb")"; }
echo "made $(basename "$deb") ($(stat -c %s "$deb") bytes)"
dpkg-deb --field "$deb" Package Version Architecture Depends

root="$work/root"
dpkg -x "$deb" "$root"
for f in usr/bin/agk36 usr/bin/agk36-gui usr/share/applications/agk36-gui.desktop \
    usr/share/mime/packages/agk36-template.xml usr/share/icons/hicolor/256x256/apps/agk36-gui.png \
    usr/share/metainfo/io.github.agk36.agk36_gui.metainfo.xml usr/share/man/man1/agk36.1 \
    usr/share/man/man1/agk36-gui.1; do
    [ -s "$root/$f" ] || fail "the package lacks $f"
done

# The programs as installed: help and version, the desktop program on the offscreen platform.
export QT_QPA_PLATFORM=offscreen
"$root/usr/bin/agk36" --lang en --help | grep -q "^usage: agk36 COMMAND" || fail "agk36 --help"
[ "$("$root/usr/bin/agk36" --version)" = "agk36 $version" ] || fail "agk36 --version"
"$root/usr/bin/agk36" new "$work/blank.ATC" && [ -s "$work/blank.ATC" ] || fail "agk36 new"
"$root/usr/bin/agk36-gui" --lang en --help | grep -q -- "--lang" || fail "agk36-gui --help"
"$root/usr/bin/agk36-gui" --version | grep -q "$version" || fail "agk36-gui --version"

# The man pages list every command; man reads them without complaint.
for c in new convert image show simulate download download-lookup receive lookup-import \
    records-export emulate-terminal; do
    grep -qxF ".SS ${c//-/\\-}" "$root/usr/share/man/man1/agk36.1" || fail "agk36(1) lacks $c"
done
if command -v man >/dev/null; then
    for page in agk36 agk36-gui; do
        warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$page.1" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$warnings" >&2; fail "$page(1) has roff warnings"; }
    done
fi

desktop-file-validate "$root/usr/share/applications/agk36-gui.desktop" || fail "desktop file"
appstreamcli validate --no-net --explain \
    "$root/usr/share/metainfo/io.github.agk36.agk36_gui.metainfo.xml" || fail "metainfo"
echo "package installed into a temporary root and validated"
