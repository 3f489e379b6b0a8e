#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there:
# exactly the two programs (the converter without Qt), the desktop entry
# (valid, naming the installed program and icon), the SVG icon, the .vbp file
# type (built into MIME and desktop databases as the Debian triggers do, a
# project file then recognised and offered to the program), the manual page
# (compressed reproducibly); then the Debian package of the same files, its
# dependencies computed and the SVG plugin named.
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
share/man/man1/tarnwick-convert.1.gz
share/mime/packages/tarnwick.xml"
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

# A file manager finds the type and the program that opens it in databases
# built from these files; build them apart from the prefix and ask GIO, as one
# would, with the installed program on the path.
grep -qx 'MimeType=text/x-vbp;' "$entry" || fail "the entry names no project file type"
data=$work/data
mkdir -p "$data/home" "$data/share"
cp -r "$prefix/share/mime" "$prefix/share/applications" "$data/share"
here() { PATH=$prefix/bin:$PATH XDG_DATA_HOME=$data/home XDG_DATA_DIRS=$data/share "$@"; }
here update-mime-database "$data/share/mime" 2>&1 | tee "$work/mime.log"
[ ! -s "$work/mime.log" ] || fail "update-mime-database complains about share/mime/packages/tarnwick.xml"
here update-desktop-database "$data/share/applications" || fail "update-desktop-database"
printf 'Form = Main.frm\r\n' > "$work/Upper.VBP"
cp "$work/Upper.VBP" "$work/lower.vbp"
for project in "$work/Upper.VBP" "$work/lower.vbp"; do
  type=$(here gio info --attributes=standard::content-type "$project" | sed -n 's/^ *standard::content-type: //p')
  [ "$type" = text/x-vbp ] || fail "$(basename "$project") is recognised as '$type', not text/x-vbp"
done
# Read whole before the test: grep -q stops at the first match, and gio then
# writing on into the closed pipe fails the pipeline (pipefail).
offered=$(here gio mime text/x-vbp)
grep -qx $'\ttarnwick.desktop' <<<"$offered" || fail "a project file is not offered to the program: $offered"

page=$prefix/share/man/man1/tarnwick-convert.1.gz
gzip -9n -c "$source/docs/tarnwick-convert.1" | cmp -s - "$page" ||
  fail "the manual page is not docs/tarnwick-convert.1 compressed by gzip -9n"
if command -v man > /dev/null; then
  warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 > "$work/man.txt")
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
