// tests/app/model/PL_count_watcher_test.cpp - the store's count watcher: told of every record taken in
// or let go of, with or without record events, once the count is what it tells; nothing for a
// removeAll (a store closed); passed over once dead.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/model/PL_record_store.h"

namespace stirpola {

using vexomir::make;
using vexomir::Ref;

namespace {

/// Notes the store's record count at each call, and the record events heard before it.
class Watcher : public vexomir::Object, public PL::CountWatcher, public PK {
public:
    const char* className() const override { return "Watcher"; }
    std::vector<std::string> log;
    void recordCountChanged(PL& store) override {
        log.push_back("count " + std::to_string(store.size()) + " " + std::to_string(store.sizeForIndex(u'Y')));
    }
    void personAdded(const PJ& e) override { log.push_back("added " + std::to_string(e.getId1())); }
    void personDeleted(const PJ& e) override { log.push_back("deleted " + std::to_string(e.getId1())); }
};

TEST(PLCountWatcher, ToldOfEveryRecordInEitherModeAfterTheChange) {
    PL pl;
    auto w = make<Watcher>();
    pl.addPersonReceiver(w.get());
    pl.setCountWatcher(w.get());
    ASSERT_EQ(pl.countWatcher(), w.get());
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard;
    };
    const std::vector<Step> steps = {
        // Fast mode, as an editor makes a computer-file record: no event, the count all the same.
        {"createFastMode", [&] { pl.createFastMode(nullptr, u'Y'); }, {"count 1 1"}},
        {"createFastMode again", [&] { pl.createFastMode(nullptr, u'Y'); }, {"count 2 2"}},
        {"create with its event", [&] { pl.create(nullptr, u'D'); }, {"added 3", "count 3 2"}},
        {"removeFastMode", [&] { pl.removeFastMode(nullptr, 2); }, {"count 2 1"}},
        {"remove with its event", [&] { pl.remove(nullptr, 3); }, {"deleted 3", "count 1 1"}},
        {"remove of an id not held", [&] { pl.remove(nullptr, 3); }, {}},
        {"put2, never an event", [&] {
             auto r = make<PA>(u'Y');
             r->setId(9);
             pl.put2(nullptr, r);
         }, {"count 2 2"}},
        {"a refused put", [&] {
             auto r = make<PA>(u'Y');
             r->setId(9);
             pl.put(nullptr, r);
         }, {}},
    };
    for (const Step& s : steps) {
        w->log.clear();
        s.act();
        EXPECT_EQ(w->log, s.heard) << s.what;
    }
    // A whole store emptied (a file closed, on the loader thread) tells the watcher nothing.
    pl.createFastMode(nullptr, u'Y');
    w->log.clear();
    pl.removeAllFastMode(nullptr);
    EXPECT_TRUE(w->log.empty());
    pl.createFastMode(nullptr, u'Y');
    pl.createFastMode(nullptr, u'D');
    w->log.clear();
    pl.removeAll(nullptr);
    EXPECT_EQ(w->log, (std::vector<std::string>{"deleted 1", "deleted 2"}))
        << "only the record events, in bucket order";
    EXPECT_EQ(pl.size(), 0);
}

TEST(PLCountWatcher, OneWatcherPassedOverOnceDead) {
    PL pl;
    auto a = make<Watcher>(), b = make<Watcher>();
    pl.setCountWatcher(a.get());
    pl.setCountWatcher(b.get());  // replaces a
    pl.createFastMode(nullptr, u'Y');
    EXPECT_TRUE(a->log.empty());
    EXPECT_EQ(b->log.size(), 1u);
    b = nullptr;
    EXPECT_EQ(pl.countWatcher(), nullptr);
    pl.createFastMode(nullptr, u'Y');  // nobody to tell, nothing fails
    EXPECT_EQ(pl.size(), 2);
    pl.setCountWatcher(nullptr);
    EXPECT_EQ(pl.countWatcher(), nullptr);
}

}  // namespace

}  // namespace stirpola
