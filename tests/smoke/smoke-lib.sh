# Shared by the smoke scripts: a private virtual display, private folders
# for the station, and the xdotool steps of a user. Source it after setting
# `program`.
#
# How a script waits. It never sleeps for a fixed time: a wait long enough
# on this machine is too short on a loaded one and wastes time on an idle
# one. After each step it waits for what it expects, with a deadline, and
# fails when that does not come:
#   - a window: wait_window TITLE, wait_gone TITLE, open_menu_with ...;
#   - a file, a line in the log, any test: await WHAT COMMAND..., which
#     fails naming WHAT (wait_for COMMAND... is the same wait that returns
#     false instead);
#   - a colour on the screen: wait_colour; the program's end: wait_exit;
#   - a change of the picture that it then measures: settle, which returns
#     as soon as the station has stopped working and the screen has stopped
#     changing (see idle_probe), so a shot taken after it shows the result
#     of every key and click sent before.
# A wait for something that comes ends when it comes, and has one deadline,
# wait_limit: generous for a busy machine of two processors, and well inside
# ctest's limit of an entry, so that a hang fails at the wait, saying what it
# waited for. The few waits that judge by an absence ("no box came in 3 s":
# a key was lost and goes again, or a box that must not come did not) are
# given their seconds by `slowed`: times WQ_SMOKE_SLOWDOWN, 1 unless a slow
# machine's CI sets more.
# A step whose effect comes from a timer of the station longer than settle's
# quiet span waits for that effect itself (a pixel, a window, a log line).
#
# How a script types. A window that has just shown may not hold the keyboard
# focus yet (its activation comes later on a busy machine), and a key sent
# meanwhile reaches another window, which drops it or acts on it. So every key
# or text that follows a window's appearance goes through
#   answer_window WINDOW XDOTOOL_ARGS...   (answer_window "$box" key Return)
# which focuses the window, waits until it holds the focus, and only then
# runs `xdotool XDOTOOL_ARGS...`; it fails when the window goes or never
# takes the focus. A key to a window that has held the focus all along (the
# main window between two of its own steps) needs no such wait; where the
# point is that the station keeps or gives back the keys by itself, the key
# follows keys_back, which waits for that without focusing anything.
title='QZ-QrnX PCB Repairing Station'
# The waits below that poll do so every tenth of a second, often hundreds
# of times a script: a pause is a read that times out on a pipe that never
# holds data, not a sleep program started each time.
exec {pause_fd}<> <(:)
sleep() { read -rt "$1" -u "$pause_fd" || true; }
# The helper programs beside the tested ones (ctest names their folder).
smoke_tools="${WQ_SMOKE_TOOLS:-$(dirname "$1")}"
idle_probe="$smoke_tools/idle_probe"
window_wait="$smoke_tools/window_wait"
screen_shot="$smoke_tools/screen_shot"
pixel_count="$smoke_tools/pixel_count"
wait_limit=180
slowdown="${WQ_SMOKE_SLOWDOWN:-1}"
[[ "$slowdown" =~ ^[1-9][0-9]*$ ]] || { echo "WQ_SMOKE_SLOWDOWN is a whole number from 1, not '$slowdown'"; exit 1; }
# slowed SECONDS: the seconds of an absence wait of SECONDS.
slowed() { echo $(($1 * slowdown)); }

work="$(mktemp -d)"
# The programs start in the private folder too: the work window keeps its
# intermediate files in the current folder and deletes them as it closes,
# and smoke tests run side by side. So a script is given absolute paths, as
# ctest gives them.
cd "$work" || exit 1
station=""
xvfb=""
cleanup() {
  [ -n "$station" ] && kill "$station" 2>/dev/null && wait "$station" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
# fail MESSAGE: the script fails with the message and what was on the screen.
# The report goes to the script's own output even from a function whose
# output a caller captures or drops, and a failure in a subshell (a command
# substitution, a pipeline) ends the script as well, not the subshell alone.
# catching_fail COMMAND...: the command in a subshell whose failure ends that
# subshell only, with the report on its output, for a test of a step that
# must fail.
exec {report_fd}>&1
fail_owner=$$
trap 'exit 1' USR1
catching_fail() { (fail_owner=$BASHPID; exec {report_fd}>&1; "$@"); }
fail() {
  {
    echo "FAILED: $*"
    # What was on the screen, for a failure seen only in a log.
    echo "visible windows (the focus on $(xdotool getwindowfocus -f 2>/dev/null)):"
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      echo "  $w \"$(xdotool getwindowname "$w" 2>/dev/null)\""
    done
    for f in "$work"/*.log; do echo "--- $f"; cat "$f"; done
  } >&"$report_fd"
  [ -n "${WQ_SMOKE_KEEP:-}" ] && "$screen_shot" "$WQ_SMOKE_KEEP" 2>/dev/null
  [ "$BASHPID" = "$fail_owner" ] || kill -USR1 "$fail_owner"
  exit 1
}

# The virtual display. The server picks a free display number itself and
# names it only once it takes connections, so smoke tests run side by side,
# and servers of other sessions never share a display; it does not reset
# when its last client leaves, so the readiness probe's own disconnect cannot
# leave the program a server in the middle of a reset. Two servers started
# at the same moment can still both reach for one display, and the loser
# ends at once ("server already running"): it is started again, as long as
# the limit allows. A script that needs another screen sets screen_size
# (WIDTHxHEIGHT) before it sources this file.
start_display() {
  local n="" end=$((SECONDS + wait_limit)) attempts=0
  while [ "$SECONDS" -lt "$end" ]; do
    if [ -z "${xvfb:-}" ] || ! kill -0 "$xvfb" 2>/dev/null; then
      [ -n "${xvfb:-}" ] && wait "$xvfb" 2>/dev/null
      attempts=$((attempts + 1))
      Xvfb -displayfd 3 -screen 0 "${screen_size:-1280x800}x24" -dpi 96 -nolisten tcp -noreset \
        3>"$work/display" 2>"$work/xvfb.err" &
      xvfb=$!
    fi
    n=""
    read -r n 2>/dev/null <"$work/display"
    if [ -n "$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
      export DISPLAY=":$n"
      return 0
    fi
    sleep 0.1
  done
  fail "no virtual display within $wait_limit s ($attempts servers started; the last said: $(cat "$work/xvfb.err"))"
}
start_display

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
export WQZQRNX_DRIVES="$work/drives"
export WQZQRNX_REGISTRY="$work/registry"
export QT_QPA_PLATFORM=xcb

# holds_keys WINDOW: the keyboard focus is on WINDOW. keys_back WINDOW WHAT:
# waits until it is, with nothing here focusing it (for a step whose point is
# that the station keeps or gives back the keys by itself), failing with
# "the keys back on WHAT did not come ...".
holds_keys() { [ "$(xdotool getwindowfocus -f 2>/dev/null)" = "$1" ]; }
keys_back() { await "the keys back on $2" holds_keys "$1"; }
# focus_window WINDOW: the keyboard focus on that window, held. Without a
# window manager the program moves the focus itself as well (a window shown a
# moment before may take it when its activation comes through late), and keys
# sent meanwhile go to a window that drops them; so the focus is set again
# until it has stayed on the window while the station came to rest, within
# wait_limit. Status 1 when the window is gone, 2 when it never held the
# focus. Scripts answer a window through answer_window, never after this alone.
focus_window() {
  local end=$((SECONDS + wait_limit))
  while :; do
    xdotool windowfocus --sync "$1" 2>/dev/null || return 1
    idle $(((end - SECONDS) * 1000))
    holds_keys "$1" && return 0
    [ "$SECONDS" -lt "$end" ] || return 2
  done
}
# answer_window WINDOW XDOTOOL_ARGS...: the keys (or text, or clicks) of
# `xdotool XDOTOOL_ARGS...` into WINDOW once it holds the keyboard focus
# (focus_window); fails, naming the window, when it goes or never takes the
# focus. The way to answer a window that has just shown.
answer_window() {
  local window="$1" status
  shift
  focus_window "$window"
  status=$?
  [ "$status" -eq 1 ] && fail "the window $window \"$(xdotool getwindowname "$window" 2>/dev/null)\" went before it took: $*"
  [ "$status" -eq 0 ] ||
    fail "the window $window \"$(xdotool getwindowname "$window" 2>/dev/null)\" never held the keyboard focus for: $*"
  xdotool "$@"
}
# Starts the station in the background; its output goes to station.log.
start_station() {
  "$program" >"$work/station.log" 2>&1 &
  station=$!
}
# Starts station_driver on a board folder and a command, in the background.
start_driver() {
  "$program" "$1" "$2" >"$work/station.log" 2>&1 &
  station=$!
}
# A private program folder $work/bin with a TCRT folder, and `program`
# moved into it: the driver itself (a hard link where the folders share a
# file system, else a copy: the program folder is where the running file
# lies) beside symbolic links to what the build's program folder holds.
private_program_folder() {
  bin="$work/bin"
  mkdir -p "$bin/TCRT"
  for f in "$(dirname "$program")"/*; do ln -s "$f" "$bin/"; done
  rm "$bin/$(basename "$program")"
  ln "$program" "$bin/" 2>/dev/null || cp "$program" "$bin/" || fail "the driver could not be put in its folder"
  program="$bin/$(basename "$program")"
}
# pick_in_list DIALOG X Y DOWNS: a click on the list's edit at client
# co-ordinates X, Y, then the Down key DOWNS times.
pick_in_list() {
  click_in "$1" "$2" "$3"
  xdotool key --delay 150 $(printf 'Down %.0s' $(seq 1 "$4"))
  settle
}
# Waits for the program to end (failing with the message given when it does
# not) and fails unless it ends with status 0 and without a sanitizer's or a
# crash's report in its output.
station_ended() { ! kill -0 "$station" 2>/dev/null; }
wait_exit() {
  local rc
  wait_for station_ended || fail "$1 (it still ran after $wait_limit s)"
  wait "$station"
  rc=$?
  station=""
  [ "$rc" -eq 0 ] || fail "the program ended with status $rc"
  if grep -qE "ERROR: [A-Za-z]+Sanitizer|runtime error:|Segmentation fault" "$work/station.log"; then
    fail "the program reported an error on its way out"
  fi
}
# Ends the station as a user does (Alt+X on the main window); a question on
# the way out (a save question, a window of the station that shows after
# Alt+X) is answered with Enter once it holds the focus.
end_station() {
  local before question
  before="$(visible_windows)"
  answer_window "$1" key alt+x
  for _ in 1 2 3; do
    # shellcheck disable=SC2086 # one window id a word
    question="$("$window_wait" new "$(slowed 3)" "$station" $before 2>/dev/null)" || break
    answer_window "$question" key Return
    before="$before $question"
  done
  wait_exit "Alt+X did not end the station"
  echo "ended by Alt+X with status 0"
}

# shot NAME: the whole screen into NAME.png (by screen_shot).
shot() { "$screen_shot" "$work/$1.png" 2>/dev/null; }
# header_gone: waits until the start-up header, whose title is navy, has
# left the middle of the main window $main, so that a shot of the board
# shows the board; false when it stays.
header_gone() {
  local X Y WIDTH HEIGHT SCREEN WINDOW geometry
  geometry="$(xdotool getwindowgeometry --shell "$main" 2>/dev/null)" || return 0
  eval "$geometry"
  no_header_in_middle() {
    shot header-check
    [ "$(count_in header-check "480x160+$((X + WIDTH / 2 - 240))+$((Y + HEIGHT / 2 - 80))" '#000080')" -eq 0 ]
  }
  wait_for no_header_in_middle
}
# keep NAME: shot NAME, also copied beside WQ_SMOKE_KEEP (as ...-NAME.png)
# when that is set.
keep() { shot "$1"; [ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/$1.png" "${WQ_SMOKE_KEEP%.png}-$1.png"; }
# points NAME: the centres of the APS points (magenta) in the shot NAME,
# "x y" a line, by rows from the top. Finding them takes a second of a
# processor, and a script often asks twice for one picture: they are kept
# beside it (NAME.points) under the picture's checksum, and found again only
# for a picture that changed.
points() {
  local picture="$work/$1.png" kept="$work/$1.points" sum line centres
  sum="$(cksum <"$picture")" || return
  if [ -f "$kept" ] && { read -r line && [ "$line" = "$sum" ]; } <"$kept"; then
    { read -r _; while read -r line; do echo "$line"; done; } <"$kept"
    return 0
  fi
  centres="$(convert "$picture" -fill black +opaque '#FF00FF' -define connected-components:verbose=true \
    -connected-components 8 null: |
    awk '/srgb\(255,0,255\)/ { split($3, c, ","); printf "%d %d\n", c[1] + 0.5, c[2] + 0.5 }' | sort -n -k2 -k1)" ||
    return
  echo "$sum" >"$kept"
  [ -z "$centres" ] || { echo "$centres" >>"$kept"; echo "$centres"; }
}

# The point files (ApsW.QRN, PartsW.QRN): a header of 352 bytes that holds
# the record count at 144, then records of 152 bytes. record_at RECORD
# [OFFSET]: where a record (a field of it) lies; point_file_size COUNT: the
# size of a file of COUNT records; point_count FILE: its header's count;
# records_in FILE: the records its size holds.
point_header_bytes=352
point_record_bytes=152
point_count_at=144
record_at() { echo $((point_header_bytes + point_record_bytes * $1 + ${2:-0})); }
point_file_size() { echo $((point_header_bytes + point_record_bytes * $1)); }
point_count() { od -An -t d4 -j "$point_count_at" -N 4 "$1" | tr -d ' '; }
records_in() { echo $((($(stat -c %s "$1") - point_header_bytes) / point_record_bytes)); }

# Alt+X on the main window with changed points: the station asks to save
# them, Yes writes them, and it ends with status 0. Sets aps to the saved
# "ApsW.QRN"; aps_field RECORD OFFSET prints a float field of one of its points.
save_points_and_exit() {
  local question
  answer_window "$1" key alt+x
  question="$(wait_window 'Message\.\.\.')" || fail "no question about the changed points"
  answer_window "$question" key y
  wait_exit "the station did not end after the question"
  aps="$(find "$WQZQRNX_DRIVES" -iname 'ApsW.QRN' | head -n 1)"
}
aps_field() { od -An -t f4 -j "$(record_at "$1" "$2")" -N 4 "$aps" | tr -d ' '; }

# The share of one core that the station used over the given seconds, in
# per cent (user and system time).
cpu_percent() {
  local seconds="$1" hz before after
  hz="$(getconf CLK_TCK)"
  before="$(awk '{ print $14 + $15 }' "/proc/$station/stat")"
  sleep "$seconds"
  after="$(awk '{ print $14 + $15 }' "/proc/$station/stat")"
  awk -v t=$((after - before)) -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / (hz * s) }'
}

# The first visible window whose whole name matches; false at once when the
# station has ended (window_within SECONDS TITLE: the same, false when none
# came within SECONDS, slowed). The waits for windows are window_wait's,
# which the X server wakes on each change of the windows.
wait_window() { "$window_wait" shown "$wait_limit" "$1" "$station" 2>/dev/null; }
window_within() { "$window_wait" shown "$(slowed "$1")" "$2" "$station" 2>/dev/null; }
# Until no visible window's whole name matches (gone_within SECONDS TITLE:
# false when one still does after SECONDS, slowed).
wait_gone() { "$window_wait" gone "$wait_limit" "$1" 2>/dev/null; }
gone_within() { "$window_wait" gone "$(slowed "$1")" "$2" 2>/dev/null; }
# Whether a visible window's whole name matches.
window_shown() { "$window_wait" shown 0 "$1" >/dev/null 2>&1; }
# enter_until_gone TITLE [DIALOG]: Enter on the dialog of that title (a
# pattern; the window DIALOG, when given, focused first) until it is gone,
# up to 5 times and 2 s (slowed) after each, since an Enter may only take
# the dialog to the typed folder or take the name its completer offers; then
# wait_gone. False when it stays.
enter_until_gone() {
  local title="$1" dialog="${2:-}" status
  for _ in $(seq 1 5); do
    window_shown "$title" || return 0
    if [ -n "$dialog" ]; then
      focus_window "$dialog"
      status=$?
      # A dialog that went meanwhile takes no Enter: it would reach another window.
      [ "$status" -eq 1 ] && continue
      [ "$status" -eq 0 ] || fail "the dialog $dialog \"$title\" never held the keyboard focus for Enter"
    fi
    xdotool key Return
    gone_within 2 "$title" && return 0
  done
  wait_gone "$title"
}
# pointer_to X Y: the pointer moved there, waited for; `mousemove --sync`
# alone waits 15 s for a motion that never comes when the pointer is there
# already (a second click on the same spot).
pointer_to() {
  [[ "$(command xdotool getmouselocation 2>/dev/null)" =~ ^x:([0-9]+)\ y:([0-9]+) ]] &&
    [ "${BASH_REMATCH[1]}" = "$1" ] && [ "${BASH_REMATCH[2]}" = "$2" ] && return 0
  command xdotool mousemove --sync "$1" "$2"
}
# So every script's `xdotool mousemove --sync X Y ...` (one or more such moves
# first, then what the pointer does there) moves through pointer_to.
xdotool() {
  while [ $# -ge 4 ] && [ "$1" = mousemove ] && [ "$2" = --sync ]; do
    pointer_to "$3" "$4" || return
    shift 4
  done
  [ $# -eq 0 ] || command xdotool "$@"
}
# Clicks a point given in the window's client co-ordinates.
click_in() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  xdotool mousemove --sync $((X + $2)) $((Y + $3)) click 1
}
# Right-clicks a point given in the window's client co-ordinates and waits
# for the popup menu.
popup_in() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  open_menu_with mousemove --sync $((X + $2)) $((Y + $3)) click 3
}
# open_menu_with XDOTOOL_ARGS...: the xdotool step given (a menu's key, a
# right click, the key that opens a submenu), then a wait for the menu to
# show (a visible window of the program that was not visible before), so
# the keys that follow reach the menu even on a loaded machine; false when
# none came. open_menu_after COMMAND...: the same after any command.
open_menu_with() { open_menu_after xdotool "$@"; }
open_menu_after() {
  local before
  before="$(visible_windows)"
  "$@"
  window_came "$before" || return 1
  settle
}
# open_menu WINDOW KEY: a menu of the window's bar by its key (alt+f ...).
open_menu() { open_menu_after answer_window "$1" key "$2"; }
# The program's visible windows, one id a line. Windows are told apart by
# id, not counted: the start's header goes by itself about when a first
# menu comes.
visible_windows() { xdotool search --onlyvisible --pid "$station" 2>/dev/null | sort; }
window_came_since() { [ -n "$(comm -13 <(echo "$1") <(visible_windows))" ]; }
# window_came BEFORE: waits for a window to come since the list BEFORE (from
# visible_windows).
window_came() {
  # shellcheck disable=SC2086 # one window id a word
  "$window_wait" new "$wait_limit" "$station" $1 >/dev/null 2>&1
}
height_of() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$HEIGHT"
}
# Pixels of one colour ("#RRGGBB") in a picture.
count_colour() { "$pixel_count" count "$1" "$2"; }
# Pixels of a colour within WxH+X+Y of the shot NAME ("$work/NAME.png"), and
# pixels that differ there between two shots.
count_in() { "$pixel_count" count "$work/$1.png" "$3" "$2"; }
differ_in() { "$pixel_count" differ "$work/$1.png" "$work/$2.png" "$3"; }
# The titles of Window 1 and Window 2 beside the board view (which a located
# query changes) of the shot NAME, into NAME-titles.png; mx and my are the
# main window's place. titles_differ: the pixels that differ between two.
titles() {
  convert "$work/$1.png" \( -clone 0 -crop 150x14+$((mx + 873))+$((my + 75)) \) \
          \( -clone 0 -crop 150x14+$((mx + 873))+$((my + 704)) \) -delete 0 +repage -append "$work/$1-titles.png"
}
titles_differ() { compare -metric AE "$work/$1-titles.png" "$work/$2-titles.png" null: 2>&1 | cut -d' ' -f1; }
# Pixels of the Key In list's blue text within WxH+X+Y of the shot NAME
# (drawn smooth, so any strong blue counts).
blue_in() {
  convert "$work/$1.png" -crop "$2" +repage -format %c histogram:info:- |
    awk -F'[(),]' '{ n = $1; gsub(/[: ]/, "", n); if ($4 > 180 && $2 < 120 && $3 < 120) s += n } END { print s + 0 }'
}
# Waits until the screen holds more than `least` pixels of a colour; prints
# the count. Fails when the station ends meanwhile or the colour does not come.
wait_colour() {
  local colour="$1" least="$2" n=0 end=$((SECONDS + wait_limit))
  while :; do
    shot screen
    n="$(count_colour "$work/screen.png" "$colour")"
    [ "$n" -gt "$least" ] && break
    kill -0 "$station" 2>/dev/null || fail "the station ended while the screen was awaited to show $colour"
    [ "$SECONDS" -lt "$end" ] ||
      fail "the screen did not show more than $least pixels of $colour within $wait_limit s (it shows $n)"
    sleep 0.1
  done
  echo "$n"
}

# OK in the layer dialog that File > Open shows.
confirm_layers() {
  local layers
  layers="$(wait_window 'Select Layer\.\.\.')" || fail "no layer dialog"
  click_in "$layers" 147 "$(( $(height_of "$layers") - 20 ))"
  wait_gone 'Select Layer\.\.\.' || fail "the layer dialog stayed open"
  # The board just opened may still lie under the start-up header.
  [ -z "${main:-}" ] || header_gone || true
}

# The Input command's dialog ("Load APS Data", window DIALOG): Tab to the
# format list, DOWNS Downs to the format, Shift+Tab back to the name, NAMES
# typed (the dialog opens in the board folder; two names go in quotes), and
# Enter until the dialog is gone, since an Enter may only take the name that
# the completer offers.
choose_input_files() {
  type_input_names "$@"
  enter_until_gone 'Load APS Data' || fail "the input dialog stayed open"
}
# The same up to the typed names, without the Enter.
type_input_names() {
  local dialog="$1" downs="$2" names="$3"
  answer_window "$dialog" key Tab
  xdotool key --delay 50 $(printf 'Down %.0s' $(seq 1 "$downs"))
  settle
  xdotool key shift+Tab
  xdotool type --delay 10 "$names"
}
# The board window's picture on the screen, right of the colour bar and
# below its caption, as the station first places it.
board_picture=840x615+24+100
# The board view of the main window at mx, my.
board_view() { echo "830x615+$((mx + 30))+$((my + 100))"; }
# Fails unless the board view of the shot NAME shows a marked (yellow) pad;
# sets marked to its pixels.
expect_marked_pad() {
  marked="$(count_in "$1" "$(board_view)" '#FFFF00')"
  [ "$marked" -gt 200 ] || fail "no marked pad in the view ($marked pixels)"
}
# The APS points in the board window's picture of the shot NAME;
# record_sides COUNT: the side code of the first COUNT records of "$aps",
# one line.
board_points() {
  convert "$work/$1.png" -crop "$board_picture" +repage "$work/$1-board.png"
  points "$1-board" | wc -l
}
record_sides() {
  for i in $(seq 0 $(($1 - 1))); do od -An -t d2 -j "$(record_at "$i" 40)" -N 2 "$aps" | tr -d ' '; done | tr '\n' ' '
}

# A save dialog of that title (a pattern): Tab to the file-type list, DOWNS
# Downs to the entry (the screen then goes to types.png), Shift+Tab back to
# the name, NAME typed over the offered one, and Enter until the dialog is
# gone.
choose_save_file() {
  local title="$1" dialog="$2" downs="$3" name="$4"
  answer_window "$dialog" key Tab
  xdotool key --delay 50 $(printf 'Down %.0s' $(seq 1 "$downs"))
  settle
  shot types
  xdotool key shift+Tab
  xdotool key ctrl+a
  xdotool type --delay 10 "$name"
  settle
  enter_until_gone "$title" || fail "the save dialog stayed open"
}
# The Output File command's save dialog ("Output...").
choose_output_file() { choose_save_file 'Output\.\.\.' "$@"; }
# Test Data > Test Porgram...(ICT)'s, the same dialog under its own title.
choose_test_program_file() { choose_save_file 'Test Porgram\.\.\.\(ICT\)' "$@"; }

# The box that lists the files an output wrote: on the screen (kept in
# WQ_SMOKE_KEEP when set) without an error box beside it, then answered.
answer_report_box() {
  local box
  box="$(wait_window 'WQzQrnX')" || fail "no box listing the files"
  settle
  shot report
  [ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/report.png" "$WQ_SMOKE_KEEP"
  window_shown 'Error Message' && fail "an error box came"
  answer_window "$box" key Return
  wait_gone 'WQzQrnX' || fail "the box stayed open"
}

# F3 (File > Open) and the only board in the picker, up to the layer dialog.
pick_only_board() {
  local main="$1" picker
  answer_window "$main" key F3
  picker="$(wait_window 'Open\.\.\.|Select BoardName')" || fail "F3 opened no board picker"
  click_in "$picker" 40 46
  click_in "$picker" 213 358
  wait_gone 'Open\.\.\.|Select BoardName' || fail "the picker stayed open"
}

# open_function_bar_board BUTTON: station_driver on the sample board with the
# function bar shown (the APS and parts points too); sets main and, from the
# driver's log, tool_x and tool_y, the screen centre of the function bar's
# BUTTON.
open_function_bar_board() {
  : >"$work/station.log"
  start_driver 'C:\WinQrnX.qzl\DEMO' FunctionBar
  main="$(wait_window "$title")" || fail "no main window"
  confirm_layers
  wait_colour '#FF00FF' 1000 >/dev/null
  await "the driver's place of the $1 button" in_log "^$1 "
  read -r tool_x tool_y <<<"$(awk -v b="$1" '$1 == b { print $2, $3 }' "$work/station.log")"
  [ -n "${tool_y:-}" ] || fail "the driver did not tell where the $1 button is"
  settle
}

# sample_board_scale SHOT: the sample board's place and scale on the screen in
# that shot, from R7's test points, the lowest pair, at (1660, 600) and
# (1740, 600) on the board. Sets r7x, r7y and r7x2; then screen_x X and
# screen_y Y print a board position's screen pixel.
sample_board_scale() {
  read -r r7x r7y <<<"$(points "$1" | tail -n 2 | head -n 1)"
  read -r r7x2 _ <<<"$(points "$1" | tail -n 1)"
  [ -n "${r7x2:-}" ] && [ "$r7x2" -gt "$r7x" ] || fail "the test points of R7 were not found"
}
screen_x() { echo $((r7x + ($1 - 1660) * (r7x2 - r7x) / 80)); }
screen_y() { echo $((r7y - ($1 - 600) * (r7x2 - r7x) / 80)); }

# F3 (File > Open), the only board in the picker, OK in the layer dialog.
open_sample_board() {
  pick_only_board "$1"
  confirm_layers
}

# Options > Layer Selection Window On/Off > Show Keyin Note on the main
# window $main: the note panel in place of the small board view.
show_keyin_note() {
  open_menu "$main" alt+o || fail "Alt+O opened no menu"
  open_menu_with key Down Down Down Down Down Right || fail "no Layer Selection Window On/Off submenu"
  xdotool key Down Down Return
  settle
}
# The query cell of note 1 in the note panel of the shot NAME: white text on
# the selection's blue once it holds one; mx and my are the main window's
# place.
note_text() { count_in "$1" "60x14+$((mx + 902))+$((my + 349))" '#FFFFFF'; }

# The sample board ($sample) seeded ($seed) into the data folder, the
# station started and the board opened; sets main.
start_on_sample_board() {
  bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
  start_station
  main="$(wait_window "$title")" || fail "no main window"
  open_sample_board "$main"
}

# settle: waits until the station and the screen are idle (nothing of the
# station ran and no pixel changed for settle_quiet_ms), within wait_limit;
# fails when the station ended meanwhile or did not come to rest by then. The quiet span is longer than
# the station's short timers (the wheel's zoom waits two ticks of 100 ms),
# so their work is waited for too.
settle_quiet_ms=300
settle() {
  [ $# -eq 0 ] || fail "settle takes no duration: wait for a condition instead"
  idle
  case $? in
    0) ;;
    1) fail "the station and the screen did not come to rest within $wait_limit s" ;;
    *) kill -0 "$station" 2>/dev/null && fail "settle could not watch the station and the screen" ;;
  esac
  kill -0 "$station" 2>/dev/null || fail "the station ended"
}
# idle [DEADLINE_MS]: settle's wait alone (within wait_limit unless given),
# which neither fails nor needs a running station.
idle() { "$idle_probe" "$station" "$settle_quiet_ms" "${1:-$((wait_limit * 1000))}" 2>/dev/null; }
# screen_still: the screen alone still for the quiet span, for a drag, while
# the station draws on a timer for as long as the button is down.
screen_still() { "$idle_probe" - "$settle_quiet_ms" $((wait_limit * 1000)) 2>/dev/null; }
# wait_for COMMAND...: runs the command every tenth of a second until it
# succeeds; false when it has not within wait_limit. within SECONDS
# COMMAND...: the same, false after SECONDS (slowed).
wait_for() { poll_until $((SECONDS + wait_limit)) "$@"; }
within() { poll_until $((SECONDS + $(slowed "$1") + 1)) "${@:2}"; }
poll_until() {
  local end="$1"
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
# await WHAT COMMAND...: wait_for, failing with "WHAT did not come within
# N s" when the command never succeeds.
await() {
  local what="$1"
  shift
  wait_for "$@" || fail "$what did not come within $wait_limit s"
}
# in_log PATTERN: a line of the station's log matches the extended pattern;
# file_filled FILE: the file is there and not empty.
in_log() { grep -qE -- "$1" "$work/station.log"; }
file_filled() { [ -s "$1" ]; }

# Return on every box titled like the file dialog DIALOG but the dialog
# itself: the box the dialog shows when, its completer's list opened while a
# path was typed, it looked for the file in another folder.
answer_boxes_over() {
  local dialog="$1" box
  for box in $(xdotool search --onlyvisible --name '^Load Parts data$' 2>/dev/null); do
    [ "$box" = "$dialog" ] && continue
    answer_window "$box" key Return
    settle
  done
}

# A driver of the CAD reader library's work window (rdcad_driver,
# work_grid_driver) on a copy of the sample board: the file dialog shown at
# start takes the board's parts point file typed in, and the work window
# comes; sets station (the driver, its output in station.log), window and
# its X, Y, WIDTH and HEIGHT.
open_work_window() {
  local program="$1" sample="$2" board="$WQZQRNX_DRIVES/c/WinQrnX.qzl/DEMO" dialog
  mkdir -p "$(dirname "$board")" && cp -R "$sample" "$board" || fail "the sample board could not be copied"
  "$program" 'C:\WinQrnX.qzl\DEMO' >"$work/station.log" 2>&1 &
  station=$!
  dialog="$(wait_window 'Load Parts data')" || fail "no file dialog when the window is shown"
  settle
  # On a busy machine the name completer's list may take a Return, or the
  # dialog only go to the typed folder, or (its list opened while the path
  # was typed) look for the file in another folder and say so in a box of
  # its own: the box is answered and the whole path typed again (Alt+N is
  # the name field). The first time the path is typed from the private
  # folder, where the dialog starts: its completer then never lists /tmp,
  # whose entries come and go all the time on a busy machine, so that the
  # dialog would never come to rest; later the dialog may be elsewhere.
  window=""
  local typed="${board#"$work"/}/PartsW.QRN"
  for _ in 1 2 3 4; do
    answer_window "$dialog" key alt+n ctrl+a
    xdotool type --delay 10 "$typed"
    typed="$board/PartsW.QRN"
    settle
    xdotool key Return
    window="$(window_within 3 'Load Parts data - \[ .* \] - \[ PartsW.QRN \]')" && break
    # A busy station may take the Return later than any fixed wait: the
    # dialog is judged once the station is at rest, or the path typed again
    # would go to the window that comes meanwhile.
    settle
    answer_boxes_over "$dialog"
    window_shown 'Load Parts data' || break
  done
  [ -n "$window" ] || window="$(wait_window 'Load Parts data - \[ .* \] - \[ PartsW.QRN \]')" ||
    fail "no work window after the file was chosen"
  settle
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

# The work window's grid edge in a screenshot, from the window's left
# (X, Y, WIDTH, HEIGHT of the window): in a row through the middle the grid
# is white within its grey frame, and the splitter's face is the first pixel
# in the colour of a panel.
splitter_at() {
  convert "$1" -crop "${WIDTH}x1+${X}+$((Y + HEIGHT / 2))" +repage txt:- 2>/dev/null |
    awk -F'[,:]' 'NR > 1 && $0 ~ /#EFEFEF/ { print $1; exit }'
}

# Clicks a button of the work window's button panel (column 0 or 1, row 0
# to 3), which is centred under the pane right of the splitter at `edge`.
click_work_button() {
  local edge="$1" column="$2" row="$3" ctrl_left ctrl_width
  ctrl_left=$((edge + 5)) ctrl_width=$((WIDTH - edge - 14))
  xdotool mousemove --sync $((X + ctrl_left + (ctrl_width - 226) / 2 + 4 + 111 * column + 53)) \
    $((Y + HEIGHT - 27 - 128 + 2 + 4 + 29 * row + 12)) click 1
}

# The BOM window by Load BOM in the work window of a driver (open_work_window)
# with the BOM file at a native path typed into its file dialog; with a 4th
# argument the file is a workbook, whose text the spreadsheet BOM loader
# gives (take_loader_text). Keeps the looks "work" and "read"; sets work_x,
# work_y, work_width and work_height (the work window), edge (its splitter),
# and window with X, Y, WIDTH and HEIGHT (the BOM window, once it names the
# file).
open_bom_window() {
  local program="$1" sample="$2" bom="$3" through_loader="${4:-}" name dialog
  name="$(basename "$bom")"
  open_work_window "$program" "$sample"
  work_x=$X work_y=$Y work_width=$WIDTH work_height=$HEIGHT
  keep work
  edge="$(splitter_at "$work/work.png")"
  [ -n "$edge" ] || fail "no splitter in the work window"
  # Load BOM is the first button of the third row.
  click_work_button "$edge" 0 2
  dialog="$(bom_file_dialog)" || fail "Load BOM showed no file dialog"
  settle
  window=""
  for _ in 1 2 3; do
    # Keys go to the dialog only while it is still there, judged once the
    # station is at rest (it may take a Return later than any fixed wait);
    # once it is gone the window may just be slow to show its caption.
    settle
    bom_dialog_gone "$dialog" && {
      [ -n "$through_loader" ] && take_loader_text
      window="$(wait_window "Load BOM Data - \\[ .* \\] - \\[ $name \\]")"
      break
    }
    xdotool windowraise "$dialog" 2>/dev/null
    answer_window "$dialog" key alt+n ctrl+a
    xdotool type --delay 10 "$bom"
    settle
    xdotool key Return
    # The loader comes only once LibreOffice has read the workbook.
    [ -n "$through_loader" ] && { within 5 bom_dialog_gone "$dialog"; continue; }
    window="$(window_within 5 "Load BOM Data - \\[ .* \\] - \\[ $name \\]")" && break
  done
  [ -n "$window" ] || fail "the BOM window did not read the file"
  settle
  eval "$(xdotool getwindowgeometry --shell "$window")"
  keep read
}
bom_dialog_gone() { ! xdotool search --onlyvisible --name '^Load BOM Data$' 2>/dev/null | grep -qx "$1"; }
# The spreadsheet BOM loader over the BOM window, which shares its title: the
# one as wide as 95 % of the screen, shown once LibreOffice has read the
# workbook. Its look is kept as "loader"; then OK, which on a 1280 x 800
# screen lies 32 right of the pane's left edge (946) and 130 below its top.
take_loader_text() {
  local loader="" WIDTH HEIGHT X Y SCREEN WINDOW
  loader_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Load BOM Data$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" -ge 1200 ] && loader="$id"
    done
    [ -n "$loader" ]
  }
  await "the spreadsheet BOM loader" loader_shown
  settle
  keep loader
  click_in "$loader" 1015 666
}
# In the BOM window (window, X, Y, WIDTH, HEIGHT; its look "read") that read
# the file named $1: Data Trans fills the grid without a question, OK
# writes the contents into the work grid and closes the window, and Save QRN
# writes the parts point file and leaves the work window with the result 1.
# The four buttons stand in a row under the pane, 80 pixels apart, Cancel
# the last, whatever the splitter does.
convert_bom_and_save() {
  local name="$1" button_y=$((Y + HEIGHT - 270)) cancel_x=$((X + WIDTH - 58)) changed=0
  local grid_crop="$((WIDTH / 2))x$((HEIGHT / 3))+$X+$Y"
  xdotool mousemove --sync $((cancel_x - 160)) $button_y click 1   # Data Trans
  for _ in $(seq 1 40); do
    settle
    keep converted
    changed="$(differ_in read converted "$grid_crop")"
    [ "${changed%.*}" -gt 2000 ] && break
  done
  [ "${changed%.*}" -gt 2000 ] || fail "Data Trans drew no grid ($changed pixels changed)"
  xdotool search --onlyvisible --name '^BOM Data (Transform|Unusual)$' >/dev/null 2>&1 &&
    fail "Data Trans asked a question"

  xdotool mousemove --sync $((cancel_x - 80)) $button_y click 1   # OK
  wait_gone "Load BOM Data - \\[ .* \\] - \\[ $name \\]" || fail "OK did not close the BOM window"
  settle
  X=$work_x Y=$work_y WIDTH=$work_width HEIGHT=$work_height
  keep written

  save_work_grid
  wait_exit "the work window stayed open after the save"
  grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"
}
# The BOM window and its file dialog share the title; the dialog is the
# narrower one, and without a window manager it may lie under the window.
bom_file_dialog() {
  local found=""
  narrow_bom_window() {
    local id WIDTH HEIGHT X Y SCREEN WINDOW
    for id in $(xdotool search --onlyvisible --name '^Load BOM Data$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [ "$WIDTH" -lt 700 ] && { found="$id"; return 0; }
    done
    return 1
  }
  wait_for narrow_bom_window && echo "$found"
}

# In the work window's file dialog: the CAD entry that many Downs below
# PARTSW.QRN in the type list (Tab from the name field) and the file's path
# typed in. Sets window once the work window names the file; false when it
# never did.
choose_cad_export() {
  local dialog="$1" downs="$2" path="$3" name
  name="$(basename "$path")"
  window=""
  for _ in 1 2 3 4; do
    # Home first: a try that came to nothing has moved the list already.
    answer_window "$dialog" key Tab Home $(for _ in $(seq 1 "$downs"); do echo Down; done)
    xdotool key shift+Tab
    xdotool key alt+n ctrl+a
    xdotool type --delay 10 "$path"
    settle
    xdotool key Return
    window="$(window_within 3 "Load Parts data - \\[ .* \\] - \\[ $name \\]")" && break
    settle   # judged at rest, as in open_work_window
    answer_boxes_over "$dialog"
    window_shown 'Load Parts data' || break
  done
  [ -n "$window" ]
}

# Data Trans in the work window, then the looks until the filled grid takes
# all of the width but the panes' 246 pixels. The window may still be moving
# into place under load: its geometry is read again with each look. Sets
# edge (the grid's right edge) and X, Y, WIDTH, HEIGHT; the last look is
# converted.png.
convert_in_work_window() {
  settle
  eval "$(xdotool getwindowgeometry --shell "$window")"
  shot chosen
  edge="$(splitter_at "$work/chosen.png")"
  [ -n "$edge" ] || fail "no splitter in the work window"
  click_work_button "$edge" 1 0   # Data Trans
  for _ in $(seq 1 40); do
    settle
    eval "$(xdotool getwindowgeometry --shell "$window")"
    shot converted
    edge="$(splitter_at "$work/converted.png")"
    [ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] && break
  done
}

# Save QRN in the work window, Yes to its question and OK to its report.
# Save QRN is enabled once the grid's commands are set: a click before
# that does nothing, and is made again.
save_work_grid() {
  local question="" report
  for _ in $(seq 1 10); do
    click_work_button "$edge" 0 1
    question="$(window_within 2 'Save Data')" && break
  done
  [ -n "$question" ] || fail "Save asked nothing"
  enter_until_gone 'Save Data' "$question" || fail "the save question stayed open"   # Yes
  report="$(wait_window 'Load Parts data')" || fail "no report of the save"
  answer_window "$report" key Return
}

# One library call of rdcad_driver for the board copy $board, in the debug
# mode that keeps the grid as saved in the work folder $workdir; sets dialog
# to the file dialog shown at start.
start_rdcad_call() {
  rm -f "$board/PartsW.QRN" "$workdir/\$TmpEdt\$.tmp"
  (cd "$workdir" && exec "$program" 'C:\WinQrnX.qzl\DEMO' English_Debug) >"$work/station.log" 2>&1 &
  station=$!
  dialog="$(wait_window 'Load Parts data')" || fail "no file dialog when the window is shown"
  settle
}
# In the work window of a start_rdcad_call with the file $1 chosen: Data
# Trans, the grid widened (its look kept as WQ_SMOKE_KEEP-$1.png), Save QRN;
# then the window gone, RdCad returned 1, the grid as saved (in mils) holds
# the pins given ("name contents layer;" each) and the parts point file as
# many records.
convert_save_and_check() {
  local file="$1" expected="$2" pins count saved="$workdir/\$TmpEdt\$.tmp"
  convert_in_work_window
  [ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/converted.png" "${WQ_SMOKE_KEEP%.png}-$file.png"
  [ -n "$edge" ] && [ "$edge" -gt $((WIDTH / 2)) ] || fail "the grid did not widen after Data Trans of $file"
  save_work_grid
  wait_exit "the work window stayed open after the save of $file"
  grep -q '^RdCad returned 1$' "$work/station.log" || fail "RdCad did not return 1: $(cat "$work/station.log")"
  [ -f "$saved" ] || fail "the grid as saved was not kept in the debug mode"
  pins="$(awk '{ printf "%s %s %s;", $7, $8, $6 }' "$saved")"
  [ "$pins" = "$expected" ] || fail "the grid of $file held '$pins', not '$expected'"
  count="$(echo -n "$expected" | tr -cd ';' | wc -c)"
  [ "$(stat -c %s "$board/PartsW.QRN")" -eq "$(point_file_size "$count")" ] ||
    fail "the parts point file of $file does not hold its $count pins"
  echo "$file: $pins"
}

# Test Program > Universal on the sample board through station_driver: the
# sample seeded, the board opened and its layers confirmed, up to the tester
# type dialog. Sets main, type_dialog and the dialog's place tx, ty.
start_universal_command() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
  start_driver 'C:\WinQrnX.qzl\DEMO' Universal
  main="$(wait_window "$title")" || fail "no main window"
  confirm_layers
  type_dialog="$(wait_window 'Select Tester Type')" || fail "no tester type dialog"
  eval "$(xdotool getwindowgeometry --shell "$type_dialog")"
  tx=$X ty=$Y
}
# The type group of the tester type dialog (at tx, ty): shot_types NAME shoots
# the screen into NAME.png and the group into NAME-types.png; types_differ
# counts the pixels in which two shots of the group differ; types_changed_from
# A B shoots the group as B until it differs from shot A, for up to 5 s.
shot_types() {
  shot "$1"
  convert "$work/$1.png" -crop 161x80+$((tx + 186))+$((ty + 8)) +repage "$work/$1-types.png"
}
types_differ() { compare -metric AE "$work/$1-types.png" "$work/$2-types.png" null: 2>&1 | cut -d' ' -f1; }
types_changed_from() {
  for _ in $(seq 1 10); do
    settle
    shot_types "$2"
    [ "$(types_differ "$1" "$2")" -gt 20 ] && return 0
  done
  return 1
}
# The universal command once a tester is chosen: Enter for OK in the tester
# type dialog, then the parameter dialog (shot into parameters.png) with the
# save folder given typed in and Enter for OK.
submit_universal_parameters() {
  local para
  xdotool key Return
  wait_gone 'Select Tester Type' || fail "Enter did not close the tester type dialog"
  para="$(wait_window 'Universal Test Program Parameter Setup')" || fail "no parameter dialog"
  settle
  shot parameters
  click_in "$para" 345 40
  xdotool key ctrl+a
  xdotool type --delay 20 "$1"
  xdotool key Return
  wait_gone 'Universal Test Program Parameter Setup' || fail "Enter did not close the parameter dialog"
}
# answer_box TITLE SHOT: the box of that title waited for, shot into
# SHOT.png and answered with Enter.
answer_box() {
  local box
  box="$(wait_window "$1")" || fail "no box \"$1\""
  settle
  shot "$2"
  answer_window "$box" key Return
  wait_gone "$1" || fail "the box \"$1\" stayed open"
}
# The rest of the universal command once a tester is chosen, up to the box
# that ends the command, titled with the program's name (shot into
# result.png) and answered.
finish_universal_command() {
  submit_universal_parameters "$1"
  answer_box 'WQzQrnX' result
}
# After OK in the dedicated options dialog (window $1): the shared save
# dialog, which has the same title. Sets save; fails when a message box or
# nothing comes instead.
wait_dedicated_save() {
  local options="$1"
  save=""
  save_dialog_shown() {
    local id
    for id in $(xdotool search --onlyvisible --name '^Test Porgram\.\.\.$' 2>/dev/null); do
      [ "$id" != "$options" ] && save="$id"
    done
    [ -n "$save" ] && return 0
    window_shown 'Error Message' && fail "a message box came instead"
    kill -0 "$station" 2>/dev/null || fail "the station ended"
    return 1
  }
  await "a save dialog after OK" save_dialog_shown
  settle
}
# The name $1 typed into the dedicated save dialog (from wait_dedicated_save)
# and Enter; fails when the dialog stays open.
save_dedicated_as() {
  answer_window "$save" key alt+n ctrl+a
  xdotool type --delay 10 "$1"
  settle
  xdotool key Return
  wait_gone 'Test Porgram\.\.\.' || fail "the save dialog stayed open"
}
