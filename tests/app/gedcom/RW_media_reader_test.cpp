// tests/app/gedcom/RW_media_reader_test.cpp - OBJE and MMED records, BLOB decoding and the media files written at the end of a load.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/gedcom/media_file_writer.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "platform/sys/random_seed.h"
#include "tests/app/gedcom/rw_test_support.h"

using namespace stirpola;
using namespace stirpola::testing_support;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

// A record without notes may hold a null list, which is read here as no lines.
std::vector<std::string> lines(const vexomir::Ref<vexomir::BP>& l) {
    return l ? Bound::text(*l) : std::vector<std::string>{};
}

// BLOB text of bytes, high byte first (the order a signature test then picks).
std::string encode(const std::string& bytes) { return testing_support::blobText(bytes); }

// A private working folder for the media files of one test.
struct MediaFolder {
    fs::path base;
    String saved;
    // mkdtemp writes the unique name into its argument, so the template has to be a writable array
    // and not a literal. The old user folder is saved before the new one replaces it.
    MediaFolder() {
        char tmpl[] = "/tmp/stirpola-media-XXXXXX";
        base = mkdtemp(tmpl);
        saved = FrameSettings::userdir();
        FrameSettings::userdir() = String(base.string());
    }
    // The user folder is put back and the whole tree deleted, so a test must read its files while
    // this object is still alive.
    ~MediaFolder() {
        FrameSettings::userdir() = saved;
        fs::remove_all(base);
    }
    fs::path temp() const { return base / "MEDIA" / "TEMP"; }
    // The order of the paths is whatever the directory gives; callers with more than one file must
    // not depend on it.
    std::vector<fs::path> files() const {
        std::vector<fs::path> v;
        // Iterating a missing folder would throw, and the folder is missing as long as no media
        // file has been written.
        if (fs::exists(temp()))
            for (auto& e : fs::directory_iterator(temp())) v.push_back(e.path());
        return v;
    }
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
};

}  // namespace

// The bytes of the media files a load writes for one OBJE record of the BLOB lines given.
static std::vector<std::vector<int>> blobFiles(const std::vector<std::string>& blob, const char* form) {
    // The working folder has to be redirected before EofProcessing runs, since that call writes
    // the files.
    MediaFolder media;
    Bound b;
    std::vector<std::string> rec = {"0 @M1@ OBJE", std::string("1 FORM ") + form, "1 BLOB"};
    for (const auto& l : blob) rec.push_back("2 CONT " + l);
    b.feedLines(rec);
    b.rw.EofProcessing();
    std::vector<std::vector<int>> out;
    for (const auto& f : media.files()) {
        std::string bytes = MediaFolder::read(f);
        out.emplace_back(bytes.begin(), bytes.end());
        // Where char is signed, the byte 0xFF arrives as -1; the cast turns it into 255, so that
        // it compares equal to the expected 0xFF.
        for (int& c : out.back()) c = static_cast<uint8_t>(c);
    }
    return out;
}

TEST(RWBlob, DecodingAndByteOrder) {
    // Both GIF rows must give the same bytes. High byte first, the group of 24 bits is 0x474946;
    // low byte first it is 0x464947. The decoder picks the order that yields a signature in the
    // data, even though the FORM passed here is JPG.
    struct Case { const char* text; std::vector<int> bytes;
    } cases[] = {
        {"FoZ4", {0x47, 0x49, 0x46}},  // GIF high-byte-first
        {"FYZ5", {0x47, 0x49, 0x46}},  // GIF seen low-byte-first
        {"AB", {0x00, 0xD0, 0x30}},    // no signature: low-byte-first, padded to four
    };
    for (const auto& c : cases) {
        auto files = blobFiles({c.text}, "JPG");
        ASSERT_EQ(files.size(), 1u) << c.text;
        EXPECT_EQ(files[0], c.bytes) << c.text;
    }
    // Trailing 0xFF: at most three are dropped, and only from the last line.
    struct Trim { std::string last; std::vector<int> kept; } trims[] = {
        {std::string("GIFab\xFF\xFF\xFF\xFF", 9), {0x47, 0x49, 0x46, 'a', 'b', 0xFF}},
        {std::string("GIFabcd\xD9\xFF", 9), {0x47, 0x49, 0x46, 'a', 'b', 'c', 'd', 0xD9}},
        {std::string("GIFabcd\xFF\xD9", 9), {0x47, 0x49, 0x46, 'a', 'b', 'c', 'd', 0xFF, 0xD9}},
    };
    // Each text is nine bytes, three full groups. Four trailing 0xFF lose three and keep one; a
    // single one after 0xD9 is dropped; an 0xFF in front of a final 0xD9 is not trailing and
    // stays.
    for (const auto& t : trims) {
        auto files = blobFiles({encode(t.last)}, "GIF");
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0], t.kept);
    }
    // Over two lines the padding of the first stays: only the last line's is dropped.
    std::string first = encode("GIF\xFF\xFF\xFF"), last = encode("ab");
    auto files = blobFiles({first, last}, "GIF");
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0], (std::vector<int>{0x47, 0x49, 0x46, 0xFF, 0xFF, 0xFF, 'a', 'b'}));
}

TEST(RWMultimedia, ObjectRecordsPartsAndNotIncludedFiles) {
    Bound b;
    // The records differ in what they lack: M1 has a BLOB with data, M2 and M3 only name a file,
    // M4 has an empty BLOB, and M5 and M6 carry only type and private tags.
    b.feed({{"0 @M1@ OBJE", "1 FORM *.jpeg", "1 FILE x", "1 BLOB", "2 CONT aaaa", "2 CONT bbbb",
             "2 CONT cccc", "1 OBJE @M9@"},
            {"0 @M2@ OBJE", "1 FILE c:\\pics\\a.jpg"},
            {"0 @M3@ OBJE", "1 FILE c:\\pics\\b.jpg", "1 TITL Bee", "1 RIN 12", "1 RIN 12", "1 REFN 12",
             "1 REFN 12"},
            {"0 @M4@ OBJE", "1 BLOB"},
            {"0 @M5@ OBJE", "1 _TYPE photo", "1 _SSHOW Y", "2 _STIME 5", "2 _STIME 7", "1 _SCBK N"},
            {"0 @M6@ OBJE", "1 _TYPE Map", "1 FORM tiff", "1 OBJE photo"}});
    // M1 also names a file, but its BLOB has data, so it gets no note about a file that was not
    // included.
    EXPECT_EQ(lines(b.byXref("M1")->notes.ref()), std::vector<std::string>{});
    auto m2 = b.byXref("M2");
    // Without a TITL the file name serves as the description; M3 below shows that a TITL takes its
    // place.
    EXPECT_EQ(user(*m2, rec::globalevidence::user::DESCRIPTION), "c:\\pics\\a.jpg");
    EXPECT_EQ(
        lines(m2->notes.ref()),
              (std::vector<std::string>{"This file was not included in the Gedcom file:", "c:\\pics\\a.jpg"}));
    auto m3 = b.byXref("M3");
    EXPECT_EQ(user(*m3, rec::globalevidence::user::DESCRIPTION), "Bee");
    // The repeated RIN is stored once while the repeated REFN is stored twice, so 1 + 1 + 2 gives
    // 4.
    EXPECT_EQ(m3->previds->size(), 4);  // xref, one RIN, two REFN
    // An empty BLOB counts as not included. With no FILE line there is no name to add, so the
    // heading stands alone.
    EXPECT_EQ(lines(b.byXref("M4")->notes.ref()),
              (std::vector<std::string>{"This file was not included in the Gedcom file:"}));
    auto m5 = b.byXref("M5");
    EXPECT_EQ(m5->type3, rec::code::evidmedium::PHOTOGRAPH);
    EXPECT_EQ(m5->type2, rec::code::evidsource::DOCUMENTATION);
    // The private tags are gathered into one line in order of tag, not of input: _SCBK came last
    // in the record and stands first here. Both _STIME values are kept.
    EXPECT_EQ(lines(m5->notes.ref())[0], "_SCBK=N _SSHOW=Y _STIME=5 _STIME=7");
    auto m6 = b.byXref("M6");
    // A _TYPE that matches no known medium becomes OTHER and its text is kept. The later "1 OBJE
    // photo" does not change that.
    EXPECT_EQ(m6->type3, rec::code::evidmedium::OTHER);
    EXPECT_EQ(user(*m6, rec::globalevidence::user::OTHER_MEDIUM), "Map");
    // The end of the load: M1's BLOB becomes a file named after its FORM, and the file
    // another program kept apart is listed as not included.
    MediaFolder media;
    auto r = b.finish();
    auto files = media.files();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].extension(), ".JPG");
    auto created = std::find(r.begin(), r.end(), "IMAGE FILES CREATED:");
    ASSERT_NE(created, r.end());
    // The entry after the heading pairs the new name with the one from the FILE line, here x.
    EXPECT_EQ(created[1], "TEMP/" + files[0].filename().string() + "  was  x");
    auto notIncluded = std::find(r.begin(), r.end(), "OBJE IMAGE FILES NOT INCLUDED IN GEDCOM FILE:");
    ASSERT_NE(notIncluded, r.end());
    // The blank entry straight after a.jpg closes the list, so b.jpg of M3 is not in it.
    EXPECT_EQ(std::vector<std::string>(notIncluded + 1, notIncluded + 3),
              (std::vector<std::string>{"c:\\pics\\a.jpg", ""}));
}

TEST(RWMultimedia, MmedRecords) {
    Bound b;
    // The path is put together from two lines: LOCA gives the folder with its trailing backslash
    // and the @#A line gives the name.
    b.feed({{"0 @A1@ MMED", "1 NAME Wedding", "1 AKA Smith", "1 LOCA C:\\PICS\\", "1 @#AWED.JPG", "1 AUDIO",
             "1 DATD x", "1 _ZZ q"},
            {"0 @A2@ MMED", "1 AKA Smith"},
            {"0 @A3@ MMED"}});
    auto a1 = b.byXref("A1");
    EXPECT_EQ(a1->type, PC::COMPUTERFILE);
    EXPECT_EQ(user(*a1, rec::computerfile::user::DESCRIPTION), "Wedding (Smith)");
    EXPECT_EQ(user(*a1, rec::computerfile::user::ORIGINAL_NAME), "C:\\PICS\\WED.JPG");
    std::string msg = "UNRECOGNISED MMED TAG: _ZZ in " + std::to_string(a1->iid) + "/A1";
    // A known tag without a value still leaves its label. DATD leaves nothing, and an unknown tag
    // leaves a message with the record's number and id, followed by the raw line.
    EXPECT_EQ(lines(a1->notes.ref()), (std::vector<std::string>{"AUDIO: ", msg, "1 _ZZ q"}));
    // With AKA alone the brackets stand without a leading blank, and with neither NAME nor AKA the
    // text is empty.
    EXPECT_EQ(user(*b.byXref("A2"), 3), "(Smith)");
    EXPECT_EQ(user(*b.byXref("A3"), 3), "");
}

TEST(RWMediaFiles, ChainedBlobInEitherOrderGivesOneFile) {
    // Four characters of BLOB text carry three bytes, so the cut at 24 falls between groups, after
    // 18 bytes. The second part has no signature: decoded by itself it would be read low byte
    // first and "end" would come out as "dne", so it needs the byte order found in the head.
    const std::string gif = std::string("GIF89a") + std::string(30, 'z') + "end!!!";
    std::string enc = encode(gif);
    std::string a = enc.substr(0, 24), c = enc.substr(24);
    std::vector<std::string> names;
    for (bool reversed : {false, true}) {
        vexomir::RandomSeed::setFixed(7);  // fixed seeds draw the same media name in both loads
        // Each pass needs a new folder, because the fixed seed draws the same name again and the
        // second load would find it taken.
        MediaFolder media;
        Bound b;
        std::vector<std::vector<std::string>> recs = {
            {"0 @M1@ OBJE", "1 FORM gif", "1 FILE c:\\pics\\a.gif", "1 TITL Pic", "1 BLOB", "2 CONT " + a,
             "1 OBJE @M2@"},
            {"0 @M2@ OBJE", "1 BLOB", "2 CONT " + c}};
        // With the parts swapped, the continuation is read before the record that points to it.
        if (reversed) std::swap(recs[0], recs[1]);
        // A couple links the second part, and an inline link names the head's file.
        recs.push_back({"0 @F1@ FAM", "1 OBJE @M2@", "1 OBJE", "2 FILE c:\\pics\\a.gif"});
        for (auto& r : recs) {
            vexomir::BP bp;
            for (auto& l : r) bp.add(String(l));
            b.rw.processGEDRecord(bp);
        }
        auto f1 = b.byXref("F1");
        // The id is taken before EofProcessing, which removes the continuation record.
        int m2 = b.byXref("M2")->iid;
        b.rw.EofProcessing();
        auto files = media.files();
        ASSERT_EQ(files.size(), 1u) << reversed;
        std::string name = files[0].filename().string();
        names.push_back(name);
        // A name is MM, six more characters and the extension: 2 + 6 + 4 = 12.
        EXPECT_EQ(name.size(), 12u);
        EXPECT_EQ(name.substr(0, 2), "MM");
        EXPECT_EQ(name.substr(8), ".GIF");
        EXPECT_EQ(MediaFolder::read(files[0]), gif);
        EXPECT_FALSE(b.pl().get(m2)) << "continuation part removed";
        // The couple started with two links, one to M2 and one inline; the one to M2 has to go
        // together with its record.
        EXPECT_EQ(f1->evidid->size(), 1) << "the couple keeps only its inline link";
        auto m1 = b.byXref("M1");
        ASSERT_EQ(m1->getObjIds(rec::globalevidence::slot::FILES)->size(), 1);
        auto y = b.pl().get(m1->getObjIds(rec::globalevidence::slot::FILES)->get(0));
        EXPECT_EQ(user(*y, rec::computerfile::user::FILE_NAME), "TEMP/" + name);
        EXPECT_EQ(user(*y, rec::computerfile::user::ORIGINAL_NAME), "c:\\pics\\a.gif");
        EXPECT_EQ(user(*y, rec::computerfile::user::DESCRIPTION), "Pic");
        EXPECT_TRUE(b.reported("IMAGE FILES CREATED:"));
        EXPECT_TRUE(b.reported("TEMP/" + name + "  was  c:\\pics\\a.gif"));
        // The inline link's file turned out to be the one written.
        auto pe = b.pl().get(f1->evidid->get(0));
        // The way from the couple to the file runs over the link record, its fwdiid to the
        // evidence record, and that record's FILES slot.
        auto ge = b.pl().get(pe->fwdiid);
        auto linkFile = b.pl().get(ge->getObjIds(rec::globalevidence::slot::FILES)->get(0));
        EXPECT_EQ(user(*linkFile, rec::computerfile::user::FILE_NAME), "TEMP/" + name);
        EXPECT_EQ(lines(linkFile->notes.ref()).size(), 4u);
    }
    // The seed is shared by the whole process, so random names are switched back on for the tests
    // that follow.
    vexomir::RandomSeed::useRandomDevice();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], names[1]);
}

TEST(RWMediaFiles, BrokenChainsAndUnsafeFormatsAreReported) {
    MediaFolder media;
    Bound b;
    std::string g = encode("GIF89a");
    // M1 leads to M2 and M3, which points back to M2, so the loop does not include the head. M4
    // points to a record that never comes. The temporary strings behind c_str() last until the
    // feed call ends.
    b.feed({{"0 @M1@ OBJE", "1 FORM jpg/../../x", "1 BLOB", std::string("2 CONT " + g).c_str(), "1 OBJE @M2@"},
            {"0 @M2@ OBJE", "1 BLOB", std::string("2 CONT " + g).c_str(), "1 OBJE @M3@"},
            {"0 @M3@ OBJE", "1 BLOB", std::string("2 CONT " + g).c_str(), "1 OBJE @M2@"},
            {"0 @M4@ OBJE", "1 FORM png", "1 BLOB", std::string("2 CONT " + g).c_str(), "1 OBJE @M99@"}});
    b.rw.EofProcessing();
    auto files = media.files();
    // One file comes from the chain headed by M1 and one from M4: a broken chain still yields the
    // data that was found.
    ASSERT_EQ(files.size(), 2u);
    std::set<std::string> exts;
    for (auto& f : files) {
        EXPECT_EQ(f.parent_path(), media.temp());
        exts.insert(f.extension().string());
    }
    // The FORM with slashes is not used as an extension and becomes .BIN. Using a set keeps the
    // check independent of the directory order.
    EXPECT_EQ(exts, (std::set<std::string>{".BIN", ".PNG"}));
    bool loop = false, missing = false;
    for (const auto& l : b.report()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the record named after it is left open.
        loop |= l.rfind("BLOB CHAIN LOOPS BACK TO OBJE RECORD ", 0) == 0;
        missing |= l.rfind("BLOB PART MISSING: OBJE RECORD ", 0) == 0;
    }
    EXPECT_TRUE(loop);
    EXPECT_TRUE(missing);
    EXPECT_FALSE(fs::exists(media.base / "x"));
}

// A chain that is a loop has no part that is nobody's continuation: its first part in the file
// starts the file all the same, the loop is reported, and the record and its links stay.
TEST(RWMediaFiles, ChainsThatAreLoopsStillMakeTheirFilesAndAreReported) {
    MediaFolder media;
    Bound b;
    std::string g = encode("GIF89a");
    std::string cont = "2 CONT " + g;
    // M30 and M31 point to each other, and M32 points to itself, the shortest possible loop.
    b.feed({{"0 @M30@ OBJE", "1 FORM gif", "1 BLOB", cont.c_str(), "1 OBJE @M31@"},
            {"0 @M31@ OBJE", "1 BLOB", cont.c_str(), "1 OBJE @M30@"},
            {"0 @M32@ OBJE", "1 FORM gif", "1 BLOB", cont.c_str(), "1 OBJE @M32@"}});
    // M31 is gone after EofProcessing, so its id has to be noted here.
    int m30 = b.byXref("M30")->iid, m31 = b.byXref("M31")->iid, m32 = b.byXref("M32")->iid;
    b.rw.EofProcessing();
    EXPECT_EQ(media.files().size(), 2u) << "one file for each loop";
    int loops = 0;
    for (const auto& l : b.report()) loops += l.rfind("BLOB CHAIN LOOPS BACK TO OBJE RECORD ", 0) == 0;
    EXPECT_EQ(loops, 2);
    ASSERT_TRUE(b.pl().get(m30));
    ASSERT_TRUE(b.pl().get(m32));
    EXPECT_FALSE(b.pl().get(m31)) << "a continuation part is folded into its head";
    for (int id : {m30, m32})
        EXPECT_EQ(b.pl().get(id)->getObjIds(rec::globalevidence::slot::FILES)->size(), 1) << id;
}

TEST(RWMediaFiles, WriterNeverOverwritesOrFollowsLinks) {
    MediaFolder media;
    String folder(media.temp().string());
    std::vector<vexomir::ByteArray> data{vexomir::ByteArray(3)};
    // Only the base folder exists so far, so the first write also has to create MEDIA and TEMP;
    // the symbolic link made below relies on that.
    EXPECT_EQ(writeNewMediaFile(folder, String("MM000001.JPG"), data), MediaWriteResult::Written);
    EXPECT_EQ(writeNewMediaFile(folder, String("MM000001.JPG"), data), MediaWriteResult::Exists);
    fs::path outside = media.base / "outside";
    { std::ofstream(outside) << "keep"; }
    fs::create_symlink(outside, media.temp() / "MM000002.JPG");
    // Exists and Failed are both accepted here; what counts is that the link's target keeps its
    // text.
    EXPECT_NE(writeNewMediaFile(folder, String("MM000002.JPG"), data), MediaWriteResult::Written);
    EXPECT_EQ(MediaFolder::read(outside), "keep");
    // A name must be a single path component: empty names, dot-dot and both kinds of slash are
    // refused before anything is written.
    for (const char* bad : {"../x", "a/b", "..", "", "a\\b"})
        EXPECT_EQ(writeNewMediaFile(folder, String(bad), data), MediaWriteResult::Failed) << bad;
    // From MEDIA/TEMP the name "../x" would lead to MEDIA/x, so that is the place to look.
    EXPECT_FALSE(fs::exists(media.base / "MEDIA" / "x"));
}

TEST(RWMediaFiles, NoMediaPartsTouchesNothing) {
    MediaFolder media;
    Bound b;
    b.feed({{"0 @M1@ OBJE", "1 FILE a.jpg"}});
    b.rw.EofProcessing();
    // Without BLOB data not even the empty folder is created.
    EXPECT_FALSE(fs::exists(media.temp()));
    EXPECT_FALSE(b.reported("IMAGE FILES CREATED:"));
    EXPECT_TRUE(b.reported("OBJE IMAGE FILES NOT INCLUDED IN GEDCOM FILE:"));
    EXPECT_TRUE(b.reported("a.jpg"));
}

TEST(RWMediaFiles, ContinuationIdStaysReservedUntilItsRecordComes) {
    // Records made between the pointer and its OBJE record must not take the id the pointer was
    // given, or the continuation would meet a record of another type.
    MediaFolder media;
    Bound b;
    std::string g = encode("GIF89a"), h = encode("more!!");
    // The pointer in M1 reserves an id for M2. The note, the family and its marriage then arrive
    // before M2 does, and none of them may use that id.
    b.feed({{"0 @M1@ OBJE", "1 BLOB", std::string("2 CONT " + g).c_str(), "1 OBJE @M2@"},
            {"0 @N1@ NOTE x"},
            {"0 @F1@ FAM", "1 MARR"},
            {"0 @M2@ OBJE", "1 BLOB", std::string("2 CONT " + h).c_str()}});
    for (const auto& l : b.report()) EXPECT_EQ(l.rfind("RECORD TYPE CONFLICT", 0), std::string::npos) << l;
    b.rw.EofProcessing();
    auto files = media.files();
    ASSERT_EQ(files.size(), 1u);
    // The parts are joined in chain order with nothing between them.
    EXPECT_EQ(MediaFolder::read(files[0]), "GIF89amore!!");
}

// The media folders are real folders of the working folder: a link at MEDIA/TEMP, at MEDIA, at a
// lower-case "media" used when MEDIA is missing, or at its lower-case "temp", is refused with a
// message in the run log and the load report, and nothing is written through it.
TEST(RWMediaFiles, LinkedMediaFoldersAreRefusedAndNothingIsWrittenThroughThem) {
    const std::string gif = std::string("GIF89a") + std::string(30, 'z');
    // Each shape builds its folders before the load. Exactly one of refused and written is set,
    // and it decides which half of the checks at the end applies.
    struct Case {
        const char* name;
        std::function<void(const fs::path& base, const fs::path& outside)> shape;
        const char* refused;  // the step named in the message; null: written into `written`
        const char* written;
    } cases[] = {
        {"MEDIA/TEMP a link",
         [](const fs::path& b, const fs::path& o) {
             fs::create_directories(b / "MEDIA");
             fs::create_directory_symlink(o / "TEMP", b / "MEDIA" / "TEMP");
         },
         "MEDIA/TEMP", nullptr},
        {"MEDIA a link", [](const fs::path& b, const fs::path& o) { fs::create_directory_symlink(o, b / "MEDIA"); },
         "MEDIA", nullptr},
        {"media a link", [](const fs::path& b, const fs::path& o) { fs::create_directory_symlink(o, b / "media"); },
         "media", nullptr},
        {"media/temp a link",
         [](const fs::path& b, const fs::path& o) {
             fs::create_directories(b / "media");
             fs::create_directory_symlink(o / "TEMP", b / "media" / "temp");
         },
         "media/temp", nullptr},
        {"media real", [](const fs::path& b, const fs::path&) { fs::create_directories(b / "media" / "temp"); },
         nullptr, "media/temp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaFolder media;
        // The target lies beside the working folder, not in it, so MediaFolder does not delete it
        // and each pass has to do so itself.
        fs::path outside = media.base / ".." / (media.base.filename().string() + "-outside");
        // TEMP exists in the target, so a write that followed the link would succeed and be
        // counted, rather than fail for want of a folder.
        fs::create_directories(outside / "TEMP");
        c.shape(media.base, outside);
        std::vector<std::string> log;
        // The sink holds a reference to log, which ends with this pass, so it has to be removed
        // again after the load.
        RunLog::setSink([&log](const std::string& l) { log.push_back(l); });
        Bound b;
        // The two records do not point to each other and make two files, which is the count given
        // in the message.
        for (const char* id : {"M1", "M2"}) {
            vexomir::BP bp;
            for (const std::string& l : {"0 @" + std::string(id) + "@ OBJE", std::string("1 FORM gif"),
                                         std::string("1 BLOB"), "2 CONT " + encode(gif)})
                bp.add(String(l));
            b.rw.processGEDRecord(bp);
        }
        b.rw.EofProcessing();
        RunLog::setSink({});
        size_t outsideFiles = 0;
        for (auto& e : fs::recursive_directory_iterator(outside)) outsideFiles += e.is_regular_file();
        EXPECT_EQ(outsideFiles, 0u) << "nothing is written through a link";
        if (c.refused) {
            // The message names the step that is the link, for example MEDIA and not MEDIA/TEMP,
            // and has to appear word for word in both the report and the run log.
            std::string why = "MEDIA FOLDER REFUSED: " + (media.base / c.refused).string() +
                              " is a symbolic link, not a real folder inside the working folder." +
                              " The 2 media file(s) of this file were not written.";
            EXPECT_TRUE(b.reported(why)) << ::testing::PrintToString(b.report());
            EXPECT_NE(std::find(log.begin(), log.end(), why), log.end());
            EXPECT_FALSE(b.reported("IMAGE FILES CREATED:"));
            EXPECT_EQ(b.countType(PC::COMPUTERFILE), 0) << "no record names a file not written";
        } else {
            // A real lower-case folder is used as it stands, so both files are expected in
            // media/temp.
            size_t written = 0;
            for (auto& e : fs::directory_iterator(media.base / c.written)) written += e.is_regular_file();
            EXPECT_EQ(written, 2u);
            EXPECT_TRUE(b.reported("IMAGE FILES CREATED:"));
        }
        fs::remove_all(outside);
    }
}
