#!/usr/bin/env bash
# The settings and the language across a restart, by real input. On the
# sample board: Options > Color Bar hides the colour bar, Layer Selection
# Window On/Off > Show Layer Name puts the layer list in the overview's
# place, Line Switch in the Layer button's drop-down is checked, and
# Language > Japanese shows the main window's and the board window's menus
# and the tool bar in Japanese. Alt+X ends the station, which stores all of
# it; started again, the station comes up in Japanese with the colour bar
# hidden, the layer list where it was, Line Switch checked and the board
# among the recent boards.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

title_ja='QZ-QrnX 基板リペアステーション'
list_frame='#630063'
# The colour bar's second swatch (layer 2, blue) is seen only while the bar is.
swatch=12x12+3+127
colour_bar_hidden() { [ "$(count_in "$1" "$swatch" '#0000FF')" -eq 0 ]; }
overview=152x320+872+237
# A value as the registry file holds it: "ToolBar4"=dword:00000000, or a
# text with its backslashes as %5c.
stored() { grep -qF "$1" "$WQZQRNX_REGISTRY" || fail "the settings do not hold $1"; }

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_station
main="$(wait_window "$title")" || fail "no main window"
settle
# Without a board the menu bar reads File Options Tools Language; with the
# board window open, File View Options Tools Language.
click_in "$main" 63 8; settle; click_in "$main" 90 94; settle        # Options > Color Bar
open_sample_board "$main"
settle
click_in "$main" 104 8; settle                                       # Options > Layer Selection ... > Show Layer Name
xdotool mousemove --sync 120 140; settle
xdotool mousemove --sync 380 140 mousemove --sync 380 162 click 1; settle
click_in "$main" 437 42; settle; click_in "$main" 446 142; settle  # Layer > Line Switch
click_in "$main" 210 8; settle; click_in "$main" 240 94; settle    # Language > Japanese
main="$(wait_window "$title_ja")" || fail "Japanese did not change the main window's title"
shot japanese
colour_bar_hidden japanese || fail "the colour bar was not hidden"
end_station "$main"

stored '"LangMode"=dword:00000003'
stored '"ToolBar4"=dword:00000000'
stored '"ToolBar5"=dword:00000001'
stored '"LineSwitch"=dword:00000001'
stored '"Reopen0"=sz:"C:%5cWINQRNX.QZL%5cDEMO"'

start_station
main="$(wait_window "$title_ja")" || fail "the station did not start in Japanese"
settle
shot restarted
colour_bar_hidden restarted || fail "the colour bar came back after the restart"
[ "$(count_in restarted "$overview" "$list_frame")" -gt 300 ] || fail "the layer list is not in the overview's place after the restart"
# Without a board the menu bar reads File Options Tools Language; the File
# menu's Reopen item lists the board.
click_in "$main" 30 8; settle
xdotool mousemove --sync 60 50; settle
shot reopen
xdotool key Escape Escape; settle
end_station "$main"
stored '"Reopen0"=sz:"C:%5cWINQRNX.QZL%5cDEMO"'
stored '"LineSwitch"=dword:00000001'
stored '"ToolBar4"=dword:00000000'
