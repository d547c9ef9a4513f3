#!/usr/bin/env bash
# readers-size.sh BIN_DIR WORK_FOLDER [LINES [BYTES]]
#
# The readers of outside text files on large inputs: make_reader_inputs writes
# for each reader a file of a million lines and one of a single line of 20 MB
# (or LINES and BYTES), then each runs through the program's own entry (the
# CAD readers through cad_import, the Input command's readers through
# station_import) under /usr/bin/time. Prints a Markdown table: the reader,
# the input, its size, the wall time, the peak resident memory and what the
# reader made of it. Settings and drives are private to WORK_FOLDER. Build
# BIN_DIR as a Release build with -DWQ_BENCH=ON. A run is stopped after
# READER_TIMEOUT seconds (900 unless set); READERS, a regular expression,
# picks the readers to run by name (all unless set).
set -euo pipefail

source "$(dirname "$0")/size-script-args.sh"

export QT_QPA_PLATFORM=offscreen
export WQZQRNX_DRIVES="$work/drives"
export WQZQRNX_REGISTRY="$work/registry"
export XDG_RUNTIME_DIR="$work"
mkdir -p "$WQZQRNX_DRIVES/c" "$work/out"

"$bin/make_reader_inputs" "$work/inputs" "${@:3}"

printf '| reader | input | MB | s | peak MB | result |\n|---|---|---:|---:|---:|---|\n'
while read -r kind reader name shape files; do
    [[ -n ${READERS:-} && ! $name =~ ^(${READERS})$ ]] && continue
    read -r -a inputs <<<"$files"
    if [[ $kind == cad ]]; then
        command=("$bin/cad_import" "$reader" "${inputs[@]}" "$work/out/$name.$shape.txt")
    else
        board="$work/out/$name.$shape"
        rm -rf "$board"
        mkdir -p "$board"
        command=("$bin/station_import" "$reader" "$board" "${inputs[@]}")
    fi
    status=0
    /usr/bin/time -f '%e %M' -o "$work/time.txt" timeout "${READER_TIMEOUT:-900}" "${command[@]}" \
        >"$work/run.log" 2>&1 || status=$?
    read -r seconds kilobytes < <(tail -n 1 "$work/time.txt")
    bytes=$(cat "${inputs[@]}" | wc -c)
    result=$(grep -E 'RunCadImport returned|points,' "$work/run.log" | tail -n 1 | sed -E 's/, [0-9.]+ s$//')
    if [[ $status -eq 124 ]]; then
        result="stopped after ${READER_TIMEOUT:-900} s"
    elif [[ $status -ne 0 ]]; then
        result="$result (exit $status)"
    fi
    [[ $shape == lines ]] && input="1M lines" || input="one line"
    printf '| %s | %s | %.1f | %.2f | %.0f | %s |\n' "$name" "$input" "$(echo "$bytes / 1000000" | bc -l)" \
        "$seconds" "$(echo "$kilobytes / 1024" | bc -l)" "$result"
done <"$work/inputs/inputs.txt"
