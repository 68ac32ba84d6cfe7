#!/bin/sh
# Times the window program's load of a large data file on the real SDL backend under a virtual X
# server, beside `stirpola-files load` of the same file: the program starts in a working folder
# whose settings remember the file and is watched (tests/startup_watch) until the "File Load"
# box that ends the start-up's loading is mapped. Per run: the time from the launch to that box,
# the window's answers while it loads (every 50 ms the watcher draws into the main window's
# corner and sends it an Expose event, and waits until the program has shown its window again:
# the longest wait and the number over 100 ms), and the peak resident memory of the program
# (/usr/bin/time). With several builds the runs alternate build by build. One program at a time
# (the million-person file needs about 5 GB): each run holds $BIG_LOCK (default
# /work/wt/big.lock) when that file exists.
# usage: bench/window_load_timing.sh ROUNDS FILE WATCH_BUILD BUILD...
#   WATCH_BUILD is a build with tests/startup_watch; each BUILD holds stirpola, stirpola-files and
#   libvexomir2.so*.
set -e
rounds=$1
file=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
watch="$(cd "$3" && pwd)/tests/startup_watch"
shift 3
[ -x "$watch" ] || { echo "no $watch (built with the tests; needs the X11 headers)"; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is not installed (scripts/setup installs it)"; exit 1; }
lock=${BIG_LOCK:-/work/wt/big.lock}
if [ -e "$lock" ]; then exec 9< "$lock"; have_lock=1; else have_lock=0; fi
take() { [ $have_lock = 0 ] || flock 9; }
give() { [ $have_lock = 0 ] || flock -u 9; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The program under /usr/bin/time; the watcher's SIGTERM at the end goes on to the program, and
# time still writes what it measured.
cat > "$work/under_time.sh" << 'EOF'
out=$1
shift
/usr/bin/time -f "%e s, user %U s, peak %M KB" -o "$out" "$@" &
t=$!
trap 'kill -TERM $(cat /proc/$t/task/$t/children) 2> /dev/null' TERM
wait $t || wait $t || true
EOF

run_window() {  # run_window BUILD LOG
    rm -rf "$work/run"
    mkdir -p "$work/run/CONFIG"
    printf 'f.0=%s\n' "$file" > "$work/run/CONFIG/SETTINGS.PRP"
    (cd "$work/run" && LD_LIBRARY_PATH="$1" STIRPOLA_DISPLAY=sdl \
        xvfb-run -a -s "-screen 0 1280x1024x24 -br" \
        "$watch" --until "File Load" --settle 0.5 --timeout 1200 --probe 50 -- \
        sh "$work/under_time.sh" "$work/time.txt" "$1/stirpola") > "$2" 2>&1 || true
}

round=1
while [ "$round" -le "$rounds" ]; do
    echo "round $round, load average $(cut -d' ' -f1-3 /proc/loadavg)"
    for build in "$@"; do
        b=$(cd "$build" && pwd)
        take
        /usr/bin/time -f "%e s, user %U s, peak %M KB" -o "$work/files.txt" \
            env LD_LIBRARY_PATH="$b" "$b/stirpola-files" load "$file" --workdir "$work" > /dev/null 2>&1 || true
        give
        echo "$build stirpola-files load: $(tail -n 1 "$work/files.txt")"
        take
        run_window "$b" "$work/window.log"
        give
        loaded=$(awk '/ map / && /"File Load"/ { print $1; exit }' "$work/window.log")
        probes=$(grep ' probes ' "$work/window.log" | cut -d' ' -f2- || true)
        echo "$build window load: File Load box at ${loaded:-none} s; $probes; program $(tail -n 1 "$work/time.txt")"
        grep 'slow probe' "$work/window.log" | head -n 20 | sed 's/^/    /' || true
    done
    round=$((round + 1))
done
