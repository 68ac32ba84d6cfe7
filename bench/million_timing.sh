#!/bin/sh
# Times the million-person store: `stirpola-files load` of pres2020.ged written 40 and 430 times
# over, and the zipped native, plain native and GEDCOM saves of the 430-times file (each a load,
# then the write), with /usr/bin/time (wall clock, user time, peak resident memory). With several
# builds the runs alternate build by build, so a busy machine slows each build alike. Runs one
# program at a time (the large file needs about 5 GB).
# usage: bench/million_timing.sh ROUNDS BUILD_DIR...   (FILES_DIR, default /tmp, keeps the files)
set -e
rounds=$1
shift
here=$(cd "$(dirname "$0")" && pwd)
files=${FILES_DIR:-/tmp}
[ -f "$files/pres40.ged" ] || sh "$here/make_gedcom_1m.sh" "$here/../tests/data/gedcom/pres2020.ged" 40 > "$files/pres40.ged"
[ -f "$files/pres430.ged" ] || sh "$here/make_gedcom_1m.sh" > "$files/pres430.ged"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/wd"
measure() {  # measure LABEL COMMAND...
    label=$1
    shift
    /usr/bin/time -f "$label: %e s, user %U s, peak %M KB" "$@" > /dev/null 2> "$work/time.txt" || true
    tail -n 1 "$work/time.txt"
    rm -f "$work"/out.*
}
round=1
while [ "$round" -le "$rounds" ]; do
    echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    for build in "$@"; do
        exe="$(cd "$build" && pwd)/stirpola-files"
        # A copy of a build's program and library (kept aside while the build changes) finds its
        # own library first.
        export LD_LIBRARY_PATH="$(cd "$build" && pwd)"
        measure "$build load x40" "$exe" load "$files/pres40.ged" --workdir "$work/wd"
        measure "$build load x430" "$exe" load "$files/pres430.ged" --workdir "$work/wd"
        measure "$build save x430 zipped" "$exe" save "$files/pres430.ged" "$work/out.per" --workdir "$work/wd"
        measure "$build save x430 plain" "$exe" save "$files/pres430.ged" "$work/out.per" --plain --workdir "$work/wd"
        measure "$build save x430 GEDCOM" "$exe" save "$files/pres430.ged" "$work/out.ged" --workdir "$work/wd"
    done
    round=$((round + 1))
done
