#!/usr/bin/env python3
"""Writes a native data file of notes records and tasks for the report memory figures.

usage: make_notes_tasks_file.py NOTES TASKS > FILE

Notes record k has the title "notes title k" and one text line; task k the description
"task description k". The same counts always give the same bytes.
"""
import sys


def main():
    notes, tasks = int(sys.argv[1]), int(sys.argv[2])
    records = [["AC/%d" % i, "BDnotes title %d" % i, "BD", "BE1", "BEtext %d" % i] for i in range(1, notes + 1)]
    records += [["AB000000//%d" % i, "BDtask description %d" % i, "BD"] for i in range(notes + 1, notes + tasks + 1)]
    out = sys.stdout
    out.write("AA00280600//0/%d/0/0\n" % len(records))
    out.write("BD20260101000000\nBDNotes and tasks\nBDbench/make_notes_tasks_file.py\nBDStirpola Suite 0.1.0\n")
    for r in records:
        out.write("\n".join(r) + "\n")
    out.write("Az/%d/0\n" % len(records))


if __name__ == "__main__":
    main()
