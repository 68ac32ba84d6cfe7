#!/bin/sh
# Writes the million-person GEDCOM file to standard output: pres2020.ged (2,322 individuals)
# written 430 times over by make_gedcom_100k.py, 998,460 individuals, about 490 MB. The same input
# gives the same bytes. usage: bench/make_gedcom_1m.sh [PRES2020.GED] [COPIES]
set -e
here=$(dirname "$0")
source=${1:-$here/../tests/data/gedcom/pres2020.ged}
copies=${2:-430}
exec python3 "$here/make_gedcom_100k.py" "$source" $((copies * 2322))
