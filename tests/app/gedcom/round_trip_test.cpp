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

}  // namespace

TEST(OwnRoundTripFiles, TheTestDataHoldsTheRealFiles) {
    EXPECT_GE(testFiles().size(), LARGEST_FILE == UINTMAX_MAX ? 10u : 5u);
}

// Import, export, import the export, export again: the two exports are the same records, apart
// from the record ids, the header's moment and blanks at line ends. Both exports name the same
// file in their header.
TEST_P(OwnRoundTrip, TheExportOfTheExportIsTheExport) {
    fs::path source = fs::path(STIRPOLA_TEST_DATA) / "gedcom" / GetParam();
    fs::path first = dir / "first.ged", second = dir / "second.ged";
    {
        Ref<PL> store = importGedcomFile(source.string());
        exportGedcomFile(*store, first.string(), "export.ged");
    }
    {
        Ref<PL> store = importGedcomFile(first.string());
        exportGedcomFile(*store, second.string(), "export.ged");
    }
    Lines a = records(comparable(readLines(first))), b = records(comparable(readLines(second)));
    EXPECT_EQ(a.size(), b.size()) << "records";
    std::string diff = difference(a, b);
    EXPECT_TRUE(diff.empty()) << GetParam() << ": " << diff;
}

INSTANTIATE_TEST_SUITE_P(RealFiles, OwnRoundTrip, ::testing::ValuesIn(testFiles()), [](const auto& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});
