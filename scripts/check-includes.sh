#!/usr/bin/env bash
# check-includes.sh [SOURCE_ROOT [EXCEPTIONS_FILE]]
#
# Reads the project's #include "..." lines and fails when a folder includes
# one it must not (docs/architecture.md draws the order):
#   platform        platform/ includes only platform/
#   platform-order  a platform sub-folder includes none above it in
#                   base < system < graphics < {forms, dialogs} < app
#                   < {script, testing} (the folders in braces stand level;
#                   the last two are test support); a sub-folder outside
#                   that order is reported until it is given its place
#   records         records/ includes only records/ and platform/
#   libraries       cadreader/ includes only platform/, messages/, records/
#                   and itself; converter/ only platform/, records/ and itself
#   bench           bench/ includes nothing from tests/, support/ nothing from
#                   tests/ or bench/
#   station-order   a station sub-folder includes none above it in
#                   common < document < view < {import, output, repair} < shell
#                   (the three in braces stand level and may include each other)
# Includes without a folder (the file's own folder, generated headers) are
# not checked.
#
# The exception file (scripts/include-exceptions.txt) holds blocks: a line
# "[INCLUDE-GLOB] reason" and under it one including-file glob per line;
# globs are bash patterns ('*' crosses '/', '@(a|b)' picks one). An exception
# that no longer matches any include fails the check too, so the list only
# shrinks.
#
# Prints every offending include as file:line, the counts by rule and by
# exception, and how many includes pass between import, output and repair.
set -u
shopt -s extglob

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
exceptions=${2:-$root/scripts/include-exceptions.txt}
cd "$root" || { echo "check-includes: no folder $root" >&2; exit 2; }
[[ -r $exceptions ]] || { echo "check-includes: cannot read $exceptions" >&2; exit 2; }

rules=(platform platform-order records libraries bench station-order)

# The functions below answer in REPLY: a subshell per include would be slow.

# A station sub-folder's place in the order; nothing outside station/'s sub-folders.
station_rank() {
    case $1 in
    station/common/*) REPLY=0 ;;
    station/document/*) REPLY=1 ;;
    station/view/*) REPLY=2 ;;
    station/@(import|output|repair)/*) REPLY=3 ;;
    station/shell/*) REPLY=4 ;;
    *) REPLY= ;;
    esac
}

# A platform sub-folder's place in the order; nothing for any other.
platform_rank() {
    case $1 in
    platform/base/*) REPLY=0 ;;
    platform/system/*) REPLY=1 ;;
    platform/graphics/*) REPLY=2 ;;
    platform/@(forms|dialogs)/*) REPLY=3 ;;
    platform/app/*) REPLY=4 ;;
    platform/@(script|testing)/*) REPLY=5 ;;
    *) REPLY= ;;
    esac
}

# The rule an include breaks, or nothing.
rule_for() {
    local from=$1 inc=$2 from_rank
    REPLY=
    case $from in
    platform/*)
        if [[ $inc != platform/* ]]; then
            REPLY=platform
        else
            platform_rank "$from"; from_rank=$REPLY
            platform_rank "$inc"
            if [[ -z $from_rank || -z $REPLY ]] || ((REPLY > from_rank)); then REPLY=platform-order; else REPLY=; fi
        fi
        ;;
    records/*) [[ $inc == @(records|platform)/* ]] || REPLY=records ;;
    cadreader/*) [[ $inc == @(platform|messages|records|cadreader)/* ]] || REPLY=libraries ;;
    converter/*) [[ $inc == @(platform|records|converter)/* ]] || REPLY=libraries ;;
    bench/*) [[ $inc == tests/* ]] && REPLY=bench ;;
    support/*) [[ $inc == @(tests|bench)/* ]] && REPLY=bench ;;
    station/*)
        station_rank "$from"; from_rank=$REPLY
        station_rank "$inc"
        if [[ -n $from_rank && -n $REPLY ]] && ((REPLY > from_rank)); then REPLY=station-order; else REPLY=; fi
        ;;
    esac
    return 0
}

# The exception blocks: include glob, reason, file globs (one string, newline
# separated), and for each file glob how many includes it let through.
ex_include=() ex_reason=() ex_files=() ex_line=()
declare -A glob_uses=()
lineno=0
while IFS= read -r line || [[ -n $line ]]; do
    ((++lineno))
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    if [[ $line =~ ^\[([^]]+)\][[:space:]]*(.*)$ ]]; then
        if [[ -z ${BASH_REMATCH[2]} ]]; then
            echo "$exceptions:$lineno: an exception needs its reason" >&2; exit 2
        fi
        ex_include+=("${BASH_REMATCH[1]}") ex_reason+=("${BASH_REMATCH[2]}") ex_files+=("") ex_line+=("$lineno")
        continue
    fi
    if ((${#ex_include[@]} == 0)); then
        echo "$exceptions:$lineno: a file glob before any [INCLUDE-GLOB] reason line" >&2; exit 2
    fi
    glob=${line##+([[:space:]])}
    glob=${glob%%+([[:space:]])}
    last=$((${#ex_include[@]} - 1))
    ex_files[last]+="$glob"$'\n'
    glob_uses["$last $glob"]=0
done <"$exceptions"

# The block and file glob that allow an include, as "block glob", or nothing.
exception_for() {
    local from=$1 inc=$2 i glob
    REPLY=
    for i in "${!ex_include[@]}"; do
        [[ $inc == ${ex_include[i]} ]] || continue
        while IFS= read -r glob; do
            [[ -n $glob && $from == $glob ]] && { REPLY="$i $glob"; return; }
        done <<<"${ex_files[i]}"
    done
}

folders=()
for d in platform records messages station cadreader converter lumivox support tests bench; do
    [[ -d $d ]] && folders+=("$d")
done

declare -A offending=() excepted=()
failed=0 peer=0
while IFS= read -r hit; do
    from=${hit%%:*}
    rest=${hit#*:}
    at=${rest%%:*}
    inc=${rest#*:}
    inc=${inc#*\"}
    inc=${inc%%\"*}
    [[ $inc == */* ]] || continue

    station_rank "$from"; from_rank=$REPLY
    station_rank "$inc"; inc_rank=$REPLY
    if [[ -n $from_rank && $from_rank == "$inc_rank" ]]; then
        from_dir=${from#station/}; from_dir=${from_dir%%/*}
        inc_dir=${inc#station/}; inc_dir=${inc_dir%%/*}
        [[ $from_dir != "$inc_dir" ]] && ((++peer))
    fi

    rule_for "$from" "$inc"; rule=$REPLY
    [[ -n $rule ]] || continue
    exception_for "$from" "$inc"; allowed=$REPLY
    if [[ -n $allowed ]]; then
        excepted[$rule]=$((${excepted[$rule]:-0} + 1))
        glob_uses[$allowed]=$((${glob_uses[$allowed]} + 1))
    else
        offending[$rule]=$((${offending[$rule]:-0} + 1))
        echo "$from:$at: includes \"$inc\" ($rule)"
        failed=1
    fi
done < <(grep -rnE --include='*.cpp' --include='*.h' --include='*.hpp' --include='*.inc' \
    '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' "${folders[@]}" | LC_ALL=C sort -t: -k1,1 -k2,2n)

for i in "${!ex_include[@]}"; do
    while IFS= read -r glob; do
        [[ -n $glob ]] || continue
        if ((${glob_uses["$i $glob"]} == 0)); then
            echo "$exceptions:${ex_line[i]}: [${ex_include[i]}] $glob allows nothing any more: remove it"
            failed=1
        fi
    done <<<"${ex_files[i]}"
done

echo
echo "Includes by rule (offending / allowed by an exception):"
for rule in "${rules[@]}"; do
    printf '  %-14s %4d / %4d\n' "$rule" "${offending[$rule]:-0}" "${excepted[$rule]:-0}"
done
echo "Exceptions (includes allowed):"
for i in "${!ex_include[@]}"; do
    total=0
    while IFS= read -r glob; do
        [[ -n $glob ]] && total=$((total + ${glob_uses["$i $glob"]}))
    done <<<"${ex_files[i]}"
    printf '  %4d  [%s] %s\n' "$total" "${ex_include[i]}" "${ex_reason[i]}"
done
echo "Includes between import, output and repair (level in the order): $peer"

if ((failed)); then
    echo "Include check failed."
    exit 1
fi
echo "Include check passed."
