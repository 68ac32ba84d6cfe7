#!/bin/sh
# Peak memory of the notes record and task reports: sh bench/report_memory.sh BUILD [GEDCOM-FOLDER]
# Each report runs in stirpola-files under a 4 GB address-space cap (a runaway buffer fails there
# instead of taking the machine's memory).
set -e
build=${1:-build}
gedcom=${2:-/work/shared/testdata/gedcom}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
here=$(dirname "$0")
python3 "$here/make_notes_tasks_file.py" 40 0 > "$dir/notes40.sti"
python3 "$here/make_notes_tasks_file.py" 0 44 > "$dir/tasks44.sti"
run() {
    (ulimit -v 4000000
     /usr/bin/time -f "%M" "$build/stirpola-files" report "$1" "$2" --workdir "$dir" > "$dir/out" 2> "$dir/err") &&
        rc=0 || rc=$?
    echo "$(basename "$1") $2: exit $rc, $(wc -l < "$dir/out") lines, peak $(tail -n 1 "$dir/err") KB"
}
run "$dir/notes40.sti" RPT801
run "$dir/notes40.sti" RPT802
run "$gedcom/IrishKings-ansi.ged" RPT801
run "$dir/tasks44.sti" RPT901
run "$dir/tasks44.sti" RPT910
