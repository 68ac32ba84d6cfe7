// tests/app/datafile/PF_data_file_test.cpp - loading and saving data files: recognition, header and trailer, warnings, ZIP, safe saving, names.
#include "app/datafile/PF_data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "platform/io/zip_archive.h"
#include "platform/sys/clock.h"
#include "tests/app/datafile/datafile_test_support.h"
#include "tests/app/services/cut_writes.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola::testing {
namespace {

using vexomir::File;
using vexomir::make;
using vexomir::String;
using vexomir::testing_support::TempFolder;

std::string join(const Lines& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

const std::string H = "AA00280600//0/0/0/0\n";
// The second number, 3, is an estimate of the record count. It does not match the ten records
// below, and a load must not complain of that: the count that is checked stands in the trailer.
const Lines HEADER = {"AA00280600//0/3/7/0", "BD20260101120000", "BDMy family", "BDMe", "BDStirpola Suite 0.1.0"};

/// Records of every kind, in the form the writer gives them.
const Lines RECORDS = {
    "AB010007/3/11", "BC2020-01-01", "BE2", "BElog one", "BR4/5", "Baresearch", "Ba",
    "AC/17", "BDfirst", "BE0", "BEnote text",
    "AD12z3456/8//1/2/3/4/100", "BA1", "BDJohn", "BG10/11", "Bg3/P-9",
    "AE1213/5//7/8/9/200", "BNtwins", "BS7",
    "AF1221234//300/25/201", "BC1900", "BCabout",
    "AG121345623/3//25/300", "BWvariant",
    "ASB1A1234/8/1//311", "BR5", "Bfline one", "Bg", "Bfstruc one",
    "AV11K1234A56B12//7/9/314", "BP4", "BQ2", "BQevidence text", "Bc  /Template", "Bev1", "Be",
    "Aa//25/317", "BWw",
    "AW3/5/420", "BXkept as it is",
};

/// Services that remember what they were asked and can report pending edits.
class Services : public FileWindowServices {
public:
    bool pending = false;
    bool changePending() override { return pending; }
    bool saw(const std::string& title) const {
        for (const auto& s : shown())
            if (s.title.toUtf8() == title) return true;
        return false;
    }
    // Gives the first box with that title, or an empty text when there is none. A check that some
    // words are absent therefore also passes when no box was shown.
    std::string textOf(const std::string& title) const {
        for (const auto& s : shown())
            if (s.title.toUtf8() == title) return s.text.toUtf8();
        return "";
    }
};

// Writes the records in id order without header and trailer, so two stores with the same records
// give the same text whatever order they were loaded in.
std::string dump(PF& pf) {
    StringWriter w;
    BZ bz(1024);
    vexomir::IntArray ids = pf.persons->keysToSortedIntArray();
    for (int i = 0; i < ids.length(); i++) PANativeLines::writeRecord(*pf.persons->get(ids[i]), w, bz);
    return w.utf8();
}

class PFTest : public ::testing::Test {
protected:
    // The settings are shared by the whole program and loading a file changes the id width, so
    // each test begins from known values. The fixed clock keeps the stamps of two saves equal,
    // which the byte comparison needs.
    void SetUp() override {
        FileSettings::idlen() = 6;
        FileSettings::compress() = true;
        FileSettings::fewermsgs() = false;
        vexomir::Clock::setFixed(1767225600000);  // 2026-01-01
    }
    // Put back here and not at the end of a test, because a failed ASSERT leaves the test early.
    // The unzipped limit returns to 2 to the 30th, 1073741824 bytes.
    void TearDown() override {
        FileSettings::idlen() = 6;
        FileSettings::compress() = true;
        FileSettings::maxUnzippedBytes() = int64_t(1) << 30;
        vexomir::Clock::useSystemTime();
    }
    String load(PF& pf, const std::string& path) {
        pf.loadFile(String::fromUtf8(path));
        return pf.getFileStatus();
    }
    RunLogCapture log;
    TempFolder dir;
    // Boxes pile up here over a whole test. Where their number matters, a test makes its own
    // Services or counts from the number before.
    Services services;
};

TEST_F(PFTest, HeaderAndTrailerOfAnEmptyStore) {
    PF pf(services);
    pf.persons = make<PL>(10);
    pf.desc = String("desc");
    StringWriter w;
    pf.writeFileHeader(w);
    pf.writeFileTrailer(w, 0);
    Lines out = splitLines(w.utf8());
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0], "AA00280600//0/0/0/0");
    EXPECT_EQ(out[1].size(), 16u);
    EXPECT_EQ(out[2], "BDdesc");
    EXPECT_EQ(out[4].substr(0, 17), "BDStirpola Suite ");
    EXPECT_EQ(out[5], "Az/0/0");

    // The header has two digits for the width, so 120 cannot be written. It is held to 99, in the
    // program's setting as well as in the line, so that both agree.
    FileSettings::idlen() = 120;
    StringWriter w2;
    pf.writeFileHeader(w2);
    EXPECT_EQ(splitLines(w2.utf8())[0], "AA00289900//0/0/0/0");
    EXPECT_EQ(FileSettings::idlen(), 99);
}

TEST_F(PFTest, HeaderReadsBackItsFieldsAndNotes) {
    PF a(services);
    a.persons = make<PL>(10);
    a.desc = String("The family");
    a.orig = String("Someone");
    // Larger than the 32-bit limit of 2147483647, so a counter read through an int would not come
    // back.
    a.counter = 1234567890123;
    a.notes->add(chars("one"));
    a.notes->add(chars(""));
    a.notes->add(chars("three"));
    a.notesind = 2;
    StringWriter w;
    a.writeFileHeader(w);
    Lines out = splitLines(w.utf8());
    // The header line and the four "BD" lines are skipped. The notes open with their indicator,
    // "BE/2/", and the empty second note is a bare "BE", which keeps "three" at index 2.
    EXPECT_EQ(Lines(out.begin() + 5, out.end()), (Lines{"BE/2/", "BEone", "BE", "BEthree"}));

    PF b(services);
    b.readFileHeader(*toBP(out));
    EXPECT_EQ(b.desc.toUtf8(), "The family");
    EXPECT_EQ(b.orig.toUtf8(), "Someone");
    EXPECT_EQ(b.counter, 1234567890123);
    EXPECT_EQ(b.notesind, 2);
    ASSERT_EQ(b.notes->size(), 3);
    EXPECT_EQ(text(b.notes->get(2)), "three");

    PF c(services);
    // A text set beforehand must go when the header has no line for it; otherwise a second file
    // loaded into the same PF would show the description of the first.
    c.desc = String("old");
    c.readFileHeader(*toBP({"AA00280800//0/5/0/0", "BD20260101120000"}));
    EXPECT_EQ(c.desc.toUtf8(), "");
    EXPECT_EQ(c.notes->size(), 0);
    EXPECT_EQ(c.estimated, 5);
    EXPECT_EQ(FileSettings::idlen(), 8) << "a header sets the program's id width";
    EXPECT_EQ(log.lines.back(), "File Version: 028");
}

TEST_F(PFTest, RecognisesFormatsAndRefusesWhatItCannotRead) {
    // An empty inText is found in every text, so for those cases the title and the number of boxes
    // carry the check. The two-byte files give their length, 8, because a literal without it would
    // end at the first zero byte.
    struct Case {
        const char* name;
        std::string bytes;
        const char* status;
        const char* box;
        const char* inText;
    } cases[] = {
        {"empty", "", "ERROR WHILE FILE LOADING", "Load Requested File", "is empty"},
        {"xml", "<?xml version=\"1.0\"?>", "ERROR WHILE FILE LOADING", "Stirpola  Unsupported Format", ""},
        {"bom16", std::string("\xFF\xFE" "A\0A\0" "0\0", 8), "ERROR WHILE FILE LOADING", "Stirpola  Incompatibility",
         "(Unicode)"},
        {"plain16", std::string("A\0A\0" "0\0" "0\0", 8), "ERROR WHILE FILE LOADING", "Stirpola  Incompatibility",
         "(UnicodeLittle)"},
        {"header", "0 HEADER\n1 CHAR UTF-8\n", "ERROR WHILE FILE LOADING", "Stirpola  Unrecognised Format", ""},
    };
    for (const auto& c : cases) {
        Services s;
        PF pf(s);
        EXPECT_EQ(load(pf, dir.write(c.name, c.bytes)).toUtf8(), c.status) << c.name;
        EXPECT_TRUE(s.saw(c.box)) << c.name;
        EXPECT_NE(s.textOf(c.box).find(c.inText), std::string::npos) << c.name << ": " << s.textOf(c.box);
        EXPECT_EQ(s.shown().size(), 1u) << c.name << ": one box for one error";
        if (std::string(c.box).find("Format") != std::string::npos) {
            EXPECT_NE(s.shown().back().text.toUtf8().find(dir / c.name), std::string::npos)
                << c.name << ": the box names the file: " << s.shown().back().text.toUtf8();
        }
    }
    {
        Services s;
        PF pf(s);
        load(pf, dir / "header");
        EXPECT_EQ(s.textOf("Stirpola  Unrecognised Format"),
                  "The file format of\n" + (dir / "header") + "\nis not recognised.\n");
    }
    // A missing file: its error, without a line number no line had.
    Services s;
    PF pf(s);
    EXPECT_EQ(load(pf, dir / "missing.per").toUtf8(), "ERROR WHILE FILE LOADING");
    EXPECT_EQ(s.shown().size(), 1u);
    // A box that was not shown would pass this check too; the next one proves that it is there.
    EXPECT_EQ(s.textOf("Load Requested File").find("File Line Number"), std::string::npos)
        << s.textOf("Load Requested File");
    EXPECT_NE(s.textOf("Load Requested File").find("No such file"), std::string::npos);
}

TEST_F(PFTest, LoadsAGedcomFileThroughTheRecordReader) {
    // Without "0 TRLR" the file counts as incomplete, but what was read is kept and the status is
    // OK. In both files the child @I2@ has no record of its own, and the first shows that "head"
    // in small letters is accepted.
    struct Case {
        const char* name;
        const char* text;
        bool incomplete;
    } cases[] = {
        {"whole.ged", "0 head\n1 CHAR UTF-8\n0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n0 TRLR\n", false},
        {"cut.ged", "0 HEAD\n1 CHAR ASCII\n0 @I1@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n", true},
    };
    for (const auto& c : cases) {
        Services s;
        PF pf(s);
        ASSERT_EQ(load(pf, dir.write(c.name, c.text)).toUtf8(), "OK") << c.name;
        EXPECT_EQ(s.saw("Stirpola  Incomplete Gedcom File"), c.incomplete) << c.name;
        ASSERT_TRUE(pf.persons) << c.name;
        int couples = 0;
        // The FAM record becomes a record of type E, so the type index finds one couple, although
        // one of its children is missing from the file.
        for (auto it = pf.persons->getIndexIterator(u'E'); it.hasNext(); it.next()) ++couples;
        EXPECT_EQ(couples, 1) << c.name;
        EXPECT_EQ(pf.persons->loaderr->get(0)[0], u'S') << "the load report starts with its title";
        EXPECT_FALSE(pf.persons->isFastMode());
    }
}

TEST_F(PFTest, LoadsANativeFileWithCountsAndStatistics) {
    Lines all = HEADER;
    all.insert(all.end(), RECORDS.begin(), RECORDS.end());
    all.push_back("Az/10/0");
    PF pf(services);
    ASSERT_EQ(load(pf, dir.write("f.per", "\xEF\xBB\xBF" + join(all))).toUtf8(), "OK");
    EXPECT_EQ(pf.persons->getRecordCount(), 10);
    EXPECT_EQ(pf.desc.toUtf8(), "My family") << "the header is read after a byte-order mark";
    EXPECT_EQ(pf.perk, 1);
    EXPECT_EQ(pf.couk, 1);
    EXPECT_EQ(pf.othk, 8);
    EXPECT_TRUE(services.shown().empty());
    EXPECT_FALSE(pf.persons->isChanged());
    EXPECT_FALSE(pf.persons->isFastMode());
    // The counts by type stand without a gap, padded to the header's width of six, and the total
    // follows: 1 person, 1 couple and 8 others make 10, the unknown "AW" record included.
    EXPECT_NE(pf.ci1.toUtf8().find(" 000001000001000008 000010"), std::string::npos) << pf.ci1.toUtf8();
    EXPECT_EQ(pf.statistics.toUtf8().rfind("File Statistics: ", 0), 0u);
}

TEST_F(PFTest, ProgressRisesInStepsAndAnEmptyFileHasNoQuotients) {
    std::string body = H;
    for (int i = 1; i <= 2000; i++) body += "AC/" + std::to_string(i) + "\nBDsome text to make the lines longer\n";
    body += "Az/2000/0\n";
    PF pf(services);
    ASSERT_EQ(load(pf, dir.write("many.per", body)).toUtf8(), "OK");
    const auto& p = services.progress();
    ASSERT_GE(p.size(), 2u);
    // With steps of five or more between 0 and 100 there can be 21 reports at most, however long
    // the file is.
    for (size_t i = 1; i < p.size(); i++) EXPECT_GE(p[i], p[i - 1] + 5) << i;
    EXPECT_LE(p.back(), 100);

    // A single-byte GEDCOM file cut in half reads more pieces than its length promises; the
    // progress still never passes the whole.
    std::ifstream in(std::string(STIRPOLA_TEST_DATA) + "/gedcom/IrishKings-ansi.ged", std::ios::binary);
    // A test file that cannot be opened gives an empty string here; the empty half.ged is then
    // refused, and the ASSERT below stops the test.
    std::string ged((std::istreambuf_iterator<char>(in)), {});
    Services half;
    PF cut(half);
    ASSERT_EQ(load(cut, dir.write("half.ged", ged.substr(0, ged.size() / 2))).toUtf8(), "OK");
    ASSERT_FALSE(half.progress().empty());
    for (int v : half.progress()) EXPECT_LE(v, 100);

    PF empty(services);
    ASSERT_EQ(load(empty, dir.write("none.per", H + "Az/0/0\n")).toUtf8(), "OK");
    std::string stats = empty.statistics.toUtf8();
    // With no records there is nothing to divide by, so the line ends in question marks where the
    // two quotients would stand.
    EXPECT_EQ(stats.substr(stats.size() - 6), " 0 ? ?") << stats;
    empty.closeFile();
    EXPECT_FALSE(empty.persons);
}

TEST_F(PFTest, CountWarningsAndRefusedRecordsLeaveTheLoadSuccessful) {
    // A couple with the id 7 of a person is refused like a second person 7, which makes two
    // dropped in the fourth case. The trailer count covers the records read, refused ones too, so
    // "Az/4/0" with two records held raises no box about the count.
    struct Case {
        Lines records;
        const char* box;
        const char* inText;
        int dropped;
    } cases[] = {
        {{"AC/1", "AC/2"}, "File Load - Trailer Record", "was not found.", 0},
        {{"AC/1", "AC/2", "Az/3/0"}, "File Load - Record Count", "was 2 and not 3 as expected.", 0},
        {{"AC/1", "AC/1", "Az/2/0"}, "File Load - Records Not Created", "1 record(s) not created.", 1},
        {{"AD0000000///////7", "AD0000000///////7", "AE0000//////7", "AC/8", "Az/4/0"},
         "File Load - Records Not Created", "2 record(s) not created.", 2},
        // The last trailer counts.
        {{"AD0000000///////7", "AC/8", "Az/5/0", "Az/2/0"}, "", "", 0},
    };
    for (const auto& c : cases) {
        Services s;
        PF pf(s);
        EXPECT_EQ(load(pf, dir.write("w.per", H + join(c.records))).toUtf8(), "OK") << c.box;
        EXPECT_EQ(pf.getDroppedCount(), c.dropped);
        // The counts by type are of the records held, whatever was refused.
        EXPECT_EQ(pf.perk + pf.couk + pf.othk, pf.persons->getRecordCount()) << c.box;
        if (*c.box) {
            ASSERT_EQ(s.shown().size(), 1u) << c.box;
            EXPECT_EQ(s.shown()[0].title.toUtf8(), c.box);
            EXPECT_NE(s.shown()[0].text.toUtf8().find(c.inText), std::string::npos) << s.shown()[0].text.toUtf8();
        } else {
            EXPECT_TRUE(s.shown().empty());
            EXPECT_EQ(pf.persons->getRecordCount(), 2);
        }
    }
}

TEST_F(PFTest, AFailedLoadLeavesAnEmptyStoreAndSaysWhere) {
    PF pf(services);
    // The bad line is the third, counting the header as the first. The good record before it is
    // given up as well, so a failed load does not leave part of a file in the store.
    EXPECT_EQ(load(pf, dir.write("bad.per", join({"AA00280600//0/3/0/0", "AC/1", "AD0000x00///////2", "AC/3"}))).toUtf8(),
              "ERROR WHILE FILE LOADING");
    EXPECT_EQ(pf.persons->getRecordCount(), 0);
    EXPECT_FALSE(pf.persons->isFastMode());
    std::string box = services.textOf("Load Requested File");
    EXPECT_NE(box.find("File Line Number: 3"), std::string::npos) << box;
    EXPECT_NE(box.find("Error was: Invalid digit"), std::string::npos) << box;
}

TEST_F(PFTest, ZippedFilesLoadLikePlainOnesAndAreBounded) {
    Lines all = HEADER;
    all.insert(all.end(), RECORDS.begin(), RECORDS.end());
    all.push_back("Az/10/0");
    std::string body = join(all);
    PF plain(services);
    ASSERT_EQ(load(plain, dir.write("p.per", body)).toUtf8(), "OK");
    // The entry's name is never used: a name that climbs out of the folder changes nothing.
    vexomir::ByteArray data(static_cast<int>(body.size()));
    for (size_t i = 0; i < body.size(); i++) data[static_cast<int>(i)] = static_cast<int8_t>(body[i]);
    std::string zipped = dir / "z.per";
    // The name in the archive points two folders up, which is where the check below looks for a
    // file that must not be there.
    vexomir::ZipArchive::writeSingleEntry(File(String::fromUtf8(zipped)), String("../../escape.per"), data);
    PF zip(services);
    ASSERT_EQ(load(zip, zipped).toUtf8(), "OK");
    EXPECT_EQ(dump(zip), dump(plain));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(dir.path()).parent_path().parent_path() / "escape.per"));

    // The limit is on the unpacked size: body is longer than 100 bytes, so loading stops with a
    // status of its own. The limit is raised again before the damaged archives, which must fail
    // for their own cause.
    FileSettings::maxUnzippedBytes() = 100;
    Services s;
    PF big(s);
    EXPECT_EQ(load(big, zipped).toUtf8(), "OUTOFMEMORY");
    EXPECT_NE(s.textOf("Load Requested File").find("Not enough memory available."), std::string::npos);
    FileSettings::maxUnzippedBytes() = int64_t(1) << 30;

    // An archive that declares fewer bytes than it unpacks to is refused when it passes them, and
    // one cut short says it is damaged.
    std::string bytes = TempFolder::read(zipped);
    // ZIP numbers are stored with the low byte first: 10 becomes the bytes 0A 00 00 00.
    auto put32 = [&bytes](size_t at, uint32_t v) {
        for (int k = 0; k < 4; k++) bytes[at + k] = static_cast<char>((v >> (8 * k)) & 0xFF);
    };
    put32(22, 10);  // the local header's unpacked size
    // Both places are changed so that they agree with each other. The search runs from the end,
    // where the central directory lies; from the front it could hit the same four bytes in the
    // packed data.
    put32(bytes.rfind("PK\x01\x02") + 24, 10);  // and the central directory's
    // The second file is cut from a fresh copy, as bytes has been changed. A local header has 30
    // bytes and this entry name 16, so a cut at 40 falls within the name.
    struct Case { std::string file; const char* cause; } cases[] = {
        {dir.write("declares10.per", bytes), "unpacks to more than the 10 bytes it declares"},
        {dir.write("cut.per", TempFolder::read(zipped).substr(0, 40)), "damaged or cut short"},
    };
    for (const auto& c : cases) {
        Services t;
        PF damaged(t);
        EXPECT_EQ(load(damaged, c.file).toUtf8(), "ERROR WHILE FILE LOADING") << c.file;
        EXPECT_NE(t.textOf("Load Requested File").find(c.cause), std::string::npos) << t.textOf("Load Requested File");
    }
}

TEST_F(PFTest, SavesHeaderRecordsInIdOrderAndTrailer) {
    FileSettings::compress() = false;
    PF pf(services);
    // The ids are read as 9, 2, 5 and written as 2, 5, 9. The saved header also gets the true
    // count: H says 0 and the new file 3.
    ASSERT_EQ(load(pf, dir.write("in.per", H + join({"AC/9", "AC/2", "AC/5", "Az/3/0"}))).toUtf8(), "OK");
    std::string out = dir / "out.per";
    pf.saveFileAs(String::fromUtf8(out));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    Lines lines = splitLines(TempFolder::read(out));
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "AA00280600//0/3/0/0");
    EXPECT_EQ(lines[1], "BD" + text(pf.persons->getStamp()));
    EXPECT_EQ(Lines(lines.begin() + 5, lines.end()), (Lines{"AC/2", "AC/5", "AC/9", "Az/3/0"}));
    EXPECT_EQ(pf.fname.toUtf8(), out);

    FileSettings::compress() = true;
    std::string zipped = dir / "Zipped.PER";
    pf.saveFileAs(String::fromUtf8(zipped));
    ASSERT_EQ(pf.getFileStatus().toUtf8(), "OK");
    vexomir::ZipInputStream zis(make<vexomir::FileInputStream>(File(String::fromUtf8(zipped))));
    auto entry = zis.getNextEntry();
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name.toUtf8(), "Zipped.PER");
    EXPECT_FALSE(zis.getNextEntry()) << "a single entry";
}

TEST_F(PFTest, RoundTripKeepsRecordsAndASecondSaveIsByteIdentical) {
    Lines all = HEADER;
    all.insert(all.end(), RECORDS.begin(), RECORDS.end());
    all.push_back("Az/10/0");
    PF first(services);
    ASSERT_EQ(load(first, dir.write("rt.per", join(all))).toUtf8(), "OK");
    std::string out = dir / "rt2.per";
    first.saveFileAs(String::fromUtf8(out));
    ASSERT_EQ(first.getFileStatus().toUtf8(), "OK");
    std::string bytes1 = TempFolder::read(out);

    PF second(services);
    ASSERT_EQ(load(second, out).toUtf8(), "OK");
    EXPECT_EQ(dump(second), dump(first));
    // This holds because RECORDS is in rising id order, from 11 to 420, and in the writer's form;
    // a record added to the list must keep both.
    EXPECT_EQ(dump(first), join(RECORDS));
    EXPECT_EQ(second.desc.toUtf8(), "My family");
    second.saveFile(false);
    ASSERT_EQ(second.getFileStatus().toUtf8(), "OK");
    EXPECT_EQ(TempFolder::read(out), bytes1);
    EXPECT_TRUE(services.shown().empty());
}

TEST_F(PFTest, AFailedSaveLeavesTheOldFile) {
    PF pf(services);
    ASSERT_EQ(load(pf, dir.write("in.per", H + join({"AC/1", "Az/1/0"}))).toUtf8(), "OK");
    // The texts differ from record to record: for i = 2 the number is 15838 % 10007 = 5831. Equal
    // texts would pack so well that the zipped file might stay under the limit and the save
    // succeed.
    for (int i = 2; i < 3000; i++) {
        auto r = pf.persons->create(nullptr, u'C', i);
        r->editNotes().add(
            chars(("note " + std::to_string(i * 7919 % 10007) + " of a file past the limit").c_str()));
    }
    // Marked as changed so that the check in the loop can notice a failed save that clears the
    // mark.
    pf.persons->setChanged(true);
    const std::string good = "the previous good file\n";
    std::string target = dir.write("keep.per", good);

    // The file cannot grow past 4 KiB: writing fails part way through (as on a full disk). Plain,
    // zipped and GEDCOM saves tell the user the same: the cause, the file, and that the previous
    // file is unchanged (or, for a new name, that no file was written).
    std::string ged = dir.write("keep.ged", good);
    struct Case {
        bool compress;
        std::string target;
        const char* outcome;
    } cases[] = {{false, target, "The previous file is unchanged.\n"},
                 {true, target, "The previous file is unchanged.\n"},
                 {true, ged, "The previous file is unchanged.\n"},
                 {false, dir / "fresh.per", "No file was written.\n"}};
    // The setting for fewer messages is on, and the failure box must be shown all the same.
    FileSettings::fewermsgs() = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target + (c.compress ? " zipped" : " plain"));
        FileSettings::compress() = c.compress;
        pf.current = String::fromUtf8(c.target);
        size_t boxes = services.shown().size();
        {
            testing_support::FullDisk full(4096);
            pf.saveFile(false);
        }
        std::string status = pf.getFileStatus().toUtf8();
        EXPECT_TRUE(status == "ERROR WHILE FILE SAVING" || status == "SAVE ERROR") << status;
        ASSERT_EQ(services.shown().size(), boxes + 1) << "one box tells of the failure";
        std::string box = services.shown().back().text.toUtf8();
        EXPECT_EQ(box.rfind("Error while saving file:\n" + c.target + "\nError was: ", 0), 0u) << box;
        ASSERT_GE(box.size(), std::string(c.outcome).size());
        EXPECT_EQ(box.substr(box.size() - std::string(c.outcome).size()), c.outcome) << box;
        EXPECT_NE(box.find("File too large"), std::string::npos) << "the box names the cause";
        if (c.target != dir / "fresh.per") {
            EXPECT_EQ(TempFolder::read(c.target), good);
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "fresh.per"));
        EXPECT_TRUE(pf.persons->isChanged()) << "a failed save leaves the store changed";
    }
    FileSettings::fewermsgs() = false;
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file() ? 1 : 0;
    // The three are in.per, keep.per and keep.ged; a temporary file left by one of the four saves
    // would raise the number.
    EXPECT_EQ(files, 3) << "no partial new file is left beside the old ones";

    // Read-only file, and a folder that does not exist.
    pf.current = String::fromUtf8(target);
    // Renaming a new file over this one would succeed, since that needs rights to the folder
    // alone, so the refusal has to come from a look at the file itself.
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "READONLY");
    EXPECT_EQ(TempFolder::read(target), good);
    pf.current = String::fromUtf8(dir / "missing/x.per");
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "READONLY");
    EXPECT_TRUE(services.saw("File Save"));
}

// A refused save says why: the folder is missing, the name is a folder, the folder or the file is
// read-only. The GEDCOM source is the same file however it is named, and a name that differs only
// in letter case is a new file beside it, never the source replaced.
TEST_F(PFTest, RefusedSavesNameTheirCauseAndTheSourceIsNeverReplaced) {
    PF pf(services);
    ASSERT_EQ(load(pf, dir.write("in.ged.per", H + join({"AC/1", "Az/1/0"}))).toUtf8(), "OK");
    std::filesystem::create_directories(dir / "sub");
    std::filesystem::create_directories(dir / "locked");
    std::filesystem::create_directories(dir / "afolder.per");
    struct Case {
        std::string target;
        const char* cause;
    } cases[] = {
        {dir / "missing/x.per", "its folder does not exist"},
        {dir / "afolder.per", "that name is a folder"},
        {dir / "locked/x.per", "its folder is marked readonly"},
    };
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    for (const auto& c : cases) {
        Services own;
        PF p(own);
        p.persons = pf.persons;
        p.current = String::fromUtf8(c.target);
        p.saveFile(false);
        EXPECT_EQ(p.getFileStatus().toUtf8(), "READONLY") << c.target;
        EXPECT_NE(own.textOf("File Save").find(c.cause), std::string::npos) << own.textOf("File Save");
    }
    std::filesystem::permissions(dir / "locked", std::filesystem::perms::owner_all);

    std::string src = dir.write("same.ged", "0 HEAD\n0 TRLR\n");
    pf.gedinfile = String::fromUtf8(src);
    services.answers = {FileWindowServices::YES, FileWindowServices::YES};
    // Two spellings of one path: the first goes into a folder and out again, so "sub" must exist,
    // the second starts at the working directory. A comparison of the names as plain text would
    // miss both and overwrite the source.
    for (const std::string& alias : std::vector<std::string>{dir / "sub/../same.ged", "./" + std::filesystem::relative(src).string()}) {
        pf.current = String::fromUtf8(alias);
        pf.saveFile(false);
        EXPECT_EQ(pf.getFileStatus().toUtf8(), "GEDCOMSAMENAME") << alias;
    }
    // This part needs a file system that tells capitals from small letters, as "same.ged" and
    // "same.GED" lie side by side.
    pf.current = String::fromUtf8(dir / "same.GED");
    services.answers = {FileWindowServices::YES};
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
    EXPECT_EQ(TempFolder::read(src), "0 HEAD\n0 TRLR\n") << "the source is untouched";
    EXPECT_EQ(TempFolder::read(dir / "same.GED").rfind("0 HEAD\n", 0), 0u);
}

TEST_F(PFTest, QuestionsAndRefusalsBeforeSaving) {
    PF pf(services);
    ASSERT_EQ(load(pf, dir.write("in.ged.per", H + join({"AC/1", "Az/1/0"}))).toUtf8(), "OK");
    std::string target = dir.write("t.per", "old\n");

    services.pending = true;
    // Yes means that the pending edits are looked at first: nothing is written, and the status is
    // still the OK of the load. OK alone therefore does not prove a save, which is why the file is
    // read too.
    services.answers = {FileWindowServices::YES};
    pf.current = String::fromUtf8(target);
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK") << "review chosen: status as it was";
    EXPECT_EQ(TempFolder::read(target), "old\n");
    services.answers = {FileWindowServices::NO};
    pf.saveFile(false);
    EXPECT_NE(TempFolder::read(target), "old\n");
    services.pending = false;

    std::string other = dir.write("o.per", "other\n");
    services.answers = {FileWindowServices::NO};
    pf.saveFileAs(String::fromUtf8(other));
    EXPECT_EQ(TempFolder::read(other), "other\n") << "Save As asks before overwriting";
    EXPECT_EQ(pf.current.toUtf8(), target) << "a declined overwrite keeps the old name";
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "NOT SAVED");
    // The store's file name must stay as well as the PF's own, or the two would disagree about
    // which file the records belong to.
    EXPECT_EQ(pf.getPersons()->getFileName().toUtf8(), target);

    // No file is made under this name, so the refusal rests on the names and not on the source
    // being there.
    pf.gedinfile = String::fromUtf8(dir / "src.ged");
    pf.current = pf.gedinfile;
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "GEDCOMSAMENAME");
    // A ".ged" name is written as plain GEDCOM text, never zipped, also with compression on.
    FileSettings::compress() = true;
    pf.current = String::fromUtf8(dir / "new.ged");
    services.answers = {FileWindowServices::YES};
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
    std::string ged = TempFolder::read(dir / "new.ged");
    EXPECT_EQ(ged.rfind("0 HEAD\n1 SOUR n/a\n", 0), 0u) << ged.substr(0, 40);
    EXPECT_NE(ged.find("1 FILE new.ged\n"), std::string::npos);
    EXPECT_NE(ged.find("0 @N1@ NOTE"), std::string::npos);
    EXPECT_EQ(ged.substr(ged.size() - 7), "0 TRLR\n");

    // This name stands for a file not yet named, so saving asks for one. With no choice queued the
    // status is NO FILE; the folder and name queued below are joined and become the current path.
    pf.current = String("(UN-NAMED 1)");
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "NO FILE");
    services.choices = {{String::fromUtf8(dir.path() + "/"), String("named.per")}};
    pf.saveFile(false);
    EXPECT_EQ(pf.getFileStatus().toUtf8(), "OK");
    EXPECT_EQ(pf.current.toUtf8(), dir / "named.per");
}

TEST_F(PFTest, FileNameRules) {
    // says is null for a name refused without a box, here the empty one, and is not used where ok
    // is true. "x.pe" has four characters and is too short; "abcdper" is long enough but has no
    // dot before its ending.
    struct Case {
        const char* name;
        bool ok;
        const char* says;
    } cases[] = {
        {"a.per", true, ""},        {"B.GED", true, ""},
        {"x.pe", false, "is too short."}, {"abcdper", false, "A valid filename extension is required."},
        {"a.txt", false, "The specified file type .txt is not supported."},
        {"", false, nullptr},
    };
    for (const auto& c : cases) {
        Services s;
        PF pf(s);
        EXPECT_EQ(pf.validateFilename(String(c.name)), c.ok) << c.name;
        if (c.says == nullptr || c.ok) {
            EXPECT_TRUE(s.shown().empty()) << c.name;
        } else {
            ASSERT_EQ(s.shown().size(), 1u);
            EXPECT_EQ(s.shown()[0].title.toUtf8(), "Stirpola  Save As");
            EXPECT_NE(s.shown()[0].text.toUtf8().find(c.says), std::string::npos) << s.shown()[0].text.toUtf8();
        }
    }
    // The 130 characters give three pieces: the last holds the remaining 10, so the first two
    // share 120.
    auto pieces = PF::getFileNameAsArray(String(std::string(130, 'p').c_str()));
    ASSERT_EQ(pieces.length(), 3);
    EXPECT_EQ(pieces[2].length(), 10);
}

}  // namespace
}  // namespace stirpola::testing
