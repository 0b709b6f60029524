#!/usr/bin/env bash
# Packages a program folder the build assembled: the setup program and the
# portable zip of the same folder.
#
#   packaging/make-package.sh DIST OUT VERSION
#
# writes OUT/TALVO-Gaming-Mouse-VERSION-setup.exe and
# OUT/TALVO-Gaming-Mouse-VERSION-portable.zip (the folder
# "TALVO Gaming Mouse" inside). The real mouse's USB ids for hidgate.ini
# come from MOUSE_VENDOR_ID and MOUSE_PRODUCT_ID when they are set.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)

[ $# -eq 3 ] || { echo "usage: make-package.sh DIST OUT VERSION" >&2; exit 2; }
dist=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
version=$3
[[ $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]] || { echo "make-package: bad version '$version'" >&2; exit 2; }

name="TALVO-Gaming-Mouse-$version"
stage="$out/stage"
python3 "$here/stage.py" "$dist" "$stage" --licence "$root/LICENSE" --notes "$here/licence-notes.txt" \
  --vendor-id "${MOUSE_VENDOR_ID:-}" --product-id "${MOUSE_PRODUCT_ID:-}"
if [ -z "${MOUSE_VENDOR_ID:-}" ] || [ -z "${MOUSE_PRODUCT_ID:-}" ]; then
  echo "make-package: warning: MOUSE_VENDOR_ID/MOUSE_PRODUCT_ID not set; the installed" \
       "hidgate.ini selects the real mouse without its USB ids, so only the virtual" \
       "mouse is found" >&2
fi

# The setup program's pictures, in the colours and (when the folder has
# it) the face of the skin: the side panel of its first and last pages and
# the header of the others.
red='#C80A0A' bright_red='#FF3A30' face=Liberation-Sans-Bold
[ -f "$dist/RobotoCondensed-Medium.ttf" ] && face="$dist/RobotoCondensed-Medium.ttf"
convert -size 164x314 gradient:'#2B2B2B'-'#121212' \
  -fill "$red" -draw 'rectangle 0,0 5,313' -draw 'polygon 6,250 163,205 163,209 6,254' \
  -font "$face" -pointsize 38 -fill white -annotate +22+282 'TALVO' \
  -pointsize 12 -fill "$bright_red" -kerning 2 -annotate +24+299 'GAMING MOUSE' \
  -type TrueColor "BMP3:$stage/panel.bmp"
convert -size 150x57 xc:'#1F1F1F' -fill "$red" -draw 'rectangle 0,53 149,56' \
  -font "$face" -pointsize 25 -fill white -annotate +14+33 'TALVO' \
  -pointsize 9 -fill "$bright_red" -kerning 1 -annotate +16+45 'GAMING MOUSE' \
  -type TrueColor "BMP3:$stage/header.bmp"

setup="$out/$name-setup.exe"
rm -f "$setup"
# The scripts are UTF-8; a warning (a text missing in one language, say)
# is an error.
makensis -V2 -NOCD -WX -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DOUTFILE="$setup" \
  -DICON="$root/resources/option.ico" "$here/installer.nsi"

zip="$out/$name-portable.zip"
rm -f "$zip"
folder="$stage/zip/TALVO Gaming Mouse"
mkdir -p "$folder/config"
cp -a "$stage/program/." "$stage/virtual/." "$folder/"
(cd "$stage/zip" && zip -q -r -X -9 "$zip" "TALVO Gaming Mouse")
rm -rf "$stage"

echo "make-package: $(du -k "$setup" | cut -f1) KiB $setup"
echo "make-package: $(du -k "$zip" | cut -f1) KiB $zip"
