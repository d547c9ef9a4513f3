# Shared by the smoke scripts that find copper in the board window's picture:
# the board area, its pixels of one colour, and a Ctrl+click on one of them.
# Source it after smoke-lib.sh.
copper='#00FFFF'
highlight='#FFFF00'

# The board window's paint box, an inner window of the main one, right of
# the colour bar and below the tool bar.
board_area() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  bx=$((X + 30)) by=$((Y + 100)) bw=800 bh=600
}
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
