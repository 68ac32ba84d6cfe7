#!/bin/sh
# Times the loads of pres2020.ged written 40 and 430 times over for each build and prints the
# ratios of their wall and user times (the least of three 40-times loads, one 430-times load under
# the shared lock, /work/wt/big.lock when it exists), build after build.
# usage: sh bench/load_ratio.sh BUILD_DIR...   (FILES_DIR, default /tmp, holds the two files)
set -e
files=${FILES_DIR:-/tmp}
lock=/work/wt/big.lock
for b in "$@"; do
    exe="$(cd "$b" && pwd)/stirpola-files"
    export LD_LIBRARY_PATH="$(cd "$b" && pwd)"
    best=
    wall=
    for i in 1 2 3; do
        t=$(/usr/bin/time -f "%e %U" "$exe" load "$files/pres40.ged" 2>&1 > /dev/null | tail -n 1)
        e=$(echo "$t" | cut -d' ' -f1)
        u=$(echo "$t" | cut -d' ' -f2)
        best=$(python3 -c "print(min(float('$u'), float('${best:-$u}')))")
        wall=$(python3 -c "print(min(float('$e'), float('${wall:-$e}')))")
    done
    if [ -e "$lock" ]; then
        big=$(flock "$lock" /usr/bin/time -f "%e %U %M" "$exe" load "$files/pres430.ged" 2>&1 > /dev/null | tail -n 1)
    else
        big=$(/usr/bin/time -f "%e %U %M" "$exe" load "$files/pres430.ged" 2>&1 > /dev/null | tail -n 1)
    fi
    e430=$(echo "$big" | cut -d' ' -f1)
    u430=$(echo "$big" | cut -d' ' -f2)
    echo "$b: x40 $wall s, user $best s; x430 $e430 s, user $u430 s, peak $(echo "$big" | cut -d' ' -f3) KB; ratio $(python3 -c "print(round($e430 / $wall, 2))"), user $(python3 -c "print(round($u430 / $best, 2))")"
done
