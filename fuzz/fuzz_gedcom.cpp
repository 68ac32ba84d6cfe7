// fuzz/fuzz_gedcom.cpp - fuzz target: any bytes as a GEDCOM file, loaded by PF through the record reader into a store, then exported as GEDCOM.
#include "app/datafile/PF_data_file.h"
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/gedcom_load_target.h"
#include "fuzz/fuzz_support.h"

using namespace stirpola;

namespace {

/// Takes what the export writes and keeps none of it.
class DiscardingWriter : public vexomir::Writer {
public:
    void writeRaw(const char16_t*, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string path = fuzz::inputFile(data, size, ".ged");
    FileWindowServices services;
    PF pf(services);
    // A handled failure is a status; anything else escaping is a finding.
    pf.loadFile(vexomir::String::fromUtf8(path));
    if (pf.persons) {
        pf.persons->getRecordCount();
        // Whatever a load made must export: the writer meets every record and name shape the
        // reader can make of damaged input.
        DiscardingWriter out;
        RX rx;
        GedcomExportFile file;
        file.shortName = vexomir::String("fuzz.ged");
        rx.setFiles(*pf.persons, file, out);
        rx.writeGEDFile();
    }
    pf.closeFile();
    return 0;
}
