# Sourced by the size scripts (readers-size.sh, panes-size.sh): their
# arguments BIN_DIR and WORK_FOLDER as absolute paths in `bin` and `work`,
# the work folder made, or the usage and exit status 2.
if [[ $# -lt 2 ]]; then
    echo "usage: $0 BIN_DIR WORK_FOLDER [LINES [BYTES]]" >&2
    exit 2
fi
bin=$(cd "$1" && pwd)
work=$2
mkdir -p "$work"
work=$(cd "$work" && pwd)
