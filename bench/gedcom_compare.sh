#!/bin/sh
# Times stirpola-files load beside an npm GEDCOM parser (Node.js) on every GEDCOM file of the
# corpus, on a 100k-individual file made from the largest one and on pres2020.ged repeated 40 times
# (92,880 individuals), in one run, and prints a table of wall time, peak memory and their ratios. usage: bench/gedcom_compare.sh BUILD_DIR [CORPUS_DIR]
set -e
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/gedcom_compare.sh BUILD_DIR [CORPUS_DIR]}
corpus=${2:-$here/../tests/data/gedcom}
exe="$(cd "$build" && pwd)/stirpola-files"
cmp="$here/gedcom-compare"
[ -x "$exe" ] || { echo "no $exe: build first" >&2; exit 1; }
if [ ! -d "$cmp/node_modules" ]; then
    (cd "$cmp" && npm install --no-audit --no-fund) >&2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_gedcom_100k.py" "$corpus/Queen.ged" 100000 > "$work/big100k.ged"
python3 "$here/make_gedcom_100k.py" "$corpus/pres2020.ged" 92880 > "$work/pres2020x40.ged"

# run OUT CMD...: runs CMD in the scratch folder under /usr/bin/time; OUT gets "seconds KiB"
# on success and stays empty when the command fails.
run() {
    out=$1
    shift
    : > "$out"
    if (cd "$work" && /usr/bin/time -f "%e %M" -o "$out.t" "$@" > "$work/stdout.txt" 2> "$work/stderr.txt"); then
        cat "$out.t" > "$out"
    fi
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }
mib() { awk -v k="$1" 'BEGIN { printf "%.0f", k / 1024 }'; }

printf '| file | size | stirpola-files load | peak | read-gedcom | peak | its parse alone | time ratio | memory ratio | INDI / FAM (npm) |\n'
printf '|---|---|---|---|---|---|---|---|---|---|\n'
for f in "$corpus"/*.ged "$work/big100k.ged" "$work/pres2020x40.ged"; do
    f=$(cd "$(dirname "$f")" && pwd)/$(basename "$f")
    name=$(basename "$f")
    size=$(awk -v b="$(stat -c %s "$f")" 'BEGIN { if (b < 1e3) printf "%d B", b; else if (b < 1e6) printf "%.0f KB", b / 1e3; else printf "%.1f MB", b / 1e6 }')
    run "$work/ours" "$exe" load "$f"
    set -- $(cat "$work/ours")
    ours_s=${1:-}; ours_k=${2:-}
    # The npm parser rejects a line with more than one space after its level number (Queen.ged
    # has one, so the generated file has one per copy); it then gets a copy with those runs
    # collapsed, marked "*", so that it still parses the same records.
    mark=
    run "$work/theirs" node "$cmp/parse.js" "$f"
    if [ ! -s "$work/theirs" ] && grep -q 'Invalid format for line' "$work/stderr.txt"; then
        sed -E 's/^([0-9]+)  +/\1 /' "$f" > "$work/fixed.ged"
        mark='*'
        run "$work/theirs" node "$cmp/parse.js" "$work/fixed.ged"
    fi
    counts=$(sed -n 's/^individuals \([0-9]*\) families \([0-9]*\).*/\1 \/ \2/p' "$work/stdout.txt")
    parse=$(sed -n 's/.* parse \([0-9.]*\) ms$/\1 ms/p' "$work/stdout.txt")
    set -- $(cat "$work/theirs")
    theirs_s=${1:-}; theirs_k=${2:-}
    if [ -z "$ours_s" ]; then ours="failed"; ours_m="-"; else ours="$ours_s s"; ours_m="$(mib "$ours_k") MB"; fi
    if [ -z "$theirs_s" ]; then
        theirs="rejected: $(grep -o '[A-Za-z]*Error[^:]*: [^"]*' "$work/stderr.txt" | head -n 1)"
        printf '| %s | %s | %s | %s | %s | - | %s | - | - | - |\n' "$name" "$size" "$ours" "$ours_m" "$theirs" "-"
        continue
    fi
    tr=-; mr=-
    if [ -n "$ours_s" ]; then tr=$(ratio "$theirs_s" "$ours_s"); mr=$(ratio "$theirs_k" "$ours_k"); fi
    printf '| %s | %s | %s | %s | %s s%s | %s MB | %s | %s | %s | %s |\n' "$name" "$size" "$ours" "$ours_m" \
        "$theirs_s" "$mark" "$(mib "$theirs_k")" "$parse" "$tr" "$mr" "$counts"
done
echo
echo "time ratio = read-gedcom wall time / stirpola-files wall time (both include process start-up;"
echo "\"its parse alone\" is the Node script's own timing of reading, parsing and counting);"
echo "memory ratio likewise for peak resident memory. * = parsed by read-gedcom after collapsing"
echo "runs of spaces after the level number, which it rejects."
