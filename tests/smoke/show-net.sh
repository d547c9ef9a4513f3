#!/usr/bin/env bash
# Show Net on the sample board by real input: Ctrl+click on a pad with the
# Zoom In tool (on at start) highlights the pad's net in yellow, End (View
# Net) zooms to it and Del (Close Show Net) takes the highlight away; after
# Home and F4 (Line Switch: the traces drawn) Ctrl+click on a trace
# highlights the trace's net. Alt+X ends the station.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

copper='#00FFFF'
highlight='#FFFF00'

# The board window's paint box, an inner window of the main one, right of
# the colour bar and below the tool bar.
board_area() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  bx=$((X + 30)) by=$((Y + 100)) bw=800 bh=600
}
shot() { import -window root "$work/$1.png" 2>/dev/null; }
# The board area of a shot, as text: one "x y" per pixel of the colour.
pixels_of() {
  convert "$work/$1.png" -crop "${bw}x${bh}+${bx}+${by}" +repage txt:- 2>/dev/null |
    awk -v c="$2" 'toupper($0) ~ toupper(c) { split($1, p, /[,:]/); print p[1], p[2] }'
}
in_board() { convert "$work/$1.png" -crop "${bw}x${bh}+${bx}+${by}" +repage "$work/$1-board.png"; count_colour "$work/$1-board.png" "$2"; }
# The middle one (in reading order, away from the board's edge nets) of the
# copper pixels of shot $1 with copper `reach` pixels away on all four sides;
# when shot $2 is given, of those inside a run of copper with no copper of
# that shot within `reach` pixels on any side (a trace that the first shot
# shows away from the second's pads).
inner_pixel() {
  local reach="$3"
  { pixels_of "$1" "$copper" | sed 's/^/A /'; [ -n "$2" ] && pixels_of "$2" "$copper" | sed 's/^/B /'; } |
    awk -v r="$reach" -v other="$2" '
      $1 == "A" { a[$2 "," $3] = 1; order[n++] = $2 "," $3 }
      $1 == "B" { b[$2 "," $3] = 1 }
      END {
        for (i = 0; i < n; i++) {
          split(order[i], p, ",")
          x = p[1]; y = p[2]
          if (other != "") {
            near = 0
            for (d = -r; d <= r && !near; d++)
              if (b[(x + d) "," y] || b[x "," (y + d)]) near = 1
            if (near) continue
            if ((a[(x - 1) "," y] && a[(x + 1) "," y]) || (a[x "," (y - 1)] && a[x "," (y + 1)])) found[m++] = x " " y
          } else if (a[(x - r) "," y] && a[(x + r) "," y] && a[x "," (y - r)] && a[x "," (y + r)]) {
            found[m++] = x " " y
          }
        }
        if (m) print found[int(m / 2)]
      }'
}
ctrl_click() {
  xdotool mousemove --sync $((bx + $1)) $((by + $2))
  xdotool keydown ctrl click 1 keyup ctrl
}

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
open_sample_board "$main"
home="$(wait_colour "$copper" 2000)"
[ "$home" -gt 2000 ] || fail "the board was not drawn ($home pixels)"
board_area "$main"
settle 1
shot pads
before="$(in_board pads "$highlight")"
read -r px py <<<"$(inner_pixel pads "" 4)"
[ -n "${px:-}" ] || fail "no pad found in the picture"

ctrl_click "$px" "$py"
settle 1
shot shown
shown="$(in_board shown "$highlight")"
[ "$shown" -gt $((before + 100)) ] || fail "Ctrl+click on the pad highlighted nothing ($before -> $shown)"

xdotool key End
settle 1
shot viewed
viewed="$(in_board viewed "$highlight")"
[ "$viewed" -gt $((shown * 3 / 2)) ] || fail "End did not zoom to the net ($shown -> $viewed)"

xdotool key Delete
settle 1
shot closed
closed="$(in_board closed "$highlight")"
[ "$closed" -le "$before" ] || fail "Del left the highlight ($closed pixels)"

# Traces drawn: the copper that the pads-only picture does not have.
xdotool key Home
settle 1
xdotool key F4
lines="$(wait_colour "$copper" $((home + 500)))"
[ "$lines" -gt $((home + 500)) ] || fail "F4 drew no traces ($home -> $lines pixels)"
settle 1
shot traces
read -r tx ty <<<"$(inner_pixel traces pads 8)"
[ -n "${tx:-}" ] || fail "no trace found away from the pads"
ctrl_click "$tx" "$ty"
settle 1
shot trace-shown
traced="$(in_board trace-shown "$highlight")"
[ "$traced" -gt $((before + 100)) ] || fail "Ctrl+click on the trace highlighted nothing ($before -> $traced)"

[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/shown.png" "$WQ_SMOKE_KEEP"
echo "pad at $px,$py: $shown highlighted pixels, $viewed after End, $closed after Del; trace at $tx,$ty: $traced"
end_station "$main"
echo "1 passed, 0 failed"
