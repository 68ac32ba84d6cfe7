// tests/toolkit/composites/EM_scroll_pane_test.cpp - scroll pane parts, borders, Find and Next, sorting requests.
#include "toolkit/composites/EM_scroll_pane.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// Rows of text, 20 pixels each; searchFor walks on from the last hit.
struct Rows : AA, IG, EM::Sortable {
    std::vector<std::u16string> rows;
    // from is the row where the next search starts, and shown is the last row passed to
    // positionTo, -1 until there is one. sorts and resets count calls.
    int from = 0, shown = -1, sorts = 0, resets = 0;
    IF* sx = nullptr;
    IF* sy = nullptr;
    // The preferred height grows with the rows, so 30 rows ask for 600 pixels; the scrolling check
    // at the end relies on that.
    explicit Rows(std::vector<std::u16string> r) : rows(std::move(r)) {
        setPreferredSize(200, 20 * static_cast<int>(rows.size()));
    }
    // The bars are only remembered, not owned, so that a test can see which slider attached itself
    // to the child.
    void setScrollerX(IF* b) override { sx = b; }
    void setScrollerY(IF* b) override { sy = b; }
    IF* getScrollerX() override { return sx; }
    IF* getScrollerY() override { return sy; }
    int getUnitIncrement(int, int) override { return 20; }
    // The portal asks for three rows' height however many rows there are.
    Dimension getPortalPreferredSize() override { return {200, 60}; }
    // Returns the row of the next hit and moves from past it; on a miss it returns -1 and leaves
    // from alone. With Smith, Jones, Smithson, Brown and "Smi" the calls give 0, then 2, then -1.
    // There is no wrap to the top.
    int searchFor(const CharArray& text) override {
        std::u16string t(text.begin(), text.end());
        for (int i = from; i < static_cast<int>(rows.size()); ++i)
            if (rows[static_cast<size_t>(i)].find(t) != std::u16string::npos) {
                from = i + 1;
                return i;
            }
        return -1;
    }
    void positionTo(int i) override { shown = i; }
    void resetSearch(int, int) override {
        from = 0;
        ++resets;
    }
    void sort() override { ++sorts; }
    void sort(int, int, int) override { ++sorts; }
    void sort(int, int, int, int, int) override { ++sorts; }
};

// Counts the requests and sorts nothing, so the rows' own counter shows whether the pane also
// sorted by itself.
struct Sorter : Object, IU {
    int asked = 0;
    void sortSignalled(Object*) override { ++asked; }
};
}  // namespace

TEST(EM, FindAndNextWalkTheMatchesAndAMissDisablesTheButton) {
    WidgetHarness h(300, 200);
    auto rows = make<Rows>(std::vector<std::u16string>{u"Smith", u"Jones", u"Smithson", u"Brown"});
    auto em = h.place(make<EM>(rows, false, true, EM::BOTH), 10, 10, 260, 150);
    CP* find = em->getFindButton();
    CP* sortb = em->getSortButton();
    EXPECT_EQ(find->getText().str(), u"Find");
    EXPECT_FALSE(find->isEnabled());
    EXPECT_FALSE(sortb->isEnabled());
    // The width is the insets plus the text width of the longer label, which leaves room when
    // setSorter changes "Sort" to "Sort...".
    EXPECT_EQ(sortb->getPreferredSize().width, sortb->getInsets().left + sortb->getInsets().right +
                                                   FB::getStringWidth(String("Sort..."), sortb->getFont()))
        << "sized for \"Sort...\"";
    h.focus(em->getFindField());
    h.type(u"Smi");
    EXPECT_TRUE(find->isEnabled());
    // Enter in the field searches just as the button does. The hit at row 0 turns the label to
    // "Next" and leaves from at 1.
    h.key(KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_EQ(rows->shown, 0);
    EXPECT_EQ(find->getText().str(), u"Next");
    // The search goes on from row 1, passes Jones and stops at Smithson. The button stays on,
    // since the pane learns that there are no more hits only by trying.
    h.click(5, 5, 1, InputEvent::BUTTON1_MASK, find);
    EXPECT_EQ(rows->shown, 2);
    EXPECT_TRUE(find->isEnabled());
    // Only Brown is left to look at, so the search returns -1. positionTo is not called for a
    // miss, so shown keeps the 2.
    h.click(5, 5, 1, InputEvent::BUTTON1_MASK, find);
    EXPECT_FALSE(find->isEnabled()) << "no more matches: disabled, no wrap";
    EXPECT_EQ(rows->shown, 2);
    h.focus(em->getFindField());
    // The text is now "Smit", which takes the four backspaces below to empty.
    h.type(u"t");
    EXPECT_TRUE(find->isEnabled());
    EXPECT_EQ(find->getText().str(), u"Find");
    for (int i = 0; i < 4; ++i) h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
    EXPECT_FALSE(find->isEnabled()) << "an empty search text disables the button";
    // The pane's reset must reach the child as well as clear the field; otherwise from would still
    // be 3 and a new search would skip the first rows.
    em->resetSearch();
    EXPECT_EQ(rows->from, 0);
    EXPECT_EQ(em->getFindField()->getLength(), 0);
}

TEST(EM, AMissHoldsTheButtonOffOnlyUntilTheTextChanges) {
    // A first search that misses, then the text edited: "Find", enabled again, and it finds.
    // Each road: what is typed first (a miss), the keys that change it, and the row then found.
    struct Road {
        const char* name;
        std::u16string first;
        int backspaces;
        std::u16string then;
        int found;
    } roads[] = {
        {"the miss cut back to a match", u"Wilckeqq", 2, u"", 1},
        {"the miss replaced by another text", u"Wilckeqq", 8, u"Ames", 0},
        {"a character added to the miss", u"Wilckeqq", 0, u"q", -1},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        // Each road gets its own window and rows, so from starts at 0 and no hit of an earlier
        // road carries over.
        WidgetHarness h(300, 200);
        auto rows = make<Rows>(std::vector<std::u16string>{u"Ames", u"Wilcke", u"Wilckens"});
        auto em = h.place(make<EM>(rows, false, true, EM::SEARCH), 10, 10, 260, 150);
        CP* find = em->getFindButton();
        h.focus(em->getFindField());
        h.type(r.first);
        h.key(KeyEvent::VK_ENTER, 0, u'\n');
        EXPECT_FALSE(find->isEnabled()) << "a miss disables the button";
        EXPECT_EQ(rows->shown, -1);
        // Two backspaces leave "Wilcke", whose first match is row 1. Eight empty the field, and
        // "Ames" is then row 0. With none, the added "q" makes another text that no row holds.
        for (int i = 0; i < r.backspaces; ++i) h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
        h.type(r.then);
        EXPECT_TRUE(find->isEnabled()) << "the changed text is a new search";
        EXPECT_EQ(find->getText().str(), u"Find");
        h.click(5, 5, 1, InputEvent::BUTTON1_MASK, find);
        EXPECT_EQ(rows->shown, r.found);
        // A hit leaves the button on and reading "Next"; a first miss turns it off with the label
        // still "Find".
        EXPECT_EQ(find->isEnabled(), r.found >= 0);
        EXPECT_EQ(find->getText().str(), r.found >= 0 ? u"Next" : u"Find");
        // A miss after that is undone by a change just the same.
        if (r.found < 0) continue;
        // Two clicks are enough to reach a miss on both roads that get here. "Wilcke" hits row 2
        // and then misses; "Ames" misses at once, and the second click falls on a disabled button.
        h.click(5, 5, 1, InputEvent::BUTTON1_MASK, find);
        h.click(5, 5, 1, InputEvent::BUTTON1_MASK, find);
        EXPECT_FALSE(find->isEnabled());
        h.focus(em->getFindField());
        // This leaves "Wilck" or "Ame", which is not empty, so it counts as a new search.
        h.key(KeyEvent::VK_BACK_SPACE, 0, 8);
        EXPECT_TRUE(find->isEnabled());
        EXPECT_EQ(find->getText().str(), u"Find");
    }
}

TEST(EM, SortGoesToTheSorterWhenThereIsOne) {
    WidgetHarness h(300, 200);
    auto rows = make<Rows>(std::vector<std::u16string>{u"b", u"a"});
    auto em = h.place(make<EM>(rows, false, true, EM::SORT), 10, 10, 260, 150);
    // The sort button starts disabled, as the first test shows, and the click below would do
    // nothing without this.
    em->setSortEnabled(true);
    CP* sortb = em->getSortButton();
    // With no sorter set, the click goes to the child through EM::Sortable.
    h.click(5, 5, 1, InputEvent::BUTTON1_MASK, sortb);
    EXPECT_EQ(rows->sorts, 1);
    auto sorter = make<Sorter>();
    em->setSorter(sorter.get());
    EXPECT_EQ(sortb->getText().str(), u"Sort...");
    h.click(5, 5, 1, InputEvent::BUTTON1_MASK, sortb);
    EXPECT_EQ(sorter->asked, 1);
    EXPECT_EQ(rows->sorts, 1) << "the sorter decides; the pane does not sort by itself";
    em->setSorter(nullptr);
    EXPECT_EQ(sortb->getText().str(), u"Sort");
}

TEST(EM, BordersBarsAndMisuse) {
    auto rows = make<Rows>(std::vector<std::u16string>(30, u"x"));
    // With a vertical bar only, the pane drops its right border and keeps the bottom one, while
    // the bar drops its top and bottom.
    auto vertical = make<EM>(rows, false, true);
    EXPECT_TRUE(vertical->getBorderDropRight());
    EXPECT_FALSE(vertical->getBorderDropBottom());
    EXPECT_TRUE(vertical->getVerticalSlider()->getBorderDropTop());
    EXPECT_TRUE(vertical->getVerticalSlider()->getBorderDropBottom());
    EXPECT_EQ(vertical->getHorizontalSlider(), nullptr);
    EXPECT_EQ(rows->sy, vertical->getVerticalSlider()) << "the bar took the child as its slave";
    vertical->setNoBorderTop(true);
    EXPECT_TRUE(vertical->getBorderDropTop());
    EXPECT_FALSE(vertical->getBorderDropLeft()) << "the left edge is never dropped";
    auto both = make<EM>(make<Rows>(std::vector<std::u16string>{u"y"}), true, true);
    EXPECT_TRUE(both->getBorderDropBottom());
    EXPECT_TRUE(both->getHorizontalSlider()->getBorderDropLeft());
    // With both bars the bottom edge belongs to the horizontal slider, so the request must be
    // passed on to it.
    both->setNoBorderBottom(true);
    EXPECT_TRUE(both->getHorizontalSlider()->getBorderDropBottom());
    // A plain AA does not implement IG, so the constructor fails with this text and no pane is
    // made.
    EXPECT_EQ(errorText([] { EM bad(make<AA>(), true, true); }), "Child must implement interface IG");

    // In a window: the vertical bar scrolls the child through the portal.
    WidgetHarness h(300, 200);
    auto em = h.place(make<EM>(rows, false, true), 10, 10, 220, 100);
    EL* bar = em->getVerticalSlider();
    EXPECT_TRUE(bar->isSliderPainted());
    // At the maximum position the rows' y is the portal height minus 600, so their last pixel
    // meets the portal's lower edge. One pixel of tolerance allows for rounding.
    bar->setPosition(bar->getMaxPosition());
    int portalInner = em->getPortal()->getHeight();
    EXPECT_NEAR(rows->getY() + 600, portalInner, 1) << "the end of the rows at the end of the portal";
}
