// fuzz/fuzz_gedcom_input.cpp - fuzz target: any bytes as a GEDCOM file through the input layer (character-set
// choice, line reader) and every line value through the date, name and place parsers.
#include "app/gedcom/QX_place_deduplicator.h"
#include "app/gedcom/QY_name_parser.h"
#include "app/gedcom/RU_date_parser.h"
#include "app/gedcom/gedcom_file_input.h"
#include "app/model/PL_record_store.h"
#include "fuzz/fuzz_support.h"

using namespace stirpola;
using vexomir::CharArray;

namespace {

/// The tag of a line "level [xref] tag value" and where its value starts (the line's length
/// when it has none).
std::u16string tagOf(const CharArray& line, int& value) {
    int n = line.length(), i = 0;
    auto word = [&]() {
        while (i < n && line[i] == u' ') ++i;
        int b = i;
        while (i < n && line[i] != u' ') ++i;
        return std::u16string(line.data() + b, line.data() + i);
    };
    word();
    std::u16string tag = word();
    if (!tag.empty() && tag[0] == u'@') tag = word();
    while (i < n && line[i] == u' ') ++i;
    value = i;
    return tag;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quiet();
    std::string path = fuzz::inputFile(data, size, ".ged");
    // A bounded sniff of the first bytes, as the loader does before it opens the file.
    GedcomFileInput::sniffEncoding(data, static_cast<int>(size < 4 ? size : 4));

    RV rv;
    GedcomFileInput in(rv);
    in.open(vexomir::String::fromUtf8(path));
    PL store;
    store.setFastMode(true);
    QY qy;
    qy.setFile(&store, true);
    Ref<PA> person;
    RU ru;
    QX qx;
    PA dated(PC::GLOBALEVENT);
    int values = 0;
    while (!in.eof()) {
        vexomir::BP& rec = in.next();
        // One person per record, as the reader gives every INDI its own.
        person = store.createFastMode2(nullptr, PC::PERSON, store.getFirstAvailableId());
        for (int i = 0; i < rec.size(); ++i) {
            CharArray line = rec.get(i);
            if (line.isNull()) continue;
            int start = 0;
            std::u16string tag = tagOf(line, start);
            // Each value goes to the parser its tag names, as the record reader hands it on. The
            // date parser blanks commas in the array it gets, so it works on copies.
            if (tag == u"DATE") {
                ru.parse(line.clone(), start, RU::DATE1);
                ru.parse(line.clone(), start, RU::DATE2);
                ru.parseChanDate(line.clone(), start);
                ru.convertDate(line.clone(), start, &dated, RU::DATE1);
                ru.convertChanDate(line.clone(), start, &dated);
            } else if (tag == u"PLAC" || tag == u"ADDR") {
                CharArray key = qx.normalise(line);
                qx.put(key, i);
                qx.get(key);
            } else if (++values < 2000) {
                qy.startOfTag();
                if (tag == u"NAME") qy.extractNAME(line, start, person.get());
                else if (tag == u"GIVN") qy.extractGIVN(line, start, person.get());
                else if (tag == u"SURN") qy.extractSURN(line, start, person.get());
                else if (tag == u"NPFX") qy.extractNPFX(line, start, person.get());
                else if (tag == u"NSFX" || tag == u"TITL") qy.extractNSFX(line, start, person.get());
                else if (tag == u"SPFX") qy.extractSPFX(line, start, person.get());
                else if (tag == u"NICK") qy.extractNICK(line, start, person.get());
                else if (tag == u"_AKA" || tag == u"AKA") qy.extractAKA(line, start, person.get());
                qy.endOfTag();
            }
        }
    }
    return 0;
}
