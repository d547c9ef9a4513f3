#!/usr/bin/env bash
# The dedicated options dialog on the sample board, by real input: this
# edition hides the Test Data menu, so station_driver opens the board and
# shows the dialog. UTRON, "Format 2" and 250V are picked from the lists with
# the Down key; the Volt panel then stands where the channel-map list was and
# "Imped" shows "4M". OK stores the choices, and Alt+X ends the station with
# exit status 0.
set -uo pipefail
program="$1"
sample="$2"
seed="$3"
source "$(dirname "$0")/smoke-lib.sh"

bash "$seed" "$sample" >/dev/null || fail "the sample board could not be put into the data folder"
start_driver 'C:\WinQrnX.qzl\DEMO' DedicatedOptions
confirm_layers
dialog="$(wait_window 'Test Porgram\.\.\.')" || fail "no options dialog"

# A list takes the keys once its edit has the focus (client co-ordinates of
# the design: Company, Format, and Volt on its panel).
pick_in_list "$dialog" 160 102 2   # CORVANE -> SINK -> UTRON
pick_in_list "$dialog" 160 130 1   # Format 1 -> Format 2
pick_in_list "$dialog" 160 226 2   # 150V -> 200V -> 250V
shot dialog
[ -n "${WQ_SMOKE_KEEP:-}" ] && cp "$work/dialog.png" "$WQ_SMOKE_KEEP"

click_in "$dialog" 149 454   # OK
wait_gone 'Test Porgram\.\.\.' || fail "the options dialog stayed open after OK"
for value in '"Company"=sz:"UTRON"' '"Format"=sz:"Format 2"' '"Volt"=sz:"250V"' '"Imped"=sz:"4M"'; do
  grep -qF "$value" "$WQZQRNX_REGISTRY" || fail "the settings do not hold $value"
done

main="$(wait_window "$title")" || fail "no main window"
end_station "$main"
echo "1 passed, 0 failed"
