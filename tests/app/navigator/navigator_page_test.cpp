// tests/app/navigator/navigator_page_test.cpp - the navigator's tabs by name and its pages: a page
// set through NavigatorPages replaces the placeholder, and is told of the file, the current record
// and asked for pending changes in the navigator's order.
#include <string>
#include <vector>

#include "app/navigator/PD_navigator.h"
#include "app/navigator/navigator_page.h"
#include "tests/app/navigator/navigator_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"

using namespace navtest;

namespace {

/// A page that writes every call it gets into a shared log: "<tab> <call> <record id>".
class LoggingPage : public vexomir::AA, public NavigatorPage {
public:
    // The log is held by reference, so the pages made with the same vector write into one sequence
    // and the order of calls between pages can be compared, not just the calls on one page.
    LoggingPage(NavTab tab, std::vector<std::string>& log) : tab_(tab), log_(log) {}
    vexomir::AA& component() override { return *this; }
    // Only the presence of a store is logged, as 1 or 0, so the expected lines do not depend on
    // which store it is.
    void setFile(PL* store) override { note("file", store ? 1 : 0); }
    void setCurrentPerson(PA* r) override {
        current_ = r ? r->iid : 0;
        note("current", current_);
    }
    // The index goes into the call's name, which tells this call from the plain one: a null record
    // at -1 is logged as "Persons current@-1 0".
    void setCurrentPersonAt(PA* r, int index) override {
        current_ = r ? r->iid : 0;
        note("current@" + std::to_string(index), current_);
    }
    int currentId() const override { return current_; }
    bool changePending() const override { return pending; }
    // A null report logs -1, which keeps it apart from an empty one, logged as 0.
    void setReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& name) override {
        note("report " + name.toUtf8(), lines ? lines->size() : -1);
    }
    bool pending = false;

private:
    void note(const std::string& what, int id) {
        log_.push_back(std::string(navTabInfo(tab_).title) + " " + what + " " + std::to_string(id));
    }
    NavTab tab_;
    std::vector<std::string>& log_;
    int current_ = 0;
};

// Making the navigator logs nothing by itself, and no file is attached here: a test calls setFile
// when it needs one.
class NavPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        FrameSettings::options().xrefd = 1;
        FrameSettings::options().createrec = false;
        js = fam.person("Bach", "Johann Sebastian", 1, "1685-03-21", "1750-07-28");
        w = fam.person("Barbara", "Maria", 2);
        c = fam.couple(js.get(), w.get(), 1);
        // The pages are made along with the navigator, so the makers must be in place by now; they
        // are, since the fixture's members are built before SetUp runs.
        pd = h.place(make<PD>(false), 0, 0, 1180, 680);
    }
    // Null when the tab has no page or its page is not a LoggingPage, so a test can use the result
    // as a check that the maker was used.
    LoggingPage* page(NavTab t) { return dynamic_cast<LoggingPage*>(pd->page(t)); }
    // Hands over the log and leaves it empty, so each expectation covers just the calls made since
    // the last take.
    std::vector<std::string> take() { return std::exchange(log, {}); }

    harness::WidgetHarness h{1200, 700};
    Family fam;
    Ref<PA> js, w, c;
    Ref<PD> pd;
    std::vector<std::string> log;
    // The outer function is called once for each tab while the makers are set; the inner one runs
    // when a navigator is built, and captures the tab by value because it outlives that call.
    PageMakers makers{[this](NavTab t) -> NavigatorPages::Maker {
        return [this, t](PD&, bool) { return vexomir::Ref<NavigatorPage>(make<LoggingPage>(t, log)); };
    }};
};

}  // namespace

TEST(NavTab, TheTableMatchesTheTabPanel) {
    harness::WidgetHarness h{400, 300};
    // Built without a function, this sets a null maker for each page tab; it has to come before
    // the navigator, which then falls back to placeholders.
    PageMakers placeholders;
    auto pd = make<PD>(false);
    ASSERT_EQ(pd->getTabs()->getTabCount(), kNavTabCount);
    for (int i = 0; i < kNavTabCount; ++i) {
        const NavTabInfo& info = navTabInfo(tabAt(i));
        EXPECT_EQ(pd->getTabs()->getTitleAt(i).toUtf8(), info.title) << i;
        EXPECT_EQ(pd->page(tabAt(i)) != nullptr, info.hasPage) << i;
        EXPECT_EQ(pd->placeholder(tabAt(i)) != nullptr, info.hasPage) << i << ": no maker, the placeholder";
    }
    // An index off either end gives Misc: -1 lies before the first tab and kNavTabCount is one
    // past the last.
    EXPECT_EQ(tabAt(-1), NavTab::Misc);
    EXPECT_EQ(tabAt(kNavTabCount), NavTab::Misc);
}

TEST_F(NavPageTest, AMakerReplacesThePlaceholderInTheTabPanel) {
    for (NavTab t : kPageTabs) {
        ASSERT_TRUE(page(t)) << tabIndex(t);
        EXPECT_EQ(pd->placeholder(t), nullptr);
        EXPECT_EQ(pd->getTabs()->getTabComponents()[static_cast<size_t>(tabIndex(t))].get(), &page(t)->component());
    }
    // The tabs without a page are the navigator's own.
    for (NavTab t : {NavTab::Selection, NavTab::Utilities, NavTab::Misc}) EXPECT_EQ(pd->page(t), nullptr);
}

TEST_F(NavPageTest, PagesAreToldInTheNavigatorsOrder) {
    pd->setFile(fam.pl.get());
    EXPECT_EQ(take(), (std::vector<std::string>{
                          "Persons file 1", "Couples file 1", "Addresses file 1", "Events file 1", "Evidence file 1",
                          "Groups file 1", "Notes file 1", "Reports file 1", "Tasks file 1",
                          // attaching makes the whole file current; the editors show none yet
                          "Reports current 0", "Addresses current 0", "Events current 0", "Evidence current 0",
                          "Groups current 0", "Tasks current 0", "Notes current 0"}));
    std::string p = std::to_string(js->iid), k = std::to_string(c->iid);
    pd->selectPerson(js->iid);
    // Read after the selection, because the Persons page is expected to be given this same index.
    int at = pd->pl4sel();
    EXPECT_EQ(take(), (std::vector<std::string>{"Reports current " + p, "Persons current@" + std::to_string(at) + " " + p,
                                                "Addresses current " + p, "Events current " + p, "Evidence current " + p,
                                                "Groups current " + p, "Tasks current " + p, "Notes current " + p}));
    // The person shown is cleared, with index -1, before the couple is set.
    pd->selectCouple(c->iid);
    EXPECT_EQ(take(), (std::vector<std::string>{"Reports current " + k, "Persons current@-1 0", "Couples current " + k,
                                                "Addresses current " + k, "Events current " + k, "Evidence current " + k,
                                                "Groups current " + k, "Tasks current " + k, "Notes current " + k}));
    // Reports, Persons and Couples hear nothing here, so the Couples page still holds the couple.
    pd->setFromP1(js.get(), 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"Addresses current " + p, "Events current " + p, "Evidence current " + p,
                                                "Groups current " + p, "Tasks current " + p, "Notes current " + p}));
    // The whole file: the editors are cleared only while they show a record.
    const std::vector<std::string> six{"Addresses current 0", "Events current 0", "Evidence current 0",
                                       "Groups current 0",    "Tasks current 0",  "Notes current 0"};
    auto whole = [&](std::vector<std::string> first) {
        first.insert(first.end(), six.begin(), six.end());
        return first;
    };
    // Couples is cleared because it still held the couple; Persons was emptied when the couple was
    // selected and gets no call.
    pd->selectWholeFile();
    EXPECT_EQ(take(), whole({"Reports current 0", "Couples current 0"}));
    pd->selectPerson(js->iid);
    // Drops the calls of the selection, which would otherwise stand before those of the next step.
    take();
    pd->selectWholeFile();
    EXPECT_EQ(take(), whole({"Reports current 0", "Persons current@0 0"}));
    auto report = make<LoadReport>();
    report->add(String("line"));
    pd->setReport(report, String("royal"));
    EXPECT_EQ(take(), (std::vector<std::string>{"Reports report royal 1"}));
}

TEST_F(NavPageTest, PendingChangesCountAndVetoExceptReports) {
    pd->setFile(fam.pl.get());
    for (NavTab t : kPageTabs) {
        SCOPED_TRACE(navTabInfo(t).title);
        page(t)->pending = true;
        bool asks = t != NavTab::Reports;  // the Notes tab's unapplied edits count too
        EXPECT_EQ(pd->changePending(), asks);
        pd->getTabs()->setSelectedIndex2(tabIndex(t));
        {
            // A fresh script for each tab; pending() at 0 afterwards shows that the expected box
            // did come up.
            harness::ScriptedBoxes boxes;
            if (asks) boxes.expect("Outstanding Changes", "OK");
            EXPECT_EQ(pd->veto(pd->getTabs()), asks);
            EXPECT_EQ(boxes.pending(), 0);
        }
        // Reset so that the next tab's answer depends on its own page alone.
        page(t)->pending = false;
    }
}
