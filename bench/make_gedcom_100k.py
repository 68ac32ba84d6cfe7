#!/usr/bin/env python3
"""Writes a large GEDCOM file to standard output: the records of SOURCE repeated, every
cross-reference renumbered per copy ("@I12@" becomes "@I12X3@" in copy 3), until the file holds
at least TARGET individuals. The same input gives the same bytes.
usage: make_gedcom_100k.py SOURCE [TARGET]"""
import re
import sys

source = sys.argv[1]
target = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
data = open(source, 'rb').read().decode('utf-8', 'surrogateescape').replace('\r\n', '\n').replace('\r', '\n')
lines = data.split('\n')
first = next(i for i, l in enumerate(lines) if l.startswith('0 ') and i > 0)
last = max(i for i, l in enumerate(lines) if l.strip() == '0 TRLR')
header, body = lines[:first], lines[first:last]
indi = sum(1 for l in body if re.match(r'0 @[^@]+@ INDI', l))
xref = re.compile(r'@([^@\s]+)@')
out = sys.stdout
out.write('\n'.join(header) + '\n')
copy = 0
while indi and copy * indi < target:
    suffix = 'X%d' % copy
    for l in body:
        out.write(xref.sub(lambda m: '@' + m.group(1) + suffix + '@', l) + '\n')
    copy += 1
out.write('0 TRLR\n')
