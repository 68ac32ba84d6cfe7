// tests/app/gedcom/gedcom_round_trip_test.cpp - real GEDCOM files imported, exported and imported again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iterator>
#include <set>
#include <regex>
#include <sstream>

#include "app/gedcom/RX_gedcom_writer.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "app/gedcom/gedcom_file_input.h"
#include "app/gedcom/gedcom_loader.h"
#include "platform/io/file_streams.h"
#include "app/model/PC_record_constants.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::exportGedcomFile;
using stirpola::testing_support::importGedcomFile;
namespace fs = std::filesystem;

namespace {

struct Counts {
    int persons, couples, names, events;
    bool operator==(const Counts&) const = default;
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << c.persons << " persons, " << c.couples << " couples, " << c.names << " names, " << c.events
             << " events";
}

/// The name records count without those whose text is the word "?" or "(?)": such a word stands for
/// an unknown name, which the import reads as no name, so the export does not write it.
Counts count(PL& pl) {
    auto n = [&](char16_t t) { return pl.indexKeysToIntArray(t).length(); };
    int names = 0;
    for (char16_t t : {PC::FORENAME, PC::SURNAME, PC::TITLE})
        for (auto it = pl.getIndexIterator(t); it.hasNext();) {
            Ref<PA> r = it.next();
            std::string text = r->user && r->user->size() > rec::MAIN_TEXT
                                   ? String::fromChars(r->user->get(rec::MAIN_TEXT)).toUtf8()
                                   : "";
            if (text != "?" && text != "(?)") ++names;
        }
    return {n(PC::PERSON), n(PC::COUPLE), names, n(PC::PRIVATEEVENT)};
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// What an export says, in a form two exports of the same data can be compared in.
struct Export {
    /// The level-0 records without their NAME lines, each with its cross-references' numbers
    /// dropped (an import numbers its records afresh), in text order (records with equal sort
    /// keys may change places), without the header lines that name the moment and the file.
    std::vector<std::string> records;
    /// The NAME values (joined with their CONC lines and followed by their GIVN value, runs of blanks made one: the name parser
    /// reads words), in text order.
    std::vector<std::string> names;
};

Export parseExport(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::vector<std::string>> recs;
    Export out;
    std::string line;
    std::regex xref("@([A-Z])[0-9]+@");
    bool inName = false;
    while (std::getline(in, line)) {
        // The line reader trims every line it reads, so trailing blanks cannot come back.
        while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
        if (inName && (line.rfind("2 CONC ", 0) == 0 || line.rfind("3 CONC ", 0) == 0)) {
            out.names.back() += line.substr(7);
            continue;
        }
        // The GIVN line repeats the forenames, NPFX and NSFX lines give titles and a SURN line
        // surnames that a NAME value cannot: they belong to the name, not to the record.
        static const std::regex nameSub("^2 (GIVN|SURN|NPFX|NSFX) ");
        if (inName && std::regex_search(line, nameSub)) {
            out.names.back() += " | " + line.substr(2);
            continue;
        }
        inName = line.rfind("1 NAME", 0) == 0 && !recs.empty() && recs.back()[0].find(" INDI") != std::string::npos;
        if (inName) {
            out.names.push_back(line.substr(std::min<size_t>(7, line.size())));
            continue;
        }
        if (line.rfind("1 DATE ", 0) == 0 || line.rfind("2 TIME ", 0) == 0 || line.rfind("1 FILE ", 0) == 0) continue;
        if (line.rfind("0 ", 0) == 0 || recs.empty()) recs.emplace_back();
        recs.back().push_back(std::regex_replace(line, xref, "@$1@"));
    }
    for (auto& r : recs) {
        std::string joined;
        for (auto& l : r) joined += l + "\n";
        out.records.push_back(joined);
    }
    std::regex blanks("[\\x01- ]+");
    for (auto& n : out.names) n = std::regex_replace(n, blanks, " ");
    std::sort(out.records.begin(), out.records.end());
    std::sort(out.names.begin(), out.names.end());
    return out;
}

/// An export without the header's DATE and TIME lines, which name the moment it was written.
std::string withoutMoment(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    bool head = false;
    while (std::getline(in, line)) {
        if (line.rfind("0 ", 0) == 0) head = line == "0 HEAD";
        if (head && (line.rfind("1 DATE ", 0) == 0 || line.rfind("2 TIME ", 0) == 0)) continue;
        out += line + "\n";
    }
    return out;
}

/// "n differ; first: x | y" for two sorted lists that should be equal.
std::string difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    if (onlyA.empty() && onlyB.empty()) return "";
    return std::to_string(std::max(onlyA.size(), onlyB.size())) + " differ; first: " + (onlyA.empty() ? "" : onlyA[0]) +
           " | " + (onlyB.empty() ? "" : onlyB[0]);
}

/// The values of the TYPE lines under the EVEN lines of level 1 (the type texts of the generic
/// events of persons and families), as the line reader gives them: the text after the tag and its
/// blank.
std::multiset<std::string> genericEventTypes(const std::vector<std::string>& lines) {
    static const std::regex tagLine("^\\s*([0-9]+)\\s+(?:@[^@]+@\\s+)?(\\S+) ?(.*)$");
    std::multiset<std::string> out;
    bool underEven = false;
    std::smatch m;
    for (const auto& l : lines) {
        if (!std::regex_match(l, m, tagLine)) continue;
        std::string tag = m[2];
        for (char& c : tag) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (m[1] == "1" || m[1] == "0") underEven = m[1] == "1" && tag == "EVEN";
        else if (underEven && m[1] == "2" && tag == "TYPE" && m[3].length() > 0) out.insert(m[3]);
    }
    return out;
}

/// The lines of a GEDCOM file as the import reads them (in the character set its header names).
std::vector<std::string> gedcomLines(const std::string& path) {
    RV rv;
    GedcomFileInput in(rv);
    in.open(String::fromUtf8(path));
    std::vector<std::string> out;
    for (;;) {
        bool last = in.eof();
        BP& rec = in.next();
        for (int i = 0; i < rec.size(); ++i) out.push_back(String::fromChars(rec.get(i)).toUtf8());
        if (last) break;
    }
    return out;
}

/// The type texts of `original` that `exported` lacks: "n missing; first: text", "" when none is.
/// A text that names an event category comes back as the category's word in capitals, which counts
/// as the same text whatever its case.
std::string missingTypes(const std::multiset<std::string>& original, std::multiset<std::string> exported) {
    auto upper = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    int missing = 0;
    std::string first;
    for (const auto& t : original) {
        auto at = exported.find(t);
        if (at == exported.end())
            at = std::find_if(exported.begin(), exported.end(), [&](const std::string& e) { return upper(e) == upper(t); });
        if (at != exported.end()) {
            exported.erase(at);
            continue;
        }
        if (missing++ == 0) first = t;
    }
    return missing == 0 ? "" : std::to_string(missing) + " missing; first: " + first;
}

class GedcomRoundTrip : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/ged_round_trip_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_P(GedcomRoundTrip, ImportExportImportKeepsCountsAndText) {
    std::string source = std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + GetParam();
    Ref<PL> first = importGedcomFile(source);
    Counts loaded = count(*first);
    fs::path a = dir / "a.ged", b = dir / "b.ged";
    exportGedcomFile(*first, a.string(), a.filename().string());

    Ref<PL> second = importGedcomFile(a.string());
    Counts again = count(*second);
    EXPECT_EQ(again.persons, loaded.persons);
    EXPECT_EQ(again.couples, loaded.couples);
    EXPECT_EQ(again.names, loaded.names);
    exportGedcomFile(*second, b.string(), b.filename().string());
    EXPECT_EQ(again.events, loaded.events);
    Export first_ = parseExport(readFile(a)), second_ = parseExport(readFile(b));
    EXPECT_EQ(second_.records.size(), first_.records.size());
    std::string records = difference(first_.records, second_.records);
    EXPECT_EQ(records, "") << "records";

    std::string names = difference(first_.names, second_.names);
    EXPECT_EQ(names, "") << "NAME values";

    // The type text of every generic event of the file is written by the first export, and so
    // kept by every export after it (the records of the two exports are the same).
    std::multiset<std::string> types = genericEventTypes(gedcomLines(source));
    std::string lost = missingTypes(types, genericEventTypes(gedcomLines(a.string())));
    EXPECT_EQ(lost, "") << types.size() << " type texts in the file";

    // Round trips settle: an import of the first export reads every record as the first import
    // read it, so the export of an import of our own export is the same file, line for line, ids
    // and record order included, and no import notes again the other identities an earlier import
    // noted.
    fs::path c = dir / "c.ged";
    exportGedcomFile(*importGedcomFile(b.string()), c.string(), b.filename().string());
    std::string secondText = withoutMoment(readFile(b)), third = withoutMoment(readFile(c));
    EXPECT_EQ(third.size(), secondText.size());
    EXPECT_TRUE(third == secondText)
        << "first difference at byte "
        << std::distance(secondText.begin(),
                         std::mismatch(secondText.begin(), secondText.end(), third.begin(), third.end()).first);
}

INSTANTIATE_TEST_SUITE_P(RealFiles, GedcomRoundTrip,
                         ::testing::Values("bronte.ged", "bach.ged", "bourbon.ged", "IrishKings-ansi.ged",
                                           "IvarKingOfDublin.ged", "USPresidents-ibmpc.ged", "royal92.ged",
                                           "pres2020.ged", "Queen.ged"),
                         [](const auto& info) {
                             std::string n = info.param;
                             for (char& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });
