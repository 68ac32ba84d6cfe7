#!/usr/bin/env python3
"""Writes a deterministic native data file for the load and save benchmarks.

usage: make_native_file.py PERSONS > FILE

Each person has a forename, a surname and a birth event; persons pair into couples, and every
person after the first generation has a parentage record naming the couple it was born to.
The same count always gives the same bytes.
"""
import sys

FORENAMES = ["John", "Mary", "William", "Elizabeth", "James", "Anne", "Thomas", "Margaret", "George", "Sarah"]
SURNAMES = ["Smith", "Brown", "Taylor", "Wilson", "Walker", "Wright", "Hughes", "Evans", "Turner", "Hill", "Moore"]
PLACES = ["Leeds", "York", "Bath", "Derby", "Ely", "Hull", "Wells", "Ripon"]


def main():
    persons = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
    out = sys.stdout
    next_id = [1]

    def new_id():
        i = next_id[0]
        next_id[0] += 1
        return i

    pid = [new_id() for _ in range(persons)]
    records = {}
    couples = []  # (couple id, first child index)
    for k in range(0, persons - 1, 2):
        couples.append(new_id())
    child_of = {}
    # Children of couple j are persons 2 * persons // 3 ... spread evenly over the couples.
    for k in range(persons // 3, persons):
        child_of[k] = (k - persons // 3) // 2 % len(couples)
    for k in range(persons):
        p = pid[k]
        sex = 1 + k % 2
        g, h, e = new_id(), new_id(), new_id()
        f = new_id() if k in child_of else 0
        c = couples[k // 2] if k // 2 < len(couples) else 0
        lines = ["AD%d000000///////%d" % (sex, p), "BD20260101%06d" % (k % 1000000)]
        if c:
            lines.append("BG%d" % c)
        lines += ["BH%d" % g, "BI%d" % h, "BO%d" % e]
        if f:
            lines.append("BP%d" % f)
        records[p] = lines
        records[g] = ["AG%d10000000/1//%d/%d" % (1, p, g), "BD20260101", "BD" + FORENAMES[(k * 7) % len(FORENAMES)]]
        records[h] = ["AH010000000/1//%d/%d" % (p, h), "BD20260101", "BD" + SURNAMES[(k // 2 * 3) % len(SURNAMES)]]
        year = 1700 + (k * 37) % 300
        records[e] = ["AO010100//0/%d/%d" % (p, e), "BC%04d-%02d-%02d" % (year, 1 + k % 12, 1 + k % 28),
                      "BD", "BD", "BD", "BD" + PLACES[k % len(PLACES)]]
        if f:
            records[f] = ["AF1110000//%d/%d/%d" % (couples[child_of[k]], p, f), "BD20260101"]
    for j, c in enumerate(couples):
        lines = ["AE1000/////%d" % c, "BD20260101"]
        lines += ["BS%d/%d" % (pid[2 * j], pid[2 * j + 1])]
        records[c] = lines
    out.write("AA00280600//0/%d/0/0\n" % len(records))
    out.write("BD20260101000000\nBDBenchmark family\nBDbench/make_native_file.py\nBDStirpola Suite 0.1.0\n")
    for i in sorted(records):
        out.write("\n".join(records[i]))
        out.write("\n")
    out.write("Az/%d/0\n" % len(records))


if __name__ == "__main__":
    main()
