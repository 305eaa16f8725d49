#!/usr/bin/env bash
# `cmake --install --strip` into an empty prefix gives both programs stripped, the help where the
# installed launcher finds it, a valid desktop entry, the icon in the hicolor theme at every size
# (32 to 256 whole-pixel enlargements of the program icon) and man pages that render cleanly.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
build=$1 source=$2 version=$3
prefix="$WORK/prefix"

cmake --install "$build" --prefix "$prefix" --strip >"$WORK/install.log" || fail "install: $(cat "$WORK/install.log")"

expected="bin/ardwick
bin/kelvane
share/applications/kelvane.desktop
share/doc/kelvane/changelog.gz
share/doc/kelvane/copyright
share/icons/hicolor/128x128/apps/kelvane.png
share/icons/hicolor/16x16/apps/kelvane.png
share/icons/hicolor/256x256/apps/kelvane.png
share/icons/hicolor/32x32/apps/kelvane.png
share/icons/hicolor/48x48/apps/kelvane.png
share/icons/hicolor/64x64/apps/kelvane.png
share/kelvane/kelvane.hlp
share/man/man1/ardwick.1.gz
share/man/man1/kelvane.1.gz"
installed=$(cd "$prefix" && find . -type f | sed 's#^\./##' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ: $(diff <(echo "$expected") <(echo "$installed"))"

for program in kelvane ardwick; do
    readelf -S --wide "$prefix/bin/$program" | grep -q ' \.symtab ' && fail "$program is not stripped"
done
check_versions "$prefix/bin" "$version"
cmp "$prefix/share/kelvane/kelvane.hlp" "$source/launcher/resources/kelvane.hlp" || fail "the help file differs"

entry="$prefix/share/applications/kelvane.desktop"
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
for line in "Exec=kelvane" "Icon=kelvane" "Categories=Utility;" "Type=Application"; do
    grep -qx "$line" "$entry" || fail "the desktop entry lacks $line"
done

theme="$prefix/share/icons/hicolor"
for size in 16 32 48 64 128 256; do
    icon="$theme/${size}x$size/apps/kelvane.png"
    [ "$(identify -format '%w %h' "$icon")" = "$size $size" ] || fail "the $size pixel icon is $(identify "$icon")"
done
# The transparent corner of the program icon survives at every size drawn with one.
for size in 32 48 64 128 256; do
    [ "$(convert "$theme/${size}x$size/apps/kelvane.png" -format '%[fx:p{0,0}.a]' info:)" = 0 ] ||
        fail "the $size pixel icon lost its transparent corner"
done
# Every pixel of the 32 pixel icon becomes a square block, and nothing else is there.
for size in 64 128 256; do
    convert "$theme/32x32/apps/kelvane.png" -sample "${size}x$size" "$WORK/enlarged.png"
    differing=$(compare -metric AE "$theme/${size}x$size/apps/kelvane.png" "$WORK/enlarged.png" null: 2>&1 || true)
    [ "$differing" = 0 ] || fail "the $size pixel icon is no whole-pixel enlargement ($differing pixels differ)"
done

for page in kelvane ardwick; do
    file="$prefix/share/man/man1/$page.1.gz"
    gzip -t "$file" || fail "$page.1.gz is no gzip file"
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" >"$WORK/$page.txt" 2>"$WORK/$page.err" ||
        fail "man $page failed: $(cat "$WORK/$page.err")"
    [ ! -s "$WORK/$page.err" ] || fail "man $page warns: $(cat "$WORK/$page.err")"
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT; do
        grep -q "^$heading" "$WORK/$page.txt" || fail "man $page has no $heading"
    done
    grep -q "$version" "$WORK/$page.txt" || fail "man $page does not name version $version"
done
grep -q "XDG_CONFIG_HOME" "$WORK/kelvane.txt" || fail "man kelvane does not name XDG_CONFIG_HOME"
grep -q "kelvane.ini" "$WORK/kelvane.txt" || fail "man kelvane does not describe kelvane.ini"
echo "install tree: ok"
