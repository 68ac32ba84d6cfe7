// tests/toolkit/text/CD_marked_list_test.cpp - marked list rows, marks, selection, events, painting, input.
#include "toolkit/text/CD_marked_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/util/FB_static_services.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// Copies the rows out in index order, so a test compares the whole list at once and a failure
// prints both sides.
std::vector<std::u16string> rows(const CD& cd) {
    std::vector<std::u16string> out;
    for (int i = 0; i < cd.getDataSize(); ++i) out.push_back(String::fromChars(cd.get(i)).str());
    return out;
}
// Builds a list outside any window. The rows stay in the order given, so a test that merges
// afterwards has to pass them already sorted.
Ref<CD> listOf(std::vector<const char*> texts) {
    auto cd = make<CD>();
    for (const char* t : texts) cd->addNoShow(String(t));
    return cd;
}

// A list of `n` rows "row 0", "row 1", ... in a scroll pane with a vertical bar, in a window.
struct Shown {
    // Members are initialised in this order and destroyed in reverse, so the window exists before
    // the list and the pane and outlasts them.
    WidgetHarness h{300, 300};
    Ref<CD> cd = make<CD>();
    Ref<EM> em;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Shown(int n) {
        for (int i = 0; i < n; ++i) cd->addNoShow(String("row " + std::to_string(i)));
        // The rows go in before the list is placed, and the recorder joins after both, so a test
        // can compare its whole log without clearing it first.
        em = h.place(make<EM>(cd, false, true), 10, 10, 200, 150);
        cd->addGenericReceiver(rec.get());
        h.idle();
    }
    // The middle of row r in the list's own coordinates, which move with the list as it scrolls.
    // With a top inset of 2 and rows 16 high, row 4 gives 2 + 64 + 8 = 74.
    int rowY(int r) { return cd->getInsets().top + r * cd->getRowHeight() + cd->getRowHeight() / 2; }
};
}  // namespace

// Checks where a merge puts a row and what happens to the marks, which live in arrays of their own
// beside the rows and have to be moved along explicitly.
TEST(CD, MergeRemoveAndMarksFollowTheRows) {
    auto cd = listOf({"A", "B", "C"});
    // A merged row goes after a row equal to it: "B" into A, B, C lands at 2, not at 1.
    EXPECT_EQ(cd->mergeAndNote(String("B")), 2);
    EXPECT_EQ(rows(*cd), (std::vector<std::u16string>{u"A", u"B", u"B", u"C"}));
    auto two = listOf({"A", "C"});
    EXPECT_EQ(two->mergeAndNote(String("AB")), 1);
    auto one = listOf({"AB"});
    // A text that is the beginning of another sorts before it, so "A" goes in front of "AB".
    EXPECT_EQ(one->mergeAndNote(String("A")), 0);

    auto big = make<CD>();
    for (int i = 0; i < 2000; ++i) big->addNoShow(String(std::to_string(i)));
    // The mark arrays do not follow the row count: 2000 rows leave them at 20 entries. Setting a
    // mark past their end is what makes them grow, here to 1501 so that index 1500 fits.
    EXPECT_EQ(big->markCapacity(), 20);
    big->flipIndex1ValueAt(1500);
    EXPECT_EQ(big->markCapacity(), 1501);
    EXPECT_EQ(big->getIndex1(1500), 1);
    // The two readers differ past the arrays' end. Row 1999 has no entry, which getIndex1 reports
    // as unmarked, 0, and getIndex1ValueAt as -1.
    EXPECT_EQ(big->getIndex1(1999), 0);
    EXPECT_EQ(big->getIndex1ValueAt(1999), -1) << "past the arrays' end";

    auto marked = listOf({"a", "b", "c"});
    // The marked last row is removed and another row takes index 2. An entry left behind by the
    // removal would turn up as a mark on "d".
    marked->flipIndex2ValueAt(2);
    marked->remove(2);
    marked->addNoShow(String("d"));
    EXPECT_EQ(marked->getIndex2(2), 0) << "a row appended after removing a marked last row starts unmarked";
    marked->flipIndex1ValueAt(1);
    // The rows become z, a, b, d while the mark stays at index 1, so it now belongs to "a" and no
    // longer to "b". A merge, checked next, carries the mark with its row instead.
    marked->addAtFront(String("z"));
    EXPECT_EQ(marked->getIndex1(1), 1) << "marks stay at their indexes after addAtFront";
    auto sorted = listOf({"a", "c"});
    sorted->flipIndex1ValueAt(1);
    sorted->merge(String("b"));
    EXPECT_EQ(sorted->getIndex1(2), 1) << "the mark moves with its row";
    EXPECT_EQ(sorted->getIndex1(1), 0);
    // "bb" lands at index 2 and pushes "c" to 3. With marking off the entry at 2 is not shifted,
    // so it now lies on "bb".
    sorted->setMarkable(false);
    sorted->merge(String("bb"));
    EXPECT_EQ(sorted->getIndex1(2), 1) << "not markable: merge leaves the marks at their indexes";
}

// Follows the selection, the active row and the marks through removals, swaps and sorts. They are
// kept as row indexes, so an operation either adjusts them, clears them or lets them point at
// another row.
TEST(CD, SelectionActiveRowSortAndSwap) {
    auto cd = listOf({"r0", "r1", "r2", "r3", "r4"});
    auto rec = make<SignalRecorder>();
    cd->addGenericReceiver(rec.get());
    cd->addGenericReceiver(rec.get());
    cd->setSelectedIndex(3);
    // Removing a row above the selection does not move the selected index, so 3 now names what was
    // r4. Removing the selected row itself clears the selection.
    cd->remove(0);
    EXPECT_EQ(cd->getSelectedIndex(), 3) << "now the former row 4";
    cd->remove(3);
    EXPECT_EQ(cd->getSelectedIndex(), -1);
    auto three = listOf({"a", "b", "c"});
    three->addGenericReceiver(rec.get());
    rec->clear();
    // An index past the end is brought back to the last row, 2 of three rows. In the empty list
    // below there is no last row, so the result is -1, and the change event is still sent.
    three->setSelectedIndex(7);
    EXPECT_EQ(three->getSelectedIndex(), 2);
    EXPECT_EQ(rec->codes(), (std::vector<int>{IR::INDEX_VALUE_CHANGED})) << "held once";
    auto empty = make<CD>();
    empty->addGenericReceiver(rec.get());
    rec->clear();
    empty->setSelectedIndex(7);
    EXPECT_EQ(empty->getSelectedIndex(), -1);
    EXPECT_EQ(rec->codes(), (std::vector<int>{IR::INDEX_VALUE_CHANGED}));

    // The active row has a switch of its own: until it is allowed, setting one has no effect and
    // -1 stays.
    three->setActiveIndex(1);
    EXPECT_EQ(three->getActiveIndex(), -1) << "not allowed";
    three->setActiveIndexAllowed(true);
    three->setActiveIndex(3);
    EXPECT_EQ(three->getActiveIndex(), 3) << "the row count itself is stored";
    // The limit lies one past the row count: with three rows 3 is stored as it stands, and 4 turns
    // into -1.
    three->setActiveIndex(4);
    EXPECT_EQ(three->getActiveIndex(), -1);

    three->setActiveIndex(0);
    three->setSelectedIndex(0);
    three->flipIndex1ValueAt(0);
    // A swap carries the state with the row: the selection, the active row and mark 1 all go from
    // index 0 to index 2.
    three->swap(0, 2);
    EXPECT_EQ(rows(*three), (std::vector<std::u16string>{u"c", u"b", u"a"}));
    EXPECT_EQ(three->getSelectedIndex(), 2);
    EXPECT_EQ(three->getActiveIndex(), 2);
    EXPECT_EQ(three->getIndex1(2), 1);
    // The rows are in descending order already, so neither sort moves a row, and what differs is
    // the state. The form with a row range keeps selection and marks at their indexes; the form
    // without one, below, clears them even though the order stays the same.
    three->sort(CD::DESCENDING, 0, -1, 0, 9);
    EXPECT_EQ(three->getSelectedIndex(), 2) << "the row-range sort keeps selection and marks";
    EXPECT_EQ(three->getIndex1(2), 1);
    three->sort(CD::DESCENDING, 0, -1);
    EXPECT_EQ(rows(*three), (std::vector<std::u16string>{u"c", u"b", u"a"}));
    EXPECT_EQ(three->getSelectedIndex(), -1);
    EXPECT_EQ(three->getActiveIndex(), -1);
    EXPECT_EQ(three->getIndex1(2), 0);
    // The cast picks the component's add for a child; on a CD, add takes a row.
    EXPECT_EQ(errorText([&] { static_cast<AA*>(three.get())->add(make<AA>()); }), "CD cannot have children");
    // A refused removal must leave the rows as they were, which the count after it shows.
    EXPECT_THROW(three->remove(9), IndexError);
    EXPECT_EQ(three->getDataSize(), 3);
}

// Before a theme gives the list its fonts the row height is 0. Finding the row at a y, painting
// and the scroll step all work with that height, and each has to cope with a zero.
TEST(CD, BeforeThemingNothingDivides) {
    auto cd = listOf({"a", "b"});
    EXPECT_EQ(cd->getRowHeight(), 0);
    EXPECT_EQ(cd->yToRow(50), 0);
    auto raster = RasterImage::create(20, 20);
    cd->setBounds(0, 0, 20, 20);
    // The paint has no expectation after it: returning without a crash or an exception is the
    // check.
    cd->paint(*raster->getGraphics());
    EXPECT_EQ(cd->getUnitIncrement(AA::VERTICAL, AA::AWAYFROMHOME), 0);
}

// Runs the mouse through the list in one sequence: selecting, marking, the colours that show those
// states, and a press below the rows. The log is cleared between the parts so that each compares
// only its own events.
TEST(CD, MousePressesClicksMarksAndBands) {
    Shown s(6);
    CD* cd = s.cd.get();
    int rh = cd->getRowHeight();
    // The two calls differ in their click count. Each one logs two codes, and the second pair ends
    // in 4 instead of 3 because its count is 2.
    s.h.click(20, s.rowY(4), 1, InputEvent::BUTTON1_MASK, cd);
    s.h.click(20, s.rowY(4), 2, InputEvent::BUTTON1_MASK, cd);
    EXPECT_EQ(s.rec->codes(), (std::vector<int>{2, 3, 2, 4})) << "a double click";
    EXPECT_EQ(cd->getSelectedIndex(), 4);
    s.rec->clear();
    // The right button flips mark 2 on the press already, before any release, and the event's code
    // carries the row: USER_BASE + 5 for row 5.
    s.h.press(20, s.rowY(5), InputEvent::BUTTON3_MASK, 1, cd);
    EXPECT_EQ(cd->getIndex2(5), 1);
    EXPECT_EQ(s.rec->codes(), (std::vector<int>{IR::USER_BASE + 5}));
    s.h.release(20, s.rowY(5), InputEvent::BUTTON3_MASK, 1, cd);
    // Row 4 is still selected. With both marks added it has three states to show at once, and the
    // row's width is divided among them.
    cd->flipIndex1ValueAt(4);
    cd->flipIndex2ValueAt(4);
    // The row under the pointer is drawn in a colour of its own, so the pointer has to leave
    // before the colours of the states can be read.
    s.h.leaveWindow();
    cd->repaintDirect();
    Ref<IH> ih = s.h.rootPane()->getIH();
    // The mask drops the alpha byte, since the harness gives a pixel as red, green and blue alone.
    int sel = ih->getPrimary3().getRGB() & 0xFFFFFF;
    int w = cd->getWidth() - cd->getInsets().left - cd->getInsets().right;
    // The samples are taken two pixels below the top edge of row 4, one in each third. With w =
    // 180 the offsets 1, 90 and 178 fall in 0 to 60, 60 to 120 and 120 to 180.
    int y4 = cd->getInsets().top + 4 * rh + 2;
    int x0 = cd->getInsets().left;
    EXPECT_EQ(s.h.pixel(x0 + 1, y4, cd), sel) << "first third: the selection";
    EXPECT_EQ(s.h.pixel(x0 + w / 2, y4, cd), 0xFFCCCC) << "second third: mark 1";
    EXPECT_EQ(s.h.pixel(x0 + w - 2, y4, cd), 0xCCFFCC) << "last third: mark 2";
    if (std::getenv("STIRPOLA_VIEW")) writeForViewing(s.h.snapshot(), "marked_list.png");
    // Here the pointer comes back onto the row, and its colour covers the one of mark 2 seen a
    // moment ago.
    s.h.move(w - 2, y4, 0, cd);
    EXPECT_EQ(s.h.pixel(x0 + w - 2, y4, cd), ih->getPrimary2().getRGB() & 0xFFFFFF) << "under the pointer";

    cd->flipIndex1ValueAt(2);
    s.rec->clear();
    // The list has rows 0 to 5, so a y of 6 * rh + 20 lies below the last one.
    s.h.click(20, 6 * rh + 20, 1, InputEvent::BUTTON1_MASK, cd);
    EXPECT_EQ(cd->getSelectedIndex(), -1) << "a press below the last row deselects";
    EXPECT_EQ(cd->getIndex1(2), 0) << "and clears every mark 1";
    EXPECT_EQ(s.rec->codes(), (std::vector<int>{IR::INDEX_VALUE_CHANGED, IR::INDEX_VALUE_CHANGED}))
        << "the press and the click each clear; no click event";
}

// The pixels of the viewport's top and bottom margins (the list's insets at its head and foot)
// that are not the list's background: a part of a row drawn there.
std::pair<int, int> drawnInMargins(WidgetHarness& h, CD& cd) {
    // Pixels are read in the viewport's coordinates: the list moves beneath the viewport when it
    // scrolls, while the margins being checked stay in place.
    AA* portal = cd.getParent();
    Insets in = cd.getInsets();
    const int back = cd.getBackground().getRGB() & 0xFFFFFF;
    auto drawn = [&](int from, int to) {
        int n = 0;
        for (int y = from; y < to; ++y)
            for (int x = in.left; x < portal->getWidth() - in.right; ++x) n += h.pixel(x, y, portal) != back;
        // The comparison adds 1 for each pixel that differs from the background, so 0 means
        // nothing of a row reaches into the margin. The left and right insets are not looked at.
        return n;
    };
    // The head comes first and the foot second; the font step test uses the first alone.
    return {drawn(0, in.top), drawn(portal->getHeight() - in.bottom, portal->getHeight())};
}

// A list scrolled by rows keeps its margins at the head and the foot of its viewport, as at its
// start: the wheel, the arrows and a found row move it by whole rows from its start, a notch down
// and one up bring it back there, and another font step keeps the row at its top there, whole, and
// the current row in view.
TEST(CD, ScrolledRowsStayWholeBetweenTheMarginsThroughTheWheelAndAFontStep) {
    Shown s(100);
    CD* cd = s.cd.get();
    EL* bar = s.em->getVerticalSlider();
    int rh = cd->getRowHeight();
    // The viewport whole rows high between the margins, as the record lists make it.
    int part = (s.em->getPortal()->getHeight() - cd->getInsets().top - cd->getInsets().bottom) % rh;
    // Takes off what is left over after whole rows. With a viewport 150 high, insets of 2 and 2
    // and rows of 16, 146 % 16 = 2, so the pane becomes 148 high. Without this the foot would show
    // part of a row even at the start.
    s.em->setBounds(10, 10, 200, 150 - part);
    s.h.retheme();
    // Given a name because a comma inside bare braces would split the argument of the ASSERT and
    // EXPECT macros.
    const std::pair<int, int> none{0, 0};
    ASSERT_EQ(drawnInMargins(s.h, *cd), none) << "at the start";
    s.h.wheel(50, 50, 1, 0, 0, cd);
    // The list's y is minus the distance scrolled, so going down makes it smaller.
    EXPECT_EQ(cd->getY(), -3 * rh) << "a notch: three rows";
    EXPECT_EQ(cd->getFirstShowingRow(), 3);
    EXPECT_EQ(drawnInMargins(s.h, *cd), none) << "a notch down";
    s.h.wheel(50, 50, -1, 0, 0, cd);
    EXPECT_EQ(cd->getY(), 0) << "a notch back: at the start";
    EXPECT_EQ(drawnInMargins(s.h, *cd), none) << "a notch up";
    bar->moveaway();
    EXPECT_EQ(cd->getY(), -rh) << "the arrow: a row";
    s.h.idle();
    EXPECT_EQ(drawnInMargins(s.h, *cd), none) << "an arrow step";
    cd->setSelectedIndexAndRepaint(40);
    s.h.idle();
    // Row 40 comes in at the foot, so the exact offset depends on how many rows fit. What must
    // hold is that it is a whole number of rows.
    EXPECT_EQ(-cd->getY() % rh, 0) << "a row brought into view from above";
    EXPECT_EQ(drawnInMargins(s.h, *cd), none);
    // Row 20 lies above what is showing, so it comes in at the head and the offset is known
    // exactly.
    cd->setSelectedIndexAndRepaint(20);
    s.h.idle();
    EXPECT_EQ(cd->getY(), -20 * rh) << "a row brought into view from below stands at the top margin";
    EXPECT_EQ(drawnInMargins(s.h, *cd), none);

    // Another font step: the row at the top stays there, whole, and the current row in view.
    cd->setSelectedIndexAndRepaint(23);
    // A cast to a reference throws when the theme is of another type, so no null check is needed.
    auto& theme = dynamic_cast<AH&>(*s.h.rootPane()->getIH());
    for (int step : {6, 0}) {
        SCOPED_TRACE("font step " + std::to_string(step));
        theme.setFonts(step);
        s.h.retheme();
        // The row height is read again on each pass. The same top row needs another offset in
        // another font: 20 rows of 16 are 320, 20 rows of 24 are 480.
        int now = cd->getRowHeight();
        EXPECT_EQ(cd->getY(), -20 * now) << "row 20 at the top margin";
        EXPECT_TRUE(cd->getFirstShowingRow() <= 23 && 23 <= cd->getLastShowingRow())
            << "the current row shows";
        // The foot is left out here: the pane's height was fitted to the first font's rows, so in
        // another font a row may be cut there.
        EXPECT_EQ(drawnInMargins(s.h, *cd).first, 0);
        EXPECT_TRUE(shownAsFresh(s.h, "list-font-step-" + std::to_string(step)));
    }
}

// Sends keys to the focused list and checks three things for them: whether the key was consumed,
// what changed in the list and which events went out.
TEST(CD, KeysAndScrollingThroughThePane) {
    Shown s(100);
    CD* cd = s.cd.get();
    s.h.focus(cd);
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_DOWN)) << "consumed, nothing selected: nothing moves";
    EXPECT_EQ(cd->getSelectedIndex(), -1);
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_END));
    EXPECT_EQ(cd->getSelectedIndex(), 99);
    EXPECT_EQ(cd->getLastShowingRow(), 99) << "the pane scrolled to the end";
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_HOME));
    EXPECT_EQ(cd->getY(), 0);
    s.rec->clear();
    // The right arrow flips mark 2 of the selected row, which is row 0 after HOME, so its event is
    // USER_BASE + 0.
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_RIGHT));
    EXPECT_EQ(cd->getIndex2(0), 1);
    // ENTER makes the selected row the active one, which has to be allowed first.
    cd->setActiveIndexAllowed(true);
    EXPECT_TRUE(s.h.keyDown(KeyEvent::VK_ENTER));
    EXPECT_EQ(cd->getActiveIndex(), 0);
    EXPECT_EQ(s.rec->codes(), (std::vector<int>{IR::USER_BASE, IR::SET_ACTIVE}));
    // A key the list does not handle, or DOWN with shift held, is reported as not consumed.
    EXPECT_FALSE(s.h.keyDown(KeyEvent::VK_DOWN, InputEvent::SHIFT_MASK));
    EXPECT_FALSE(s.h.keyDown(KeyEvent::VK_F1));
    int rh = cd->getRowHeight();
    // Moves the list up by three rows and five pixels, so the top row is cut. A step then goes to
    // the nearest row edge: with rows of 16 that is 5 back towards the start and 11 onwards.
    s.em->getVerticalSlider()->setSlavePosition(-(rh * 3 + 5));
    EXPECT_EQ(cd->getUnitIncrement(AA::VERTICAL, AA::TOWARDSHOME), 5)
        << "the part of the first row hidden above the top margin";
    EXPECT_EQ(cd->getUnitIncrement(AA::VERTICAL, AA::AWAYFROMHOME), rh - 5);
    EXPECT_EQ(cd->getUnitIncrement(AA::HORIZONTAL, AA::TOWARDSHOME), 0);
    // The height asked for follows the sizing lines and not the row count: 8 rows and the insets,
    // although the list holds 100.
    cd->setSizingLines(8);
    EXPECT_EQ(cd->getPortalPreferredSize().height, 8 * rh + cd->getInsets().top + cd->getInsets().bottom);

    Shown one(1);
    one.h.focus(one.cd.get());
    EXPECT_TRUE(one.h.keyDown(KeyEvent::VK_ENTER)) << "one row: every key consumed and ignored";
    EXPECT_TRUE(one.rec->log.empty());
}

// The preferred width is kept from the rows' widths as the rows change; after every kind of change
// it must still be the widest row's, as measuring every row gives.
TEST(CD, PreferredWidthFollowsEveryRowChange) {
    Shown s(5);
    CD* cd = s.cd.get();
    // The slow reference: measures every row again in the font of the moment and takes the widest,
    // plus the side insets. An empty list gives the insets alone.
    auto widest = [&] {
        int w = 0;
        for (int i = 0; i < cd->getDataSize(); ++i)
            if (!cd->get(i).isNull()) w = std::max(w, FB::getCharsWidth(cd->get(i), cd->getFont()));
        return w + cd->getInsets().left + cd->getInsets().right;
    };
    auto width = [&] { return cd->getPortalPreferredSize().width; };
    auto chars = [](const char* t) { return String(t).toCharArray(); };
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps share one list and each builds on the rows the last one left. The merge puts its
    // wide row behind "row 2" at index 3, the add puts another at the end, and the two removals
    // take the last row and then index 3.
    std::vector<Step> steps = {
        {"merge of a wide row", [&] { cd->mergeAndNote(chars("row 2 wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww")); }},
        {"a second row as wide", [&] { cd->add(chars("row 9 wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww")); }},
        {"one of the two removed", [&] { cd->remove(cd->getDataSize() - 1); }},
        {"the other removed", [&] { cd->remove(3); }},
        {"a row replaced by a wider one", [&] { cd->set(0, chars("row 0 with a longer text")); }},
        {"replaced by a short one again", [&] { cd->set(0, chars("r")); }},
        {"rows swapped", [&] { cd->swap(0, 2); }},
        {"added at the front", [&] { cd->addAtFront(String("front row wider than the others")); }},
        {"added without showing", [&] { cd->addNoShow(String("no show row, the widest of all rows")); }},
        {"added as the list's own array", [&] { cd->addNoCopyAndNote(chars("own")); }},
        {"removed by text", [&] { cd->remove(String("no show row, the widest of all rows")); }},
        {"an empty row merged", [&] { cd->mergeNoShow(CharArray(0)); }},
        {"a missing row merged (nothing)", [&] { cd->mergeAndNote(CharArray()); }},
        {"the line list changed directly", [&] { cd->getBH()->add(String("added to the line list itself, wide")); }},
        {"the line list changed with events off",
         [&] {
             // One line goes and two come, so the count rises by one as if a single row had been
             // appended, yet the last two rows are both new. Measuring just one new row would miss
             // "x" and would still count the removed line.
             cd->setSuppressEvents(true);
             cd->getBH()->remove(cd->getDataSize() - 1);
             cd->getBH()->add(String("x"));
             cd->getBH()->add(String("y"));
             cd->setSuppressEvents(false);
         }},
        {"rows added at the end in two holds, the size asked between",
         [&] {
             // Asking for the width after each hold makes the list take in that hold's row before
             // the next arrives. The second row is the widest, so the third must not bring the
             // width down again.
             for (const char* t : {"held 1", "held row 2, wider than any row before it", "h3"}) {
                 cd->setSuppressEvents(true);
                 cd->addNoCopyNoShow(chars(t));
                 cd->setSuppressEvents(false);
                 EXPECT_EQ(width(), widest()) << t;
             }
         }},
        {"the widest added in a hold, then removed in the next",
         [&] {
             cd->setSuppressEvents(true);
             cd->addNoShow(chars("held and the widest row of the list by far, wwwwwwwwwwwwwwwwwwww"));
             cd->add(chars("h4"));
             cd->setSuppressEvents(false);
             // This look makes the wide row part of the kept width. In the next hold "h5" is added
             // first, so the wide row is the third from the end, which is where the removal finds
             // it.
             EXPECT_EQ(width(), widest());
             cd->setSuppressEvents(true);
             cd->add(chars("h5"));
             cd->remove(cd->getDataSize() - 3);
             cd->setSuppressEvents(false);
         }},
        {"added at the end and replaced in one hold",
         [&] {
             cd->setSuppressEvents(true);
             // The wide text comes and goes within one hold, with no one asking for the width in
             // between, so it must leave nothing behind in it.
             cd->addAndNote(chars("h6 a row of some width, wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"));
             cd->set(cd->getDataSize() - 1, chars("h6"));
             cd->setSuppressEvents(false);
         }},
        {"added at the end in a hold, then at the front", [&] {
             cd->setSuppressEvents(true);
             cd->addNoCopy(chars("h7"));
             // The insert at the front shifts the row just appended, so the hold's new rows are no
             // longer all at the end of the list.
             cd->addAtFront(chars("h8 at the front, wider than the rest, wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww"));
             cd->setSuppressEvents(false);
         }},
        {"another font", [&] { cd->setFont(Font("Monospaced", Font::BOLD, 20)); }},
        {"a row removed in the new font", [&] { cd->remove(0); }},
        {"the whole list replaced", [&] {
             auto bh = make<BH>();
             bh->add(String("a"));
             bh->add(String("bb"));
             cd->setListNoCopy(bh);
         }},
        {"every row removed", [&] { cd->removeAll(); }},
        {"a row into the empty list", [&] { cd->merge(String("last")); }},
    };
    // The first look makes the list work out its width before any change, so the steps test how a
    // kept width is carried on and not a first measuring.
    ASSERT_EQ(width(), widest());
    for (const Step& st : steps) {
        st.act();
        EXPECT_EQ(width(), widest()) << st.what;
    }
    // CharArray() is a missing row, while CharArray(0) is a row of no characters. A merge passes
    // over the missing one without an error; set throws, and the width must come out of that
    // unchanged.
    EXPECT_THROW(cd->set(0, CharArray()), std::exception) << "a missing row is refused";
    EXPECT_EQ(width(), widest()) << "after a refused change";
}

// The marks against a plain model of the two arrays as the list's operations describe them, over
// many mixed operations: clearing and moving only the marked part must leave every entry as
// moving the whole arrays does.
TEST(CD, MarksMatchThePlainArraysOverMixedOperations) {
    // The list holds no rows at all here; the operations act on the mark arrays alone, which start
    // with 8 entries each.
    auto cd = make<CD>(8);
    std::vector<int> m1(8), m2(8);
    // The model's growth rule: a step of 1000, or up to the index if that is further. From 8
    // entries index 39 leads to 1008; from 1008 entries index 2500 leads to 2501. Both arrays grow
    // together, and the new entries are 0.
    auto grow = [&](int r) {
        if (r < static_cast<int>(m1.size())) return;
        size_t n = static_cast<size_t>(std::max(static_cast<int>(m1.size()) + 1000, r + 1));
        m1.resize(n);
        m2.resize(n);
    };
    // A fixed seed gives the same operations on each run, so a failing step number can be reached
    // again. The multiplication wraps, which is defined for unsigned.
    unsigned seed = 12345;
    auto next = [&](int n) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so the lowest eight are
        // dropped before the remainder is taken.
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    for (int step = 0; step < 4000; ++step) {
        // The first half stays below index 40, so operations keep hitting the same entries. The
        // second half goes up to 2599 and makes the arrays grow while they hold marks.
        int r = next(step < 2000 ? 40 : 2600);
        switch (next(7)) {
            case 0: {
                int v = next(3);
                // The value comes first and the row second.
                cd->setIndex1ValueAt(v, r);
                grow(r);
                m1[static_cast<size_t>(r)] = v;
                break;
            }
            case 1:
                cd->flipIndex2ValueAt(r);
                grow(r);
                m2[static_cast<size_t>(r)] = m2[static_cast<size_t>(r)] == 0 ? 1 : 0;
                break;
            case 2:
                // An insert past the end grows the arrays first. The last entry then drops off, so
                // the insert itself leaves the capacity as it was.
                cd->insertBothIndexesAt(r);
                grow(r);
                for (auto* m : {&m1, &m2}) {
                    m->insert(m->begin() + r, 0);
                    m->pop_back();
                }
                break;
            case 3:
                // A removal past the end neither grows nor changes anything. Within the arrays a 0
                // comes in at the end, which keeps the capacity.
                cd->removeBothIndexesAt(r);
                if (r < static_cast<int>(m1.size()))
                    for (auto* m : {&m1, &m2}) {
                        m->erase(m->begin() + r);
                        m->push_back(0);
                    }
                break;
            case 4:
                // Clearing is held back to one in five of these draws; otherwise there would
                // seldom be many marks for the other operations to move.
                if (next(5) == 0) {
                    cd->clearBothIndexes();
                    std::fill(m1.begin(), m1.end(), 0);
                    std::fill(m2.begin(), m2.end(), 0);
                }
                break;
            case 5:
                if (next(4) == 0) {
                    // Clears mark 2 alone, and mark 1 must keep its values.
                    cd->clearIndex2Values();
                    std::fill(m2.begin(), m2.end(), 0);
                }
                break;
            default:
                // Unlike the insert, this shifts nothing: the entry at r is set to 0 where it
                // stands. Past the end growing is enough, since new entries are 0.
                cd->addToBothIndexes(r);
                if (r >= static_cast<int>(m1.size())) {
                    grow(r);
                } else {
                    m1[static_cast<size_t>(r)] = 0;
                    m2[static_cast<size_t>(r)] = 0;
                }
                break;
        }
        ASSERT_EQ(cd->markCapacity(), static_cast<int>(m1.size())) << "step " << step;
        // The whole arrays are compared after each step, so the first wrong entry is reported at
        // the operation that caused it.
        for (int i = 0; i < cd->markCapacity(); ++i) {
            ASSERT_EQ(cd->getIndex1ValueAt(i), m1[static_cast<size_t>(i)]) << "mark 1 of " << i << ", step " << step;
            ASSERT_EQ(cd->getIndex2ValueAt(i), m2[static_cast<size_t>(i)]) << "mark 2 of " << i << ", step " << step;
        }
    }
}

// The search of a row by its record id, answered from the id index the list keeps, against the
// line list's own pass over every line, after each kind of change: the index must follow
// inserts, removals, replaced rows, swaps, sorts, refills, whole new line lists and changes made
// to the line list itself (a changed line count).
TEST(CD, RowsByIdFollowEveryChange) {
    auto cd = make<CD>();
    // Builds a line as a record list has it: the id filled with zeros to six places, two blanks
    // and the text, so line(3, "a") is "000003  a". The min keeps the count of zeros from going
    // below 0 for a longer id.
    auto line = [](int id, const char* text) {
        std::string t = std::to_string(id);
        return String(std::string(6 - std::min<size_t>(6, t.size()), '0') + t + "  " + text).toCharArray();
    };
    auto same = [&](const char* what) {
        // The range takes in ids that no row has, so the two searches must agree on a miss as well
        // as on a hit.
        for (int id = 0; id <= 40; ++id)
            ASSERT_EQ(cd->indexStartsWith(id), cd->getBH()->indexStartsWith(id)) << what << ", id " << id;
    };
    for (int id : {3, 7, 12, 20}) cd->addNoShow(line(id, "a"));
    same("filled");  // the first look-up makes the index
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    // The steps continue from one another. By the time id 12 comes in twice the ids run 9, 1, 33,
    // 25, 12, 20, 31, 12, and a look-up has to choose the same one as the pass over the lines. The
    // sort that follows compares from column 8, behind the id and its blanks, so ids are not
    // expected in order either.
    std::vector<Step> steps = {
        {"merged in the middle", [&] { cd->mergeAndNote(line(9, "b")); }},
        {"merged at the front", [&] { cd->mergeAndNote(line(1, "c")); }},
        {"added at the end", [&] { cd->add(line(30, "d")); }},
        {"added at the front", [&] { cd->addAtFront(line(25, "e")); }},
        {"added as noted", [&] { cd->addNoCopyAndNote(line(31, "f")); }},
        {"a row given another id", [&] { cd->set(2, line(33, "g")); }},
        {"rows swapped", [&] { cd->swap(0, 4); }},
        {"a row removed", [&] { cd->remove(3); }},
        {"removed by its text", [&] { cd->remove(line(30, "d")); }},
        {"the same id twice", [&] { cd->add(line(12, "again")); }},
        {"sorted by the text after the id", [&] { cd->sort(CD::DESCENDING, 8, -1); }},
        {"part sorted", [&] { cd->sort(CD::ASCENDING, 0, -1, 1, 3); }},
        {"emptied and filled again with events held",
         [&] {
             // The old rows go before the hold begins and the new ones come within it, so no event
             // tells of the refill row by row.
             cd->removeAll();
             cd->setSuppressEvents(true);
             for (int id : {40, 5, 17}) cd->addNoCopyNoShow(line(id, "h"));
             cd->setSuppressEvents(false);
         }},
        {"emptied by setListData and filled", [&] {
             cd->setListData();
             for (int id : {2, 4}) cd->add(line(id, "i"));
         }},
        {"a whole new line list",
         [&] {
             // The new list's ids are out of order, 8, 6, 11, so the index cannot rely on sorted
             // rows.
             auto b = make<BH>();
             for (int id : {8, 6, 11}) b->add(line(id, "j"));
             cd->setListNoCopy(b);
         }},
        {"a line added to the line list itself", [&] { cd->getBH()->add(line(14, "k")); }},
        {"a line removed from the line list itself", [&] { cd->getBH()->remove(0); }},
        {"an id not zero-filled, after a blank", [&] { cd->add(String(" 19 l").toCharArray()); }},
    };
    for (const Step& st : steps) {
        st.act();
        same(st.what);
    }
    // A line without a leading number before the row: the lines themselves decide, as before
    // (the line list's search refuses a first token that is no number).
    cd->addAtFront(String("(none)").toCharArray());
    // The answer -2 means the ids cannot decide, because a line has no leading number. It differs
    // from -1, asked for at the end of this test, which means that no row has the id.
    EXPECT_EQ(cd->rowOfId(11), -2);
    EXPECT_THROW(cd->indexStartsWith(11), std::exception);
    // With that line gone the index has to answer again; the refusal must not outlast its cause.
    cd->remove(0);
    same("the line of another form removed");
    EXPECT_EQ(cd->rowOfId(99), -1);
}

// A list holding rows by record id against a list holding the same texts, through every row
// operation: after each step both show the same rows, marks, selection, active row, preferred
// size and rows by id, and the rows the maker gives stay held (a row of another text is kept as
// its text). The held list's records change behind its rows too, as a store's records do: a row
// going out then takes out the width it came in with.
TEST(CD, RowsHeldByIdReadAsTheirTexts) {
    // The map stands for the records' store. Id 22 gives "w name 1": the letter is 22 after 'a'
    // and the number is 22 % 7. Numbers repeat among the ids, so a search for "name 3" has several
    // rows to find.
    std::map<int, std::string> names;
    for (int id = 1; id <= 60; ++id) names[id] = std::string(1, static_cast<char>('a' + id % 26)) + " name " + std::to_string(id % 7);
    const std::vector<int> large = {99999, 999999, 1000000, 1000001, 1234567, 12345678};  // more digits than the width
    for (int id : large) names[id] = "large " + std::to_string(id % 5);
    auto zf = [](int id) {
        std::string t = std::to_string(id);
        return std::string(6 - std::min<size_t>(6, t.size()), '0') + t;
    };
    // Asks count first because operator[] would add an entry for an unknown id. Such an id gets
    // its number and the two blanks with no name after them.
    auto made = [&](int id) { return zf(id) + "  " + (names.count(id) ? names[id] : std::string()); };
    auto chars = [](const std::string& t) { return String(t).toCharArray(); };
    WidgetHarness h{400, 400};
    Ref<CD> plain = make<CD>(), held = make<CD>();
    h.place(make<EM>(plain, false, true), 0, 0, 190, 150);
    h.place(make<EM>(held, false, true), 200, 0, 190, 150);
    h.idle();
    // Only the held list gets a maker. It appends to out and reads the names as they stand when it
    // is called, so a record renamed later gives another text for the same id. The 6 at the end is
    // the width zf fills ids to.
    held->setRowMaker(
        [&](int id, std::vector<char16_t>& out) {
            std::u16string t = String(made(id)).str();
            out.insert(out.end(), t.begin(), t.end());
        },
        6);
    auto both = [&](const std::function<void(CD&)>& act) {
        act(*plain);
        act(*held);
    };
    // Turns a refused search into -99, which is no row index, so that two lists that both refuse
    // compare as equal.
    auto byId = [](CD& cd, int id) {
        try {
            return cd.indexStartsWith(id);
        } catch (const std::exception&) {
            return -99;
        }
    };
    // Finds the row by reading texts and not through rowOfId, so the steps do not lean on the
    // look-up being tested. The rfind from 0 is a test for a beginning, and the two blanks keep an
    // id from matching a longer one.
    auto rowOf = [&](CD& cd, int id) {  // the row of the record, read by its text
        for (int i = 0; i < cd.getDataSize(); ++i)
            if (String::fromChars(cd.get(i)).toUtf8().rfind(zf(id) + "  ", 0) == 0) return i;
        return -1;
    };
    auto same = [&](const std::string& what) {
        ASSERT_EQ(rows(*held), rows(*plain)) << what;
        const int n = plain->getDataSize();
        // Goes three entries past the last row, where a mark left behind by a removal would show.
        for (int i = 0; i < n + 3; ++i) {
            ASSERT_EQ(held->getIndex1ValueAt(i), plain->getIndex1ValueAt(i)) << what << ", mark 1 of " << i;
            ASSERT_EQ(held->getIndex2ValueAt(i), plain->getIndex2ValueAt(i)) << what << ", mark 2 of " << i;
        }
        EXPECT_EQ(held->getSelectedIndex(), plain->getSelectedIndex()) << what;
        EXPECT_EQ(String::fromChars(held->getSelectedValue()).str(), String::fromChars(plain->getSelectedValue()).str())
            << what;
        EXPECT_EQ(held->getActiveIndex(), plain->getActiveIndex()) << what;
        EXPECT_EQ(held->getPortalPreferredSize().width, plain->getPortalPreferredSize().width) << what;
        EXPECT_EQ(held->getPortalPreferredSize().height, plain->getPortalPreferredSize().height) << what;
        // Takes in the large ids and some with no record, 0 and 61 to 64, so misses are compared
        // too.
        std::vector<int> ids = large;
        for (int id = 0; id <= 64; ++id) ids.push_back(id);
        for (int id : ids) {
            ASSERT_EQ(held->rowOfId(id), plain->rowOfId(id)) << what << ", id " << id;
            ASSERT_EQ(byId(*held, id), byId(*plain, id)) << what << ", id " << id;
        }
        // The beginnings include near misses: "1000" begins only longer ids, and "0999999" differs
        // from the filled "099999" in its seventh character, where that line has a blank.
        for (const std::string& p : {zf(22), zf(22) + " ", zf(22) + "  v", std::string("0000"), std::string("zz"),
                                     zf(4) + "  e", std::string(""), std::string("1000"), std::string("1000000 "),
                                     std::string("99999"), std::string("1234567  l"), std::string("0999999")}) {
            ASSERT_EQ(held->indexStartsWith(chars(p)), plain->indexStartsWith(chars(p))) << what << ", starts " << p;
            ASSERT_EQ(held->index(chars(p)), plain->index(chars(p))) << what << ", index " << p;
            ASSERT_EQ(held->indexOfContains(chars(p), 0), plain->indexOfContains(chars(p), 0)) << what << ", contains " << p;
        }
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(held->index(held->get(i)), plain->index(plain->get(i))) << what << ", index of row " << i;
    };
    struct Step {
        std::string what;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"filled with events held",
         [&] {
             for (CD* cd : {plain.get(), held.get()}) {
                 cd->setSuppressEvents(true);
                 cd->removeAll();
                 std::vector<int> ids;
                 // Gives the 14 ids 1, 4, up to 40; with the three large ones that makes the 17
                 // rows checked at the end of this step.
                 for (int id = 1; id <= 40; id += 3) ids.push_back(id);
                 // The order is that of the texts and not of the numbers: "1000000", "12345678",
                 // "999999". The merges in the next step need the rows sorted by text.
                 ids.insert(ids.end(), {1000000, 12345678, 999999});
                 for (int id : ids) {
                     // The same text goes into both lists, with its id into the held one and as a
                     // plain row into the other.
                     std::u16string t = String(made(id)).str();
                     if (cd == held.get())
                         cd->addMadeNoShow(id, t.data(), static_cast<int>(t.size()));
                     else
                         cd->addNoCopyNoShow(chars(made(id)));
                     if (id % 2) cd->setIndex2ValueAt(1, cd->getDataSize() - 1);
                 }
                 cd->setSuppressEvents(false);
             }
             EXPECT_EQ(held->rowsHeldById(), 17);
         }},
        {"rows of larger ids merged",
         [&] {
             both([&](CD& cd) {
                 for (const std::string& t : {made(1000001), made(99999), std::string("1000000"), made(999999),
                                              made(1234567), std::string("1000000 "), std::string("12345678  large 3 more")})
                     cd.mergeAndNote(chars(t));
             });
         }},
        {"a row the maker gives, added", [&] { both([&](CD& cd) { cd.add(chars(made(50))); }); }},
        {"a row of the same form but another text", [&] { both([&](CD& cd) { cd.add(chars(zf(51) + "  other")); }); }},
        {"a row without an id", [&] { both([&](CD& cd) { cd.addNoShow(String("no id here")); }); }},
        {"merged between held rows", [&] { both([&](CD& cd) { cd.mergeAndNote(chars(made(20))); }); }},
        {"merged on a held row of its id and text", [&] { both([&](CD& cd) { cd.mergeAndNote(chars(made(22))); }); }},
        {"merged on a held row of its id, another text",
         [&] { both([&](CD& cd) { cd.mergeAndNote(chars(zf(22) + "  a")); }); }},
        {"merged: a line of the id alone", [&] { both([&](CD& cd) { cd.merge(chars(zf(25))); }); }},
        {"merged: shorter than an id", [&] { both([&](CD& cd) { cd.mergeNoShow(chars("00002")); }); }},
        {"merged: a line of another form", [&] { both([&](CD& cd) { cd.mergeAndNote(chars("0000x3 q")); }); }},
        {"merged: an empty line", [&] { both([&](CD& cd) { cd.mergeAndNote(CharArray(0)); }); }},
        {"marked and selected", [&] {
             both([&](CD& cd) {
                 // Mark, selection and active row go on three different rows, so a later step that
                 // moves one of them wrongly cannot be hidden by the others.
                 cd.setActiveIndexAllowed(true);
                 cd.flipIndex1ValueAt(4);
                 cd.setSelectedIndex(5);
                 cd.setActiveIndex(6);
             });
         }},
        {"set to the maker's text", [&] { both([&](CD& cd) { cd.set(rowOf(cd, 1), chars(made(33))); }); }},
        {"set to another text", [&] { both([&](CD& cd) { cd.set(rowOf(cd, 4), chars(zf(4) + "  edited")); }); }},
        {"a record renamed, its row set to the new text",
         [&] {
             // The name changes before either list is touched, so both get the same new text.
             names[7] = "a much longer name than any before, wwwwwwwwwwwwwwwwwwwwwwww";
             both([&](CD& cd) { cd.set(rowOf(cd, 7), chars(made(7))); });
         }},
        {"a record renamed behind its row, the row removed",
         [&] {
             const std::string old = made(10);
             // Reads the row before the rename, to show that it is there with its old text.
             both([&](CD& cd) { ASSERT_EQ(String::fromChars(cd.get(rowOf(cd, 10))).toUtf8(), old); });
             // From here the maker gives a much shorter text than the one the row came in with.
             // Measuring the new text at the removal would take the wrong width out.
             names[10] = "w";
             both([&](CD& cd) { cd.remove(rowOf(cd, 10)); });
         }},
        {"the widest record renamed behind its row, the row set",
         [&] {
             // The row still counts with the long name's width. Setting it has to take that width
             // out, although the maker can no longer give that text.
             names[7] = "short";
             both([&](CD& cd) { cd.set(rowOf(cd, 7), chars(made(7))); });
         }},
        {"rows swapped, held and not", [&] { both([&](CD& cd) { cd.swap(0, 5); cd.swap(2, cd.getDataSize() - 1); }); }},
        {"a row removed", [&] { both([&](CD& cd) { cd.remove(2); }); }},
        {"a held row removed by its text", [&] { both([&](CD& cd) { cd.remove(chars(made(13))); }); }},
        {"a row of its own removed by its text", [&] { both([&](CD& cd) { cd.remove(String("no id here")); }); }},
        {"added at the front", [&] { both([&](CD& cd) { cd.addAtFront(chars(made(3))); cd.addAtFront(String("front")); }); }},
        {"added in every other way",
         [&] {
             both([&](CD& cd) {
                 cd.addAndNote(chars(made(52)));
                 cd.addNoCopyAndNote(chars(made(53)));
                 cd.addNoCopy(chars(made(54)));
                 cd.addNoShow(String(made(55)));
                 cd.addNoCopyNoShow(chars(zf(56) + "  not the maker's"));
             });
         }},
        {"searched", [&] {
             for (const char* t : {"name 3", "name", "zz", ""}) {
                 // A search goes on from where the last one stopped, so both lists are put back to
                 // the same start and then asked in step, six times for each text.
                 both([&](CD& cd) { cd.resetSearch(1, 2); });
                 for (int k = 0; k < 6; ++k) ASSERT_EQ(held->searchFor(chars(t)), plain->searchFor(chars(t))) << t << " " << k;
             }
         }},
        {"sorted ascending", [&] { both([&](CD& cd) { cd.sort(); }); }},
        {"sorted descending after the id", [&] { both([&](CD& cd) { cd.sort(CD::DESCENDING, 8, -1); }); }},
        {"part sorted", [&] { both([&](CD& cd) { cd.sort(CD::ASCENDING, 0, -1, 2, 9); }); }},
        {"merged into the sorted rows", [&] { both([&](CD& cd) { cd.mergeAndNote(chars(made(21))); }); }},
        {"another font", [&] { both([&](CD& cd) { cd.setFont(Font("Monospaced", Font::BOLD, 20)); }); }},
        {"a row removed in the new font", [&] { both([&](CD& cd) { cd.remove(1); }); }},
        {"a whole new line list",
         [&] {
             auto b = make<BH>();
             for (const std::string& t : {made(8), zf(9) + "  own", made(11), std::string("x")}) b->add(String(t));
             both([&](CD& cd) { cd.setListNoCopy(b); });
             // Two of the four lines read just as the maker gives them, ids 8 and 11. "000009
             // own" has an id but another text, and "x" has no id, so both stay as texts.
             EXPECT_EQ(held->rowsHeldById(), 2);
         }},
        {"emptied and a row merged", [&] { both([&](CD& cd) { cd.removeAll(); cd.merge(chars(made(2))); }); }},
    };
    same("empty");
    for (const Step& st : steps) {
        ASSERT_NO_THROW(st.act()) << st.what;
        same(st.what);
        // A fatal failure inside a lambda returns from the lambda alone, so the loop has to stop
        // itself; later steps would otherwise run on lists that already differ.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(held->rowsHeldById(), 1);
    // Asking for the line list changes how the held list keeps its rows: the count of rows held by
    // id drops from 1 to 0, while what the list shows must stay the same.
    held->getBH();  // the line list itself: every row given its text
    EXPECT_EQ(held->rowsHeldById(), 0);
    EXPECT_EQ(String::fromChars(held->getBH()->get(0)).toUtf8(), made(2));
    same("the rows given their texts");
}

// A fill of rows held by id measures each row's text as it comes in: the size asked after it makes
// no text, and the look-ups by id make none either.
TEST(CD, HeldRowsFillMakesNoTexts) {
    WidgetHarness h{300, 300};
    Ref<CD> cd = make<CD>();
    h.place(make<EM>(cd, false, true), 0, 0, 200, 150);
    h.idle();
    // Adding 1000000 and dropping the first digit fills with zeros: 17 becomes 1000017 and then
    // "000017".
    auto text = [](int id) { return String(std::to_string(1000000 + id).substr(1)).str() + u"  row"; };
    cd->setRowMaker([&](int id, std::vector<char16_t>& out) { auto t = text(id); out.insert(out.end(), t.begin(), t.end()); }, 6);
    cd->setSuppressEvents(true);
    for (int id = 0; id < 5000; ++id) {
        std::u16string t = text(id);
        // One row comes in with a longer text than the maker gives for its id, so the width shows
        // which of the two was measured.
        if (id == 4000) t += u" and a wider text than the rest";
        cd->addMadeNoShow(id, t.data(), static_cast<int>(t.size()));
    }
    cd->setSuppressEvents(false);
    const int wide = FB::getCharsWidth(String(text(4000) + u" and a wider text than the rest").toCharArray(), cd->getFont());
    EXPECT_EQ(cd->getPortalPreferredSize().width, wide + cd->getInsets().left + cd->getInsets().right)
        << "the width the fill's text had, though the maker now gives a narrower one";
    // The ids went in from 0 upwards, so the row equals the id.
    EXPECT_EQ(cd->rowOfId(4999), 4999);
    // Brings row 4000 back to the maker's own text, so it counts among the rows held by id at the
    // end.
    cd->set(cd->rowOfId(4000), String(text(4000)).toCharArray());
    cd->remove(cd->rowOfId(17));
    // With id 17 gone, its line has to merge between 16 and 18, back at row 17. Finding that place
    // among thousands of rows must not make their texts.
    EXPECT_EQ(cd->mergeAndNote(String(text(17)).toCharArray()), 17);
    EXPECT_LE(cd->textsMade(), 3) << "a make for the set and the merge, none per row";
    EXPECT_EQ(cd->rowsHeldById(), 5000);
}

// A row wider than the list shows its whole text in a tip below it once the pointer rests on
// it: never for a row shown whole, gone when the pointer leaves, when the list scrolls and when
// a press closes the window's pop-ups; a click on the row still reaches the list.
TEST(CD, ARowTheListCutsShowsWholeInATipWhileThePointerRestsOnIt) {
    Shown s(30);
    const std::string wide = "000168  Elisabeth Juliane Friederica  D.O.B. 1726";
    // Row 1 gets a text that does not fit the list's width, while the rows around it are short.
    s.cd->set(1, String(wide));
    s.h.idle();
    AA* cd = s.cd.get();
    s.h.move(20, s.rowY(0), 0, cd);
    // The pointer rests on a short row for the full delay, so the missing tip is due to the row
    // fitting and not to too little time.
    s.h.move(21, s.rowY(0), 0, cd);
    s.h.advance(CD::TIPDELAY);
    EXPECT_EQ(s.cd->rowTip(), nullptr) << "a row shown whole has no tip";
    s.h.move(20, s.rowY(1), 0, cd);
    s.h.advance(CD::TIPDELAY);
    AA* tip = s.cd->rowTip();
    // Fatal because the pointer is used right after it.
    ASSERT_NE(tip, nullptr);
    Point at = s.h.origin(tip), list = s.h.origin(cd);
    // Two rows below the top inset is the lower edge of row 1, where the tip has to begin.
    EXPECT_EQ(at.y, list.y + s.cd->getInsets().top + 2 * s.cd->getRowHeight()) << "just below the row";
    EXPECT_GT(tip->getWidth(), s.cd->getWidth()) << "as wide as the whole text";
    EXPECT_LE(at.x + tip->getWidth(), 300) << "inside the window";
    // Drawn: the frame in the list's text colour, over what lies below.
    EXPECT_EQ(s.h.pixel(tip->getWidth() - 1, 2, tip), s.h.pixel(0, 2, tip));
    s.h.move(20, s.rowY(0), 0, cd);
    EXPECT_EQ(s.cd->rowTip(), nullptr) << "another row: gone";
    s.h.move(20, s.rowY(1), 0, cd);
    s.h.advance(CD::TIPDELAY);
    ASSERT_NE(s.cd->rowTip(), nullptr);
    s.h.click(20, s.rowY(1), 1, InputEvent::BUTTON1_MASK, cd);
    EXPECT_EQ(s.cd->getSelectedIndex(), 1) << "the click reaches the row";
    s.cd->dropPopups();
    EXPECT_EQ(s.cd->rowTip(), nullptr) << "closed with the window's pop-ups";
    // The pointer moves by one pixel within the same row, which starts a new rest and lets the tip
    // come back after the closing.
    s.h.move(21, s.rowY(1), 0, cd);
    s.h.advance(CD::TIPDELAY);
    ASSERT_NE(s.cd->rowTip(), nullptr);
    s.em->getVerticalSlider()->setSlavePosition(-s.cd->getRowHeight() * 3);
    s.h.idle();
    EXPECT_EQ(s.cd->rowTip(), nullptr) << "the list scrolled: gone";
    s.h.move(20, s.rowY(1), 0, cd);
    s.h.leaveWindow();
    EXPECT_EQ(s.cd->rowTip(), nullptr) << "the pointer left";
}
