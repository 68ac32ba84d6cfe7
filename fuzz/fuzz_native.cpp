// fuzz/fuzz_native.cpp - fuzz target: any bytes as a native data file (plain or zipped), loaded into a store.
#include "app/datafile/PF_data_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/lang/lang_errors.h"

using namespace stirpola;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string path = fuzz::inputFile(data, size, ".per");
    FileWindowServices services;
    PF pf(services);
    // A handled failure is a status; anything else escaping is a finding.
    pf.loadFile(vexomir::String::fromUtf8(path));
    if (pf.persons) pf.persons->getRecordCount();
    pf.closeFile();
    return 0;
}
