// fuzz/fuzz_gedcom.cpp - fuzz target: any bytes as a GEDCOM file, loaded by PF through the record reader into a store.
#include "app/datafile/PF_data_file.h"
#include "app/gedcom/gedcom_load_target.h"
#include "fuzz/fuzz_support.h"

using namespace stirpola;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string path = fuzz::inputFile(data, size, ".ged");
    FileWindowServices services;
    PlainGedcomWindow navigator;
    PF pf(services);
    pf.reportHome = &navigator;
    // A handled failure is a status; anything else escaping is a finding.
    pf.loadFile(vexomir::String::fromUtf8(path));
    if (pf.persons) pf.persons->getRecordCount();
    pf.closeFile();
    return 0;
}
