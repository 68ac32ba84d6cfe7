#!/bin/sh
# Times the program's start on the real SDL backend under a virtual X server: the time from the
# launch to the first painted frame of the main window, the median of several starts, in an
# empty working folder and in one that remembers a data file (which ends with the "File Load"
# box). Also counts the windows mapped at each start.
# usage: bench/startup_timing.sh [BUILD_DIR] [STARTS] [PROGRAM]
#   PROGRAM defaults to BUILD_DIR/stirpola (another build's program can be timed with this
#   build's watcher).
set -e
build=${1:-build}
starts=${2:-9}
here=$(cd "$(dirname "$0")" && pwd)
watch="$(cd "$build" && pwd)/tests/startup_watch"
program=${3:-$build/stirpola}
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
[ -x "$watch" ] || { echo "no $watch (built with the tests; needs the X11 headers)"; exit 1; }
command -v xvfb-run > /dev/null || { echo "xvfb-run is not installed (scripts/setup installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The two working folders: empty, and one whose settings remember a small GEDCOM file.
mkdir -p "$work/empty" "$work/remembered/CONFIG" "$work/remembered/DATA"
cp "$here/../tests/data/gedcom/bronte.ged" "$work/remembered/DATA/"
chmod u+w "$work/remembered/DATA/bronte.ged"

cat > "$work/run.sh" << 'EOF'
# $1 watcher, $2 program, $3 work folder, $4 starts
watch=$1 program=$2 work=$3 starts=$4
printf 'f.0=%s\n' "$work/run/DATA/bronte.ged" > "$work/remembered/CONFIG/SETTINGS.PRP"
for case in empty remembered; do
    i=0
    while [ $i -lt "$starts" ]; do
        rm -rf "$work/run"
        cp -r "$work/$case" "$work/run"
        if [ $case = remembered ]; then until="File Load"; else until="Stirpola  Database Window"; fi
        (cd "$work/run" && STIRPOLA_DISPLAY=sdl "$watch" --until "$until" --settle 0.5 --timeout 30 -- "$program") \
            > "$work/$case.$i.log" || true
        i=$((i + 1))
    done
done
EOF

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
xvfb-run -a -s "-screen 0 1280x1024x24 -br" sh "$work/run.sh" "$watch" "$program" "$work" "$starts"
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "program: $program"
echo "starts per case: $starts; load average before: $load_before, after: $load_after ($(nproc) cores)"
for case in empty remembered; do
    # Per start: time of the main window's first map and first paint, windows mapped, and how
    # often each title was mapped.
    for f in "$work/$case".*.log; do
        awk '
            / map / && /Database Window/ && !m { m = $1 }
            / paint / && /Database Window/ && !p { p = $1 }
            / map / { n++; t = substr($0, index($0, "\"")); c[t]++ }
            / destroy / { d++ }
            END {
                s = ""; for (k in c) s = s k "x" c[k] " ";
                printf "%s %s %d %d %s\n", (m ? m : "-"), (p ? p : "-"), n, d, s
            }' "$f"
    done > "$work/$case.sum"
    awk -v name="$case" '
        function median(a, n,   i, j, t) {
            for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
            return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
        }
        $2 != "-" { np++; p[np] = $2; if (!pmin || $2 < pmin) pmin = $2; if ($2 > pmax) pmax = $2; g[np] = $2 - $1 }
        $1 != "-" { nm++; mm[nm] = $1 }
        { maps[$3]++; if ($4 > 0) destroyed++; titles = substr($0, index($0, "\"")); seen[titles]++ }
        END {
            printf "%s folder: first paint of the main window median %.3f s (min %.3f, max %.3f; %d of %d starts painted)\n",
                name, np ? median(p, np) : 0, pmin, pmax, np, NR
            printf "  main window mapped at median %.3f s; from map to paint median %.4f s\n",
                nm ? median(mm, nm) : 0, np ? median(g, np) : 0
            for (k in maps) printf "  %d start(s) mapped %d window(s)\n", maps[k], k
            for (k in seen) printf "  %d start(s) mapped: %s\n", seen[k], k
            if (destroyed) printf "  %d start(s) destroyed a window before the end\n", destroyed
        }' "$work/$case.sum"
done
