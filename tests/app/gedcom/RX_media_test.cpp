// tests/app/gedcom/RX_media_test.cpp - media files of exported evidence: new names, safe copies, renamed records.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "app/model/PJ_record_event.h"
#include "app/services/file_window_services.h"
#include "app/model/PK_record_listener.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"
#include "tests/app/gedcom/gedcom_writer_support.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::GedcomWriterFixture;
namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

CharArray ca(const char* s) { return String(s).toCharArray(); }
std::string str(const CharArray& c) { return c.isNull() ? "<null>" : String::fromChars(c).toUtf8(); }

void writeFile(const fs::path& p, const std::string& content) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ChangeCounter : public PK {
    std::vector<int> changed;
    void personChanged(const PJ& e) override { changed.push_back(e.getType()); }
};

}  // namespace

TEST(RXMediaNames, TemporaryNames) {
    struct Case {
        const char* name;
        bool temp;
    } cases[] = {{"TEMP\\a.jpg", true}, {"TEMP/a.jpg", true}, {"temp/a.jpg", false},
                 {"TEMP", false},       {"TEMPa.jpg", false}, {"MM000001.jpg", false}};
    for (const auto& c : cases) EXPECT_EQ(MediaStep::isTempFile(ca(c.name)), c.temp) << c.name;
}

class RXMedia : public GedcomWriterFixture {
protected:
    fs::path root;
    fs::path media;
    ChangeCounter counter;

    void SetUp() override {
        char tmpl[] = "/tmp/rx_media_XXXXXX";
        root = mkdtemp(tmpl);
        media = root / "MEDIA";
        fs::create_directories(media / "TEMP");
        rx.media().setMediaFolder(String(media.string().c_str()));
        rx.media().setRandom([] { return 42.5 / 999991.0; });
        pl->addPersonReceiver(&counter);
    }
    void TearDown() override {
        pl->removePersonReceiver(&counter);
        fs::remove_all(root);
    }

    /// A global evidence citing computer-file record `fileId` named `name`.
    Ref<PA> evidenceWithFile(int id, int fileId, const char* name) {
        auto v = add(PC::GLOBALEVIDENCE, id);
        Ref<PA> f = pl->get(fileId);
        if (!f) {
            f = add(PC::COMPUTERFILE, fileId);
            text(*f, 1, name);
            f->type2 = rec::code::filetype::IMAGE;
            text(*f, 3, "Baptism entry");
        }
        link(*v, 8, fileId);
        return v;
    }

    std::string fileLine(int id) {
        for (auto& l : record("0 @S" + std::to_string(id) + "@ SOUR"))
            if (l.rfind("2 FILE ", 0) == 0) return l.substr(7);
        return "<none>";
    }
};

TEST_F(RXMedia, ScanFindsTakenNumbersOnly) {
    // A name without an extension ("MM" and six digits) is one the step itself gives.
    for (const char* n : {"MM000042.jpg", "MM000042.png", "mm000007.jpg", "MM12345.jpg", "MM0000x1.gif", "MM000009",
                          "MM000011x"})
        writeFile(media / n, "x");
    rx.media().scanMediaFolder();
    EXPECT_EQ(rx.media().mediaNumbers(), (std::vector<int>{9, 42}));
}

TEST_F(RXMedia, NewNamesTakeOnlyASafeExtensionOfTheFileItself) {
    struct Case {
        const char* path;
        const char* expect;
    } cases[] = {
        {"TEMP/a.jpg", "MM000042.jpg"},
        {"TEMP/noext", "MM000042"},
        {"/home/u/.local/TEMP/noext", "MM000042"},
        {"TEMP/a.tar.gz", "MM000042.gz"},
        {"TEMP/a.j pg", "MM000042"},
        {"TEMP/a.waytoolongext", "MM000042"},
    };
    for (const auto& c : cases) {
        rx.media().scanMediaFolder();
        EXPECT_EQ(str(rx.media().getNewName(ca(c.path))), c.expect) << c.path;
    }
    // A taken number is never drawn again.
    rx.media().scanMediaFolder();
    rx.media().getNewName(ca("TEMP/a.jpg"));
    EXPECT_EQ(str(rx.media().getNewName(ca("TEMP/a.jpg"))), "MM000000.jpg");
}

// The temporary file is moved: copied once under its new name (both records naming it get that
// name), and the original gone from MEDIA/TEMP once the copy is whole.
TEST_F(RXMedia, ExportMovesTemporaryFileAndRenamesEveryRecordNamingIt) {
    writeFile(media / "TEMP" / "scan.jpg", "picture bytes");
    evidenceWithFile(1, 10, "TEMP\\scan.jpg");
    evidenceWithFile(2, 10, nullptr);  // the same record cited again
    auto other = add(PC::COMPUTERFILE, 11);
    text(*other, 1, "TEMP\\scan.jpg");  // a second record naming the same file
    link(*evidenceWithFile(3, 11, nullptr), 8, 11);

    Lines l = exportLines();
    Lines obje;
    bool in = false;
    for (auto& x : l) {
        if (x.rfind("0 @S1@", 0) == 0) in = true;
        else if (x.rfind("0 ", 0) == 0) in = false;
        if (in) obje.push_back(x);
    }
    EXPECT_EQ(obje, (Lines{"0 @S1@ SOUR", "1 OBJE", "2 FORM jpg", "2 TITL Baptism entry", "2 FILE MM000042.jpg",
                           "2 _OWN", "2 NOTE Original File Name:"}));
    EXPECT_EQ(readFile(media / "MM000042.jpg"), "picture bytes");
    EXPECT_FALSE(fs::exists(media / "TEMP" / "scan.jpg")) << "moved, not left behind";
    EXPECT_EQ(str(pl->get(10)->user->get(rec::computerfile::user::FILE_NAME)), "MM000042.jpg");
    EXPECT_EQ(str(pl->get(11)->user->get(rec::computerfile::user::FILE_NAME)), "MM000042.jpg");
    EXPECT_EQ(fileLine(2), "MM000042.jpg");
    EXPECT_TRUE(pl->isChanged());
    EXPECT_EQ(counter.changed.size(), 2u);  // one event per renamed record
    int copies = 0;
    for (auto& e : fs::directory_iterator(media))
        if (e.is_regular_file()) ++copies;
    EXPECT_EQ(copies, 1);
}

TEST_F(RXMedia, NeverOverwritesAnExistingFile) {
    writeFile(media / "TEMP" / "note", "new");
    writeFile(media / "MM000042", "precious");  // not a counted name: no "." after the digits
    evidenceWithFile(1, 10, "TEMP/note");
    EXPECT_EQ(fileLine(1), "MM000000");
    EXPECT_EQ(readFile(media / "MM000042"), "precious");
    EXPECT_EQ(readFile(media / "MM000000"), "new");
}

TEST_F(RXMedia, NamesLeadingOutOfTheFolderOrMissingFilesAreNotCopied) {
    writeFile(root / "secret.jpg", "secret");
    fs::create_symlink(root / "secret.jpg", media / "TEMP" / "link.jpg");
    writeFile(media / "TEMP" / "sub" / "x.jpg", "x");
    const char* names[] = {"TEMP/../../secret.jpg", "TEMP/link.jpg", "TEMP/sub/x.jpg", "TEMP/missing.jpg",
                           "TEMP/.."};
    int id = 1;
    for (const char* n : names) {
        evidenceWithFile(id, 100 + id, n);
        // The record is written with the name it holds (its picture only not moved).
        EXPECT_EQ(fileLine(id), n);
        ASSERT_FALSE(rx.media().refused().empty()) << n;
        EXPECT_EQ(rx.media().refused().back(), n) << "and the save lists it for the user";
        EXPECT_EQ(str(pl->get(100 + id)->user->get(rec::computerfile::user::FILE_NAME)), n);
        ++id;
    }
    for (auto& e : fs::directory_iterator(media)) EXPECT_TRUE(e.is_directory()) << e.path();
    EXPECT_TRUE(counter.changed.empty());
}

// An export copies only between real media folders of the working folder: a link at MEDIA, at
// MEDIA/TEMP, at a lower-case "media" used when MEDIA is missing or at its "temp" is refused
// (named in the run log and in the save's list), and nothing is read or written through it.
TEST_F(RXMedia, LinkedMediaFoldersAreRefused) {
    fs::path outside = root.string() + "-outside";
    struct Case {
        const char* name;
        std::function<void()> shape;
        const char* refused;  // the step named in the run log; null: copied into `copied`
        const char* copied;
    } cases[] = {
        {"MEDIA/TEMP a link",
         [&] {
             fs::create_directories(root / "MEDIA");
             fs::create_directory_symlink(outside / "TEMP", root / "MEDIA" / "TEMP");
         },
         "MEDIA/TEMP", nullptr},
        {"MEDIA a link", [&] { fs::create_directory_symlink(outside, root / "MEDIA"); }, "MEDIA", nullptr},
        {"media a link", [&] { fs::create_directory_symlink(outside, root / "media"); }, "media", nullptr},
        {"media/temp a link",
         [&] {
             fs::create_directories(root / "media");
             fs::create_directory_symlink(outside / "TEMP", root / "media" / "temp");
         },
         "media/temp", nullptr},
        {"media real", [&] { writeFile(root / "media" / "temp" / "scan.jpg", "picture bytes"); }, nullptr, "media"},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "MEDIA");
        fs::remove_all(root / "media");
        fs::remove_all(outside);
        writeFile(outside / "TEMP" / "scan.jpg", "picture bytes");
        c.shape();
        std::vector<std::string> log;
        RunLog::setSink([&log](const std::string& l) { log.push_back(l); });
        evidenceWithFile(id, 100 + id, "TEMP/scan.jpg");
        std::string line = fileLine(id);
        RunLog::setSink({});
        size_t outsideFiles = 0;
        for (auto& e : fs::recursive_directory_iterator(outside)) outsideFiles += e.is_regular_file();
        if (c.refused) {
            EXPECT_EQ(line, "TEMP/scan.jpg");
            ASSERT_FALSE(rx.media().refused().empty());
            EXPECT_EQ(rx.media().refused().back(), "TEMP/scan.jpg");
            EXPECT_EQ(outsideFiles, 1u) << "nothing is written through a link";
            std::string why = "Media copy refused: " + (root / c.refused).string() +
                              " is a symbolic link, not a real folder inside the working folder;" +
                              " TEMP/scan.jpg was not copied";
            EXPECT_NE(std::find(log.begin(), log.end(), why), log.end()) << ::testing::PrintToString(log);
        } else {
            EXPECT_EQ(line, "MM000042.jpg");
            EXPECT_EQ(readFile(root / c.copied / "MM000042.jpg"), "picture bytes");
        }
        ++id;
    }
    fs::remove_all(outside);
}

// A picture that is not moved still gets its whole block, FILE naming it as the record holds it.
TEST_F(RXMedia, FileNotMovedKeepsItsWholeBlock) {
    auto v = evidenceWithFile(1, 10, "TEMP/missing.jpg");
    PA& f = *pl->get(10);
    text(f, 2, "c:\\pics\\scan.jpg");
    text(f, 4, "JPG");
    note(f, {"scanned 1990"});
    EXPECT_EQ(record("0 @S1@ SOUR"),
              (Lines{"0 @S1@ SOUR", "1 OBJE", "2 FORM jpg", "2 TITL Baptism entry", "2 FILE TEMP/missing.jpg",
                     "2 _OWN", "2 NOTE Original File Name:", "3 CONT c:\\pics\\scan.jpg", "2 _FNOTE",
                     "2 NOTE scanned 1990"}));
    EXPECT_EQ(rx.media().refused(), std::vector<std::string>{"TEMP/missing.jpg"}) << "the save's box names it";
    // A file of neither name is still left out.
    auto empty = add(PC::COMPUTERFILE, 11);
    link(*v, 8, 11);
    EXPECT_EQ(record("0 @S1@ SOUR").size(), 10u);
}

// An inline multimedia link of a GEDCOM file keeps its file's name as the original name only (no
// picture came with it): the export writes it on the FILE line. The import makes a source of its
// own for each block of a source record, which lists it as its evidence: that is written inside
// the record again, so an export of the export is the same and no source record is added.
TEST_F(RXMedia, InlineMediaLinksComeBackAsTheyWere) {
    testing_support::TextRoundTrip t(
        "0 HEAD\n1 CHAR UTF-8\n"
        "0 @I1@ INDI\n1 NAME John /Lee/\n1 OBJE\n2 FILE c:\\pics\\john.jpg\n2 FORM jpg\n2 TITL John\n"
        "1 BIRT\n2 DATE 1 JAN 1900\n2 SOUR @S1@\n3 OBJE\n4 FILE acte.jpg\n4 TITL Birth entry\n4 NOTE On loan\n"
        "0 @S1@ SOUR\n1 TITL Register\n1 OBJE\n2 FILE page.gif\n2 FORM GIF\n"
        "0 TRLR\n");
    auto blocks = [](const Lines& l) {
        Lines v;
        bool in = false;
        for (auto& x : l) {
            if (x.rfind("0 ", 0) == 0) in = x.find(" SOUR") != std::string::npos;
            if (in) v.push_back(std::regex_replace(x, std::regex("@S[0-9]+@"), "@S@"));
        }
        return v;
    };
    Lines sources = blocks(t.exported);
    // The person's block is written back under the person, and has no source record.
    Lines person = testing_support::TextRoundTrip::record(t.exported, "0 @I");
    Lines block{"1 OBJE", "2 FORM jpg", "2 TITL John", "2 FILE c:\\pics\\john.jpg"};
    EXPECT_NE(std::search(person.begin(), person.end(), block.begin(), block.end()), person.end());
    Lines expect{"0 @S@ SOUR", "1 TITL Register", "1 OBJE", "2 FORM jpg", "2 TITL Birth entry", "2 FILE acte.jpg",
                 "2 NOTE On loan", "1 OBJE", "2 FORM gif", "2 TITL ", "2 FILE page.gif"};
    EXPECT_EQ(sources, expect);
    EXPECT_EQ(blocks(t.again), sources) << "the export of the export";
    EXPECT_EQ(testing_support::comparable(t.again), testing_support::comparable(t.exported));
}
