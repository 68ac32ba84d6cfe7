#!/bin/sh
# Times the media step of the saves: a GEDCOM file with a picture saved as a native file (the
# picture moved into MEDIA) beside its load alone; native files of N, 2 N and 4 N computer files
# naming missing temporary pictures saved again; and the picture saved beside a media folder of
# N, 2 N and 4 N pictures. Each doubling should about double the time.
# usage: sh bench/media_timing.sh BUILD_DIR [N] [PICTURE_BYTES]
set -e
build=${1:?usage: media_timing.sh BUILD_DIR [N] [PICTURE_BYTES]}
base=${2:-50000}
bytes=${3:-31457280}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$build/stirpola-files"
run() {  # label, then the command's arguments
    label=$1
    shift
    rm -f "$work/out.per"
    /usr/bin/time -f "%e s %M KB" -o "$work/t" "$bin" "$@" --workdir "$work/w" > /dev/null 2>&1 || true
    printf '%-44s %s   MEDIA/TEMP: %s files\n' "$label" "$(cat "$work/t")" "$(ls "$work/w/MEDIA/TEMP" | wc -l)"
}
mkdir -p "$work/w/MEDIA/TEMP"
python3 "$here/make_hostile_file.py" picture "$bytes" > "$work/picture.ged"
run "load, picture of $bytes bytes" load "$work/picture.ged"
run "save .per, picture of $bytes bytes" save "$work/picture.ged" "$work/out.per"
for mult in 1 2 4; do
    n=$((base * mult))
    python3 "$here/make_hostile_file.py" nativemedia "$n" > "$work/media.per"
    run "save .per, $n missing pictures" save "$work/media.per" "$work/out.per"
done
python3 "$here/make_hostile_file.py" picture 3000 > "$work/small.ged"
for mult in 1 2 4; do
    n=$((base * mult))
    rm -rf "$work/w/MEDIA"
    mkdir -p "$work/w/MEDIA/TEMP"
    python3 -c "import random,sys
random.seed(1)
for k in random.sample(range(999991), $n): open(sys.argv[1] + '/MM%06d.jpg' % k, 'w').close()" "$work/w/MEDIA"
    run "save .per, media folder of $n pictures" save "$work/small.ged" "$work/out.per"
done
