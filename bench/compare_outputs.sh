#!/bin/sh
# Checks that two builds show the same: for each file, the output of `load`, `dump` and the load
# report (RPT001), and the native (zipped and plain) and GEDCOM files `save` writes, byte for byte,
# with a fixed stamp and seed and each build in a working folder of its own. A native file a
# GEDCOM file saved as is loaded and saved again (plain) too. Prints one line per difference and
# ends with status 1 when there was one.
# usage: bench/compare_outputs.sh OLD_BUILD NEW_BUILD FILE...
set -u
old=$(cd "$1" && pwd)/stirpola-files
new=$(cd "$2" && pwd)/stirpola-files
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fixed="--stamp 20260101120000 --seed 1"
status=0
run() {  # run SIDE FILE: every output of one build for one file, into $work/SIDE
    exe=$old
    [ "$1" = new ] && exe=$new
    # a build dir copied aside keeps its own toolkit library beside the program
    LD_LIBRARY_PATH=$(dirname "$exe")
    export LD_LIBRARY_PATH
    d=$work/$1
    rm -rf "$d" && mkdir -p "$d/wd"
    "$exe" load "$2" $fixed --workdir "$d/wd" > "$d/load.txt" 2> /dev/null
    "$exe" dump "$2" $fixed --workdir "$d/wd" > "$d/dump.txt" 2> /dev/null
    "$exe" report "$2" RPT001 $fixed --workdir "$d/wd" > "$d/report.txt" 2> /dev/null
    "$exe" save "$2" "$d/out.per" $fixed --workdir "$d/wd" > /dev/null 2>&1
    "$exe" save "$2" "$d/plain.per" --plain $fixed --workdir "$d/wd" > /dev/null 2>&1
    "$exe" save "$2" "$d/out.ged" $fixed --workdir "$d/wd" > /dev/null 2>&1
    [ -f "$d/out.per" ] && "$exe" save "$d/out.per" "$d/again.per" --plain $fixed --workdir "$d/wd" > /dev/null 2>&1
    rm -rf "$d/wd"
}
for f in "$@"; do
    f=$(cd "$(dirname "$f")" && pwd)/$(basename "$f")
    run old "$f"
    run new "$f"
    same=0
    for o in load.txt dump.txt report.txt out.per plain.per out.ged again.per; do
        if [ ! -f "$work/old/$o" ] && [ ! -f "$work/new/$o" ]; then continue; fi
        if cmp -s "$work/old/$o" "$work/new/$o"; then
            same=$((same + 1))
        else
            echo "DIFFERS: $(basename "$f") $o"
            status=1
        fi
    done
    echo "$(basename "$f"): $same outputs identical"
done
exit $status
