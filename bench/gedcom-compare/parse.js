// Parses one GEDCOM file with the npm parser and prints its individual and family counts and the
// time of reading plus parsing (Node's start-up is left out; the shell script's wall time has it).
// usage: node parse.js FILE
'use strict';
const fs = require('fs');
const { readGedcom } = require('read-gedcom');

const file = process.argv[2];
if (!file) {
    console.error('usage: node parse.js FILE');
    process.exit(2);
}
const start = process.hrtime.bigint();
const bytes = fs.readFileSync(file);
// The parser takes an ArrayBuffer; slice out exactly this file's bytes from Node's pooled buffer.
const buffer = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
const gedcom = readGedcom(buffer);
// Counting the records walks the parsed tree, so the parse cannot be skipped as unused.
const individuals = gedcom.getIndividualRecord().length;
const families = gedcom.getFamilyRecord().length;
const ms = Number(process.hrtime.bigint() - start) / 1e6;
console.log(`individuals ${individuals} families ${families} parse ${ms.toFixed(1)} ms`);
