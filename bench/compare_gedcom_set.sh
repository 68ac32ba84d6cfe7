#!/bin/sh
# Runs compare_outputs.sh over the whole GEDCOM set: every file of the corpus folders, the
# generated files (the Queen-based 100k file, pres2020.ged written 40 times over, the Mac Roman
# family book) and the hostile files (CONC and CONT records, blank CR lines, one INDI record of a
# great many event lines, a long name and tag, a long FAM event and SOUR record, Queen.ged cut in
# half, a family that is its own child's), written into a working folder first.
# usage: bench/compare_gedcom_set.sh OLD_BUILD NEW_BUILD [CORPUS_DIR...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
old=$1
new=$2
shift 2
[ $# -eq 0 ] && set -- "$here/../tests/data/gedcom" /work/shared/testdata/gedcom
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
queen=$here/../tests/data/gedcom/Queen.ged
pres=$here/../tests/data/gedcom/pres2020.ged
python3 "$here/make_gedcom_100k.py" "$queen" 100000 > "$work/queen100k.ged"
python3 "$here/make_gedcom_100k.py" "$pres" $((40 * 2322)) > "$work/pres40.ged"
python3 "$here/make_macroman_file.py" 20000 > "$work/macroman.ged"
python3 "$here/make_hostile_file.py" conc 50000 > "$work/conc.ged"
python3 "$here/make_hostile_file.py" cont 50000 > "$work/cont.ged"
python3 "$here/make_hostile_file.py" blankcr 50000 > "$work/blankcr.ged"
python3 - "$work" "$queen" <<'EOF'
import sys
work, queen = sys.argv[1], sys.argv[2]
def write(name, lines):
    open(work + '/' + name, 'w').write('\n'.join(lines) + '\n')
head = ['0 HEAD', '1 CHAR UTF-8', '1 GEDC', '2 VERS 5.5.1', '2 FORM LINEAGE-LINKED']
events = ['0 @I1@ INDI', '1 NAME Many /Events/']
for i in range(200000):
    events += ['1 EVEN', '2 TYPE Step %d' % i, '2 DATE %d JAN 1900' % (i % 28 + 1)]
write('manyevents.ged', head + events + ['0 TRLR'])
write('longname.ged', head + ['0 @I1@ INDI', '1 NAME ' + 'Long' * 2500 + ' /Name/', '1 ' + '_T' * 5000 + ' value', '0 TRLR'])
fam = ['0 @F1@ FAM', '1 MARR']
for i in range(100000):
    fam += ['2 NOTE line %d' % i, '2 _X%d value' % (i % 97)]
sour = ['0 @S1@ SOUR', '1 TITL A source']
for i in range(100000):
    sour += ['1 TEXT line %d' % i, '1 _Y%d value' % (i % 89)]
write('longfam.ged', head + fam + sour + ['0 TRLR'])
data = open(queen, 'rb').read()
open(work + '/queenhalf.ged', 'wb').write(data[:len(data) // 2])
write('ownchild.ged', head + ['0 @I1@ INDI', '1 NAME Own /Child/', '1 FAMS @F1@', '1 FAMC @F1@',
                              '0 @F1@ FAM', '1 HUSB @I1@', '1 CHIL @I1@', '0 TRLR'])
EOF
sh "$here/compare_outputs.sh" "$old" "$new" $(for d in "$@"; do ls "$d"/*.ged; done) "$work"/*.ged
