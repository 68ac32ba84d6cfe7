#!/usr/bin/env python3
"""Writes a GEDCOM file in the Mac Roman character set (CHAR MACINTOSH) to standard output: a
family book of PERSONS individuals in couples over generations, with Baltic German names and
places (umlauts and sharp s in Mac Roman bytes), and the tags of the program that wrote such
books that the reader does not take in (a _UID and a _DATE_PHRASE below every event, an
_UPD and a _SORTNAME on every individual), so that the load report runs to several lines for
every individual, as in a large file of that kind. The same arguments give the same bytes.
usage: make_macroman_file.py [PERSONS]"""
import sys

persons = int(sys.argv[1]) if len(sys.argv) > 1 else 20000
forenames_m = ['Johann', 'Georg', 'Carl', 'Friedrich', 'Jürgen', 'Gotthard', 'Hermann', 'Otto', 'Andreas', 'Bernhard']
forenames_f = ['Anna', 'Dorothea', 'Elisabeth', 'Margarethe', 'Sophie', 'Charlotte', 'Helene', 'Jülie', 'Käthe', 'Luise']
surnames = ['Hasselblatt', 'von Stryk', 'Müller', 'Schröder', 'Krüger', 'Göbel', 'Weiß', 'Baerensprung', 'Kügelgen', 'Öhlschläger']
places = ['Dorpat, Livland', 'Reval, Estland', 'Pernau, Livland', 'Fellin, Livland', 'Wesenberg, Estland',
          'Hapsal, Estland', 'Arensburg, Ösel', 'Weißenstein, Estland', 'Mitau, Kurland', 'Libau, Kurland']
months = ['JAN', 'FEB', 'MAR', 'APR', 'MAY', 'JUN', 'JUL', 'AUG', 'SEP', 'OCT', 'NOV', 'DEC']

out = []
w = out.append
w('0 HEAD')
w('1 SOUR FAMILYBOOK')
w('2 VERS 3.1')
w('1 DATE 2 MAR 2009')
w('1 GEDC')
w('2 VERS 5.5')
w('2 FORM LINEAGE-LINKED')
w('1 CHAR MACINTOSH')
w('1 SUBM @SUB1@')
w('0 @SUB1@ SUBM')
w('1 NAME Familienverband')


def uid(n, k):
    return '%08X%04X%020X' % (n * 2654435761 % 2**32, k, n * 40503 + k)


def date(n, base):
    return '%d %s %d' % (n % 28 + 1, months[n % 12], base + n % 30)


def event(tag, n, k, base):
    w('1 ' + tag)
    w('2 DATE ' + date(n + k, base))
    w('2 PLAC ' + places[(n + k) % len(places)])
    w('2 _DATE_PHRASE um ' + str(base + n % 30))
    w('2 _UID ' + uid(n, k))


families = persons // 2
for i in range(1, persons + 1):
    fam = (i + 1) // 2                # the couple this person is a partner of
    child = fam // 2 if fam > 1 else 0  # the couple of the parents (a family tree of couples)
    male = i % 2 == 1
    given = (forenames_m if male else forenames_f)[i % 10]
    surname = surnames[(fam if male else fam + 3) % len(surnames)]
    base = 1700 + (i * 7) % 200
    w('0 @I%d@ INDI' % i)
    w('1 NAME %s /%s/' % (given, surname))
    w('1 SEX ' + ('M' if male else 'F'))
    event('BIRT', i, 1, base)
    event('BAPM', i, 2, base)
    if i % 3:
        event('DEAT', i, 3, base + 60)
        event('BURI', i, 4, base + 60)
    w('1 _SORTNAME %s, %s' % (surname, given))
    w('1 _UPD %s 12:%02d:%02d' % (date(i, 1990), i % 60, (i * 7) % 60))
    if fam <= families:
        w('1 FAMS @F%d@' % fam)
    if child:
        w('1 FAMC @F%d@' % child)
for f in range(1, families + 1):
    w('0 @F%d@ FAM' % f)
    w('1 HUSB @I%d@' % (2 * f - 1))
    w('1 WIFE @I%d@' % (2 * f))
    for c in (4 * f - 1, 4 * f, 4 * f + 1, 4 * f + 2):
        if c <= persons and (c + 1) // 2 // 2 == f and (c + 1) // 2 > 1:
            w('1 CHIL @I%d@' % c)
    event('MARR', f, 5, 1720 + f % 180)
    w('1 _UPD %s 10:00:00' % date(f, 1995))
w('0 TRLR')
sys.stdout.buffer.write(('\r'.join(out) + '\r').encode('mac_roman'))
