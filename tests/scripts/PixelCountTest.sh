#!/usr/bin/env bash
# PixelCountTest.sh PIXEL_COUNT: the smoke tests' pixel_count gives the counts
# ImageMagick gives for the same picture and area, the ones the scripts read
# before it (a histogram of a crop, the AE metric of a compare).
set -u
pixel_count=$1
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A picture of a few colours with an edge at every side of the areas below,
# and a copy with a few pixels changed.
convert -size 120x80 xc:'#00FFFF' -fill '#FF00FF' -draw 'rectangle 10,10 49,29' \
        -fill '#0000FF' -draw 'rectangle 40,20 119,79' -fill '#FFFFFF' -draw 'point 0,0' "$work/a.png"
convert "$work/a.png" -fill '#FF0000' -draw 'rectangle 45,25 47,27' -draw 'point 119,79' "$work/b.png"

im_count() {
  convert "$1" ${3:+-crop "$3" +repage} -format %c histogram:info:- 2>/dev/null |
    awk -v c="$2" 'toupper($0) ~ toupper(c) { gsub(":", "", $1); n += $1 } END { print n + 0 }'
}
im_differ() {
  convert "$1" "$2" -crop "$3" +repage -metric AE -compare -format '%[distortion]' info: 2>&1 | cut -d' ' -f1
}
for colour in '#00FFFF' '#ff00ff' '#0000FF' '#FFFFFF' '#123456'; do
  for area in '' 120x80+0+0 40x20+10+10 41x21+9+9 1x1+0+0 50x50+100+60 30x30+0+60 200x200+0+0; do
    want="$(im_count "$work/a.png" "$colour" "$area")"
    got="$("$pixel_count" count "$work/a.png" "$colour" $area)" || fail "count $colour ${area:-whole}: failed"
    [ "$got" = "$want" ] || fail "count $colour ${area:-whole}: $got, ImageMagick $want"
  done
done
for area in 120x80+0+0 10x10+40+20 3x3+45+25 1x1+119+79 20x20+0+0; do
  want="$(im_differ "$work/a.png" "$work/b.png" "$area")"
  got="$("$pixel_count" differ "$work/a.png" "$work/b.png" "$area")" || fail "differ $area: failed"
  [ "$got" = "$want" ] || fail "differ $area: $got, ImageMagick $want"
done

# What it cannot count, it says, and prints no count a script could take for one.
for args in "count $work/none.png #00FFFF" "count $work/a.png 00FFFF" "count $work/a.png #00FFFG" \
            "count $work/a.png #00FFFF 10x10" "differ $work/a.png $work/none.png 1x1+0+0" "sum $work/a.png"; do
  out="$("$pixel_count" $args 2>/dev/null)" && fail "'$args' passed"
  [ -z "$out" ] || fail "'$args' printed '$out'"
done
[ "$failures" -eq 0 ] && echo "pixel_count agrees with ImageMagick"
exit $((failures > 0))
