// tests/toolkit/core/CH_tab_panel_test.cpp - tab panel selection, veto and events, tab widths, page layout and painting.
#include "toolkit/core/CH_tab_panel.h"

#include <gtest/gtest.h>

#include "platform/event/events.h"
#include "platform/gfx/image.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/util/FB_static_services.h"

using namespace vexomir;

namespace {
// Counts selection events and keeps the sender for comparison; the code is checked on every call.
struct Rec : Object, IR {
    int count = 0;
    Object* last = nullptr;
    void genericSignalled(Object* s, int code) override {
        EXPECT_EQ(code, IR::INDEX_VALUE_CHANGED);
        last = s;
        ++count;
    }
};
// Records what the panel reports as selected at the moment it asks. The start value -2 can't be
// confused with -1, which means no selection. ch must be set before the panel can ask.
struct Veto : IE {
    bool refuse = false;
    int asked = 0, selectedWhileAsked = -2;
    CH* ch = nullptr;
    bool veto(Object*) override {
        ++asked;
        selectedWhileAsked = ch->getSelectedIndex();
        return refuse;
    }
};

// Builds a root pane with one tab panel and an empty page per title, laid out at the given size.
// Input goes straight to the panel's handlers, not through the event queue, so results can be
// checked right after each call.
struct Tabs {
    Ref<AB> ab = make<AB>();
    Ref<CH> ch;
    std::vector<Ref<AA>> pages;
    explicit Tabs(int style = CH::VARIABLE_WIDTH, int w = 400, int h = 200,
                  std::vector<const char*> titles = {"Alpha", "Bravo", "Charlie"}) {
        ch = make<CH>(1, style);
        // Letters go by position, not by title, and repeat after four. They fit the default
        // titles; "Delta" in third place gets 'C', which it does not contain, and so has no
        // mnemonic.
        const char16_t mn[] = {u'A', u'B', u'C', u'D'};
        for (size_t i = 0; i < titles.size(); ++i) {
            pages.push_back(make<AA>());
            ch->addTab(String(titles[i]), pages.back(), mn[i % 4]);
        }
        ab->getContentPane()->add(ch);
        ab->setWindowShowing(true);
        ab->trees();
        // The size must be set before validate(), which places the pages by it.
        ch->setBounds(0, 0, w, h);
        ch->validate();
    }
    bool key(int code, int mods = 0) {
        KeyEvent e(WeakRef<Object>(ch.get()), KeyEvent::KEY_PRESSED, 0, mods, code, KeyEvent::CHAR_UNDEFINED);
        ch->processKeyEvent(e);
        // The consumed flag tells whether the panel used the key, even in cases where the
        // selection does not change.
        return e.isConsumed();
    }
    void mouse(int id, int x, int y, int mods = InputEvent::BUTTON1_MASK) {
        MouseEvent e(WeakRef<Object>(ch.get()), id, 0, mods, x, y, 1, false);
        ch->processMouseEvent(e);
    }
    // x in the middle of tab i, y in the row
    int tabX(int i) {
        // The row begins at x = 4. With three tabs of 100 pixels the middle of tab 1 is 4 + 100 +
        // 50 = 154. Gaps are not added, so this holds as long as no gap has been set.
        int x = 1 + 3;
        for (int k = 0; k < i; ++k) x += ch->tabWidths()[static_cast<size_t>(k)];
        return x + ch->tabWidths()[static_cast<size_t>(i)] / 2;
    }
    // The row starts 5 pixels down; half the tab height below that is inside the tabs.
    int rowY() { return 5 + ch->getTabHeight() / 2; }
    void click(int i) {
        mouse(MouseEvent::MOUSE_PRESSED, tabX(i), rowY());
        mouse(MouseEvent::MOUSE_RELEASED, tabX(i), rowY());
    }
    bool shown(int i) { return pages[static_cast<size_t>(i)]->isVisible(); }
};
}  // namespace

TEST(CH, ProgramSelectionShowsThePageWithoutVetoOrEvent) {
    Tabs t;
    Rec rec;
    Veto veto;
    veto.ch = t.ch.get();
    // Set to refuse, so a selection made by the program would fail visibly if the holder were
    // asked.
    veto.refuse = true;
    t.ch->setVetoHolder(&veto);
    t.ch->addGenericReceiver(&rec);
    // Adding tabs selects none of them.
    EXPECT_EQ(t.ch->getSelectedIndex(), -1);
    t.ch->setSelectedIndex(1);
    EXPECT_EQ(t.ch->getSelectedIndex(), 1);
    EXPECT_TRUE(t.shown(1));
    EXPECT_FALSE(t.shown(0));
    EXPECT_EQ(t.ch->getFocusIndex(), 1);
    t.ch->setSelectedIndex(99);
    EXPECT_EQ(t.ch->getSelectedIndex(), 2) << "clamped to the last tab";
    // Too high an index is clamped to the last tab, but a negative one clears the selection.
    t.ch->setSelectedIndex(-5);
    EXPECT_EQ(t.ch->getSelectedIndex(), -1);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.shown(i)) << "no selection hides every page";
    EXPECT_EQ(veto.asked, 0);
    EXPECT_EQ(rec.count, 0);
    {
        // The receiver dies at the end of this block while still registered. The panel does not
        // keep it alive, and the event sent next reaches rec alone.
        auto gone = make<Rec>();
        t.ch->addGenericReceiver(gone.get());
    }
    t.ch->sendGenericEvent();
    EXPECT_EQ(rec.count, 1) << "a receiver that died is skipped";
}

TEST(CH, UserChangesAskTheVetoThenTellReceiversOnce) {
    Tabs t;
    Rec rec, rec2;
    Veto veto;
    veto.ch = t.ch.get();
    t.ch->setVetoHolder(&veto);
    t.ch->addGenericReceiver(&rec);
    t.ch->addGenericReceiver(&rec);  // registered once only
    t.ch->addGenericReceiver(&rec2);
    // Starts from tab 0 without an event, so the counts below begin at 0.
    t.ch->setSelectedIndex(0);

    t.click(2);
    EXPECT_EQ(t.ch->getSelectedIndex(), 2);
    EXPECT_TRUE(t.shown(2));
    EXPECT_EQ(veto.selectedWhileAsked, 0) << "the holder sees the old selection";
    // One event, although rec was registered twice.
    EXPECT_EQ(rec.count, 1);
    EXPECT_EQ(rec2.count, 1);
    EXPECT_EQ(rec.last, t.ch.get());
    t.click(2);  // already selected: no change, no event
    EXPECT_EQ(rec.count, 1);

    EXPECT_TRUE(t.key(37));  // Left
    EXPECT_EQ(t.ch->getSelectedIndex(), 1);
    EXPECT_EQ(rec.count, 2);
    // Key down merely marks the tab as pressed; the selection and the event come with key up.
    t.ch->mnemonicSignalled('A', true);
    EXPECT_EQ(t.ch->getPressedIndex(), 0);
    t.ch->mnemonicSignalled('A', false);
    EXPECT_EQ(t.ch->getSelectedIndex(), 0);
    EXPECT_EQ(rec.count, 3);
    EXPECT_TRUE(t.key(37)) << "consumed even with no tab to the left";
    EXPECT_EQ(rec.count, 3);

    // The veto refuses: page and receivers untouched, but the arrow moves the focus mark.
    veto.refuse = true;
    // Three refused attempts, by mouse, arrow and mnemonic. Selection 0 and count 3 stay as they
    // were, while the focus index ends at 2.
    t.click(1);
    t.key(39);
    t.ch->mnemonicSignalled('C', true);
    t.ch->mnemonicSignalled('C', false);
    EXPECT_EQ(t.ch->getSelectedIndex(), 0);
    EXPECT_TRUE(t.shown(0));
    EXPECT_EQ(rec.count, 3);
    EXPECT_EQ(t.ch->getFocusIndex(), 2);

    // A right-button press does nothing; a disabled tab is skipped by the arrows.
    veto.refuse = false;
    t.mouse(MouseEvent::MOUSE_PRESSED, t.tabX(1), t.rowY(), InputEvent::BUTTON3_MASK);
    t.mouse(MouseEvent::MOUSE_RELEASED, t.tabX(1), t.rowY(), InputEvent::BUTTON3_MASK);
    EXPECT_EQ(t.ch->getSelectedIndex(), 0);
    t.ch->setEnabledAt(1, false);
    // From tab 0 the Right key passes the disabled tab 1 and lands on 2, the fourth event for both
    // receivers.
    t.key(39);
    EXPECT_EQ(t.ch->getSelectedIndex(), 2);
    t.ch->removeGenericReceiver(&rec2);
    // Left passes tab 1 again, back to 0. rec2 was removed just before, so it stays at 4 while rec
    // reaches 5.
    t.key(37);
    EXPECT_EQ(t.ch->getSelectedIndex(), 0);
    EXPECT_EQ(rec.count, 5);
    EXPECT_EQ(rec2.count, 4);
    EXPECT_FALSE(t.key(39, InputEvent::SHIFT_MASK)) << "Shift held: nothing";
}

TEST(CH, MnemonicsSharedMissingAndLowerCase) {
    Tabs t(CH::VARIABLE_WIDTH, 400, 200, {"Alpha", "Bravo"});
    auto p = make<AA>();
    // With this and the next two the order is Alpha 0, Bravo 1, Abc 2, Xyz 3, echo 4.
    t.ch->addTab(String("Abc"), p, u'A');        // shares 'A' with tab 0
    t.ch->addTab(String("Xyz"), make<AA>(), u'Q');  // letter not in the title: no mnemonic
    t.ch->addTab(String("echo"), make<AA>(), u'e');  // lower case: underlined but 'E' does not match
    t.ch->setSelectedIndex(1);
    // Tab 0 stays the first match for 'A' but can't be chosen, which shows that key down and key
    // up search differently.
    t.ch->setEnabledAt(0, false);
    t.ch->mnemonicSignalled('A', true);
    EXPECT_EQ(t.ch->getPressedIndex(), 2) << "key down marks the first enabled tab";
    t.ch->mnemonicSignalled('A', false);
    EXPECT_EQ(t.ch->getSelectedIndex(), 1) << "key up acts on the first tab, which is disabled";
    t.ch->mnemonicSignalled('Q', false);
    t.ch->mnemonicSignalled('E', false);
    EXPECT_EQ(t.ch->getSelectedIndex(), 1);
    // The comparison is case-sensitive: 'E' found nothing above, 'e' finds tab 4.
    t.ch->mnemonicSignalled('e', false);
    EXPECT_EQ(t.ch->getSelectedIndex(), 4);
}

TEST(CH, RemovingAndReplacingTabsMovesTheSelection) {
    // Columns are the selected index, the removed index, the selection afterwards and the tab
    // count. Removing the selected tab or one before it lowers the selection by one, so 0 becomes
    // -1 (no selection). Removing a later tab leaves it alone, and the indexes -1 and 4 are out of
    // range for four tabs and remove nothing.
    struct Case { int selected, removed, selectedAfter, countAfter; } cases[] = {
        {2, 2, 1, 3}, {0, 0, -1, 3}, {1, 3, 1, 3}, {1, -1, 1, 4}, {1, 4, 1, 4}, {3, 0, 2, 3},
    };
    for (const auto& c : cases) {
        Tabs t(CH::VARIABLE_WIDTH, 400, 200, {"Alpha", "Bravo", "Charlie", "Delta"});
        t.ch->setSelectedIndex(c.selected);
        t.ch->removeTabAt(c.removed);
        EXPECT_EQ(t.ch->getSelectedIndex(), c.selectedAfter) << c.selected << " " << c.removed;
        EXPECT_EQ(t.ch->getTabCount(), c.countAfter);
    }
    Tabs t(CH::VARIABLE_WIDTH, 400, 200, {"Alpha", "Bravo", "Charlie"});
    t.ch->setSelectedIndex(1);
    auto np = make<AA>();
    // Replacing does not keep the position: the tab leaves index 0 and returns at the end with its
    // old title, giving Bravo, Charlie, Alpha. Bravo stays selected, now as index 0.
    t.ch->replaceTabAt(0, np);
    EXPECT_EQ(t.ch->getTitleAt(2), String("Alpha"));
    EXPECT_EQ(t.ch->getTabComponents()[2].get(), np.get());
    EXPECT_EQ(t.ch->getSelectedIndex(), 0) << "the tab before the selected one moved away";
    t.ch->removeTab(String("Charlie"));
    t.ch->removeTab(np.get());
    EXPECT_EQ(t.ch->getTabCount(), 1);
    EXPECT_EQ(t.ch->getTitleAt(0), String("Bravo"));
    // One tab is left, so index 1 is already out of range.
    EXPECT_THROW(t.ch->setGapAfter(1, 4), IndexError);
    EXPECT_THROW(t.ch->addTab(String(""), make<AA>()), Error);
    EXPECT_EQ(t.ch->getTabCount(), 1) << "a refused tab is not recorded";
    t.ch->removeAllTabs();
    EXPECT_EQ(t.ch->getTabCount(), 0);
    EXPECT_EQ(t.ch->getSelectedIndex(), -1);
    // A panel without tabs drops out of the focus order.
    EXPECT_FALSE(t.ch->isFocusTraversable());
    EXPECT_THROW(t.ch->setBorder(AA::STANDARD), Error);
}

TEST(CH, TabWidthsAndTheTextTheyShow) {
    Tabs probe;
    Font f = probe.ch->getFont();
    // Expected widths are measured with the panel's own font, so the test does not depend on which
    // font the machine supplies.
    auto sw = [&](const char* s) { return FB::getStringWidth(String(s), f); };
    const int full = sw("Alpha") + 10 + sw("Bravo") + 10 + sw("Delta") + 10;
    // Wide enough: full widths. Narrow: the last tab squeezed first, then the middle one.
    {
        // The tabs get the panel width less 5, so this is an exact fit: one pixel less would force
        // squeezing.
        Tabs t(CH::VARIABLE_WIDTH, full + 2 + 3, 200, {"Alpha", "Bravo", "Delta"});
        EXPECT_EQ(t.ch->tabWidths(), (std::vector<int>{sw("Alpha") + 10, sw("Bravo") + 10, sw("Delta") + 10}));
        EXPECT_EQ(t.ch->drawnText(2), String("Delta"));
    }
    {
        // Long titles, so the short forms are clearly narrower than the whole ones.
        const int minD = sw("Del...") + 10, minB = sw("Bra...") + 10, fullA = sw("Alphabetic") + 10;
        // Squeezing goes from the right. Tab 2 shrinks to minD, which leaves fullA + minB + 2. Tab
        // 0 can then keep its full width, and tab 1 takes its shortest form plus the 2 spare
        // pixels.
        const int avail = fullA + minB + minD + 2;  // tab 1 short leaves room: squeezing stops at it
        Tabs t(CH::VARIABLE_WIDTH, avail + 5, 200, {"Alphabetic", "Bravissimo", "Deltawings"});
        const auto& w = t.ch->tabWidths();
        EXPECT_EQ(w[2], minD);
        EXPECT_EQ(w[1], avail - fullA - minD) << "the tab where squeezing stops takes what is left";
        EXPECT_EQ(w[0], fullA);
        EXPECT_EQ(t.ch->drawnText(0).toUtf8(), "Alphabetic");
        EXPECT_EQ(t.ch->drawnText(2).toUtf8(), "Del...");
        std::string mid = t.ch->drawnText(1).toUtf8();
        // How the text fits those 2 spare pixels depends on the font, so just the form is checked:
        // empty, or shortened and ending in dots.
        EXPECT_TRUE(mid.empty() || (mid.size() < 9 && mid.substr(mid.size() - 3) == "...")) << mid;
        // Two pixels fewer: even tab 1's short form does not do, tab 0 is squeezed too.
        t.ch->setBounds(0, 0, avail + 1, 200);
        EXPECT_EQ(t.ch->tabWidths(), (std::vector<int>{fullA - 2, minB, minD}));
    }
    {
        // Fixed style splits the room evenly, whatever the titles: (305 - 5) / 3 = 100.
        Tabs t(CH::FIXED_WIDTH, 305, 200, {"Alpha", "Bravo", "Ab"});
        EXPECT_EQ(t.ch->tabWidths(), (std::vector<int>{100, 100, 100}));
        EXPECT_EQ(t.ch->drawnText(2), String("Ab"));
    }
    // Pages lie inside the insets under the tab row.
    Tabs t;
    Insets in = t.ch->getBorderInsets();
    EXPECT_EQ(in.top, 5 + t.ch->getTabHeight());
    EXPECT_EQ(t.ch->getTabHeight(), 6 + FB::getHeight(f));
    t.ch->setSelectedIndex(0);
    t.ch->validate();
    // Page positions count from inside the insets, hence 0, 0. The frame takes one pixel on the
    // left and right (400 - 2 = 398) and one at the bottom.
    EXPECT_EQ(t.pages[0]->getBounds(), (Rectangle{0, 0, 398, 200 - in.top - 1}));
    // Hit test: before the first tab and in a gap is no tab.
    t.ch->setGapAfter(0, 20);
    // First x after tab 0. So e0 - 1 is the tab's last pixel, e0 + 5 lies in the 20-pixel gap and
    // e0 + 20 is the first pixel of tab 1.
    int e0 = 4 + t.ch->tabWidths()[0];
    EXPECT_EQ(t.ch->indexForPoint(3, t.rowY()), -1);
    EXPECT_EQ(t.ch->indexForPoint(e0 - 1, t.rowY()), 0);
    EXPECT_EQ(t.ch->indexForPoint(e0 + 5, t.rowY()), -1);
    EXPECT_EQ(t.ch->indexForPoint(e0 + 20, t.rowY()), 1);
    // The x is on tab 0, but y = 2 lies above the row, which starts at 5.
    EXPECT_EQ(t.ch->indexForPoint(e0 - 1, 2), -1);
}

TEST(CH, PaintsTheRowTheSelectedTabAndThePageFrame) {
    Tabs t(CH::VARIABLE_WIDTH, 300, 120);
    t.ch->setSelectedIndex(1);
    // Paints into a plain image, so no window or event dispatch is involved.
    auto img = RasterImage::create(300, 120);
    auto g = img->getGraphics();
    t.ch->paint(*g);
    auto rgb = [&](int x, int y) { return img->getRGB(x, y) & 0xFFFFFF; };
    const int border = t.ch->getBorderColor().getRGB() & 0xFFFFFF;
    const int selected = t.ch->getSelectedColor().getRGB() & 0xFFFFFF;
    // The last line of the tab row, where the base line runs; the page starts just below it.
    const int B = 5 + t.ch->getTabHeight() - 1;
    // Left edge of tab 1, the selected one.
    const int x1 = 4 + t.ch->tabWidths()[0];
    EXPECT_EQ(rgb(0, 100), border) << "page frame, left";
    EXPECT_EQ(rgb(299, 100), border) << "page frame, right";
    EXPECT_EQ(rgb(150, 119), border) << "page frame, bottom";
    EXPECT_EQ(rgb(2, B), border) << "base line before the first tab";
    EXPECT_EQ(rgb(6, B), border) << "base line under an unselected tab";
    EXPECT_NE(rgb(x1 + 8, B), border) << "the selected tab opens onto its page";
    EXPECT_EQ(rgb(x1 + t.ch->tabWidths()[1] - 2, B - 2), selected) << "selected tab fill";
    // Normal tabs start at y = 5, so the selected tab has its top border at y = 2.
    EXPECT_EQ(rgb(x1 + 8, 5 - 3), border) << "the selected tab stands 3 pixels higher";
    EXPECT_EQ(rgb(290, B), border) << "base line after the last tab";
}
