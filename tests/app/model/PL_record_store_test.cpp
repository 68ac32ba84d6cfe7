// tests/app/model/PL_record_store_test.cpp - record store table, ids, insertion, removal, listeners and stamps.
#include "app/model/PL_record_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/model/model_settings.h"
#include "app/model/run_log.h"
#include "app/services/media_folder.h"
#include "platform/sys/clock.h"
#include "platform/text/time_zone.h"
#include "tests/app/model/model_test_util.h"
#include "tests/app/services/media_identity.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola {

using testing::utf8;
using vexomir::make;

namespace {

// Records every event it receives as "<type>:<id1>:<id2>" and can run an action during a send.
struct Recorder : vexomir::Object, PK {
    std::vector<std::string> seen;
    std::function<void(const PJ&)> during;
    PL* pl = nullptr;
    bool sawIntact = true;
    void note(const PJ& e) {
        seen.push_back(std::to_string(e.getType()) + ":" + std::to_string(e.getId1()) + ":" +
                       std::to_string(e.getId2()));
        if (during) during(e);
    }
    void personMarked(const PJ& e) override { note(e); }
    void personAdded(const PJ& e) override { note(e); }
    void personChanged(const PJ& e) override { note(e); }
    void personDeleted(const PJ& e) override {
        // The record must still be there and whole while listeners hear of its deletion.
        if (pl) {
            auto r = pl->get(e.getId1());
            sawIntact = sawIntact && r && r->sdp->date1.length() > 0;  // dispose drops the date
        }
        note(e);
    }
    void personLinked(const PJ& e) override { note(e); }
    void personUnLinked(const PJ& e) override { note(e); }
};

struct CountingSink : MessageSink {
    std::vector<int> numbers;
    std::vector<std::string> texts;
    bool showing = true;
    void showInfo(vexomir::Object*, int n, const vexomir::Array<vexomir::String>&) override { numbers.push_back(n); }
    void showInfo(vexomir::Object*, const vexomir::String& title, const vexomir::String& text) override {
        texts.push_back(title.toUtf8() + "|" + text.toUtf8());
    }
    bool isShowing(vexomir::Object*) override { return showing; }
};

Ref<PA> record(char16_t type, int id) {
    auto r = make<PA>(type);
    r->setId(id);
    r->editSdp().date1 = vexomir::String("1900").toCharArray();
    return r;
}

std::vector<int> ids(const vexomir::IntArray& a) { return std::vector<int>(a.begin(), a.end()); }

}  // namespace

TEST(PL, SizingAndGrowth) {
    PL def;
    EXPECT_EQ(def.getSlotCount(), 5003);
    EXPECT_EQ(def.capacity(), 4502);
    EXPECT_EQ(def.size(), 0);
    struct Case { int request, buckets; } cases[] = {
        {0, 3}, {-5, 3}, {3, 3}, {4, 23}, {1000003, 1000003}, {1000004, 1000005}, {1000005, 1000005},
    };
    for (const auto& c : cases) EXPECT_EQ(PL::bucketCount(c.request), c.buckets) << c.request;

    PL tiny(0);
    EXPECT_EQ(tiny.getSlotCount(), 3);
    EXPECT_EQ(tiny.capacity(), 2);
    for (int id = 1; id <= 3; id++) tiny.put2(nullptr, record(u'D', id));
    EXPECT_EQ(tiny.getSlotCount(), 3);
    tiny.put2(nullptr, record(u'D', 4));
    EXPECT_EQ(tiny.getSlotCount(), 23);
    EXPECT_EQ(tiny.capacity(), 20);

    // Grown tables still find every record.
    PL grown(5003);
    std::vector<int> expect = {8009, 15013, 25013, 40009, 60013};
    std::vector<int> seen;
    for (int id = 1; id <= 40000; id++) {
        grown.put2(nullptr, record(u'D', id * 7));
        if (seen.empty() || seen.back() != grown.getSlotCount())
            if (grown.getSlotCount() != 5003) seen.push_back(grown.getSlotCount());
    }
    EXPECT_EQ(seen, expect);
    for (int id = 1; id <= 40000; id++) ASSERT_TRUE(grown.containsKey(id * 7)) << id;
    EXPECT_FALSE(grown.containsKey(8));
}

TEST(PL, IdsAreHandedOutLowestFirstAndReused) {
    PL pl;
    EXPECT_EQ(pl.getFirstAvailableId(), 1);
    EXPECT_EQ(pl.getFirstAvailableId(), 2);  // not taken, yet skipped until a removal
    PL store;
    for (int i = 0; i < 3; i++) ASSERT_TRUE(store.create(nullptr, u'D'));
    EXPECT_TRUE(store.containsKey(3));
    store.remove(nullptr, 2);
    EXPECT_EQ(store.getFirstAvailableId(), 2);
    EXPECT_EQ(store.create(nullptr, u'D')->iid, 4);  // 2 was handed out above
    store.removeAllIds();
    EXPECT_FALSE(store.addId(0));  // 0 stays reserved
    store.removeId(0);
    EXPECT_NE(store.getFirstAvailableId(), 0);
}

TEST(PL, RefusesDuplicateZeroAndOutOfRangeIds) {
    CountingSink sink;
    vexomir::Object window;
    PL pl;
    ASSERT_TRUE(pl.put(nullptr, record(u'D', 7)));
    pl.setChanged(false);
    EXPECT_FALSE(pl.put(nullptr, record(u'D', 7)));  // no owner: no message
    EXPECT_EQ(pl.getDroppedCount(), 1);
    EXPECT_TRUE(sink.numbers.empty());
    pl.setOwner(&window, &sink);
    pl.resetDroppedCount();
    for (int id : {7, 0, -3, vexomir::BU::MAX_ID + 1, 2147483647}) EXPECT_FALSE(pl.put(nullptr, record(u'D', id))) << id;
    EXPECT_FALSE(pl.put(nullptr, record(u'~', 8)));  // no type list for the letter
    EXPECT_FALSE(pl.put(nullptr, nullptr));
    EXPECT_EQ(pl.getDroppedCount(), 6);
    EXPECT_EQ(sink.numbers, std::vector<int>{155});  // once per load, not once per record
    EXPECT_EQ(pl.size(), 1);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 1);
    EXPECT_FALSE(pl.isChanged());
    EXPECT_FALSE(pl.containsKey(8));

    // create disposes the refused record; create from an id keeps none of it.
    EXPECT_FALSE(pl.create(nullptr, u'D', 7));
    for (int i = 0; i < 7; i++) EXPECT_FALSE(pl.createFastMode2(nullptr, u'D', 7));
    EXPECT_EQ(sink.texts.size(), 5u);
    EXPECT_EQ(sink.texts[0],
              "Add Record|Problem:\nAdd Record operation failed.\nRecord type D\n"
              "(This message will display a maximum of 5 times).\n");
    pl.resetNotCreated();
    sink.showing = false;
    EXPECT_FALSE(pl.createFastMode2(nullptr, u'D', 7));
    EXPECT_EQ(sink.texts.size(), 5u);
}

TEST(PL, TypeListsRunNewestFirst) {
    PL pl;
    for (int id : {5, 9, 2}) pl.put(nullptr, record(u'D', id));
    pl.put(nullptr, record(u'E', 3));
    std::vector<int> order;
    auto it = pl.getIndexIterator(u'D');
    while (auto r = it.next()) order.push_back(r->iid);
    EXPECT_EQ(order, (std::vector<int>{2, 9, 5}));
    EXPECT_EQ(it.currentIndex(), 2);
    EXPECT_EQ(ids(pl.indexKeysToIntArray(u'D')), (std::vector<int>{5, 9, 2}));
    EXPECT_EQ(ids(pl.indexKeysToSortedIntArray(u'D')), (std::vector<int>{2, 5, 9}));
    EXPECT_EQ(pl.sizeForIndex(u'D'), static_cast<int>(order.size()));
    EXPECT_EQ(pl.sizeForIndex(u'E'), 1);
    EXPECT_EQ(pl.sizeForIndex(u'F'), 0);
    EXPECT_EQ(pl.sizeForIndex(u'@'), 0);
    pl.remove(nullptr, 9);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 2);
    EXPECT_EQ(ids(pl.indexKeysToIntArray(u'D')), (std::vector<int>{5, 2}));
    pl.remove(nullptr, 5);
    pl.remove(nullptr, 2);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 0);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 0);
    EXPECT_EQ(pl.indexKeysToIntArray(u'D').length(), 0);
    EXPECT_FALSE(pl.getIndexIterator(u'D').next());
    EXPECT_EQ(pl.sizeForIndex(u'E'), 1);
}

TEST(PL, WholeStoreOrderAndIdArrays) {
    PL pl;
    for (int id : {3, 7, 5006}) pl.put(nullptr, record(u'D', id));
    std::vector<int> order;
    auto it = pl.getIterator();
    while (it.hasNext()) order.push_back(it.next()->iid);
    EXPECT_EQ(order, (std::vector<int>{3, 5006, 7}));
    EXPECT_FALSE(it.next());
    EXPECT_EQ(ids(pl.keysToIntArray()), (std::vector<int>{7, 5006, 3}));
    EXPECT_EQ(ids(pl.keysToSortedIntArray()), (std::vector<int>{3, 7, 5006}));
    EXPECT_EQ(pl.toString1().toUtf8(), "PL [slotcount=5003,capacity=4502,count=3,3,7,5006]");

    // A walk during which records leave still reaches every record left after it: once 3 is
    // removed, handing out 7 makes as many records handed out as the store holds, with 9 to come.
    PL walked;
    for (int id : {3, 7, 9}) walked.put(nullptr, record(u'D', id));
    std::vector<int> seen;
    for (auto w = walked.getIterator(); w.hasNext();) {
        seen.push_back(w.next()->iid);
        if (seen.back() == 3) walked.remove(nullptr, 3);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 7, 9}));

    PL small;
    for (int id : {1, 2, 4}) small.put(nullptr, record(u'D', id));
    EXPECT_EQ(ids(small.keysToOrderedIntArray()), (std::vector<int>{-1, 1, 2, -1, 4}));
    small.remove(nullptr, 4);
    EXPECT_EQ(ids(small.keysToOrderedIntArray()), (std::vector<int>{-1, 1, 2, -1, -1}));
    small.put(nullptr, record(u'E', 3));
    EXPECT_EQ(ids(small.indexKeysToOrderedIntArray(u'E')), (std::vector<int>{-1, -1, -1, 3, -1}));
}

TEST(PL, LookupsOfMissingAndNegativeIds) {
    PL pl;
    pl.put(nullptr, record(u'D', 12));
    EXPECT_FALSE(pl.get(-1));
    EXPECT_FALSE(pl.containsKey(-1));
    EXPECT_EQ(pl.get(vexomir::String("12"))->iid, 12);
    QA h(12);
    EXPECT_EQ(pl.get(&h)->iid, 12);
    EXPECT_FALSE(pl.get(static_cast<const QA*>(nullptr)));
    EXPECT_THROW(pl.get(vexomir::String("123456789012")), vexomir::ArgumentError);
    // The plain-pointer lookup finds what get finds, and nothing where get gives null.
    EXPECT_EQ(pl.peek(12), pl.get(12).get());
    for (int id : {-1, 0, 11, 13, INT32_MAX, INT32_MIN}) EXPECT_EQ(pl.peek(id), nullptr) << id;
    pl.remove(nullptr, 12);
    EXPECT_EQ(pl.peek(12), nullptr);
}

TEST(PL, StoreSendsAddedAndDeletedOutsideFastMode) {
    PL pl;
    auto rec = make<Recorder>();
    rec->pl = &pl;
    pl.addPersonReceiver(rec.get());
    vexomir::Object editor;
    pl.put(&editor, record(u'D', 1));
    pl.putFastMode(&editor, record(u'D', 2));
    pl.put2(&editor, record(u'D', 3));
    pl.createFastMode(&editor, u'E')->editSdp().date1 = vexomir::String("1900").toCharArray();
    EXPECT_EQ(rec->seen, std::vector<std::string>{"4:1:0"});
    pl.setChanged(false);
    pl.removeFastMode(&editor, 2);
    EXPECT_TRUE(pl.isChanged());  // a removal marks the file changed without an event
    pl.remove(&editor, 1);
    EXPECT_EQ(rec->seen.back(), "6:1:0");
    EXPECT_TRUE(rec->sawIntact);
    EXPECT_FALSE(pl.containsKey(1));
    pl.setChanged(false);
    pl.remove(&editor, 99);  // not held: only the id is unmarked
    EXPECT_FALSE(pl.isChanged());

    rec->seen.clear();
    pl.put(&editor, record(u'D', 10));
    pl.put(&editor, record(u'D', 11));
    rec->seen.clear();
    pl.removeAll(&editor);
    EXPECT_EQ(pl.size(), 0);
    EXPECT_TRUE(rec->sawIntact);
    EXPECT_EQ(rec->seen.size(), 4u);  // 3, 4 (the couple), 10, 11
    EXPECT_EQ(pl.getFirstAvailableId(), 1);
}

TEST(PL, ListenersInRegistrationOrderAndSafeUnregistration) {
    PL pl;
    auto r = record(u'D', 1);
    pl.put(nullptr, r);
    std::vector<std::string> log;
    auto a = make<Recorder>(), b = make<Recorder>(), c = make<Recorder>();
    a->during = [&](const PJ&) { log.push_back("a"); };
    b->during = [&](const PJ&) { log.push_back("b"); };
    c->during = [&](const PJ&) { log.push_back("c"); };
    for (auto* l : {a.get(), b.get(), c.get(), a.get()}) pl.addPersonReceiver(l);
    EXPECT_EQ(pl.listeners().size(), 3);
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r.get());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    log.clear();
    pl.removePersonReceiver(b.get());
    pl.removePersonReceiver(b.get());
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r.get());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));

    // A listener that unregisters itself during a send does not break the send.
    log.clear();
    a->during = [&](const PJ&) {
        log.push_back("a");
        pl.removePersonReceiver(a.get());
    };
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r.get());
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r.get());
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));  // c misses the first: it moved up

    // A dead listener is skipped, never called.
    log.clear();
    pl.addPersonReceiver(b.get());
    b.reset();
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r.get());
    EXPECT_EQ(log, (std::vector<std::string>{"c"}));
}

TEST(PL, EventTypesChangedFlagAndTexts) {
    PL pl;
    auto r1 = record(u'D', 1), r2 = record(u'E', 2);
    pl.put(nullptr, r1);
    pl.put(nullptr, r2);
    pl.setChanged(false);
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r1.get());
    EXPECT_FALSE(pl.isChanged());  // no listener

    auto rec = make<Recorder>();
    bool flagDuringCall = false;
    rec->during = [&](const PJ&) { flagDuringCall = pl.isChanged(); };
    pl.addPersonReceiver(rec.get());
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r1.get());
    EXPECT_TRUE(flagDuringCall);

    pl.setChanged(false);
    pl.sendPersonEvent(nullptr, PJ::RECORD_MARKED, r1.get());
    EXPECT_EQ(rec->seen.back(), "2:1:0");
    EXPECT_FALSE(pl.isChanged());  // marks are never saved

    ::testing::internal::CaptureStdout();
    pl.sendPersonEvent(nullptr, PJ::RECORD_SELECTED, r1.get());
    pl.sendPersonEvent(nullptr, PJ::RECORD_CHANGED, r1.get(), r2.get());
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "send event for wrong type\nsend event not for LINKED/UNLINKED\n");
    EXPECT_FALSE(pl.isChanged());

    vexomir::Object src;
    rec->during = [&](const PJ& e) {
        EXPECT_EQ(e.getCommand().toUtf8(), "");
        EXPECT_EQ(e.getPL(), &pl);
        EXPECT_EQ(e.toString1().toUtf8(), "PJ[source=Object,type=7,command=,index1=0,iid1=1,iid2=2]");
    };
    pl.sendPersonEvent(&src, PJ::RECORD_LINKED, r1.get(), r2.get());
    EXPECT_EQ(rec->seen.back(), "7:1:2");
    EXPECT_TRUE(pl.isChanged());
    PJ sel(&pl, &src, PJ::RECORD_SELECTED, vexomir::String(), 4, 9);
    EXPECT_EQ(sel.getSelectedIndex(), 4);
    EXPECT_EQ(sel.getSelectedId(), 9);
    EXPECT_EQ(sel.getId2(), 0);
    EXPECT_EQ(sel.getCommand().toUtf8(), "");
}

TEST(PL, ListenerListGrowsBy25) {
    PL pl;
    std::vector<Ref<Recorder>> all;
    for (int i = 0; i < 51; i++) {
        all.push_back(make<Recorder>());
        pl.addPersonReceiver(all.back().get());
    }
    EXPECT_EQ(pl.listeners().capacity(), 75);
    EXPECT_THROW(pl.listeners().get(51), vexomir::IndexError);
    EXPECT_THROW(pl.listeners().remove(-1), vexomir::IndexError);
}

TEST(PL, StampsInTheStoreTimeZone) {
    using vexomir::Clock;
    // A plain "CET" zone without summer time gets the store's March-to-October rule.
    vexomir::TimeZone::setDefault(make<vexomir::SimpleTimeZone>(3600000, vexomir::String("CET")));
    // 2026-03-29 is the last Sunday of March: 01:30 CET is 00:30 UTC.
    const int64_t t0 = 1774744200000LL;  // 2026-03-29T00:30:00Z
    Clock::setFixed(t0);
    PL pl;
    EXPECT_EQ(utf8(pl.getStamp()), "20260329013000");
    EXPECT_EQ(utf8(pl.getDateTime()), "2026-03-29 01:30:00");
    Clock::advance(3600 * 1000);
    EXPECT_EQ(utf8(pl.getStamp()), "20260329033000");
    Clock::setFixed(1792890000000LL);  // 2026-10-25T01:00:00Z, after summer time ended at 02:00 summer time
    EXPECT_EQ(utf8(pl.getStamp()), "20261025020000");

    // Any other zone id is used as it is.
    vexomir::TimeZone::setDefault(make<vexomir::SimpleTimeZone>(3600000, vexomir::String("Etc/Plus1")));
    Clock::setFixed(t0 + 3600 * 1000);
    PL other;
    EXPECT_EQ(utf8(other.getStamp()), "20260329023000");
    Clock::useSystemTime();
    vexomir::TimeZone::setDefault(nullptr);
    EXPECT_EQ(pl.getStamp().length(), 14);
}

TEST(PL, StampsOfOneSecondShareTheirText) {
    using vexomir::Clock;
    const int64_t t0 = 1774744200000LL;
    Clock::setFixed(t0);
    PL pl;
    PA a(PC::PERSON), b(PC::COUPLE);
    PA bare(u'A');
    pl.stamp(a);
    Clock::advance(999);
    pl.stamp(b);
    pl.stamp(bare);
    EXPECT_TRUE(a.user->get(rec::STAMP).same(b.user->get(rec::STAMP)));
    ASSERT_TRUE(bare.user);
    EXPECT_TRUE(bare.user->get(rec::STAMP).same(a.user->get(rec::STAMP)));
    EXPECT_EQ(a.user->size(), 7);  // the other user lines stay
    Clock::advance(1);
    CharArray next = pl.getStamp();
    EXPECT_FALSE(next.same(a.user->get(rec::STAMP)));
    EXPECT_NE(utf8(next), utf8(a.user->get(rec::STAMP)));
    // Before 1970 the second still starts at its first millisecond.
    Clock::setFixed(-1500);
    CharArray before = pl.getStamp();
    Clock::setFixed(-1001);
    EXPECT_TRUE(before.same(pl.getStamp()));
    Clock::setFixed(-1000);
    EXPECT_FALSE(before.same(pl.getStamp()));
    Clock::useSystemTime();
}

// The close deletes only the pictures the GEDCOM load wrote and no saved file names: never one a
// record of a native file names, one a save kept, one under a name that leads out of
// MEDIA/TEMP, or a file under a written name that is not the picture as written: another file
// renamed over it while the picture still stood (another inode), the picture rewritten in place
// (its inode, not its content), or a new file made after the picture was removed (whether or not
// it took the freed inode).
TEST(PL, DeleteTempsDeletesOnlyTheLoadsOwnPictures) {
    namespace fs = std::filesystem;
    vexomir::testing_support::TempFolder dir;
    const fs::path root = dir.path(), temp = root / "MEDIA" / "TEMP";
    fs::create_directories(temp);
    const std::string picture = "the load's own picture";
    const std::string another(picture.size(), '#');  // as long as the picture: the size tells nothing
    auto touch = [](const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; };
    // Written as the load writes its pictures, the identity kept as the load keeps it.
    auto write = [&picture](const fs::path& folder, const char* name) {
        int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        vexomir::ByteArray bytes(static_cast<int>(picture.size()));
        std::memcpy(bytes.data(), picture.data(), picture.size());
        MediaFileWritten made;
        EXPECT_EQ(writeNewMediaFileAt(fd, vexomir::String(name), {bytes}, &made), MediaWriteResult::Written) << name;
        ::close(fd);
        return made.identity;
    };
    touch(temp / "native.jpg", picture);
    vexomir::String oldDir = ModelSettings::userdir();
    ModelSettings::userdir() = vexomir::String(root.string());
    PL pl;
    for (const char* n : {"written.jpg", "Named.jpg", "kept.jpg", "renamed.jpg", "rewritten.jpg", "recreated.jpg"})
        pl.addLoadMedia(n, write(temp, n));
    pl.addLoadMedia("../keep.jpg", write(root / "MEDIA", "keep.jpg"));
    pl.addLoadMedia("../../outside.txt", write(root, "outside.txt"));
    // Files under written names that are not the load's pictures.
    touch(temp / "incoming.jpg", another);
    fs::rename(temp / "incoming.jpg", temp / "renamed.jpg");
    touch(temp / "rewritten.jpg", another);
    fs::remove(temp / "recreated.jpg");
    touch(temp / "other.jpg", another);
    touch(temp / "recreated.jpg", another);
    int id = 1;
    for (const char* name : {"TEMP\\written.jpg", "TEMP/native.jpg", "TEMP\\NAMED.JPG"}) {
        auto r = record(u'Y', id++);
        r->user->setNoCopy(rec::computerfile::user::FILE_NAME, testing::chars(name));
        pl.put(nullptr, r);
    }
    pl.keepLoadMedia("kept.jpg");
    const std::vector<std::string> others{"renamed.jpg", "rewritten.jpg", "recreated.jpg"};
    auto loads = [&others](std::vector<std::string> before, std::vector<std::string> after) {
        before.insert(before.end(), others.begin(), others.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    EXPECT_EQ(pl.loadMedia(), loads({"written.jpg", "Named.jpg"}, {"../keep.jpg", "../../outside.txt"}));
    // A native save names the records' pictures, letter case aside as the program's paths go.
    pl.get(1)->user->setNoCopy(rec::computerfile::user::FILE_NAME, testing::chars("MM000001.jpg"));
    pl.keepNamedMedia();
    EXPECT_EQ(pl.loadMedia(), loads({"written.jpg"}, {"../keep.jpg", "../../outside.txt"}));
    pl.deleteTemps();
    EXPECT_FALSE(fs::exists(temp / "written.jpg")) << "the load's own picture no file names";
    for (const char* n : {"Named.jpg", "kept.jpg", "native.jpg"}) EXPECT_EQ(dir.read(temp / n), picture) << n;
    for (const std::string& n : others) EXPECT_EQ(dir.read(temp / n), another) << n;
    EXPECT_EQ(dir.read(temp / "other.jpg"), another);
    EXPECT_EQ(dir.read(root / "MEDIA" / "keep.jpg"), picture);
    EXPECT_EQ(dir.read(root / "outside.txt"), picture);
    EXPECT_TRUE(pl.loadMedia().empty());
    ModelSettings::userdir() = oldDir;
}

// Closing deletes nothing through a link: a linked MEDIA or MEDIA/TEMP is refused whole, and an
// entry of MEDIA/TEMP that is a link (or a folder) is left alone; each says so in the run log.
TEST(PL, DeleteTempsDeletesNothingThroughALink) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path& root, const fs::path& other)> shape;
        std::string log;  // the run-log line, with ROOT for the working folder
    } cases[] = {
        {"MEDIA a link", [](const fs::path& root, const fs::path& other) { fs::create_directory_symlink(other, root / "MEDIA"); },
         "MEDIA FOLDER REFUSED: ROOT/MEDIA is a symbolic link, not a real folder inside the working folder."
         " The 2 temporary media file(s) of this file were not deleted."},
        {"MEDIA/TEMP a link",
         [](const fs::path& root, const fs::path& other) {
             fs::create_directory(root / "MEDIA");
             fs::create_directory_symlink(other / "TEMP", root / "MEDIA" / "TEMP");
         },
         "MEDIA FOLDER REFUSED: ROOT/MEDIA/TEMP is a symbolic link, not a real folder inside the working folder."
         " The 2 temporary media file(s) of this file were not deleted."},
        {"a file of MEDIA/TEMP a link",
         [](const fs::path& root, const fs::path& other) {
             fs::create_directories(root / "MEDIA" / "TEMP");
             fs::create_symlink(other / "TEMP" / "victim.jpg", root / "MEDIA" / "TEMP" / "victim.jpg");
             fs::create_directory(root / "MEDIA" / "TEMP" / "held.jpg");
         },
         "MEDIA FILE NOT DELETED: ROOT/MEDIA/TEMP/victim.jpg is a symbolic link, not a real file inside the media folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vexomir::testing_support::TempFolder base;
        const fs::path root = fs::path(base.path()) / "work", other = fs::path(base.path()) / "other";
        fs::create_directories(root);
        fs::create_directories(other / "TEMP");
        std::ofstream(other / "TEMP" / "victim.jpg") << "precious";
        std::ofstream(other / "TEMP" / "held.jpg") << "precious too";
        c.shape(root, other);
        vexomir::String oldDir = ModelSettings::userdir();
        ModelSettings::userdir() = vexomir::String(root.string());
        std::vector<std::string> log;
        RunLog::setSink([&log](const std::string& l) { log.push_back(l); });
        {
            PL pl;
            int id = 1;
            for (const char* name : {"TEMP/victim.jpg", "TEMP\\held.jpg"}) {
                auto r = record(u'Y', id++);
                r->user->setNoCopy(rec::computerfile::user::FILE_NAME, testing::chars(name));
                pl.put(nullptr, r);
                pl.addLoadMedia(name + 5, testing_support::identityOf((root / "MEDIA" / "TEMP" / (name + 5)).string()));
            }
            pl.removeAllFastMode(nullptr);  // as a file's close does, then its dispose
            pl.dispose();
        }
        RunLog::setSink({});
        ModelSettings::userdir() = oldDir;
        EXPECT_TRUE(fs::exists(other / "TEMP" / "victim.jpg"));
        EXPECT_TRUE(fs::exists(other / "TEMP" / "held.jpg"));
        std::string want = c.log;
        want.replace(want.find("ROOT"), 4, root.string());
        std::vector<std::string> expected{want};
        if (std::string(c.name) == "a file of MEDIA/TEMP a link")
            expected.push_back("MEDIA FILE NOT DELETED: " + (root / "MEDIA" / "TEMP" / "held.jpg").string() +
                               " is a folder, not a real file inside the media folder.");
        std::sort(log.begin(), log.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(log, expected);
    }
}

}  // namespace stirpola

namespace stirpola {

namespace {
void readIdFromFirstLine(PA& r, char16_t, const BP& lines, BO&) { r.iid = PA::parseInt(lines.get(0)); }
}  // namespace

TEST(PL, RecordsFromFileLinesAndRefusedIdsStayMarked) {
    PA::setRecordReader(&readIdFromFirstLine);
    PL pl;
    BP lines(2);
    lines.add(testing::chars("5"));
    auto r = pl.createFastMode(nullptr, u'D', lines);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->iid, 5);
    EXPECT_FALSE(pl.createFastMode(nullptr, u'E', lines));  // 5 is in use
    BP big(2);
    big.add(testing::chars("2000000000"));
    EXPECT_FALSE(pl.createFastMode(nullptr, u'E', big));  // an absurd id is refused, not allocated for
    EXPECT_EQ(pl.getDroppedCount(), 2);
    PA::setRecordReader(nullptr);

    // A reader of its own: no installed reader is needed, the record is set up before and its
    // user texts filled after, and a refused record's id stays marked as with lines.
    int calls = 0;
    PA::Fill fill = [&](PA& rec, BO&) {
        calls++;
        EXPECT_EQ(rec.slotCount(), rec::person::slot::COUNT);
        rec.iid = 7;
        EXPECT_EQ(rec.user->size(), 0);  // the reader adds the texts it reads
        rec.user->addNoCopy(testing::chars("20260101120000"));
        rec.user->addNoCopy(testing::chars("Dr"));
        rec.setObjInt(rec::person::slot::BIRTH_EVENT, 3);
    };
    auto p = pl.createFastMode(nullptr, u'D', fill);
    ASSERT_TRUE(p);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(pl.get(7), p);
    EXPECT_EQ(p->user->size(), p->user->capacity());
    EXPECT_EQ(String::fromChars(p->user->get(rec::person::user::APPELLATION)), String("Dr"));
    EXPECT_TRUE(p->user->get(rec::person::user::COUNT - 1).same(PA::zerochar()));
    EXPECT_EQ(p->peekIntValue(rec::person::slot::BIRTH_EVENT), 3);
    EXPECT_EQ(p->objects.heldCount(), 1);
    EXPECT_FALSE(pl.createFastMode(nullptr, u'D', fill));  // 7 is in use
    pl.remove(nullptr, 7);
    EXPECT_FALSE(pl.containsKey(7));
    EXPECT_EQ(pl.getDroppedCount(), 3);
}

TEST(PL, ProfileAndDump) {
    PL pl(0);
    for (int id : {1, 4}) pl.put2(nullptr, record(u'D', id));
    pl.remove(nullptr, 4);
    ::testing::internal::CaptureStdout();
    pl.profile(true);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "Slots=3 Capacity=2 Contents=1\n"
              "Maximum Load Factor=0.9 Actual Load Factor=0.33333334\n"
              "null\n1 \nnull\n"
              "Counted Contents=1\n"
              "Occupied slots=1\n"
              "Maximum sublist depth=1 Average sublist depth=0.33333334:1.0\n"
              "Empty list size=1\n");
}

}  // namespace stirpola

namespace stirpola {

TEST(PL, ListenerThatRemovesRecordsDuringARemoval) {
    PL pl;
    for (int id = 1; id <= 6; id++) pl.put(nullptr, record(u'D', id));
    auto rec = make<Recorder>();
    rec->pl = &pl;
    // Deleting a record makes the listener delete the next one too, from inside the send.
    rec->during = [&](const PJ& e) {
        if (e.getType() == PJ::RECORD_DELETED && e.getId1() % 2 == 1) pl.remove(nullptr, e.getId1() + 1);
    };
    pl.addPersonReceiver(rec.get());
    pl.remove(nullptr, 1);
    EXPECT_EQ(pl.size(), 4);
    EXPECT_FALSE(pl.containsKey(2));
    pl.removeAll(nullptr);
    EXPECT_EQ(pl.size(), 0);
    EXPECT_TRUE(rec->sawIntact);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 0);
    // The same record removed again from inside its own deletion is counted once.
    pl.put(nullptr, record(u'D', 9));
    rec->during = [&](const PJ& e) { pl.remove(nullptr, e.getId1()); };
    pl.remove(nullptr, 9);
    EXPECT_EQ(pl.size(), 0);
}

}  // namespace stirpola

namespace stirpola {

TEST(PL, EmptyingInFastModeLeavesAStoreThatWorksAsNew) {
    PL pl;
    auto rec = make<Recorder>();
    rec->pl = &pl;
    pl.addPersonReceiver(rec.get());
    // More records than the bulk threshold, of several types, so every path of the close runs.
    std::vector<Ref<PA>> kept;
    for (int i = 0; i < 12000; i++) {
        auto p = pl.createFastMode(nullptr, i % 3 ? PC::PERSON : PC::COUPLE);
        p->editRefby().add(i + 1);
        if (i % 4000 == 0) kept.push_back(p);
    }
    auto it = pl.getIndexIterator(PC::PERSON);
    ASSERT_TRUE(it.next());
    rec->seen.clear();
    pl.removeAllFastMode(nullptr);
    EXPECT_TRUE(rec->seen.empty());
    EXPECT_EQ(pl.size(), 0);
    EXPECT_FALSE(it.next()) << "an iterator left inside the store ends";
    EXPECT_EQ(pl.sizeForIndex(PC::PERSON), 0);
    EXPECT_EQ(pl.sizeForIndex(PC::COUPLE), 0);
    EXPECT_EQ(pl.sizeForIndex(PC::PERSON), 0);
    EXPECT_EQ(pl.indexKeysToIntArray(PC::PERSON).length(), 0);
    for (const Ref<PA>& r : kept) {
        EXPECT_FALSE(pl.containsKey(r->iid));
        EXPECT_EQ(r->refby->size(), 0) << "a record held elsewhere is disposed";
    }
    auto again = pl.createFastMode(nullptr, PC::PERSON);
    EXPECT_EQ(again->iid, 1);
    EXPECT_EQ(pl.get(1), again);
    EXPECT_EQ(pl.sizeForIndex(PC::PERSON), 1);

    // Emptied in fast mode from inside a removal's send: the record being removed is passed
    // over and its own removal ends as before.
    for (int id = 2; id <= 5; id++) pl.put(nullptr, record(u'D', id));
    rec->during = [&](const PJ& e) {
        if (e.getType() == PJ::RECORD_DELETED && e.getId1() == 3) pl.removeAllFastMode(nullptr);
    };
    pl.remove(nullptr, 3);
    EXPECT_EQ(pl.size(), 0);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 0);
    pl.put(nullptr, record(u'D', 7));
    EXPECT_EQ(pl.size(), 1);
}

TEST(PL, FailingListenerEndsTheSendButTheStoreStaysWhole) {
    PL pl;
    for (int id = 1; id <= 3; id++) pl.put(nullptr, record(u'D', id));
    auto bad = make<Recorder>(), after = make<Recorder>();
    bad->during = [](const PJ&) { throw vexomir::StateError("listener failed"); };
    pl.addPersonReceiver(bad.get());
    pl.addPersonReceiver(after.get());
    pl.setChanged(false);
    EXPECT_THROW(pl.remove(nullptr, 2), vexomir::StateError);
    EXPECT_TRUE(after->seen.empty());
    EXPECT_TRUE(pl.isChanged());
    EXPECT_FALSE(pl.containsKey(2));
    EXPECT_EQ(pl.size(), 2);
    EXPECT_EQ(ids(pl.indexKeysToIntArray(u'D')), (std::vector<int>{1, 3}));
    EXPECT_THROW(pl.removeAll(nullptr), vexomir::StateError);
    EXPECT_EQ(pl.size(), 1);
    EXPECT_EQ(pl.sizeForIndex(u'D'), 1);
    pl.removePersonReceiver(bad.get());
    pl.removeAll(nullptr);
    EXPECT_EQ(pl.size(), 0);
}

}  // namespace stirpola
