#!/bin/sh
# Times stirpola-files on the three hostile family shapes of make_hostile_file.py: the load of one
# family of N children, and the pedigree reports over a male line of N generations and over N
# generations of intermarried pairs (a collapsed pedigree). Each run is cut at LIMIT seconds
# (default 120) and 4 GB of memory, so an old build's runs that never end show as such.
# usage: sh bench/pedigree_timing.sh BUILD_DIR   (FAMILY="10000 100000" DEEP=100000 PAIRS="20 64")
set -e
build=${1:?usage: pedigree_timing.sh BUILD_DIR}
limit=${LIMIT:-120}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$build/stirpola-files"

# time_run LABEL CMD...: wall time, peak memory and output lines of one bounded run.
time_run() {
    label=$1
    shift
    rc=0
    (ulimit -v 4194304; exec timeout "$limit" /usr/bin/time -f "%e s %M KB" -o "$work/t" "$@") \
        > "$work/out" 2> /dev/null || rc=$?
    case $rc in
        0) printf '%-44s %s  %s lines\n' "$label" "$(tail -1 "$work/t")" "$(wc -l < "$work/out")" ;;
        124) printf '%-44s did not end in %s s\n' "$label" "$limit" ;;
        *) printf '%-44s failed (exit %s; memory limit 4 GB)\n' "$label" "$rc" ;;
    esac
}

# person_id FILE NAME: the record id of the person whose forename is NAME.
person_id() {
    "$bin" dump "$1" --workdir "$work" 2> /dev/null |
        awk -v n="BD$2" '/^AD/ { split($0, f, "/"); id = f[length(f)] } $0 == n { print id; exit }'
}

for n in ${FAMILY:-10000 20000 100000}; do
    python3 "$here/make_hostile_file.py" family "$n" > "$work/family.ged"
    time_run "load: family of $n children" "$bin" load "$work/family.ged" --workdir "$work"
    if [ "$n" = "${FAMILY_REPORT:-10000}" ]; then
        father=$(person_id "$work/family.ged" Father)
        time_run "  RPT121 from the father" "$bin" report "$work/family.ged" RPT121 --current "$father" --workdir "$work"
    fi
done

# line_reports FILE N PREFIX LAST FIRST: the ancestor reports from the youngest man of a line of
# N men (Man0 .. Man<N-1>), the descendant reports from the oldest; each timed.
line_reports() {
    top=$(person_id "$1" Man0)
    last=$(person_id "$1" "Man$(($2 - 1))")
    for code in RPT110 RPT111 RPT112 RPT113; do
        time_run "$3$code$4" "$bin" report "$1" $code --current "$last" --workdir "$work"
    done
    for code in RPT121 RPT122 RPT123; do
        time_run "$3$code$5" "$bin" report "$1" $code --current "$top" --workdir "$work"
    done
}

for n in ${DEEP:-100000}; do
    python3 "$here/make_hostile_file.py" deepline "$n" > "$work/deep.ged"
    time_run "load: male line of $n generations" "$bin" load "$work/deep.ged" --workdir "$work"
    line_reports "$work/deep.ged" "$n" "  " " from the youngest man" " from the oldest man"
done

for n in ${PAIRS:-20 64}; do
    python3 "$here/make_hostile_file.py" collapsed "$n" > "$work/pairs.ged"
    line_reports "$work/pairs.ged" "$n" "  $n intermarried pairs: " ", last man" ", first man"
done
