// fuzz/fuzz_gedcom.cpp - fuzz target: any bytes as a GEDCOM file, read by the record reader into a store.
#include "app/gedcom/gedcom_loader.h"
#include "fuzz/fuzz_support.h"

using namespace stirpola;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string path = fuzz::inputFile(data, size, ".ged");
    vexomir::String file = vexomir::String::fromUtf8(path);
    PlainGedcomWindow win;
    win.persons = vexomir::make<PL>();
    win.persons->setFastMode(true);
    win.persons->setFileName(file);
    RW rw;
    loadGedcomFile(rw, win, file);
    win.persons->getRecordCount();
    return 0;
}
