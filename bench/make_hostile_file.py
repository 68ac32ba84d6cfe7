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
  nativemedia native file of N computer files, each naming a temporary picture that is missing
  picture    GEDCOM file whose one source carries a picture of N bytes as BLOB text
  family     GEDCOM family of N children (each child also names the family)
  deepline   GEDCOM male line of N generations: each man and his wife are the parents of the next
             man; @I1@ is the oldest man, @I<2N-1>@ the youngest
  collapsed  GEDCOM file of N generations of intermarried pairs (2 N persons): the man and the
             woman of each generation are brother and sister, children of the pair before them,
             and a couple themselves; @I<2N-1>@ is the man of the last generation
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


def family(o, n):
    o.write("0 @I1@ INDI\n1 NAME Father /Many/\n1 SEX M\n1 FAMS @F1@\n")
    o.write("0 @I2@ INDI\n1 NAME Mother /Many/\n1 SEX F\n1 FAMS @F1@\n")
    for i in range(n):
        o.write("0 @I%d@ INDI\n1 NAME Child%d /Many/\n1 SEX %s\n1 FAMC @F1@\n" % (i + 3, i, "MF"[i % 2]))
    o.write("0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n")
    o.write("".join("1 CHIL @I%d@\n" % (i + 3) for i in range(n)))


def pairs(o, n, siblings):
    # Generation g (from 0): man @I<2g+1>@, woman @I<2g+2>@, their couple @F<g+1>@. The man is a
    # child of the couple before; in `siblings` files the woman is too.
    for g in range(n):
        m, w = 2 * g + 1, 2 * g + 2
        famc = "1 FAMC @F%d@\n" % g if g > 0 else ""
        o.write("0 @I%d@ INDI\n1 NAME Man%d /Line/\n1 SEX M\n%s1 FAMS @F%d@\n" % (m, g, famc, g + 1))
        o.write("0 @I%d@ INDI\n1 NAME Woman%d /Line/\n1 SEX F\n%s1 FAMS @F%d@\n" %
                (w, g, famc if siblings else "", g + 1))
    for g in range(n):
        m, w = 2 * g + 1, 2 * g + 2
        kids = ""
        if g + 1 < n:
            kids = "1 CHIL @I%d@\n" % (m + 2) + ("1 CHIL @I%d@\n" % (w + 2) if siblings else "")
        o.write("0 @F%d@ FAM\n1 HUSB @I%d@\n1 WIFE @I%d@\n%s" % (g + 1, m, w, kids))


def picture(o, n):
    alphabet = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
    n -= n % 3
    data = bytes([0xFF, 0xD8, 0xFF, 0xE0]) + bytes(97 + i % 26 for i in range(4, n))
    o.write("0 @M1@ OBJE\n1 FORM JPG\n1 FILE c:\\pics\\baptism.jpg\n1 BLOB\n")
    line = []
    for i in range(0, len(data), 3):
        g = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2]
        line.append("".join(alphabet[(g >> s) & 63] for s in (18, 12, 6, 0)))
        if len(line) == 18:
            o.write("2 CONT " + "".join(line) + "\n")
            line = []
    if line:
        o.write("2 CONT " + "".join(line) + "\n")
    o.write("0 @S1@ SOUR\n1 TITL Register\n1 OBJE @M1@\n")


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
    elif kind == "nativemedia":
        native(out, lambda o: o.write("".join("AY0000//%d\nBD20260101000000\nBDTEMP/missing%d.jpg\nBD\nBDd\n" %
                                              (10 + i, i) for i in range(n))))
    elif kind == "picture":
        gedcom(out, lambda o: picture(o, n))
    elif kind == "family":
        gedcom(out, lambda o: family(o, n))
    elif kind == "deepline":
        gedcom(out, lambda o: pairs(o, n, False))
    elif kind == "collapsed":
        gedcom(out, lambda o: pairs(o, n, True))
    else:
        sys.exit("unknown kind " + kind)


main()
