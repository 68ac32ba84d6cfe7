// tests/app/frame/main_road_quick_entry_test.cpp - quick entry on the main road: bach.ged loaded, a person
// made through "Person Quick Add" with a "circa" birth (a narrative beside it) and a death row, the
// Birth and Death tabs read, saved as a native file, loaded again and read again, then saved as
// GEDCOM and its DATE lines read; at the default font step and at the largest.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

#include "app/editors/person/P1_person_panel.h"
#include "app/entry/PE_quick_entry.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/frame/PF_file_window.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/EN_date_field.h"

using namespace stirpola;
using namespace vexomir;

namespace {

class MainRoadQuickEntry : public MainRoadTest {
protected:
    /// A key pressed and released in the quick entry window.
    void keyIn(PE& pe, int code, char16_t ch = KeyEvent::CHAR_UNDEFINED) {
        auto send = [&](int id, int c, char16_t k) {
            KeyEvent e(WeakRef<Object>(&pe), id, TickClock::now(), 0, c, k);
            pe.getRootPane()->windowKeyEvent(e);
            settle();
        };
        send(KeyEvent::KEY_PRESSED, code, ch);
        if (ch != KeyEvent::CHAR_UNDEFINED) send(KeyEvent::KEY_TYPED, KeyEvent::VK_UNDEFINED, ch);
        send(KeyEvent::KEY_RELEASED, code, ch);
    }
    void typeIn(PE& pe, AA* c, const std::u16string& text) {
        clickIn(pe, c);
        typeText(text, pe.getRootPane());
    }
    /// A date typed into a row of the window: its first part clicked, each part typed over.
    void typeDateIn(PE& pe, EN& date, const std::u16string& year, const std::u16string& month,
                    const std::u16string& day) {
        const std::u16string* parts[] = {&year, &month, &day};
        clickIn(pe, date.part(0));
        for (int k = 0; k < 3; ++k) {
            date.part(k)->selectAll();
            typeText(*parts[k], pe.getRootPane());
        }
    }

    /// What a special-event tab of the person panel shows of the event's start date.
    struct Shown {
        std::string qualifier, date, narrative;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& s, std::ostream* os) {
            *os << '"' << s.qualifier << "\" \"" << s.date << "\" \"" << s.narrative << '"';
        }
    };
    static Shown shown(PX& tab) {
        PI& form = *tab.form();
        return {form.combo(PI::sdate1type)->getSelectedValue().toUtf8(),
                String::fromChars(form.date(PI::sdate1)->getChars()).toUtf8(),
                form.entry(PI::snarrative1)->getText().toUtf8()};
    }
    /// The person found by the surname typed into the people list's Find field (which brings
    /// its line into view), opened by a double click and shown in the Persons tab; the panel.
    P1* openPerson(PD* pd, int id, const std::u16string& surname) {
        PB* people = pd->getPeopleList();
        clickCentre(people->getEM()->getFindField());
        people->getEM()->getFindField()->selectAll();
        typeText(surname);
        clickCentre(people->getEM()->getFindButton());
        if (people->getSelectedId() != id) {
            ADD_FAILURE() << "Find did not reach person " << id;
            return nullptr;
        }
        openLine(people, people->getSelectedIndex());
        ctrlKey(u'P');
        auto* p1 = dynamic_cast<P1*>(pd->page(NavTab::Persons));
        if (!p1 || p1->currentId() != id) {
            ADD_FAILURE() << "person " << id << " is not shown in the Persons tab";
            return nullptr;
        }
        return p1;
    }
    /// The DATE line right under the event line `tag` of person `id` in a GEDCOM text.
    static std::string dateLine(const std::string& ged, int id, const std::string& tag) {
        size_t at = ged.find("0 @I" + std::to_string(id) + "@ INDI");
        if (at == std::string::npos) return "<no INDI record>";
        size_t end = ged.find("\n0 ", at);
        at = ged.find("\n" + tag + "\n", at);
        if (at == std::string::npos || at > end) return "<no " + tag + " line>";
        size_t from = ged.find('\n', at + 1) + 1;
        return ged.substr(from, ged.find('\n', from) - from);
    }
};

TEST_F(MainRoadQuickEntry, CircaBirthKeptThroughTheTabsTheNativeFileAndTheExport) {
    atBothSteps([&](int step) {
        const std::string s = std::to_string(step);
        harness::ScriptedBoxes boxes;
        PD* pd = loadNavigator("bach.ged", boxes);
        PL* pl = pd->getFile();
        ASSERT_TRUE(pl);
        std::set<int> before;
        IntArray had = pl->indexKeysToSortedIntArray(u'D');
        for (int i = 0; i < had.length(); i++) before.insert(had[i]);

        // "Person Quick Add": names, a birth date with "circa" chosen from its list and a
        // narrative, a death date at the default "actual"; "Create", "Return".
        clickCentre(pd->button("Person Quick Add"));
        auto* pe = dynamic_cast<PE*>(pd->quickEntryWindow());
        ASSERT_TRUE(pe);
        settle();
        ASSERT_TRUE(pe->isVisible());
        typeIn(*pe, pe->entry(PE::SURNAME), u"Kittel");
        typeIn(*pe, pe->entry(PE::FIRSTNAME), u"Johann Christian");
        typeDateIn(*pe, *pe->dateField(PE::BIRTH), u"1822", u"07", u"19");
        EA* qualifier = pe->choice(PE::DOBTYPE);
        clickIn(*pe, qualifier->getArrow());
        keyIn(*pe, KeyEvent::VK_DOWN);
        keyIn(*pe, KeyEvent::VK_ENTER, u'\n');
        ASSERT_EQ(qualifier->getSelectedValue().toUtf8(), "circa");
        typeIn(*pe, pe->entry(PE::DOBNARR), u"at Erfurt");
        typeDateIn(*pe, *pe->dateField(PE::DEATH), u"1890", u"05", u"01");
        harness::writeForViewing(pe->getSurfaceImage(), "main-road-quick-entry-1-form-step-" + s + ".png");
        clickIn(*pe, pe->createButton());
        // The person, a surname, a forename and two events for each of the two rows.
        EXPECT_EQ(pe->messageArea()->getText().toUtf8(), "Person successfully created (7 records).");
        // Create, disabled by its own click, keeps no focus (nor its mark): it moved on to Reset.
        EXPECT_FALSE(pe->createButton()->hasFocus());
        EXPECT_TRUE(pe->resetButton()->hasFocus());
        clickIn(*pe, pe->returnButton());
        EXPECT_FALSE(pe->isVisible());
        int id = 0;
        IntArray persons = pl->indexKeysToSortedIntArray(u'D');
        for (int i = 0; i < persons.length(); i++)
            if (!before.count(persons[i])) id = persons[i];
        ASSERT_GT(id, 0) << "the new person";

        // Its Birth and Death tabs show the rows as they were typed; after a native save,
        // close and load again they show the same.
        const Shown birth{"circa", "1822-07-19", "at Erfurt"}, death{"actual", "1890-05-01", ""};
        auto readTabs = [&](PD* nav, const std::string& name) {
            P1* panel = openPerson(nav, id, u"Kittel");
            ASSERT_TRUE(panel);
            tabKey(2);
            EXPECT_EQ(shown(*panel->birth()), birth);
            picture(name + "-step-" + s);
            tabKey(3);
            EXPECT_EQ(shown(*panel->death()), death);
            tabKey(1);
        };
        readTabs(pd, "quick-entry-2-birth");
        std::string native = "quick-" + s + ".per";
        ASSERT_TRUE(saveCloseAndLoad(native, boxes));
        readTabs(rz->openFiles().navigators().back().get(), "quick-entry-3-birth-loaded");

        // Saved as GEDCOM: the birth's DATE line carries ABT, the NOTE line after it the narrative.
        PFFileWindow* pf = fileWindow(native);
        ASSERT_TRUE(pf);
        std::string gedName = "quick-" + s + ".ged";
        boxes.expect("File Save - in Gedcom format", "Yes");
        saveAs(pf, gedName);
        std::ifstream in(folder() + gedName, std::ios::binary);
        ASSERT_TRUE(in) << "the export was written";
        std::stringstream text;
        text << in.rdbuf();
        std::string ged = text.str();
        EXPECT_EQ(dateLine(ged, id, "1 BIRT"), "2 DATE ABT 19 JUL 1822");
        EXPECT_NE(ged.find("2 DATE ABT 19 JUL 1822\n2 NOTE Date narrative: at Erfurt\n"), std::string::npos);
        EXPECT_EQ(dateLine(ged, id, "1 DEAT"), "2 DATE 1 MAY 1890");
        EXPECT_EQ(boxes.pending(), 0);
    });
}

}  // namespace
