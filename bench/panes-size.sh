#!/usr/bin/env bash
# panes-size.sh BIN_DIR WORK_FOLDER [LINES [BYTES]]
#
# The rich-text panes on large files: pane_load writes a file of a million
# lines of 20 bytes and one of a single line of 20 MB (or LINES and BYTES),
# then loads each into each pane through the command that fills it (the Key
# In window's Load, the BOM window's read, the CAD work window's file
# dialog, the PROBOT unit dialog) until its window is painted, one process a
# run. Prints a Markdown table: the pane, the input, the lines it shows (0
# when refused), the wall time, the peak resident memory of the process and,
# for the Key In window, a step down from the last line. Build BIN_DIR as a
# Release build with -DWQ_BENCH=ON. A run is stopped after PANE_TIMEOUT
# seconds (300 unless set).
set -euo pipefail

source "$(dirname "$0")/size-script-args.sh"
export XDG_RUNTIME_DIR="$work"

"$bin/pane_load" --write "$work" "${@:3}"

printf '| pane | input | lines shown | s | peak MB | key-in step s |\n|---|---|---:|---:|---:|---:|\n'
for input in lines line; do
    [[ $input == lines ]] && name="1M lines" || name="one line"
    for pane in keyin bom work probot; do
        status=0
        out=$(timeout "${PANE_TIMEOUT:-300}" "$bin/pane_load" "$pane" "$work/$input.txt" 2>&1) || status=$?
        result=$(grep -E "^$pane: " <<<"$out" || true)
        if [[ $status -eq 124 || -z $result ]]; then
            printf '| %s | %s | | stopped after %s s | | |\n' "$pane" "$name" "${PANE_TIMEOUT:-300}"
            continue
        fi
        read -r lines seconds peak step < <(sed -E \
            's/^[a-z]+: ([0-9]+) lines, ([0-9.]+) s, [0-9]+ MB before, ([0-9]+) MB peak(, step from the last line ([0-9.]+) s)?$/\1 \2 \3 \5/' \
            <<<"$result")
        printf '| %s | %s | %s | %s | %s | %s |\n' "$pane" "$name" "$lines" "$seconds" "$peak" "${step:-}"
    done
done
