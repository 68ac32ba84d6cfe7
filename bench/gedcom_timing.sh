#!/bin/sh
# Times stirpola-files load on every GEDCOM file of the corpus and on a 100k-individual file made
# from the largest one. usage: bench/gedcom_timing.sh [BUILD_DIR] [CORPUS_DIR]
set -e
build=${1:-build}
corpus=${2:-tests/data/gedcom}
exe="$(cd "$build" && pwd)/stirpola-files"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$(dirname "$0")/make_gedcom_100k.py" "$corpus/Queen.ged" 100000 > "$work/big100k.ged"
measure() {
    label=$1
    shift
    (cd "$work" && /usr/bin/time -f "$label: %e s, peak %M KiB" "$@" > /dev/null 2> "$work/time.txt") || true
    tail -n 1 "$work/time.txt"
}
for f in "$corpus"/*.ged "$work/big100k.ged"; do
    f=$(cd "$(dirname "$f")" && pwd)/$(basename "$f")
    measure "$(basename "$f") ($(stat -c %s "$f") bytes)" "$exe" load "$f"
done
