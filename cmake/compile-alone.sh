#!/usr/bin/env bash
# compile-alone.sh [--unity FOLDER] [--start HEADER] COMPILER ARGS...: the
# compile that CMake asks for, syntax only (cmake/WqCompileAlone.cmake). On
# success the object it names is left empty, so that the build checks the
# source again only when the source or a header it reads changes.
# With --unity, FOLDER holds the unity files of the target's own build. A
# source that one of them includes first, before anything else, was compiled
# there with no neighbour before it, with the same flags: that build (which
# the check waits for) proved it, and it is not compiled again. Its
# dependency file names that unity file, so that the check comes back when
# the units are cut anew.
# With --start, HEADER comes precompiled. That is the same text as the source
# alone while the source begins with HEADER: its first include, or that
# header's first include, and so on, before any other line but blank ones,
# // comments and `#pragma once`. A source that no longer begins so is
# compiled without it.
# CCACHE_PREFIX runs before the compiler, as ccache runs it before its own
# compiles (scripts/measure-build-cost.sh times each compile so).
set -u
unity=
if [ "${1:-}" = --unity ]; then
  unity=$2
  shift 2
fi
start=
if [ "${1:-}" = --start ]; then
  start=$2
  shift 2
fi
args=("$@")
object=
source=
depfile=
includes=()
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    -o) object=${args[i + 1]} ;;
    -c) source=${args[i + 1]} ;;
    -MF) depfile=${args[i + 1]} ;;
    -I) includes+=("${args[i + 1]}") ;;
    -I*) includes+=("${args[i]#-I}") ;;
    # The precompiled header itself is built as asked.
    -emit-pch | c++-header) exec "$@" ;;
  esac
done

# The unity file of the folder $unity that includes the source first, before
# any other line but blank ones and comments; nothing when none does.
opening_unit() {
  local unit line
  for unit in "$unity"/unity_*_cxx.cxx; do
    [ -f "$unit" ] || continue
    while IFS= read -r line || [ -n "$line" ]; do
      case $line in
        '' | '/*'*'*/' | //*) continue ;;
        "#include \"$source\"") echo "$unit"; return ;;
      esac
      break
    done <"$unit"
  done
}
if [ -n "$unity" ] && [ -n "$source" ] && [ -n "$object" ]; then
  unit=$(opening_unit)
  if [ -n "$unit" ]; then
    [ -z "$depfile" ] || printf '%s: %s %s\n' "$object" "$source" "$unit" >"$depfile"
    : >"$object"
    exit 0
  fi
fi

# The project header that FILE includes first by the rule above; nothing
# when the file begins otherwise.
first_include() {
  local file=$1 line name base
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    line=${line#"${line%%[![:space:]]*}"}
    line=${line%"${line##*[![:space:]]}"}
    case $line in
      '' | '#pragma once') continue ;;
      //*\\) return ;;
      //*) continue ;;
    esac
    if [[ $line =~ ^#include\ \"([^\"]+)\"[[:space:]]*(//.*)?$ ]]; then
      name=${BASH_REMATCH[1]}
      for base in "${file%/*}" "${includes[@]}"; do
        if [ -f "$base/$name" ]; then
          realpath -ms "$base/$name"
          return
        fi
      done
    fi
    return
  done <"$file"
}

begins_with_start() {
  local file=$source depth
  for ((depth = 0; depth < 32; depth++)); do
    file=$(first_include "$file")
    [ -n "$file" ] || return 1
    [ "$file" = "$start" ] && return 0
  done
  return 1
}

if [ -n "$start" ] && ! begins_with_start; then
  kept=()
  for ((i = 0; i < ${#args[@]}; i++)); do
    case "${args[i]}" in
      -Winvalid-pch) ;;
      -Xclang)
        case "${args[i + 1]:-}" in
          -include-pch | -include) ((i += 3)) ;;
          *) kept+=("${args[i]}") ;;
        esac ;;
      -include)
        if [[ ${args[i + 1]:-} == */cmake_pch.hxx ]]; then
          ((i += 1))
        else
          kept+=("${args[i]}")
        fi ;;
      *) kept+=("${args[i]}") ;;
    esac
  done
  set -- "${kept[@]}"
fi
${CCACHE_PREFIX:+"$CCACHE_PREFIX"} "$@" -fsyntax-only || exit
[ -z "$object" ] || : >"$object"
