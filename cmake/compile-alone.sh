#!/usr/bin/env bash
# compile-alone.sh [--cache CCACHE SLOPPINESS SOURCE_DIR] [--env NAME=VALUE]...
# [--unity FOLDER] [--start FILE] COMPILER ARGS...: the compile that CMake
# asks for, syntax only, with each NAME=VALUE in its environment
# (cmake/WqCompileAlone.cmake). On success the object it names is left
# empty, so that the build checks the source again only when the source or a
# header it reads changes.
# With --unity, FOLDER holds the unity files of the target's own build. A
# source that one of them includes first, before anything else, was compiled
# there with no neighbour before it, with the same flags: that build (which
# the check waits for) proved it, and it is not compiled again. Its
# dependency file names that unity file, so that the check comes back when
# the units are cut anew.
# With --start, the headers FILE lists, one a line, come precompiled, in
# that order. That is the same text as the source alone while the source
# begins with them: a run of its own leading includes, or of its first
# include's, and so on, where leading means before any other line but blank
# ones, // comments and `#pragma once`; a project header is listed by its
# full path, any other as `<name>`. A source that no longer begins so is
# compiled without them.
# With --cache, the compile goes through CCACHE with SLOPPINESS, as the
# build's own compiles do, with paths below SOURCE_DIR hashed relative to
# it: a source and headers that compiled alone before with the same flags
# are not compiled again (ccache keeps no failure, so a source that fails
# is always compiled). A precompiled header is hashed as the file it is,
# which holds the times of its headers: a check that uses one made anew is
# not found again. Without --cache CCACHE_PREFIX runs before the compiler,
# as ccache runs it before its own compiles (scripts/measure-build-cost.sh
# times each compile so).
set -u
cache=
unity=
start=
while :; do
  case "${1:-}" in
    --cache)
      cache=$2
      # A syntax-only compile leaves no object and no debug information, so
      # the folder it runs in is left out of the hash. The headers are taken
      # from the compiler's dependency file (depend mode), so that a check
      # not found costs no preprocessing beside its compile.
      export CCACHE_SLOPPINESS=$3 CCACHE_BASEDIR=$4 CCACHE_NOHASHDIR=true CCACHE_DEPEND=true
      shift 4 ;;
    --env) export "${2?}"; shift 2 ;;
    --unity) unity=$2; shift 2 ;;
    --start) start=$2; shift 2 ;;
    *) break ;;
  esac
done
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

# Each check starts a shell of its own, some thousand of them in all: what
# it looks up it looks up without starting another program.

# The unity file of the folder $unity that includes the source first, before
# any other line but blank ones and comments, in $unit; empty when none does.
opening_unit() {
  local candidate line
  unit=
  for candidate in "$unity"/unity_*_cxx.cxx; do
    [ -f "$candidate" ] || continue
    while IFS= read -r line || [ -n "$line" ]; do
      case $line in
        '' | '/*'*'*/' | //*) continue ;;
        "#include \"$source\"") unit=$candidate; return ;;
      esac
      break
    done <"$candidate"
  done
}
if [ -n "$unity" ] && [ -n "$source" ] && [ -n "$object" ]; then
  opening_unit
  if [ -n "$unit" ]; then
    [ -z "$depfile" ] || printf '%s: %s %s\n' "$object" "$source" "$unit" >"$depfile"
    : >"$object"
    exit 0
  fi
fi

# PATH with its `.` and `..` steps and doubled slashes taken out, in $normal
# (a step that is a link is not followed, as CMake's path normalising).
normalize() {
  local step
  local -a steps=() kept=()
  IFS=/ read -r -a steps <<<"$1"
  for step in "${steps[@]}"; do
    case $step in
      '' | .) ;;
      ..) [ ${#kept[@]} -gt 0 ] && unset 'kept[${#kept[@]}-1]' ;;
      *) kept+=("$step") ;;
    esac
  done
  normal=
  for step in "${kept[@]}"; do normal+=/$step; done
  [ -n "$normal" ] || normal=/
}

# The headers FILE includes before any other line, by the rule above, in
# $leading; a quoted include that names no file ends them.
leading_includes() {
  local file=$1 line name base normal
  leading=()
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    line=${line#"${line%%[![:space:]]*}"}
    line=${line%"${line##*[![:space:]]}"}
    case $line in
      '' | '#pragma once') continue ;;
      # A line that goes on takes the next one into it, an include's
      # comment as well as a comment's.
      *\\) return ;;
      //*) continue ;;
    esac
    if [[ $line =~ ^#include\ \<([^\<\>\"]+)\>[[:space:]]*(//.*)?$ ]]; then
      leading+=("<${BASH_REMATCH[1]}>")
      continue
    fi
    [[ $line =~ ^#include\ \"([^\"]+)\"[[:space:]]*(//.*)?$ ]] || return
    name=${BASH_REMATCH[1]}
    normal=
    for base in "${file%/*}" "${includes[@]}"; do
      if [ -f "$base/$name" ]; then
        normalize "$base/$name"
        break
      fi
    done
    [ -n "$normal" ] || return
    leading+=("$normal")
  done <"$file"
}

begins_with_start() {
  local file=$source depth i
  local -a wanted leading
  mapfile -t wanted <"$start" || return 1
  [ ${#wanted[@]} -gt 0 ] || return 1
  for ((depth = 0; depth < 32; depth++)); do
    leading_includes "$file"
    if [ ${#leading[@]} -ge ${#wanted[@]} ]; then
      for ((i = 0; i < ${#wanted[@]}; i++)); do
        [ "${leading[i]}" = "${wanted[i]}" ] || break
      done
      [ "$i" -eq ${#wanted[@]} ] && return 0
    fi
    [ ${#leading[@]} -gt 0 ] && [[ ${leading[0]} != '<'* ]] || return 1
    file=${leading[0]}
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
if [ -n "$cache" ]; then
  "$cache" "$@" -fsyntax-only || exit
else
  ${CCACHE_PREFIX:+"$CCACHE_PREFIX"} "$@" -fsyntax-only || exit
fi
[ -z "$object" ] || : >"$object"
