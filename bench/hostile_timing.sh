#!/bin/sh
# Times stirpola-files on the large, odd files of make_hostile_file.py at three sizes each, so the
# growth of the time with the size shows (each doubling should about double it).
# usage: sh bench/hostile_timing.sh BUILD_DIR [BASE_SIZE]   (KINDS="conc cont" picks kinds)
set -e
build=${1:?usage: hostile_timing.sh BUILD_DIR [BASE_SIZE]}
base=${2:-100000}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$build/stirpola-files"
kinds=${KINDS:-conc cont blankcr nativenote nativeids nativetext}
for kind in $kinds; do
    case $kind in native*) ext=per ;; *) ext=ged ;; esac
    for mult in 1 2 4; do
        n=$((base * mult))
        [ $kind = nativetext ] && n=$((n * 20))  # characters of one text: the buffer's growth shows at megabytes
        f="$work/$kind-$n.$ext"
        python3 "$here/make_hostile_file.py" "$kind" "$n" > "$f"
        /usr/bin/time -f "%e s %M KB" -o "$work/t" "$bin" load "$f" --workdir "$work" > /dev/null 2>&1 || true
        printf '%-12s %9d  load      %s\n' "$kind" "$n" "$(cat "$work/t")"
        if [ $kind = nativetext ]; then
            /usr/bin/time -f "%e s %M KB" -o "$work/t" "$bin" save "$f" "$work/out.ged" --workdir "$work" > /dev/null 2>&1 || true
            printf '%-12s %9d  save .ged %s\n' "$kind" "$n" "$(cat "$work/t")"
        fi
        rm -f "$f" "$work/out.ged"
    done
done
