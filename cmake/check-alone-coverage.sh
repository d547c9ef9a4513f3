#!/usr/bin/env bash
# check-alone-coverage.sh SOURCE_DIR BUILD_DIR [EXCEPTIONS_FILE]: fails when
# a source or header that git tracks is compiled alone by no check of the
# build (cmake/WqCompileAlone.cmake), as the build's compile_commands.json
# lists the checks' compiles. A header counts as compiled alone when a check
# compiles it through its source of one include line, or when it has a
# tracked .cpp of its name (which includes it).
#
# The exception file (cmake/alone-exceptions.txt) names the few sources no
# check of the test build can compile, one a line with its reason; an
# exception that a check compiles after all, or that git no longer tracks,
# fails the check too, so the list only shrinks.
#
# Exit status: 0 all covered, 1 a file uncovered or a stale exception, 2 a
# bad argument or no compile commands, 77 the source folder is not a git
# checkout (nothing to compare with).
set -u
source_dir=${1:?usage: check-alone-coverage.sh SOURCE_DIR BUILD_DIR [EXCEPTIONS_FILE]}
build=${2:?usage: check-alone-coverage.sh SOURCE_DIR BUILD_DIR [EXCEPTIONS_FILE]}
exceptions=${3:-$source_dir/cmake/alone-exceptions.txt}
commands=$build/compile_commands.json
[[ -r $commands ]] || { echo "check-alone-coverage: no $commands (configure the build first)" >&2; exit 2; }
[[ -r $exceptions ]] || { echo "check-alone-coverage: cannot read $exceptions" >&2; exit 2; }
# The paths as CMake wrote them, and git's top folder compared as on disk.
source_dir=$(cd "$source_dir" && pwd)
build=$(cd "$build" && pwd)
top=$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) || {
    echo "check-alone-coverage: $source_dir is not a git checkout; nothing to compare with"
    exit 77
}
[[ $(cd "$top" && pwd -P) == $(cd "$source_dir" && pwd -P) ]] ||
    { echo "check-alone-coverage: $source_dir is not the top of its checkout" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git -C "$source_dir" ls-files -- '*.cpp' '*.h' | sort >"$work/tracked"
# The files the checks compile, relative to the source folder; a header's
# source of one include line stands for the header.
awk -v sources="$source_dir/" -v probes="$build/alone_headers/" '
    /^  "command":/ { alone = index($0, "_alone.dir/") > 0 }
    /^  "file":/ && alone {
        file = $0
        sub(/^  "file": "/, "", file)
        sub(/"$/, "", file)
        if (index(file, probes) == 1) {
            file = substr(file, length(probes) + 1)
            sub(/\.cpp$/, "", file)
        } else if (index(file, sources) == 1) {
            file = substr(file, length(sources) + 1)
        }
        print file
    }' "$commands" | sort -u >"$work/alone"
# A header with a tracked .cpp of its name.
sed -n 's/\.cpp$/.h/p' "$work/tracked" | sort >"$work/namesakes"
sort -u "$work/alone" "$work/namesakes" >"$work/covered"
sed -e 's/#.*//' -e 's/[[:space:]].*//' -e '/^$/d' "$exceptions" | sort -u >"$work/excepted"

comm -23 "$work/tracked" "$work/covered" | comm -23 - "$work/excepted" >"$work/uncovered"
comm -12 "$work/excepted" "$work/covered" >"$work/needless"
comm -23 "$work/excepted" "$work/tracked" >"$work/untracked"

status=0
if [[ -s $work/uncovered ]]; then
    status=1
    sed 's/^/compiled alone by no check: /' "$work/uncovered"
    echo "A source belongs to a target of the test build, a header lies in or below the folder of a target's" \
         "sources (cmake/WqCompileAlone.cmake); a source no check can compile goes into $exceptions with its reason."
fi
if [[ -s $work/needless || -s $work/untracked ]]; then
    status=1
    sed 's/^/exception no longer needed (a check compiles it): /' "$work/needless"
    sed 's/^/exception for a file git does not track: /' "$work/untracked"
    echo "Delete its line from $exceptions."
fi
[[ $status == 0 ]] &&
    echo "every tracked source and header is compiled alone: $(grep -c '\.cpp$' "$work/alone") sources," \
         "$(grep -c '\.h$' "$work/alone") headers alone, $(wc -l <"$work/excepted") excepted"
exit $status
