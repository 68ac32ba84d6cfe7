// tests/app/gedcom/round_trip_test.cpp - the program's own GEDCOM round trip of every real file: the export of the export is the export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/gedcom/gedcom_date_grammar.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportGedcomFile;
using stirpola::testing_support::importGedcomFile;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build (about ten times slower) runs the files up to 300 KB; the normal build
// runs them all.
constexpr std::uintmax_t LARGEST_FILE = 300000;
#else
constexpr std::uintmax_t LARGEST_FILE = UINTMAX_MAX;
#endif

/// Every GEDCOM file of the test data (up to LARGEST_FILE bytes), by name.
std::vector<std::string> testFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(std::string(STIRPOLA_TEST_DATA) + "/gedcom"))
        if (e.path().extension() == ".ged" && e.file_size() <= LARGEST_FILE)
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Lines readLines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    Lines v;
    std::string l;
    while (std::getline(in, l)) v.push_back(l);
    return v;
}

/// The level-0 records of an export (comparable form), each as its text, in sorted order: the
/// place of a record among those of its type follows sort keys that an import may derive anew (a
/// source without a title is ordered by its first note, which the export wrote from its
/// assessment), and GEDCOM gives the order of records no meaning.
Lines records(const Lines& lines) {
    Lines out;
    for (const auto& l : lines) {
        if (l.rfind("0 ", 0) == 0 || out.empty()) out.emplace_back();
        out.back() += l + "\n";
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// What a record's lines suggest a difference comes from, where it is one the record reader is
/// known for: the partner slots of a family set from FAMS lines of persons of no sex (partners
/// swapped, "NOT LINKED" notes, SEX lines added), a second birth or death with nothing in it
/// pushing aside the dated one (written as EVEN of type BIRTH or DEATH), children's links without
/// PEDI read as of no parentage.
std::string suspect(const std::string& record) {
    if (record.find("NOT LINKED") != std::string::npos) return "partners of no sex";
    if (record.find("2 TYPE BIRTH\n") != std::string::npos || record.find("2 TYPE DEATH\n") != std::string::npos)
        return "second birth or death";
    if (record.find("2 PEDI") != std::string::npos) return "pedigree";
    if (record.find("1 HUSB") != std::string::npos || record.find("1 SEX") != std::string::npos)
        return "partners or sex";
    return "";
}

/// The records of one export that the other lacks and the other way round, the first few in full,
/// each with what it suggests.
std::string difference(const Lines& a, const Lines& b) {
    Lines onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    if (onlyA.empty() && onlyB.empty()) return "";
    std::ostringstream o;
    o << onlyA.size() << " records of the first export and " << onlyB.size() << " of the second differ\n";
    auto show = [&](const char* which, const Lines& v) {
        for (size_t i = 0; i < v.size() && i < 4; ++i) {
            std::string why = suspect(v[i]);
            o << "-- only in the " << which << (why.empty() ? "" : " (" + why + ")") << ":\n" << v[i];
        }
    };
    show("first", onlyA);
    show("second", onlyB);
    return o.str();
}

class OwnRoundTrip : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/own_round_trip_XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

/// Imports `source` and exports it as `first`, then imports `first` and exports it as `second`.
void exportTwice(const fs::path& source, const fs::path& first, const fs::path& second) {
    {
        Ref<PL> store = importGedcomFile(source.string());
        exportGedcomFile(*store, first.string(), "export.ged");
    }
    Ref<PL> store = importGedcomFile(first.string());
    exportGedcomFile(*store, second.string(), "export.ged");
}

}  // namespace

TEST(OwnRoundTripFiles, TheTestDataHoldsTheRealFiles) {
    EXPECT_GE(testFiles().size(), LARGEST_FILE == UINTMAX_MAX ? 10u : 5u);
}

// Import, export, import the export, export again: the two exports are the same records, apart
// from the record ids, the header's moment and blanks at line ends. Both exports name the same
// file in their header.
TEST_P(OwnRoundTrip, TheExportOfTheExportIsTheExport) {
    fs::path first = dir / "first.ged", second = dir / "second.ged";
    exportTwice(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / GetParam(), first, second);
    Lines a = records(comparable(readLines(first))), b = records(comparable(readLines(second)));
    EXPECT_EQ(a.size(), b.size()) << "records";
    std::string diff = difference(a, b);
    EXPECT_TRUE(diff.empty()) << GetParam() << ": " << diff;
}

// The names of the two exports, line by line: the NAME, GIVN, NPFX and NSFX lines of each person
// (ids masked), and every DATE line of both within the GEDCOM 5.5 date grammar (an interpreted
// date without a narrative, "INT 1850", is written as it was and is the one form let through).
TEST_P(OwnRoundTrip, NameLinesStayAndDatesKeepToTheGrammar) {
    fs::path first = dir / "first.ged", second = dir / "second.ged";
    exportTwice(fs::path(STIRPOLA_TEST_DATA) / "gedcom" / GetParam(), first, second);
    auto names = [](const Lines& lines) {
        Lines v;
        bool person = false;
        for (const std::string& l : comparable(lines)) {
            if (l.rfind("0 ", 0) == 0) person = l.size() > 5 && l.compare(l.size() - 5, 5, " INDI") == 0;
            if (!person) continue;
            for (const char* tag : {"1 NAME ", "2 GIVN ", "2 NPFX ", "2 NSFX "})
                if (l.rfind(tag, 0) == 0) v.push_back(l);
        }
        return v;
    };
    Lines a = readLines(first), b = readLines(second);
    Lines na = names(a), nb = names(b);
    EXPECT_EQ(na.size(), nb.size());
    for (size_t i = 0; i < na.size() && i < nb.size(); ++i) {
        EXPECT_EQ(nb[i], na[i]) << GetParam() << ": name line " << i;
        if (nb[i] != na[i]) break;
    }
    int bad = 0;
    for (const Lines* l : {&a, &b})
        for (const std::string& line : *l) {
            size_t at = line.find(" DATE ");
            if (at != 1 || line[0] == '0') continue;
            std::string v = line.substr(7);
            bool interpreted = v.rfind("INT ", 0) == 0 && v.find('(') == std::string::npos &&
                               testing_support::isGedcom55Date(v.substr(4));
            if (!testing_support::isGedcom55Date(v) && !interpreted && ++bad <= 5)
                ADD_FAILURE() << GetParam() << ": " << line;
        }
    EXPECT_EQ(bad, 0) << GetParam() << ": DATE lines outside the GEDCOM 5.5 grammar";
}

namespace {

/// The tags above each line of a GEDCOM file, joined by ".", with the line's value: "INDI.OCCU.PLAC"
/// and "Versailles" (lines with a cross-reference or a pointer as written).
struct TaggedLine {
    std::string path, value;
};

std::vector<TaggedLine> tagged(const Lines& lines) {
    std::vector<TaggedLine> out;
    std::vector<std::string> stack;
    for (std::string l : lines) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        size_t a = l.find_first_not_of(' ');
        if (a == std::string::npos || !isdigit(static_cast<unsigned char>(l[a]))) continue;
        size_t sp = l.find(' ', a);
        if (sp == std::string::npos) continue;
        int level = std::atoi(l.c_str() + a);
        size_t t = l.find_first_not_of(' ', sp);
        if (t == std::string::npos) continue;
        if (l[t] == '@') t = l.find_first_not_of(' ', l.find(' ', t));
        if (t == std::string::npos) continue;
        size_t te = l.find(' ', t);
        std::string tag = l.substr(t, te == std::string::npos ? std::string::npos : te - t);
        std::string value = te == std::string::npos ? "" : l.substr(l.find_first_not_of(' ', te) == std::string::npos ? l.size() : l.find_first_not_of(' ', te));
        if (level < 0 || level > 99) continue;
        stack.resize(static_cast<size_t>(level));
        stack.push_back(tag);
        std::string path;
        for (const std::string& s : stack) path += (path.empty() ? "" : ".") + s;
        out.push_back({path, value});
    }
    return out;
}

/// The places of persons' occupations and educations ("OCCU: place"), sorted (the export writes
/// the persons in its own order).
Lines attributePlaces(const Lines& lines) {
    Lines v;
    for (const TaggedLine& t : tagged(lines))
        if (t.path == "INDI.OCCU.PLAC" || t.path == "INDI.EDUC.PLAC") v.push_back(t.path.substr(5, 4) + ": " + t.value);
    std::sort(v.begin(), v.end());
    return v;
}

/// The formats of every multimedia link inside a record (FORM under OBJE, or under its FILE), in
/// lower case, sorted. (A level-0 OBJE record that only names its file is kept by the import as
/// that evidence's notes, with no picture to write.)
Lines pictureFormats(const Lines& lines) {
    Lines v;
    for (const TaggedLine& t : tagged(lines)) {
        size_t at = t.path.rfind(".FORM");
        if (at == std::string::npos || at + 5 != t.path.size()) continue;
        std::string above = t.path.substr(0, at);
        if (above.rfind("OBJE", 0) == 0) continue;
        if (!(above.size() >= 4 && (above.compare(above.size() - 4, 4, "OBJE") == 0 ||
                                    (above.size() >= 9 && above.compare(above.size() - 9, 9, "OBJE.FILE") == 0))))
            continue;
        std::string f = t.value;
        for (char& c : f) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        v.push_back(f);
    }
    std::sort(v.begin(), v.end());
    return v;
}

}  // namespace

// The places of occupations and educations and the formats of pictures: the original's, the
// export's and the export's export are the same (no format the original lacked, no "unset").
TEST_P(OwnRoundTrip, AttributePlacesAndPictureFormatsAsTheOriginal) {
    fs::path source = fs::path(STIRPOLA_TEST_DATA) / "gedcom" / GetParam();
    fs::path first = dir / "first.ged", second = dir / "second.ged";
    exportTwice(source, first, second);
    Lines o = readLines(source), a = readLines(first), b = readLines(second);
    EXPECT_EQ(attributePlaces(a), attributePlaces(o)) << GetParam();
    EXPECT_EQ(attributePlaces(b), attributePlaces(o)) << GetParam();
    EXPECT_EQ(pictureFormats(a), pictureFormats(o)) << GetParam();
    EXPECT_EQ(pictureFormats(b), pictureFormats(o)) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(RealFiles, OwnRoundTrip, ::testing::ValuesIn(testFiles()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
