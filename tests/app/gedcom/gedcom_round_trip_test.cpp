// tests/app/gedcom/gedcom_round_trip_test.cpp - real GEDCOM files imported, exported and imported again through the file window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/datafile/PF_data_file.h"
#include "app/frame/services/file_window_services.h"
#include "app/model/PC_record_constants.h"

using namespace stirpola;
using namespace vexomir;
namespace fs = std::filesystem;

namespace {

struct Counts {
    int persons, couples, names, events;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Counts& c) {
    return o << c.persons << " persons, " << c.couples << " couples, " << c.names << " names, " << c.events
             << " events";
}

Counts count(PL& pl) {
    auto n = [&](char16_t t) { return pl.indexKeysToIntArray(t).length(); };
    return {n(PC::PERSON), n(PC::COUPLE), n(PC::FORENAME) + n(PC::SURNAME) + n(PC::TITLE), n(PC::PRIVATEEVENT)};
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

/// The export without the lines that name the moment and the file written.
std::string withoutStampAndName(const std::string& text) {
    std::istringstream in(text);
    std::string out, line;
    while (std::getline(in, line))
        if (line.rfind("1 DATE ", 0) != 0 && line.rfind("2 TIME ", 0) != 0 && line.rfind("1 FILE ", 0) != 0)
            out += line + "\n";
    return out;
}

bool readerMissing(const FileWindowServices& s) {
    for (const auto& shown : s.shown())
        if (shown.text.toUtf8().find("GEDCOM reader") != std::string::npos) return true;
    return false;
}

class GedcomRoundTrip : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/ged_round_trip_XXXXXX";
        dir = mkdtemp(tmpl);
        FileSettings::fewermsgs() = true;
    }
    void TearDown() override {
        FileSettings::fewermsgs() = false;
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_P(GedcomRoundTrip, ImportExportImportKeepsCountsAndText) {
    std::string source = std::string(STIRPOLA_TEST_DATA) + "/gedcom/" + GetParam();
    FileWindowServices services;
    PF first(services);
    first.loadFile(String::fromUtf8(source));
    if (first.getFileStatus().toUtf8() != "OK" && readerMissing(services))
        GTEST_SKIP() << "no GEDCOM reader in this build: the round trip runs once one loads GEDCOM files";
    ASSERT_EQ(first.getFileStatus().toUtf8(), "OK");
    Counts loaded = count(*first.persons);

    fs::path a = dir / "a.ged", b = dir / "b.ged";
    first.saveFileAs(String::fromUtf8(a.string()));
    ASSERT_EQ(first.getFileStatus().toUtf8(), "OK");

    PF second(services);
    second.loadFile(String::fromUtf8(a.string()));
    ASSERT_EQ(second.getFileStatus().toUtf8(), "OK");
    EXPECT_EQ(count(*second.persons), loaded);
    second.saveFileAs(String::fromUtf8(b.string()));
    ASSERT_EQ(second.getFileStatus().toUtf8(), "OK");
    EXPECT_EQ(withoutStampAndName(readFile(b)), withoutStampAndName(readFile(a)));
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
