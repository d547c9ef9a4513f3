#!/usr/bin/env bash
# check-caption-forms.sh [SOURCE_ROOT]
#
# The caption check (tests/*/FormCaptionsTest.cpp) must show every form the
# station and its libraries build. Reads the form classes from the headers
# of station/, cadreader/, converter/ and lumivox/ (a class deriving from
# TForm, or from another such class) and fails for each one that no caption
# test names, by its class name or by the Name its design gives the form. A
# class that other forms derive from is shown through them.
set -u

root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root" || { echo "check-caption-forms: no folder $root" >&2; exit 2; }

tests=(tests/*/FormCaptionsTest.cpp)
[[ -e ${tests[0]} ]] || { echo "check-caption-forms: no caption tests under tests/" >&2; exit 2; }

# "header class base" for each class of the system's folders.
mapfile -t declared < <(grep -rhoE --include='*.h' -H 'class T[A-Za-z0-9_]+ *: *public T[A-Za-z0-9_]+' \
                          station cadreader converter lumivox |
                        sed -E 's/^([^:]+):class (T[A-Za-z0-9_]+) *: *public (T[A-Za-z0-9_]+)/\1 \2 \3/')

declare -A header_of base_of forms
for line in "${declared[@]}"; do
    read -r header class base <<<"$line"
    header_of[$class]=$header
    base_of[$class]=$base
done
# Forms: TForm's children, then theirs, until nothing is added.
changed=1
while ((changed)); do
    changed=0
    for class in "${!base_of[@]}"; do
        base=${base_of[$class]}
        if [[ -z ${forms[$class]:-} && ( $base == TForm || -n ${forms[$base]:-} ) ]]; then
            forms[$class]=1
            changed=1
        fi
    done
done

# The Name a form's design gives it: the first `Name = "..."` of the class's
# own sources, next to its header.
design_name() {
    local header=$1 class=$2 base folder
    folder=$(dirname "$header")
    base=$(basename "$header" .h)
    grep -hoE -m1 "^ *Name = \"[A-Za-z0-9_]+\"" "$folder/$base"*.cpp 2>/dev/null | head -n1 |
        sed -E 's/.*"([^"]+)".*/\1/'
}

missing=0
for class in $(printf '%s\n' "${!forms[@]}" | sort); do
    derived=0
    for other in "${!forms[@]}"; do [[ ${base_of[$other]} == "$class" ]] && derived=1; done
    ((derived)) && continue
    name=$(design_name "${header_of[$class]}" "$class")
    if grep -qw -- "$class" "${tests[@]}"; then continue; fi
    if [[ -n $name ]] && grep -qE "\\b$name\\b" "${tests[@]}"; then continue; fi
    echo "${header_of[$class]}: $class (${name:-no design name}) is in no caption test"
    missing=$((missing + 1))
done

echo "${#forms[@]} form classes; $missing not in a caption test"
((missing == 0))
