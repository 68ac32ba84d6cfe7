#!/bin/sh
# Checks that two builds fill the navigator's person and couple lists with the same lines: runs
# each build's `person_list_lines` over each file and compares the outputs byte for byte. A build
# dir may be a copy of a build's `bench/person_list_lines` and `libvexomir2.so*` beside it.
# Prints one line per file and ends with status 1 when a file's lines differ.
# usage: bench/compare_person_lists.sh OLD_BUILD NEW_BUILD FILE...
# (PERSON_LIST_ARGS=--no-sequence leaves out the data-sequence order, slow over a million persons.)
set -u
exe() { if [ -x "$1/bench/person_list_lines" ]; then echo "$1/bench/person_list_lines"; else echo "$1/person_list_lines"; fi; }
olddir=$(cd "$1" && pwd)
newdir=$(cd "$2" && pwd)
old=$(exe "$olddir")
new=$(exe "$newdir")
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for f in "$@"; do
    LD_LIBRARY_PATH=$olddir "$old" "$f" ${PERSON_LIST_ARGS:-} > "$work/old.txt" 2> /dev/null
    LD_LIBRARY_PATH=$newdir "$new" "$f" ${PERSON_LIST_ARGS:-} > "$work/new.txt" 2> /dev/null
    lines=$(grep -c '^==' "$work/new.txt")
    if [ ! -s "$work/old.txt" ]; then
        echo "NO LINES: $(basename "$f")"
        status=1
    elif cmp -s "$work/old.txt" "$work/new.txt"; then
        echo "$(basename "$f"): $lines lists, $(wc -l < "$work/new.txt") lines identical"
    else
        echo "DIFFERS: $(basename "$f") ($(cmp "$work/old.txt" "$work/new.txt" | head -1))"
        status=1
    fi
done
exit $status
