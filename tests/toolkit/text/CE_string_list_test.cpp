// tests/toolkit/text/CE_string_list_test.cpp - string list rows, single and multiple selection, input.
#include "toolkit/text/CE_string_list.h"

#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/composites/EM_scroll_pane.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// Each row's text carries its own starting index, "item 0" to "item n-1", so rows stay distinct
// and a later addition such as "new" matches none of them.
Array<String> strings(int n) {
    Array<String> a(n);
    for (int i = 0; i < n; ++i) a[i] = String("item " + std::to_string(i));
    return a;
}
// Copies the indexes in the order the list holds them, unsorted, so the comparisons also check the
// order in which rows were chosen.
std::vector<int> chosen(const CE& ce) {
    Ref<BB> b = ce.getSelectedIndexes();
    std::vector<int> out;
    for (int i = 0; i < b->size(); ++i) out.push_back(b->get(i));
    return out;
}
struct Shown {
    WidgetHarness h{300, 300};
    Ref<CE> ce;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Shown(int n) : ce(make<CE>(strings(n))) {
        h.place(make<EM>(ce, false, true), 10, 10, 200, 150);
        ce->addGenericReceiver(rec.get());
    }
    // Vertical middle of row r: with a top inset of 0 and rows 16 high, row 2 gives 0 + 32 + 8 =
    // 40.
    int rowY(int r) { return ce->getInsets().top + r * ce->getRowHeight() + ce->getRowHeight() / 2; }
};
}  // namespace

TEST(CE, MultiModeAddsRowsAndCtrlTakesThemOut) {
    Shown s(8);
    s.ce->setMultiMode(true);
    for (int r : {2, 5, 7}) s.h.click(20, s.rowY(r), 1, InputEvent::BUTTON1_MASK, s.ce.get());
    EXPECT_EQ(chosen(*s.ce), (std::vector<int>{2, 5, 7}));
    s.h.click(20, s.rowY(5), 1, InputEvent::BUTTON1_MASK | InputEvent::CTRL_MASK, s.ce.get());
    EXPECT_EQ(chosen(*s.ce), (std::vector<int>{2, 7}));
    s.h.click(20, s.rowY(1), 1, InputEvent::BUTTON1_MASK | InputEvent::CTRL_MASK, s.ce.get());
    EXPECT_EQ(chosen(*s.ce), (std::vector<int>{2, 7})) << "Ctrl on an unchosen row only makes it current";
    EXPECT_EQ(s.ce->getSelectedIndex(), 1);
    // Row 1 is current, so the first Down reaches row 2, which must not be listed twice. The
    // second reaches row 3, which is appended after 7 because the order is that of choosing.
    s.h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(chosen(*s.ce), (std::vector<int>{2, 7})) << "row 2 was chosen already";
    s.h.key(KeyEvent::VK_DOWN);
    EXPECT_EQ(chosen(*s.ce), (std::vector<int>{2, 7, 3}));
    s.ce->removeItem(0);
    s.ce->addAtFront(String("x"));
    EXPECT_EQ(s.ce->getDataSize(), 8) << "multi mode: removeItem and addAtFront do nothing";
    for (const Signal& sig : s.rec->log) EXPECT_EQ(sig.code, IR::INDEX_VALUE_CHANGED);
}

TEST(CE, SingleModeRowsAndSelection) {
    Shown s(6);
    CE* ce = s.ce.get();
    ce->setSelectedIndex(3);
    ce->setSelectedIndex(-1);
    EXPECT_EQ(chosen(*ce), (std::vector<int>{3})) << "-1 leaves the chosen row";
    ce->setSelectedIndex(3);
    // Six rows become five. The current index moves with its row from 3 to 2, but the chosen index
    // is not adjusted, so the two getters disagree until the selection is cleared.
    ce->removeItem(0);
    EXPECT_EQ(ce->getSelectedIndex(), 2);
    EXPECT_EQ(chosen(*ce), (std::vector<int>{3})) << "the highlight stays on index 3";
    ce->clearSelection();
    EXPECT_TRUE(chosen(*ce).empty());
    // Five rows are left, so this y lies 40 pixels past five row heights and the press falls back
    // to index 4.
    s.h.click(20, 5 * ce->getRowHeight() + 40, 1, InputEvent::BUTTON1_MASK, ce);
    EXPECT_EQ(ce->getSelectedIndex(), 4) << "a press below the last row chooses the last row";
    EXPECT_EQ(ce->searchFor(String("item").toCharArray()), -1);
    auto fresh = make<CE>();
    fresh->setSelectedIndex(5);
    EXPECT_EQ(fresh->getSelectedIndex(), 0) << "before any data row 0 becomes current";
    EXPECT_EQ(chosen(*fresh), (std::vector<int>{0}));
    // Drops the signals of the steps above so that the log shows the effect of addItem alone.
    s.rec->clear();
    ce->addItem(String("new"));
    EXPECT_TRUE(s.rec->log.empty()) << "addItem sends nothing";
    EXPECT_EQ(ce->index(String("new")), 5);
    EXPECT_EQ(errorText([&] { static_cast<AA*>(ce)->add(make<AA>()); }), "CE cannot have children");
    Shown one(1);
    one.h.focus(one.ce.get());
    // There is no row below the only one, yet the list still reports the key as consumed.
    EXPECT_TRUE(one.h.keyDown(KeyEvent::VK_DOWN));
}
