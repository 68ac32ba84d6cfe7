// tests/app/templates/census_tables_test.cpp - the census household tables: rows after a load, packed
// entries both ways, Add and Delete, the value lists of each year and refusals.
#include "app/templates/census_tables.h"

#include "tests/app/templates/template_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/text/CM_display_field.h"

using namespace templatetest;
using vexomir::IT;

namespace {

// Puts one census table, RG or RF, into a 1000 by 400 test window together with a recorder that
// stands in for the host. The table is handed the recorder as a raw pointer, so the recorder is
// declared before the table and is released after it; the harness comes first and goes last.
template <class T>
struct TableWindow {
    template <class... A>
    explicit TableWindow(A... a) : h(1000, 400) {
        // The recorder has to exist before the table is made, because both constructors below take
        // its address.
        host = make<harness::SignalRecorder>();
        // The two constructors order their arguments differently: RG takes the host twice and then
        // the rest, RF takes the year between its two host arguments. With if constexpr the branch
        // that does not fit T is discarded instead of having to compile.
        if constexpr (std::is_same_v<T, RG>)
            table = make<RG>(host.get(), host.get(), a...);
        else
            table = make<RF>(host.get(), a..., host.get());
        h.place(table, 0, 0, 1000, 400);
        h.retheme();
    }
    harness::WidgetHarness h;
    Ref<harness::SignalRecorder> host;
    Ref<T> table;

    // Gives a cell as text whatever control it holds. The control's real type decides: a combo box
    // gives its selected value, a check cell gives "[x]" or "[ ]", and the rest fall through to
    // the row's own getChars.
    std::string cell(int row, int col) const {
        vexomir::AA* c = table->row(row)->getObject(col);
        if (auto* ea = dynamic_cast<vexomir::EA*>(c)) return u8(ea->getSelectedValue());
        if (auto* cs = dynamic_cast<vexomir::CS*>(c)) return cs->isSelected() ? "[x]" : "[ ]";
        return u8(table->row(row)->getChars(col));
    }
    std::string count() const { return u8(table->countLabel()->getText()); }
    /// Presses Delete with the keyboard focus in a cell of row `row`.
    void deleteRow(int row) {
        // The action carries no row number. The table takes the row from the keyboard focus, so
        // the focus must be in place before the signal; column 0 stands for the whole row.
        h.focus(table->row(row)->getObject(0));
        // The signal goes straight to the table rather than through a click, so the state of the
        // button plays no part in it.
        table->actionSignalled(table->deleteButton(), IT::DELETE);
    }
};

/// Whoever heard ADD or DELETE from the table.
std::vector<int> reports(const harness::SignalRecorder& r) {
    std::vector<int> out;
    // Keeps the codes of the 'T' entries in the order they were heard. Other kinds of signal are
    // left out, so an empty result does not mean an empty log.
    for (const auto& s : r.log)
        if (s.kind == 'T') out.push_back(s.code);
    return out;
}

}  // namespace

TEST(Census1841, LoadsPackedEntriesSavesThemAndKeepsTheRecordWhenShown) {
    Evidence ev;
    // Four header entries come first, then three for each person: name, occupation and a packed
    // entry. After its leading slash the packed entry holds columns 1, 2, 4 and 5 in turn, so
    // "/35//Y/" puts 35 in column 1, leaves 2 empty, ticks 4 and leaves 5 empty.
    Entries stored = {"HO107/1/2", "12", "High St", "Kew", "John Smith", "Ag Lab", "/35//Y/",
                      "Mary Smith", "", "//30/y/", "Tom", "Sweep", "/9//Yes/S/I"};
    Ref<PA> v = ev.record(&stored);
    std::string before = dump(*v);
    TableWindow<RG> w;
    EXPECT_EQ(w.count(), "0 Rows(s)");
    // Loading twice must replace the rows rather than append to them: the count below stays at 3,
    // not 6.
    w.table->loadInfo(ev.pl, v);
    w.table->loadInfo(ev.pl, v);
    EXPECT_EQ(dump(*v), before) << "shown twice, unchanged";
    EXPECT_TRUE(w.host->log.empty()) << "a load reports nothing";
    ASSERT_EQ(w.table->getCount(), 3);
    EXPECT_EQ(w.count(), "3 Rows");
    EXPECT_EQ(w.cell(0, 0) + "|" + w.cell(0, 1) + "|" + w.cell(0, 2) + "|" + w.cell(0, 3) + "|" + w.cell(0, 4) +
                  "|" + w.cell(0, 5),
              "John Smith|35||Ag Lab|[x]|");
    EXPECT_EQ(w.cell(1, 2) + w.cell(1, 4), "30[x]") << "\"y\" selects Born in County";
    EXPECT_EQ(w.cell(2, 4) + w.cell(2, 5), "[ ]S/I") << "\"Yes\" does not; a last field keeps its \"/\"";
    EXPECT_TRUE(w.table->deleteButton()->isEnabled());

    w.table->saveInfo(v);
    // The third person's "Yes" shows as an unticked box, yet it goes back as "Yes" and not as "N".
    // A row nobody touched is not rebuilt from its cells.
    EXPECT_EQ(entries(*v), stored) << "an untouched save writes back what was stored";
    typeInto(w.h, static_cast<vexomir::CG*>(w.table->row(1)->getObject(0)), u" Mary Ann  ");
    w.table->row(1)->setBoolean(4, false);
    EXPECT_FALSE(w.host->log.empty()) << "typing reports to the host";
    w.table->saveInfo(v);
    Entries got = entries(*v);
    ASSERT_EQ(got.size(), 13u);
    // The second person starts at 4 + 3 * 1 = 7. Changing the row rebuilds its packed entry from
    // the cells: the lower-case "y" of "//30/y/" becomes "N" with the box cleared, while 30 keeps
    // its place.
    EXPECT_EQ(got[7] + "|" + got[8] + "|" + got[9], "Mary Ann||//30/N/");
    EXPECT_EQ(w.cell(1, 0), "Mary Ann") << "the cell shows the trimmed text";

    // A second window proves that the values come out of the record and are not merely still
    // standing in the first table's cells.
    TableWindow<RG> fresh;
    fresh.table->loadInfo(ev.pl, v);
    EXPECT_EQ(fresh.cell(1, 0) + fresh.cell(1, 2) + fresh.cell(1, 4), "Mary Ann30[ ]");
}

TEST(Census1841, EmptyListsAndHeaderOnlySaves) {
    Evidence ev;
    Ref<PA> none = ev.record();
    TableWindow<RG> w;
    w.table->loadInfo(ev.pl, none);
    EXPECT_EQ(w.table->getCount(), 0);
    EXPECT_EQ(w.count(), "0 Rows");
    EXPECT_FALSE(w.table->deleteButton()->isEnabled());
    EXPECT_TRUE(w.table->isEmpty());
    EXPECT_TRUE(entries(*none).empty()) << "a load makes no list";
    Entries header = {"", "", "", ""};
    Ref<PA> v = ev.record(&header);
    // The table last loaded a different record. The save works on the record it is given and takes
    // the header from there, which is why "HO107" survives in the next save too.
    w.table->saveInfo(v);
    EXPECT_TRUE(entries(*v).empty()) << "no rows: trailing empty header entries are dropped";
    Entries first = {"HO107", "", "", ""};
    Ref<PA> v2 = ev.record(&first);
    w.table->saveInfo(v2);
    EXPECT_EQ(entries(*v2), Entries{"HO107"});
    // Add after such a save: the record waits for the next save, where the new row lands at
    // its own place, behind four header entries.
    w.table->loadInfo(ev.pl, v2);
    w.table->actionSignalled(w.table->addButton(), IT::ADD);
    EXPECT_EQ(entries(*v2), Entries{"HO107"});
    EXPECT_EQ(reports(*w.host), std::vector<int>{IT::ADD}) << "the host hears the change";
    EXPECT_FALSE(ev.pl->isChanged()) << "stamping and the event are the host's";
    EXPECT_TRUE(w.table->edited());
    w.table->saveInfo(v2);
    // The single header entry is filled up to four so that the row starts at index 4, where a
    // later load looks for it. The new row adds two empty texts and "///N/", the packed form of an
    // empty row with its box clear, which makes seven entries.
    EXPECT_EQ(entries(*v2), (Entries{"HO107", "", "", "", "", "", "///N/"}));
    EXPECT_FALSE(w.table->edited());
    w.table->row(0)->setChars(0, chars("  "));
    EXPECT_FALSE(w.table->isEmpty()) << "a blank counts until a save";
}

TEST(Census1841, AddAndDeleteChangeTheRowsOnlyUntilTheSave) {
    Evidence ev;
    // With four header entries in front, row 0 takes entries 4 to 6 and row 1 takes 7 to 9.
    Entries stored = {"p", "s", "", "", "A", "a", "/1//N/", "B", "b", "/2//N/"};
    Ref<PA> v = ev.record(&stored);
    TableWindow<RG> w;
    w.table->loadInfo(ev.pl, v);
    w.table->actionSignalled(w.table->addButton(), IT::ADD);
    EXPECT_EQ(entries(*v), stored) << "the record waits for the save";
    EXPECT_EQ(w.count(), "3 Rows");
    EXPECT_TRUE(w.table->edited());
    // A load (the host's Reset) shows the record's rows again.
    w.table->loadInfo(ev.pl, v);
    EXPECT_EQ(w.count(), "2 Rows");
    EXPECT_FALSE(w.table->edited());
    // Adds a blank third row again, so that deleting row 1 below removes a stored row from between
    // two others.
    w.table->actionSignalled(w.table->addButton(), IT::ADD);
    // Drops the reports of the Adds, leaving the DELETE as the one code expected later.
    w.host->clear();
    {
        // Answers the confirmation boxes from a script. Each expected box is queued just before
        // the Delete that opens it, and pending() at the end shows that both were asked for.
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Row Delete", "No");
        w.deleteRow(1);
        EXPECT_EQ(w.count(), "3 Rows") << "No removes nothing";
        EXPECT_TRUE(reports(*w.host).empty()) << "and reports nothing";
        boxes.expect("Confirm Row Delete", "Yes");
        w.deleteRow(1);
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(entries(*v), stored);
    EXPECT_EQ(w.count(), "2 Rows");
    EXPECT_EQ(reports(*w.host), std::vector<int>{IT::DELETE});
    w.table->saveInfo(v);
    // The added blank row has moved up into the deleted row's place, so entries 7 to 9 now hold an
    // empty person and the list is as long as before.
    EXPECT_EQ(entries(*v), (Entries{"p", "s", "", "", "A", "a", "/1//N/", "", "", "///N/"}));
    w.host->clear();
    w.table->actionSignalled(w.table->deleteButton(), IT::DELETE);
    EXPECT_TRUE(reports(*w.host).empty()) << "no row with the focus: nothing removed, nothing reported";
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Row Delete", "Yes").expect("Confirm Row Delete", "Yes");
        // The higher row goes first. Deleting row 0 first would move the other row up to index 0
        // and leave no row 1 for the second call.
        w.deleteRow(1);
        w.deleteRow(0);
    }
    EXPECT_FALSE(w.table->deleteButton()->isEnabled());
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v), (Entries{"p", "s"})) << "no rows: trailing empty header entries dropped";
    // Without a record: Add adds a row too.
    TableWindow<RG> bare;
    // A null record leaves the table without rows but still usable.
    bare.table->loadInfo(ev.pl, nullptr);
    bare.table->actionSignalled(bare.table->addButton(), IT::ADD);
    EXPECT_EQ(bare.table->getCount(), 1);
}

TEST(Census1851to1901, ColumnsAndValueListsOfEachYear) {
    // One census year with the number of cells in a row and the infirmity values in the order the
    // combo box must offer them.
    struct YearCase {
        int year;
        int cells;
        std::vector<std::string> infirmity;
    };
    // The order matters as much as the words, because the saved entry holds a position and not a
    // text. Position 2 is "blind" in 1851 and 1861 but "deafdumb" from 1871 on, so a reordered
    // list would change the meaning of stored entries.
    const std::vector<YearCase> years = {
        {1851, 8, {"unset", "none", "blind", "deafdumb", "n/a", "unknown"}},
        {1861, 8, {"unset", "none", "blind", "deafdumb", "n/a", "unknown"}},
        {1871, 8, {"unset", "none", "deafdumb", "blind", "imbecile", "lunatic", "n/a", "unknown"}},
        {1881, 8, {"unset", "none", "deafdumb", "blind", "imbecile", "lunatic", "n/a", "unknown"}},
        {1891, 8, {"unset", "none", "deafdumb", "blind", "lunatic", "n/a", "unknown"}},
        {1901, 10, {"unset", "none", "deafdumb", "blind", "lunatic", "imbecile", "n/a", "unknown"}},
    };
    for (const YearCase& y : years) {
        SCOPED_TRACE(y.year);
        TableWindow<RF> w(y.year);
        Evidence ev;
        Ref<PA> v = ev.record();
        w.table->loadInfo(ev.pl, v);
        w.table->actionSignalled(w.table->addButton(), IT::ADD);
        ASSERT_EQ(w.table->getCount(), 1);
        // The cells are counted through the parent of the first one, so a column too many is
        // noticed as well as one too few.
        auto* cells = w.table->row(0)->getObject(0)->getParent();
        ASSERT_EQ(cells->getComponentCount(), y.cells);
        // Infirmity is the last column in each year: index 7 of 8 cells, or index 9 of 10 in 1901.
        auto* inf = dynamic_cast<vexomir::EA*>(w.table->row(0)->getObject(y.cells - 1));
        ASSERT_NE(inf, nullptr);
        std::vector<std::string> got;
        Ref<vexomir::BE> data = inf->getListData();
        for (int i = 0; i < data->size(); ++i) got.push_back(u8(data->get(i)));
        EXPECT_EQ(got, y.infirmity);
        auto* mar = dynamic_cast<vexomir::EA*>(w.table->row(0)->getObject(2));
        EXPECT_EQ(mar->dataSize(), 8);
        EXPECT_TRUE(entries(*v).empty()) << "the record waits for the save";
        w.table->saveInfo(v);
        // Four header entries and four for the new person: name, occupation, birthplace and packed
        // entry. A new row has its lists at position 0, "unset". In 1901 four lists are written,
        // hence "0/0/0/0"; the other years write two and leave the slots between them empty.
        EXPECT_EQ(entries(*v), (Entries{"", "", "", "", "", "", "",
                                        y.year == 1901 ? "///0/0/0/0/" : "///0///0/"}));
    }
    // The catch block checks the message and then throws again, because EXPECT_THROW can only see
    // an exception that leaves the statement.
    EXPECT_THROW(
        {
            try {
                RF bad(nullptr, 1841);
            } catch (const vexomir::ArgumentError& e) {
                EXPECT_STREQ(e.what(), "Invalid year for census format: 1841");
                throw;
            }
        },
        vexomir::ArgumentError);
}

TEST(Census1851to1901, PackedEntriesReadAndWritten) {
    Evidence ev;
    // Each person takes four entries here, so the packed ones stand at 7, 11, 15 and 19. Their
    // slots after the leading slash fill columns 3, 4, 2, 6, 7, 9 and 1 in that order. The last
    // slot takes whatever is left, slashes included, as in "Son/in/law".
    Entries stored = {"RG13/1", "4", "", "Kew", "Ann Grey", "Laundress", "Kew", "//28/3/2/2/1/Wife",
                      "Bob", "", "", "/40", "Cy", "", "", "/5//99/99/99/99/Son/in/law", "Di", "", "",
                      "///12345678901//x/"};
    Ref<PA> v = ev.record(&stored);
    TableWindow<RF> w(1901);
    w.table->loadInfo(ev.pl, v);
    ASSERT_EQ(w.table->getCount(), 4);
    EXPECT_EQ(w.cell(0, 4) + "|" + w.cell(0, 2) + "|" + w.cell(0, 6) + "|" + w.cell(0, 7) + "|" + w.cell(0, 9) +
                  "|" + w.cell(0, 1) + "|" + w.cell(0, 5) + "|" + w.cell(0, 8),
              "28|widow|worker|no|none|Wife|Laundress|Kew");
    // "/40" ends after its first slot. The missing list positions read as "unset" and the missing
    // text as empty.
    EXPECT_EQ(w.cell(1, 3) + "|" + w.cell(1, 2) + "|" + w.cell(1, 9) + "|" + w.cell(1, 1), "40|unset|unset|");
    // Position 99 is a number but lies past the lists, so it shows as "unknown", unlike a missing
    // position, which shows as "unset".
    EXPECT_EQ(w.cell(2, 2) + "|" + w.cell(2, 9) + "|" + w.cell(2, 1), "unknown|unknown|Son/in/law");
    EXPECT_EQ(w.cell(3, 2), "unknown") << "an 11-digit position is past every list";
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v), stored) << "untouched rows go back as stored";
    w.table->row(1)->setChars(1, chars("Lodger"));
    w.table->saveInfo(v);
    // One changed cell has the whole packed entry written out: the short "/40" gains an empty
    // second slot and a 0 for each of the four lists before the new text.
    EXPECT_EQ(entries(*v)[11], "/40//0/0/0/0/Lodger");

    // Reads the 1901 record with an 1861 table: the slot layout is shared, but the columns and
    // their numbers are not. Infirmity is column 7 here and column 9 in 1901.
    TableWindow<RF> old(1861);
    old.table->loadInfo(ev.pl, v);
    EXPECT_EQ(old.cell(0, 4) + "|" + old.cell(0, 2) + "|" + old.cell(0, 7) + "|" + old.cell(0, 1), "28|widow|none|Wife")
        << "tokens 3 and 4 are ignored before 1901";
    old.table->row(0)->setChars(3, chars("30"));
    old.table->row(0)->setChars(4, chars(""));
    old.table->row(0)->setNum(2, 2);
    old.table->row(0)->setNum(7, 2);
    old.table->row(0)->setChars(1, chars("Head"));
    old.table->saveInfo(v);
    // The save in this format leaves the two 1901 slots empty, so the "2/2" stored there is gone
    // once the row has been changed. A save through the table of another year is therefore not
    // neutral for edited rows.
    EXPECT_EQ(entries(*v)[7], "/30//2///2/Head");
}

TEST(Census1851to1901, ALoadAfterAnotherShowsOnlyTheNewHouseholdAsAFreshTableDoes) {
    // A load refills the rows the table already has and makes or takes away only the
    // difference: each step must look and read as a table that never showed another record.
    Evidence ev;
    // The households have 3, 1, 4 and 0 rows. Run in the order below, they make the table shrink,
    // grow past its first size, empty itself and fill again.
    Entries a = {"RG11/1", "1", "", "Kew", "Ann Grey", "Laundress", "Kew", "//28/3///1/Wife",
                 "Bob Grey", "Carter", "Ham", "/40//2///2/Head", "Cy Grey", "", "", "/5//1///0/Son"};
    Entries b = {"RG11/2", "2", "", "Ham", "Di Brown", "", "", "/"};
    Entries c = {"RG11/3", "3", "", "Esher", "E1", "", "", "/1", "E2", "", "", "/2//1",
                 "E3", "Smith", "", "/3", "E4", "", "Cobham", "//4/4///7/Aunt"};
    Entries none = {"RG11/4"};
    Ref<PA> va = ev.record(&a), vb = ev.record(&b), vc = ev.record(&c), vn = ev.record(&none);
    TableWindow<RF> w(1881);
    // Joins the text of the eight cells of each row and the count label into one string, so that
    // one comparison covers the whole table and a failure shows both in full.
    auto rows = [](TableWindow<RF>& t) {
        std::string s;
        for (int r = 0; r < t.table->getCount(); ++r) {
            for (int col = 0; col < 8; ++col) s += t.cell(r, col) + (col < 7 ? "|" : "");
            s += "\n";
        }
        return s + t.count();
    };
    struct Step {
        const char* what;
        Ref<PA> record;
    };
    for (const Step& step : {Step{"three rows", va}, Step{"fewer rows", vb}, Step{"more rows", vc},
                             Step{"no rows", vn}, Step{"three again", va}}) {
        SCOPED_TRACE(step.what);
        // A row is left selected on purpose, to show that the selection does not outlive the load.
        // The guard is for the first and last steps, which start from an empty table.
        if (w.table->getCount() > 0) w.table->table()->setSelectedIndex(0);
        w.table->setPending(true);
        w.table->loadInfo(ev.pl, step.record);
        TableWindow<RF> fresh(1881);
        fresh.table->loadInfo(ev.pl, step.record);
        EXPECT_EQ(rows(w), rows(fresh));
        EXPECT_EQ(w.table->table()->getSelectedIndex(), -1);
        EXPECT_EQ(w.table->deleteButton()->isEnabled(), w.table->getCount() > 0);
        for (TableWindow<RF>* t : {&w, &fresh}) {
            t->table->validate();  // as the window does before it paints
            t->table->repaintFields();  // as the host does after a load
            t->h.idle();
        }
        // Equal cell texts do not prove equal painting, so the reused table is also compared pixel
        // by pixel with the fresh one.
        EXPECT_TRUE(harness::samePixels(w.h.snapshot(), fresh.h.snapshot(), "census_reload"));
        // The entries are copied before the save, because the save writes into the same record.
        Entries stored = entries(*step.record);
        w.table->saveInfo(step.record);
        EXPECT_EQ(entries(*step.record), stored) << "untouched rows go back as stored";
    }
    // A refilled row still reports typing to the host.
    w.host->log.clear();
    // Row 0 has been through the earlier loads, so this shows that its connection to the host was
    // neither lost nor left behind.
    typeInto(w.h, static_cast<vexomir::CG*>(w.table->row(0)->getObject(0)), u"Ann");
    EXPECT_FALSE(w.host->log.empty());
}

TEST(Census1841, ATableMadeReadOnlyStaysSoThroughEveryLoad) {
    // The rows of a second load used to come from a new table that took typing again.
    Evidence ev;
    Entries two = {"H", "", "", "", "Ann", "", "/1//Y/", "Bob", "", "/2//N/"};
    Entries three = {"H", "", "", "", "Cy", "", "/3//Y/", "Di", "", "/4//N/", "Ed", "", "/5//N/"};
    Ref<PA> a = ev.record(&two), b = ev.record(&three);
    TableWindow<RG> w;
    // Set before the first load, while the table has no rows, so the state must reach rows that
    // are made later.
    w.table->setEditable(false);
    // The row counts run 2, 3, 2, 3: a row is added, taken away and needed again, and at each step
    // the rows must still refuse typing.
    for (const Ref<PA>& r : {a, b, a, b}) {
        w.table->loadInfo(ev.pl, r);
        for (int row = 0; row < w.table->getCount(); ++row) {
            SCOPED_TRACE(row);
            for (int col : {0, 1, 2, 3, 5})
                EXPECT_FALSE(static_cast<vexomir::CG*>(w.table->row(row)->getObject(col))->isEditable()) << col;
            // Column 4 is the check cell, which is not a text field; for it, read-only shows as
            // disabled.
            EXPECT_FALSE(w.table->row(row)->getObject(4)->isEnabled());
        }
    }
}

TEST(Census1851to1901, RowsAShorterHouseholdLeftWorkWhenTakenBack) {
    // The rows a short household takes out are kept for the next long one: a row taken back
    // must read, save, open its value list and report as a new one, and a row out of the table
    // is never the one Delete removes.
    Evidence ev;
    Entries three = {"RG11/1", "1", "", "Kew", "Ann Grey", "Laundress", "Kew", "//28/3///1/Wife",
                     "Bob Grey", "Carter", "Ham", "/40//2///2/Head", "Cy Grey", "", "", "/5//1///0/Son"};
    Entries one = {"RG11/2", "2", "", "Ham", "Di Brown", "", "", "/"};
    Ref<PA> a = ev.record(&three), b = ev.record(&one);
    TableWindow<RF> w(1881);
    w.table->loadInfo(ev.pl, a);
    // Kept for its address alone, to tell later whether the same row object came back.
    vexomir::AA* kept = w.table->row(2);
    // The focus is put into the row that the next load takes out, the case in which Delete could
    // pick a row that no longer shows.
    w.h.focus(w.table->row(2)->getObject(0));
    w.table->loadInfo(ev.pl, b);
    ASSERT_EQ(w.table->getCount(), 1);
    {
        harness::ScriptedBoxes boxes;  // none may show: the focussed row left the table
        w.table->actionSignalled(w.table->deleteButton(), IT::DELETE);
        EXPECT_TRUE(boxes.transcript().empty());
    }
    EXPECT_EQ(w.table->getCount(), 1);
    EXPECT_EQ(entries(*b), one) << "nothing deleted";
    w.table->loadInfo(ev.pl, a);
    ASSERT_EQ(w.table->getCount(), 3);
    EXPECT_EQ(static_cast<vexomir::AA*>(w.table->row(2)), kept) << "the row was taken back";
    EXPECT_EQ(w.cell(2, 0), "Cy Grey");
    EXPECT_EQ(w.cell(2, 2), u8(PA::getMarriageConditionList()[1]));
    w.table->saveInfo(a);
    EXPECT_EQ(entries(*a), three) << "an untouched row goes back as stored";
    // Its marriage condition opens and a choice reaches the host and the saved entry.
    auto* ea = static_cast<vexomir::EA*>(w.table->row(2)->getObject(2));
    // The layout has to be settled first, because the click below aims at the middle of the arrow
    // and needs its real size.
    w.table->validate();
    w.h.idle();
    w.host->log.clear();
    vexomir::CR* arrow = ea->getArrow();
    w.h.click(arrow->getWidth() / 2, arrow->getHeight() / 2, 1, vexomir::InputEvent::BUTTON1_MASK, arrow);
    ASSERT_TRUE(ea->isPoppedUp());
    // Down moves the choice from position 1 to 2 and Enter takes it, which closes the list as
    // well.
    w.h.key(vexomir::KeyEvent::VK_DOWN);
    w.h.key(vexomir::KeyEvent::VK_ENTER, 0, u'\n');
    EXPECT_FALSE(ea->isPoppedUp());
    EXPECT_EQ(ea->getSelectedIndex(), 2);
    EXPECT_FALSE(w.host->log.empty()) << "the choice reported";
    w.table->saveInfo(a);
    // The third row's packed entry is at 4 + 4 * 2 + 3 = 15. Only the marriage slot differs from
    // what was loaded: 1 has become 2.
    EXPECT_EQ(entries(*a)[15], "/5//2///0/Son");
}

TEST(Census1851to1901, ASaveReadsAgainOnlyTheRowsWhoseCellsChanged) {
    // Entries a row shows otherwise (blanks around a name, a position past the list) go back as
    // stored while nothing in their row changes; a change in the row, or a cell set to what it
    // showed, is read from the cells as before, at every save.
    Evidence ev;
    // Row 0 holds two things its cells cannot show as stored: blanks around the name and the
    // marriage position 77. Row 1 has a packed entry cut short after its first slot.
    Entries stored = {"RG11/1", "1", "", "Kew", "  Ann Grey ", "Laundress", "Kew", "//28/77///1/Wife",
                      "Bob", "", "", "/40"};
    Ref<PA> v = ev.record(&stored);
    TableWindow<RF> w(1881);
    w.table->loadInfo(ev.pl, v);
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v), stored);
    EXPECT_EQ(w.cell(0, 0), "Ann Grey") << "the cell trimmed by the save";
    w.table->row(1)->setChars(1, chars("Head"));
    w.table->saveInfo(v);
    Entries got = entries(*v);
    // The edit in row 1 fills out that row's packed entry, while row 0 keeps its blanks and its
    // 77: a change counts for its own row only.
    EXPECT_EQ(got[4] + "|" + got[7] + "|" + got[11], "  Ann Grey |//28/77///1/Wife|/40//0///0/Head");
    w.table->row(0)->setChars(1, chars("Wife"));  // as it was
    w.table->saveInfo(v);
    // The cell cannot show 77, yet the number survives the reading, because the marriage choice
    // itself was not changed.
    EXPECT_EQ(entries(*v)[7], "//28/77///1/Wife") << "read again, unchanged: kept";
    // A real choice in the marriage cell does replace the 77.
    w.table->row(0)->setNum(2, 1);
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v)[7], "//28/1///1/Wife");
    w.table->row(0)->setChars(0, chars("Ann Gray"));
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v)[4], "Ann Gray") << "a change after a save reaches the next";
    Entries now = entries(*v);
    // Changed but not saved, so the load that follows must throw the text away together with the
    // mark that the row was changed.
    w.table->row(1)->setChars(0, chars("Robert"));
    w.table->loadInfo(ev.pl, v);
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v), now) << "a reload shows the record again: nothing of the change is saved";
    // A row added, then typed into.
    w.table->actionSignalled(w.table->addButton(), IT::ADD);
    typeInto(w.h, static_cast<vexomir::CG*>(w.table->row(2)->getObject(0)), u"Cy");
    w.table->saveInfo(v);
    got = entries(*v);
    ASSERT_EQ(got.size(), 16u);
    // The third person starts at 4 + 4 * 2 = 12. The typed name lands there and the untouched
    // lists of the new row are written as 0.
    EXPECT_EQ(got[12] + "|" + got[15], "Cy|///0///0/");
}

TEST(Census1851to1901, ACellOutOfSightIsSetReadAndSavedBeforeItsComboBoxHasItsParts) {
    // The rows below what the table shows are not painted: their combo boxes make their field
    // and arrow only when first needed.
    Evidence ev;
    Entries stored = {"RG11/1", "1", "", "Kew"};
    // The thirty persons are identical on purpose: row 0 and row 29 can then be compared as
    // pictures. With the header this makes 124 entries, the last packed one at index 123.
    for (int i = 0; i < 30; ++i)
        for (const char* e : {"Name", "", "", "//30/1///0/Son"}) stored.push_back(e);
    Ref<PA> v = ev.record(&stored);
    TableWindow<RF> w(1881);
    w.table->loadInfo(ev.pl, v);
    // Painting is what makes the combo boxes build their parts, so the rows in sight must have
    // been painted before the components are counted.
    w.table->repaintDirect();
    w.h.idle();
    ASSERT_EQ(w.table->getCount(), 30);
    auto* first = static_cast<vexomir::EA*>(w.table->row(0)->getObject(2));
    auto* last = static_cast<vexomir::EA*>(w.table->row(29)->getObject(2));
    EXPECT_EQ(first->getComponentCount(), 2) << "a row in sight has its field and arrow";
    EXPECT_EQ(last->getComponentCount(), 0) << "one out of sight has none yet";
    // The position can be read while the combo box still has no parts, so the value does not
    // depend on the text field.
    EXPECT_EQ(w.table->row(29)->getNum(2), 1);
    // Scrolled into sight, the last row paints as the first, which had its parts from the start.
    Ref<vexomir::RasterImage> top = w.h.snapshot(w.table->row(0));
    w.table->table()->getPane()->showRow(29);
    w.table->repaintDirect();
    w.h.idle();
    EXPECT_EQ(last->getComponentCount(), 2);
    EXPECT_TRUE(harness::samePixels(w.h.snapshot(w.table->row(29)), top, "census-row-made-late"));
    w.table->row(29)->setNum(2, 3);
    EXPECT_EQ(w.cell(29, 2), u8(PA::getMarriageConditionList()[3]));
    w.table->saveInfo(v);
    EXPECT_EQ(entries(*v)[123], "//30/3///0/Son");
    EXPECT_EQ(u8(last->getTextField()->getText()), u8(PA::getMarriageConditionList()[3])) << "made now, showing the choice";
    EXPECT_FALSE(last->isPending());
}
