// tests/toolkit/composites/ER_EP_ET_table_test.cpp - table rows' typed cells, the body's selection, keys, geometry
// and scrolling.
#include <gtest/gtest.h>

#include "tests/harness/widget_harness.h"
#include "tests/toolkit/core/error_text.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ET_table.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/text/CN_aligned_label.h"

using namespace harness;
using toolkit_test::errorText;

namespace {
// A row of an entry field, a second entry field and a check cell, each reporting its keys.
Ref<ER> makeRow(const char* name = "") {
    // The three cells sit in one panel, and the row finds them by their index in it. Their
    // preferred size of 100 x 20 is what the geometry tests count on: rows 20 high, with columns
    // at x 0, 100 and 200.
    auto row = make<ER>();
    auto cells = make<CA>(make<LD>(0));
    auto a = make<CG>();
    a->setText(String(name));
    auto b = make<CG>();
    auto c = make<CS>();
    for (const Ref<AA>& cell : {Ref<AA>(a), Ref<AA>(b), Ref<AA>(c)}) {
        cell->setPreferredSize(100, 20);
        // The body selects rows by keys and presses that first arrive at a cell, so each cell has
        // to pass them up to its parent.
        cell->reportKeyEventToParent(true);
        cell->reportMouseEventToParent(true);
        cells->add(cell, "P");
    }
    row->addObject(cells);
    return row;
}

// A table around a titles pane 300 x 20, in a frame, with n rows.
struct Table {
    // Declared first, the harness is built before the widgets and destroyed after the references
    // below are released.
    WidgetHarness h{400, 200};
    Ref<CA> titles = make<CA>(make<LD>(0));
    Ref<ET> et;
    Ref<SignalRecorder> rec = make<SignalRecorder>();
    explicit Table(int n) {
        for (const char* t : {"Name", "Place", "Seen"}) {
            auto l = make<CN>(String(t));
            l->setPreferredSize(100, 20);
            titles->add(l, "P");
        }
        et = make<ET>(titles);
        BA rows(n + 1, 10);
        for (int i = 0; i < n; ++i) rows.add(makeRow("r"));
        et->loadRows(&rows);
        h.place(et, 0, 0, 340, 150);
        // Lays out the rows before a test measures or clicks them; until then they have no height.
        h.rootPane()->validate();
        // Attached last, so nothing sent while the table is built gets into the log.
        et->addActionReceiver(rec.get());
    }
    EP* body() const { return et->getPane(); }
    // The returned pointer is not owning and holds only while the row stays in the table.
    AA* cell(int row, int col) const { return et->getRow(row)->getObject(col); }
};
}  // namespace

TEST(ER, TypedCellsEmptinessAndSelection) {
    auto row = makeRow();
    EXPECT_EQ(row->getNum(0), -1);
    EXPECT_FALSE(row->getBoolean(1));
    // A cell of the wrong kind is an error, while a column outside 0 to 2 is silently ignored, as
    // column 3 shows below.
    EXPECT_EQ(errorText([&] { row->setText(2, String("x")); }), "ER unsupported text object type");
    EXPECT_EQ(errorText([&] { row->setBoolean(0, true); }), "ER unsupported boolean object type");
    EXPECT_EQ(errorText([&] { row->setNum(0, 3); }), "ER unsupported num object type");
    EXPECT_EQ(errorText([&] { row->setText(3, String("x")); }), "") << "out of range: nothing";
    EXPECT_EQ(row->getChars(-1).length(), 0);
    EXPECT_EQ(row->getChars(3).length(), 0);
    // The setters that failed above left no value behind.
    EXPECT_TRUE(row->isRowEmpty());
    row->setBoolean(2, true);
    EXPECT_TRUE(row->getBoolean(2));
    EXPECT_FALSE(row->isRowEmpty());
    row->setBoolean(2, false);
    row->setText(1, String("Kent"));
    EXPECT_EQ(String::fromChars(row->getChars(1)), String("Kent"));
    EXPECT_FALSE(row->isRowEmpty());
    row->setSelected(true);
    // The row has no look of its own to check here: its selection is passed on to the cells'
    // backgrounds.
    EXPECT_TRUE(row->getObject(0)->isBackgroundSelected());
    EXPECT_TRUE(row->getObject(2)->isBackgroundSelected());
    row->setSelected(false);
    EXPECT_FALSE(row->getObject(1)->isBackgroundSelected());
    row->setEditable(false);
    EXPECT_FALSE(row->getObject(2)->isEnabled()) << "check cells follow the editable state";
    row->addObject(make<CA>());
    row->removeAllObjects();
    EXPECT_EQ(row->getComponentCount(), 0);
    EXPECT_EQ(row->getNum(0), -1) << "no panel: empty values";
}

namespace {
// A row of every cell kind: entry field (column 0), combo box of three choices (1), check
// cell (2) and a label, a cell of no kind the row knows (3).
Ref<ER> makeMixedRow() {
    auto row = make<ER>();
    auto cells = make<CA>(make<LD>(0));
    Array<String> counties(3);
    counties[0] = String("");
    counties[1] = String("Kent");
    counties[2] = String("Sussex");
    for (const Ref<AA>& cell : {Ref<AA>(make<CG>()), Ref<AA>(make<EA>(counties)), Ref<AA>(make<CS>()),
                                Ref<AA>(make<CN>(String("note")))})
        cells->add(cell, "P");
    row->addObject(cells);
    return row;
}

enum class Setter { Chars, CharsNoCopy, Text, Num, NumChars, Boolean };

// Sends one setter with a value that is not empty, so a call that works always shows in
// isRowEmpty(). Errors pass through to the caller's errorText.
void set(ER& row, Setter op, int column) {
    switch (op) {
        case Setter::Chars:
            return row.setChars(column, String("x").toCharArray());
        case Setter::CharsNoCopy:
            return row.setCharsNoCopy(column, String("x").toCharArray());
        case Setter::Text:
            return row.setText(column, String("x"));
        case Setter::Num:
            return row.setNum(column, 1);
        case Setter::NumChars:
            return row.setNum(column, String("1").toCharArray());
        case Setter::Boolean:
            return row.setBoolean(column, true);
    }
}
}  // namespace

TEST(ER, EachSetterTakesItsOwnCellKindAndFailsOnTheOthers) {
    const std::string T = "ER unsupported text object type";
    const std::string N = "ER unsupported num object type";
    const std::string B = "ER unsupported boolean object type";
    // Failure per column: entry field, combo box, check cell, label, out of range.
    struct Case {
        Setter op;
        // Indexed by column, with "" for no failure. Index 4 lies past the last cell of
        // makeMixedRow.
        std::string failure[5];
    };
    const Case cases[] = {
        {Setter::Chars, {"", T, T, T, ""}},    {Setter::CharsNoCopy, {"", T, T, T, ""}},
        {Setter::Text, {"", T, T, T, ""}},     {Setter::Num, {N, "", N, N, ""}},
        {Setter::NumChars, {N, "", N, N, ""}}, {Setter::Boolean, {B, B, "", B, ""}},
    };
    for (const Case& c : cases)
        for (int column = 0; column < 5; ++column) {
            // A new row for each pair keeps the emptiness check below to the effect of this one
            // setter.
            auto row = makeMixedRow();
            EXPECT_EQ(errorText([&] { set(*row, c.op, column); }), c.failure[column])
                << "setter " << int(c.op) << ", column " << column;
            // A setter that fails changes nothing; one that acts leaves the row non-empty.
            EXPECT_EQ(row->isRowEmpty(), !c.failure[column].empty() || column >= 3)
                << "setter " << int(c.op) << ", column " << column;
        }
}

TEST(ER, GettersGiveEachCellKindsValueOrTheEmptyOne) {
    auto row = makeMixedRow();
    row->setText(0, String("Ada"));
    row->setNum(1, 2);
    row->setBoolean(2, true);
    struct Case {
        int column;
        int num;
        bool boolean;
    };
    // A missing number is -1 and not 0, because 0 is a valid choice in the combo box. Columns 4
    // and -1 lie outside the row on either side and read like a cell with no such value.
    const Case cases[] = {{0, -1, false}, {1, 2, false},  {2, -1, true},
                          {3, -1, false}, {4, -1, false}, {-1, -1, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(row->getNum(c.column), c.num) << "column " << c.column;
        EXPECT_EQ(row->getBoolean(c.column), c.boolean) << "column " << c.column;
    }
    EXPECT_EQ(String::fromChars(row->getChars(0)), String("Ada"));
}

TEST(ER, NumbersChooseTheComboBoxsIndex) {
    struct Case {
        const char16_t* text;  // null: the int form with value
        int value;
        int index;
    };
    // Three choices allow the indexes 0 to 2. Numbers beyond them are held at the nearest end: 7
    // and "9" give 2, -4 gives 0. Empty text gives 0 and is no error.
    const Case cases[] = {{nullptr, 2, 2}, {nullptr, 0, 0}, {nullptr, 7, 2}, {nullptr, -4, 0},
                          {u"1", 0, 1},    {u"2", 0, 2},    {u"", 0, 0},     {u"9", 0, 2}};
    for (const Case& c : cases) {
        auto row = makeMixedRow();
        // Starting from 1 makes a result of 0 or 2 proof that the call under test changed the
        // index.
        row->setNum(1, 1);
        if (c.text)
            row->setNum(1, String(c.text).toCharArray());
        else
            row->setNum(1, c.value);
        EXPECT_EQ(row->getNum(1), c.index) << (c.text ? String(c.text).toUtf8() : std::to_string(c.value));
    }
    // The text is read after the column check and before the cell's kind is looked at.
    auto row = makeMixedRow();
    // The value is above 2147483647, the largest 32-bit int, so reading it fails, and the error
    // text is the number text itself.
    const CharArray tooLong = String("12345678901").toCharArray();
    EXPECT_EQ(errorText([&] { row->setNum(4, tooLong); }), "") << "out of range: not read";
    // Column 0 is an entry field. Were the kind checked first, the message would be the
    // unsupported num one.
    EXPECT_EQ(errorText([&] { row->setNum(0, tooLong); }), "12345678901") << "read before the kind";
    EXPECT_EQ(errorText([&] { row->setNum(1, tooLong); }), "12345678901");
    EXPECT_EQ(row->getNum(1), 0);
}

TEST(ER, EmptinessCountsTextChoiceAndChecks) {
    struct Case {
        const char* text;
        int index;
        bool checked;
        bool empty;
    };
    // Each case after the first changes just one of text, index and check, so each is shown to end
    // emptiness by itself. Index 0 counts as no choice.
    const Case cases[] = {
        {"", 0, false, true}, {"a", 0, false, false}, {"", 1, false, false}, {"", 0, true, false}};
    for (const Case& c : cases) {
        auto row = makeMixedRow();
        row->setText(0, String(c.text));
        row->setNum(1, c.index);
        row->setBoolean(2, c.checked);
        EXPECT_EQ(row->isRowEmpty(), c.empty) << c.text << " " << c.index << " " << c.checked;
    }
}

TEST(ER, EditableAndPendingReachEveryCellKind) {
    auto row = makeMixedRow();
    // These casts are unchecked and rely on the column order of makeMixedRow.
    auto* cg = static_cast<CG*>(row->getObject(0));
    auto* ea = static_cast<EA*>(row->getObject(1));
    // false comes first, so the pass with true also shows that cells which were turned off come
    // back.
    for (bool b : {false, true}) {
        row->setEditable(b);
        EXPECT_EQ(cg->isEditable(), b);
        EXPECT_EQ(ea->isEnabled(), b) << "combo boxes are enabled or disabled";
        EXPECT_EQ(row->getObject(2)->isEnabled(), b);
        EXPECT_TRUE(row->getObject(3)->isEnabled()) << "other cells are left alone";
        row->setPending(b);
        EXPECT_EQ(ea->isPending(), b);
        EXPECT_EQ(cg->isPending(), b);
    }
}

TEST(ER, ATextAreaObjectReflowsAndReportsItsChangesThroughTheRow) {
    auto body = make<EP>(make<LR>());
    auto rec = make<SignalRecorder>();
    body->addGenericReceiver(rec.get());
    auto row = make<ER>();
    body->addRow(row);
    auto ci = make<CI>();
    // Adding the area makes the row its receiver, with no call from the test. A text change then
    // goes from the area to the row and on to the body, which reports STATE_CHANGED with itself as
    // source.
    row->addObject(ci);
    EXPECT_TRUE(ci->reportsKeyEventsToParent());
    ci->setText(String("Born at the mill"));
    ASSERT_EQ(rec->log.size(), 1u);
    EXPECT_EQ(rec->log[0], (Signal{body.get(), 'R', IR::STATE_CHANGED, {}}))
        << "the body hears it from itself";
    // The row is already a receiver, so this is a second registration. One more signal, not two,
    // shows that it was not added twice.
    ci->addGenericReceiver(row.get());
    ci->setText(String("Baptised"));
    EXPECT_EQ(rec->log.size(), 2u) << "the row is held once";
    // One removal has to end both the signals and the key reporting, even after the repeated
    // registration above.
    row->removeObject(ci.get());
    ci->setText(String("Buried"));
    EXPECT_EQ(rec->log.size(), 2u) << "removed: no longer heard";
    EXPECT_FALSE(ci->reportsKeyEventsToParent());

    // A width change shows the text wrapped anew, in a row and out of it; its line stays one.
    const std::u16string text =
        u"the quick brown fox jumps over the lazy dog and keeps running round the field";
    for (bool inRow : {false, true}) {
        WidgetHarness h;
        auto area = make<CI>();
        // The conversions give both arms of the conditional the same type, Ref<AA>.
        auto holder = inRow ? Ref<AA>(make<ER>()) : Ref<AA>(make<CA>());
        h.place(holder, 10, 10, 300, 120);
        if (inRow)
            static_cast<ER*>(holder.get())->addObject(area);
        else
            holder->add(area);
        area->setBounds(0, 0, 300, 120);
        h.idle();
        area->setText(String(text));
        area->reflow();
        // The number of wrapped rows at width 300 is the base for the comparison after narrowing.
        int rows = area->getDataSize();
        // reflow() is not called after this, so the new wrapping has to come from the width change
        // itself. getDataSize counts wrapped rows, while getLineCount counts the single line of
        // text.
        area->setBounds(0, 0, 120, 120);
        h.idle();
        EXPECT_GT(area->getDataSize(), rows) << "in a row: " << inRow;
        EXPECT_EQ(area->getLineCount(), 1);
    }
}

TEST(EP, KeysMoveTheSelectionKeepingTheColumn) {
    Table t(5);
    t.et->setSelectedIndex(2);
    t.h.focus(t.cell(2, 1));
    t.rec->clear();
    EXPECT_TRUE(t.h.keyDown(KeyEvent::VK_UP));
    EXPECT_EQ(t.et->getSelectedIndex(), 1);
    EXPECT_TRUE(t.cell(1, 1)->hasFocus()) << "the same column of the new row";
    EXPECT_TRUE(t.et->getRow(1)->isSelected());
    EXPECT_FALSE(t.et->getRow(2)->isSelected());
    // Escape clears the selection and sends SELECT for it too. Down from -1 then starts at row 0,
    // so Up, Escape and Down make three signals.
    EXPECT_TRUE(t.h.keyDown(KeyEvent::VK_ESCAPE));
    EXPECT_EQ(t.et->getSelectedIndex(), -1);
    EXPECT_TRUE(t.h.keyDown(KeyEvent::VK_DOWN));
    EXPECT_EQ(t.et->getSelectedIndex(), 0);
    EXPECT_EQ(t.rec->codes(), (std::vector<int>{IT::SELECT, IT::SELECT, IT::SELECT}));
    EXPECT_EQ(t.rec->log[0].source, t.body());
    // The body's own answer (the entry field under the focus may consume keys itself).
    auto bodyKey = [&](int code, int mods = 0) {
        KeyEvent e(WeakRef<Object>(t.body()), KeyEvent::KEY_PRESSED, 0, mods, code, KeyEvent::CHAR_UNDEFINED);
        t.body()->processKeyEvent(e);
        return e.isConsumed();
    };
    EXPECT_FALSE(bodyKey(KeyEvent::VK_UP)) << "at row 0: unconsumed";
    EXPECT_FALSE(bodyKey(KeyEvent::VK_HOME));
    // Row 1 is free to move to, so it is the modifier alone that makes the body leave the key.
    EXPECT_FALSE(bodyKey(KeyEvent::VK_DOWN, InputEvent::SHIFT_MASK));
    EXPECT_FALSE(bodyKey(KeyEvent::VK_DOWN, InputEvent::ALT_MASK));
    EXPECT_TRUE(bodyKey(KeyEvent::VK_END));
    EXPECT_EQ(t.et->getSelectedIndex(), 4);
    EXPECT_FALSE(bodyKey(KeyEvent::VK_END));
    // The fourth signal is the one from End. Selecting index 4 again adds none.
    t.et->setSelectedIndex(4);
    EXPECT_EQ(t.rec->log.size(), 4u) << "the current index sends nothing";

    // The press lands on the check cell of row 3 and reaches the body only because the cell
    // reports mouse events to its parent.
    t.h.press(5, 5, InputEvent::BUTTON1_MASK, 1, t.cell(3, 2));
    EXPECT_EQ(t.et->getSelectedIndex(), 3) << "a press on a row selects it";

    Table empty(0);
    empty.body()->setSelectedIndex(-1);
    empty.h.focus(empty.body());
    KeyEvent home(WeakRef<Object>(empty.body()), KeyEvent::KEY_PRESSED, 0, 0, KeyEvent::VK_HOME,
                  KeyEvent::CHAR_UNDEFINED);
    empty.body()->processKeyEvent(home);
    EXPECT_EQ(empty.et->getSelectedIndex(), 0) << "Home on an empty body: index 0, no row";
    EXPECT_EQ(empty.rec->codes(), (std::vector<int>{IT::SELECT}));
    // The selected index is 0 but there is no row 0, so the column lookup has to check the range
    // before it fetches a row.
    EXPECT_EQ(empty.body()->getFocusColumnIndex(), -1) << "range-checked";
}

TEST(EP, RowsComeGoAndMoveAndRemovingClearsTheRightMark) {
    Table t(5);
    t.et->setSelectedIndex(3);
    // Kept as a pointer because removing row 1 shifts this row from index 3 to 2, and a lookup by
    // the old index would give its successor.
    ER* marked = t.et->getRow(3);
    t.rec->clear();
    // The removed row lies before the selected one. The selection is cleared, not shifted to 2,
    // and one SELECT tells of it.
    t.et->removeRow(1);
    EXPECT_EQ(t.et->getRowCount(), 4);
    EXPECT_EQ(t.et->getSelectedIndex(), -1);
    EXPECT_FALSE(marked->isSelected()) << "the row that was selected loses its mark, not its successor";
    EXPECT_EQ(t.rec->codes(), (std::vector<int>{IT::SELECT}));
    t.et->removeRow(0);
    EXPECT_EQ(t.rec->codes().size(), 1u) << "nothing selected: no SELECT";

    t.et->setSelectedIndex(1);
    ER* second = t.et->getRow(2);
    // Three rows are left, so row 0 cannot go up nor row 2 down; both calls return false and
    // change nothing.
    EXPECT_FALSE(t.et->moveRowUp(0));
    EXPECT_FALSE(t.et->moveRowDown(2));
    EXPECT_TRUE(t.et->moveRowUp(2));
    EXPECT_EQ(t.et->getRow(1), second);
    EXPECT_EQ(t.et->getSelectedIndex(), 1);
    // The lookup starts from a check cell nested in the row's panel, so it has to climb the
    // parents to find the row.
    EXPECT_EQ(t.et->getRowIndexForObject(second->getObject(2)), 1);
    EXPECT_EQ(t.et->getRowIndexForObject(nullptr), -1);

    BA list(3, 3);
    list.add(makeRow());
    list.add(makeRow());
    list.add(make<CA>());
    // The list is read in order and fails at its third entry, a CA. Nothing is rolled back: three
    // rows plus the two good ones make five.
    EXPECT_EQ(errorText([&] { t.et->loadRows(&list); }), "Row object must be of type ER");
    EXPECT_EQ(t.et->getRowCount(), 5) << "the two rows before it stay";
    t.et->removeAllRows();
    EXPECT_EQ(t.et->getRowCount(), 0);
}

TEST(EP, RemovingTheRowsFromAnIndexActsAsRemovingEachAndTheyMayComeBack) {
    Table t(6);
    t.et->setSelectedIndex(4);
    ER* marked = t.et->getRow(4);
    // These references keep the two rows alive once the body lets go of them. marked is row 4 as
    // well and depends on the first of them.
    Ref<AA> kept[2] = {t.body()->getComponent(4), t.body()->getComponent(5)};
    t.rec->clear();
    // Takes out rows 4 and 5. The selected row is among them, so its mark and the selection both
    // go.
    t.et->removeRowsFrom(4);
    EXPECT_EQ(t.et->getRowCount(), 4);
    EXPECT_EQ(t.et->getSelectedIndex(), -1);
    EXPECT_FALSE(marked->isSelected());
    EXPECT_EQ(t.rec->codes(), (std::vector<int>{IT::SELECT})) << "one SELECT for all";
    EXPECT_EQ(kept[0]->getParent(), nullptr);
    EXPECT_EQ(kept[0]->getLayoutManager(), nullptr);
    t.et->removeRowsFrom(9);
    EXPECT_EQ(t.et->getRowCount(), 4) << "nothing past the last row";
    EXPECT_EQ(t.rec->codes().size(), 1u);
    t.h.rootPane()->validate();
    EXPECT_EQ(t.body()->getHeight(), 4 * t.et->getRow(0)->getHeight()) << "the body shrinks to its rows";
    // The column layout forgot them: each comes back at its preferred height.
    t.et->addRow(std::static_pointer_cast<ER>(kept[0]));
    t.et->addRow(std::static_pointer_cast<ER>(kept[1]));
    t.h.rootPane()->validate();
    EXPECT_EQ(t.et->getRowCount(), 6);
    // Row 5 begins at five row heights only if the row put back at index 4 has regained its full
    // height.
    EXPECT_EQ(t.et->getRow(5)->getY(), 5 * t.et->getRow(0)->getHeight());
    // A negative index clears the whole body, as removal from row 0 would.
    t.et->removeRowsFrom(-1);
    EXPECT_EQ(t.et->getRowCount(), 0);
}

TEST(EP, RowGeometryAndScrollingTheSelectionIntoView) {
    Table t(30);
    EP* body = t.body();
    // Rows are 20 high, so 45 / 20 gives row 2. Points above or below the rows are held at the
    // first or last one, 0 or 29.
    EXPECT_EQ(body->yToRow(45), 2);
    EXPECT_EQ(body->yToRow(-5), 0);
    EXPECT_EQ(body->yToRow(100000), 29);
    int H = t.et->getPortal()->getHeight();
    ASSERT_GT(H, 40);
    t.et->setSelectedIndex(10);
    // Row 10 covers y 200 to 220. Scrolling down goes only as far as needed, so its lower edge
    // meets the viewport's: with a height of 130, the body's y would be -90.
    EXPECT_EQ(body->getY(), H - 10 * 20 - 20) << "row 10 ends at the viewport's bottom";
    EXPECT_TRUE(body->isRowShowing(10));
    // Row 1 now lies above the viewport, so scrolling back aligns its top at y 20.
    t.et->setSelectedIndex(1);
    EXPECT_EQ(body->getY(), -20) << "row 1 at the top";
    t.h.focus(t.cell(1, 0));
    t.h.key(KeyEvent::VK_END);
    EXPECT_EQ(body->getY(), H - 30 * 20);
    EXPECT_EQ(body->getLastShowingRow(), 29);
    body->setFixedRowHeight(false);
    // yToRow divides by one common row height, so it refuses to answer when heights may differ.
    EXPECT_EQ(errorText([&] { body->yToRow(5); }), "EP must have fixed row height");

    // This body is in no window and is never laid out, so the row added below keeps height 0 and
    // must not become a divisor.
    EP loose(make<LR>());
    EXPECT_EQ(loose.yToRow(50), 0) << "an empty body";
    loose.addRow(makeRow());
    EXPECT_EQ(loose.yToRow(50), 0) << "rows of height 0 before layout: no division by zero";

    body->setSizingLines(3);
    // Three lines of 20 make 60, and three columns of 100 make 300.
    EXPECT_EQ(body->getPortalPreferredSize(), (Dimension{300, 60}));
}

TEST(ET, WidthsTitlesAndGenericEvents) {
    std::vector<String> titles{String("Year"), String("Event")};
    IntArray widths(2);
    widths[0] = 100;
    widths[1] = 50;
    ET et(&titles, widths);
    // Two widths were given, and the array that comes back has a third entry of 17 after them.
    ASSERT_EQ(et.getWidths().length(), 3);
    EXPECT_EQ(et.getWidths()[2], 17);
    et.setWidths(IntArray());
    EXPECT_TRUE(et.getWidths().isNull());
    EXPECT_EQ(et.getCustomBorderInsets(), (Insets{0, 0, 0, 1}));
    // This table was built from title texts, not around a titles pane as in Table, so there is no
    // holder to put a pane in.
    EXPECT_EQ(errorText([&] { et.setTitlesPane(make<CA>()); }), "ET has no titles holder");

    Table t(2);
    auto rec = make<SignalRecorder>();
    t.et->addGenericReceiver(rec.get());
    // The row gets TEXT_CHANGED with a null source, but what reaches the receiver is STATE_CHANGED
    // from the body, so receivers do not learn which cell changed.
    t.et->getRow(0)->genericSignalled(nullptr, IR::TEXT_CHANGED);
    ASSERT_EQ(rec->log.size(), 1u);
    EXPECT_EQ(rec->log[0], (Signal{t.body(), 'R', IR::STATE_CHANGED, {}}));
    t.et->setGenericReceiverEnabled(true);
    t.et->getRow(0)->genericSignalled(nullptr, IR::TEXT_CHANGED);
    EXPECT_EQ(rec->log.size(), 1u) << "true silences";
    // The mask drops the alpha byte, leaving only the colour to compare with white.
    EXPECT_EQ(t.et->getPortal()->getBackground().getRGB() & 0xFFFFFF, 0xFFFFFF);
}

TEST(ET, ThousandsOfRowsLoadSelectAndScroll) {
    Table t(0);
    BA rows(5000, 100);
    for (int i = 0; i < 5000; ++i) rows.add(makeRow());
    t.et->loadRows(&rows);
    t.h.retheme();  // rows added to a shown table take the theme at the next walk
    t.et->setSelectedIndex(4999);
    EXPECT_TRUE(t.body()->isRowShowing(4999));
    // The rows are 100000 pixels high in all. Scrolled to the end, the viewport starts at that
    // less its own height, and integer division counts a partly visible row as the first one
    // showing.
    EXPECT_EQ(t.body()->getFirstShowingRow(), (5000 * 20 - t.et->getPortal()->getHeight()) / 20);
    // Only the rows under the clip are painted; those are painted in full.
    EXPECT_EQ(t.h.pixel(3, 3, t.cell(4998, 2)), 0xFFFFFF) << "the check cell's white";
    // Row 4999 is selected, so its check cell shows the selected colour where its neighbour shows
    // white.
    EXPECT_EQ(t.h.pixel(3, 3, t.cell(4999, 2)), t.cell(4999, 2)->getSelectedColor().getRGB() & 0xFFFFFF);
}

TEST(EP, AReceiverMayRemoveTheTableWhileTold) {
    Table t(3);
    struct Remover : Object, IT {
        AA* content = nullptr;
        AA* table = nullptr;
        int told = 0;
        void actionSignalled(Object*, int) override {
            ++told;
            // Runs while the table is still sending. The pointer is cleared afterwards so that a
            // later signal would not remove the table again.
            if (table) content->remove(table);
            table = nullptr;
        }
    };
    auto r = make<Remover>();
    r->content = t.h.content();
    r->table = t.et.get();
    t.et->addActionReceiver(r.get());
    WeakRef<ET> weak(t.et.get());
    // Gives up the fixture's own reference, so the removal inside the receiver releases the one
    // the content pane holds. The table must still last until setSelectedIndex returns.
    t.et = nullptr;
    weak.get()->setSelectedIndex(1);
    EXPECT_EQ(r->told, 1);
    EXPECT_FALSE(weak.alive()) << "gone once the send is over";
    // Lets the harness run on with the table gone, so work left behind that still refers to it
    // would show up here.
    t.h.idle();
}

TEST(EP, RowsFollowTheBodysWidthAndLoadedRowsAreLaidOutOnce) {
    Table t(3);
    EP* body = t.body();
    BA more(2, 2);
    for (int i = 0; i < 2; ++i) more.add(makeRow("n"));
    // No validate() follows before the checks below, so loadRows itself has to leave all five rows
    // placed and sized.
    t.et->loadRows(&more);
    ASSERT_EQ(body->getRowCount(), 5);
    EXPECT_TRUE(t.et->getRow(0)->isValid()) << "a taller body leaves the rows it had as they were";
    for (int r : {0, 4}) {
        EXPECT_EQ(t.et->getRow(r)->getWidth(), body->getWidth()) << r;
        EXPECT_EQ(t.cell(r, 1)->getX(), 100) << r;
        EXPECT_EQ(t.cell(r, 2)->getWidth(), 100) << r;
    }
    EXPECT_EQ(t.et->getRow(4)->getY(), 4 * 20);
    // Widening from 340 to 390 must reach the old rows and the loaded ones alike.
    t.et->setSize(390, 150);
    t.h.rootPane()->validate();
    for (int r = 0; r < 5; ++r) EXPECT_EQ(t.et->getRow(r)->getWidth(), body->getWidth()) << "wider: " << r;
    // Unlike the growth in height above, which left row 0 valid, this has to spread through the
    // rows to their cells.
    body->invalidate();
    EXPECT_FALSE(t.et->getRow(2)->isValid()) << "the body's own invalidation still reaches every row";
    EXPECT_FALSE(t.cell(2, 0)->isValid());
}
