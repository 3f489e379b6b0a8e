#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there:
# exactly the two programs (the converter without Qt), the desktop entry
# (valid, naming the installed program and icon), the SVG icon, the manual
# page; then the Debian package of the same files, its dependencies computed
# and the SVG plugin named.
# Usage: install_test.sh BUILD_FOLDER SOURCE_FOLDER
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; fail "install"; }

expected="bin/tarnwick
bin/tarnwick-convert
share/applications/tarnwick.desktop
share/icons/hicolor/scalable/apps/tarnwick.svg
share/man/man1/tarnwick-convert.1"
found=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
[ "$found" = "$expected" ] || fail "installed files:"$'\n'"$found"

[ "$("$prefix/bin/tarnwick-convert" --version)" = "tarnwick-convert 2.0" ] || fail "tarnwick-convert --version"
# The command-line converter is the core alone: no Qt library.
if ldd "$prefix/bin/tarnwick-convert" | grep -qi 'libQt'; then fail "tarnwick-convert links Qt"; fi
[ "$(QT_QPA_PLATFORM=offscreen "$prefix/bin/tarnwick" --version)" = "Tarnwick 2.0" ] || fail "tarnwick --version"

entry=$prefix/share/applications/tarnwick.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
grep -qx 'Exec=tarnwick %f' "$entry" || fail "the entry does not start the installed program with a file"
grep -qx 'Icon=tarnwick' "$entry" || fail "the entry does not name the installed icon"

icon=$prefix/share/icons/hicolor/scalable/apps/tarnwick.svg
file --brief "$icon" | grep -q 'SVG' || fail "the icon is no SVG picture: $(file --brief "$icon")"
cmp -s "$icon" "$source/desktop/tarnwick.svg" || fail "the icon differs from desktop/tarnwick.svg"

if command -v man > /dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/tarnwick-convert.1" 2>&1 > "$work/man.txt")
  [ -z "$warnings" ] || fail "manual page warnings: $warnings"
  grep -q 'EXIT STATUS' "$work/man.txt" || fail "the manual page does not render"
fi

cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" > "$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work/package"/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6svg6 libqt6widgets6 libstdc++6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "the package does not depend on $needed: $depends"
done
packaged=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort)
[ "$packaged" = "$expected" ] || fail "packaged files:"$'\n'"$packaged"
echo "installed and packaged: $(echo "$expected" | tr '\n' ' ')"
