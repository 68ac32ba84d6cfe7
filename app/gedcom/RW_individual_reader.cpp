// app/gedcom/RW_individual_reader.cpp - the GEDCOM record reader's INDI records.
#include "app/gedcom/RW_record_reader.h"

namespace stirpola {

// Until the individual reader is built, an INDI record keeps its person record under its
// cross-reference (so family links meet the same person) and the load report says that the rest
// of the record was not taken in.
void RW::readGEDIndividual(BP& lines, CharArray& xref, CharArray&) { keepRecord(lines, xref, PERSON, "INDI"); }

}  // namespace stirpola
