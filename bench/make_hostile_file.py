#!/usr/bin/env python3
"""Writes one of the large, odd files that once took time growing with the square of their size.

usage: make_hostile_file.py KIND N > FILE

KIND (N is the size):
  conc       GEDCOM NOTE record of N CONC lines
  cont       GEDCOM NOTE record of N CONT lines
  blankcr    GEDCOM file with N blank lines ending in CR between its records
  nativenote native file with a notes record of N lines
  nativeids  native file with a person naming N forename ids on one line
  nativetext native file with a person whose main text has N characters
The same arguments always give the same bytes.
"""
import sys


def gedcom(out, body):
    out.write("0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5\n")
    body(out)
    out.write("0 TRLR\n")


def native(out, body):
    out.write("AA00280600//0/2/0/0\nBD20260101000000\nBDHostile file\nBDbench/make_hostile_file.py\n")
    body(out)
    out.write("Az/2/0\n")


def main():
    kind, n = sys.argv[1], int(sys.argv[2])
    out = sys.stdout
    if kind == "conc":
        gedcom(out, lambda o: o.write("0 @N1@ NOTE start\n" + "1 CONC abcdefghij\n" * n))
    elif kind == "cont":
        gedcom(out, lambda o: o.write("0 @N1@ NOTE start\n" + "".join("1 CONT line %d\n" % i for i in range(n))))
    elif kind == "blankcr":
        out.write("0 HEAD\r1 CHAR UTF-8\r" + " \r" * n + "0 @I1@ INDI\r1 NAME A /B/\r" + "\r" * n + "0 TRLR\r")
    elif kind == "nativenote":
        native(out, lambda o: o.write("AC/2\nBE0\n" + "".join("BEnote line %d\n" % i for i in range(n))))
    elif kind == "nativeids":
        native(out, lambda o: o.write("AD1000000///////2\nBD20260101000000\nBG" +
                                      "/".join(str(1000 + i) for i in range(n)) + "\n"))
    elif kind == "nativetext":
        native(out, lambda o: o.write("AD1000000///////2\nBD20260101000000\nBD" + "x" * n + "\n"))
    else:
        sys.exit("unknown kind " + kind)


main()
