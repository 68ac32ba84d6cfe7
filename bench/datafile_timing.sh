#!/bin/sh
# Times stirpola-files load and save on a generated native file, plain and zipped, beside the
# time to unzip the same bytes. With a second build folder, the loads run in pairs, the other
# build first, three times each, for a comparison on a busy machine.
# usage: bench/datafile_timing.sh [BUILD_DIR] [PERSONS] [OTHER_BUILD_DIR]
set -e
build=${1:-build}
persons=${2:-100000}
other=${3:-}
exe="$build/stirpola-files"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/make_native_file.py" "$persons" > "$work/plain.per"
"$exe" save "$work/plain.per" "$work/zipped.per" --stamp 20260101000000 > /dev/null 2>&1
echo "persons: $persons"
echo "plain bytes: $(stat -c %s "$work/plain.per")  zipped bytes: $(stat -c %s "$work/zipped.per")"
measure() {
    label=$1
    shift
    /usr/bin/time -f "$label: %e s, user %U s, sys %S s, peak %M KiB" "$@" > /dev/null 2> "$work/time.txt" || true
    tail -n 1 "$work/time.txt"
}
if [ -n "$other" ]; then
    for kind in plain zipped; do
        for run in 1 2 3; do
            measure "load $kind ($other)" "$other/stirpola-files" load "$work/$kind.per"
            measure "load $kind ($build)" "$exe" load "$work/$kind.per"
        done
    done
    exit 0
fi
measure "load plain" "$exe" load "$work/plain.per"
measure "load zipped" "$exe" load "$work/zipped.per"
measure "save plain" "$exe" save "$work/plain.per" "$work/out-plain.per" --plain --stamp 20260101000000
measure "save zipped" "$exe" save "$work/plain.per" "$work/out-zipped.per" --stamp 20260101000000
measure "unzip -p" sh -c "unzip -p '$work/zipped.per' > /dev/null"
measure "cat" sh -c "cat '$work/plain.per' > /dev/null"
