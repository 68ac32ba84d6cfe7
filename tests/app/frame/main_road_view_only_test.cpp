// tests/app/frame/main_road_view_only_test.cpp - the program started view-only: a hand that presses
// every button and ticks every box of every editor it can reach, the file window's too, and types
// into every field leaves the file as it was: Save As writes it byte for byte as before (but for
// the time of saving); looking, a report, its PDF and Save As of the unchanged file still work.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <utility>

#include "app/reports/window/PW_report_window.h"
#include "app/model/record_slots.h"
#include "platform/io/file.h"
#include "platform/io/zip_archive.h"
#include "tests/app/forms/form_fixture.h"
#include "tests/app/frame/main_road_fixture.h"
#include "toolkit/controls/button_base.h"
#include "toolkit/controls/toggle_base.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"

namespace stirpola {
namespace {

/// Every box that shows is answered as a curious user answers it: "Yes", else "OK", else its
/// first button; the titles are kept.
class AnyAnswer {
public:
    AnyAnswer() {
        Dialog::setModalShowHook([this](Dialog& d) { answer(d); });
    }
    ~AnyAnswer() { Dialog::setModalShowHook({}); }
    std::vector<std::string> titles;

private:
    static void buttons(AA* c, std::vector<CP*>& out) {
        if (!c || !c->isVisible()) return;
        if (auto* b = dynamic_cast<CP*>(c)) out.push_back(b);
        for (int i = 0; i < c->getComponentCount(); i++) buttons(c->getComponent(i).get(), out);
    }
    void answer(Dialog& d) {
        titles.push_back(d.getTitle().toUtf8());
        std::vector<CP*> bs;
        if (auto* ad = dynamic_cast<AD*>(&d)) buttons(ad->getRootPane()->getContentPane(), bs);
        CP* chosen = nullptr;
        for (const char* want : {"Yes", "OK", "Close Window", "Close", "Cancel"})
            for (CP* b : bs)
                if (!chosen && b->isEnabled() && b->getText().toUtf8() == want) chosen = b;
        for (CP* b : bs)
            if (!chosen && b->isEnabled()) chosen = b;
        if (chosen) chosen->doClick();
        // A box that stays (its button did not close it) is closed as by its close control.
        if (d.isVisible()) d.nativeCloseRequested();
    }
};

class MainRoadViewOnly : public MainRoadTest {
protected:
    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bourbon.ged"}, {"viewonly=y"});
    }

    /// What the file holds: every record, the file's own texts and whether it counts as changed.
    std::string fileDump(PD* pd, const std::string& name = "before.per") {
        PFFileWindow* pf = fileWindow(name);
        std::string s = formtest::dumpStore(*pd->getFile());
        s += "count " + std::to_string(pd->getFile()->getRecordCount()) + "\n";
        s += "changed " + std::to_string(pd->getFile()->isChanged()) + "\n";
        if (pf) {
            s += "desc [" + pf->data().desc.toUtf8() + "] orig [" + pf->data().orig.toUtf8() + "]\n";
            if (pf->data().notes)
                for (int i = 0; i < pf->data().notes->size(); i++)
                    s += "note [" + String::fromChars(pf->data().notes->get(i)).toUtf8() + "]\n";
        }
        return s;
    }

    /// The text of a native file of the data folder (a ZIP archive of one entry) without its
    /// header's time of saving (its second line).
    std::string native(const std::string& name) {
        ByteArray bytes = ZipArchive::readFirstEntry(File(String(folder() + name)), int64_t(1) << 30);
        std::istringstream in(
            std::string(reinterpret_cast<const char*>(bytes.data()), size_t(bytes.length())));
        std::string text, line;
        for (int i = 0; std::getline(in, line); i++)
            if (i != 1) text += line + "\n";
        return text;
    }

    struct Item {
        AA* c = nullptr;
        CH* tabs = nullptr;  // a tab entry of an inner tab panel
        int tab = -1;
    };
    static bool showing(AA* c) { return c && c->isShowing() && c->getWidth() > 0 && c->getHeight() > 0; }
    /// The showing buttons, toggles, record lists, text fields and inner tab entries of a page,
    /// in the order a hand meets them (the tab entries after everything else).
    void collect(AA* c, std::vector<Item>& items, std::vector<Item>& tabs, std::vector<PB*>& lists,
                 std::vector<AA*>& fields, const std::set<std::string>& skip) {
        if (!c || !c->isVisible()) return;
        if (auto* b = dynamic_cast<ButtonBase*>(c)) {
            auto* cp = dynamic_cast<CP*>(c);
            if (showing(c) && b->isEnabled() && !(cp && skip.count(cp->getText().toUtf8()))) items.push_back({c});
            return;
        }
        if (auto* t = dynamic_cast<ToggleBase*>(c)) {
            if (showing(c) && t->isEnabled()) items.push_back({c});
            return;
        }
        if (auto* pb = dynamic_cast<PB*>(c)) {
            if (showing(c)) lists.push_back(pb);
        }
        if (auto* g = dynamic_cast<CG*>(c)) {
            if (showing(c) && g->isEditable() && g->isEnabled()) fields.push_back(c);
            return;
        }
        if (auto* a = dynamic_cast<CI*>(c)) {
            if (showing(c) && a->isEditable() && a->isEnabled()) fields.push_back(c);
            return;
        }
        if (auto* h = dynamic_cast<CH*>(c)) {
            for (int i = 0; i < h->getTabCount(); i++)
                if (h->isEnabledAt(i)) tabs.push_back({c, h, i});
        }
        for (int i = 0; i < c->getComponentCount(); i++)
            collect(c->getComponent(i).get(), items, tabs, lists, fields, skip);
    }
    /// Presses every button and toggle of the page it can reach, each once, chooses the first
    /// line of every list and types into every field that takes typing, going through every
    /// inner tab; `where` names the page in the report of what was done.
    void handOver(AA* page, const std::string& where, const std::set<std::string>& skip = {}) {
        std::set<std::pair<AA*, int>> done;
        std::set<AA*> typed;
        std::set<PB*> chosen;
        for (int step = 0; step < 600; step++) {
            std::vector<Item> items, tabs;
            std::vector<PB*> lists;
            std::vector<AA*> fields;
            collect(page, items, tabs, lists, fields, skip);
            for (PB* l : lists)
                if (!chosen.count(l) && l->getCD()->getDataSize() > 0 && l->getSelectedIndex() < 0) {
                    chosen.insert(l);
                    chooseLine(l, 0);
                }
            for (AA* f : fields)
                if (!typed.count(f) && showing(f)) {
                    typed.insert(f);
                    clickCentre(f);
                    typeText(u"x1");
                    typedInto.push_back(where + " " + f->className());
                }
            items.insert(items.end(), tabs.begin(), tabs.end());
            const Item* next = nullptr;
            for (const Item& it : items)
                if (!done.count({it.c, it.tab})) {
                    next = &it;
                    break;
                }
            if (!next) return;
            done.insert({next->c, next->tab});
            if (next->tabs) {
                next->tabs->requestTabChange(next->tab);
                next->tabs->sendGenericEvent();
                settle();
                continue;
            }
            if (auto* cp = dynamic_cast<CP*>(next->c)) pressed.push_back(where + " \"" + cp->getText().toUtf8() + "\"");
            // A box is ticked at once (its own click shows the press for a moment first).
            if (auto* t = dynamic_cast<ToggleBase*>(next->c))
                t->doClick(0);
            else
                next->c->doClick();
            settle();
        }
        ADD_FAILURE() << "the hand did not finish on " << where;
    }
    /// A double click on the line of record `id`, scrolled into view first.
    void openShown(PB* list, int id) {
        int row = list->indexStartsWith(id);
        ASSERT_GE(row, 0) << id;
        list->getCD()->setSelectedIndexAndRepaint(row);
        settle();
        openLine(list, row);
    }
    /// Brings the navigator's tab forward as its mnemonic does.
    bool showTab(PD* pd, NavTab t) {
        CH* ch = pd->getTabs();
        int i = static_cast<int>(t);
        if (!ch->isEnabledAt(i)) return false;
        ch->requestTabChange(i);
        ch->sendGenericEvent();
        settle();
        return ch->getSelectedIndex() == i;
    }
    std::vector<std::string> pressed, typedInto;
};

TEST_F(MainRoadViewOnly, EveryButtonAndFieldOfEveryEditorLeavesTheFileAsItWas) {
    AnyAnswer answers;
    load("bourbon.ged");
    ASSERT_EQ(rz->openFiles().navigators().size(), 1u);
    PD* pd = navigator(0);
    ASSERT_TRUE(pd->isViewOnly());
    settle();
    // The file as it is, written as a native file.
    ctrlKey(u'M');
    saveAs(fileWindow("bourbon.ged"), "before.per");
    ASSERT_TRUE(fileWindow("before.per")) << "the file window takes the new name";
    const std::string before = fileDump(pd), beforeFile = native("before.per");

    const NavTab pages[] = {NavTab::Persons, NavTab::Couples, NavTab::Events, NavTab::Addresses,
                            NavTab::Evidence, NavTab::Groups,  NavTab::Notes,  NavTab::Tasks};
    auto wholeFile = [&] {
        clickCentre(pd->button("Whole File"));
        return std::string("whole file");
    };
    // The person and the couple with the most attached to them: notes, evidence, events,
    // children.
    auto richest = [&](char16_t type, int listSlot) {
        int best = 0, score = -1;
        PL& pl = *pd->getFile();
        for (int id : pl.indexKeysToSortedIntArray(type)) {
            Ref<PA> r = pl.get(id);
            Ref<BB> l = r->peekIds(listSlot);
            int n = r->noteid->size() + r->evidid->size() + (l ? l->size() : 0);
            if (n > score) {
                score = n;
                best = id;
            }
        }
        return best;
    };
    const int personId = richest(u'D', rec::person::slot::PRIVATE_EVENTS);
    const int coupleId = richest(u'E', rec::couple::slot::CHILDREN);
    auto person = [&] {
        showTab(pd, NavTab::Selection);
        openShown(pd->getPeopleList(), personId);
        return "person " + std::to_string(personId);
    };
    auto couple = [&] {
        showTab(pd, NavTab::Selection);
        openShown(pd->getCoupleList(), coupleId);
        return "couple " + std::to_string(coupleId);
    };
    for (const std::function<std::string()>& context : {std::function<std::string()>(wholeFile),
                                                         std::function<std::string()>(person),
                                                         std::function<std::string()>(couple)}) {
        for (NavTab t : pages) {
            std::string where = context();
            if (!showTab(pd, t)) continue;
            handOver(&pd->page(t)->component(), where + " tab " + std::to_string(static_cast<int>(t)));
            ASSERT_EQ(fileDump(pd), before) << "after " << where << ", tab " << static_cast<int>(t)
                                            << "; the last presses: "
                                            << (pressed.empty() ? std::string() : pressed.back());
        }
    }
    // The file window: its texts take no typing; its file buttons are the Save As below.
    ctrlKey(u'M');
    PFFileWindow* pf = fileWindow("before.per");
    ASSERT_TRUE(pf);
    handOver(pf, "file window", {"Save", "Save As", "Backup", "Close", "Open Image Gallery", "Open Tree Chart"});
    EXPECT_EQ(fileDump(pd), before);
    EXPECT_GT(pressed.size(), 60u) << "the hand reached the editors; fields typed into: " << typedInto.size();
    EXPECT_FALSE(pf->crossFileBox()->isEnabled()) << "the header's \"Allow X/File\" is shown, not changed";
    EXPECT_FALSE(pf->crossFile());
    EXPECT_FALSE(pd->changePending()) << "nothing waits to be applied";

    // Looking still works: a person's summary report, written as PDF.
    showTab(pd, NavTab::Selection);
    openShown(pd->getPeopleList(), personId);
    std::string head;
    PW* pw = summaryAsPdf(pd, "viewed.pdf", head);
    ASSERT_TRUE(pw);
    EXPECT_EQ(pw->getReportName().toUtf8(), "RPT101");
    EXPECT_EQ(head, "%PDF-") << "the report is written as PDF";

    // Save As of the unchanged file writes what Save As wrote before the hand came: both files
    // loaded again hold the same.
    ctrlKey(u'M');
    saveAs(fileWindow("before.per"), "after.per");
    PFFileWindow* after = fileWindow("after.per");
    ASSERT_TRUE(after);
    // Byte for byte, but for the time of saving: the header's flags and texts too.
    const std::string written = native("after.per");
    EXPECT_GT(written.size(), 1000u);
    EXPECT_EQ(written.substr(0, written.find('\n')), beforeFile.substr(0, beforeFile.find('\n')))
        << "the header's first line";
    EXPECT_TRUE(written == beforeFile) << "Save As wrote another file than before the hand came";
    after->actionSignalled(nullptr, PFFileWindow::CLOSE);
    settle();
    ASSERT_TRUE(rz->openFiles().navigators().empty());
    load("before.per");
    load("after.per");
    ASSERT_EQ(rz->openFiles().navigators().size(), 2u);
    EXPECT_EQ(fileDump(navigator(1), "after.per"), fileDump(navigator(0), "before.per"));
    EXPECT_GT(navigator(1)->getFile()->getRecordCount(), 1000) << "the records were written";
}

// The file window of a view-only run, at the default font step and at the largest: its texts are
// shown, and its "Allow X/File" as the file has it, greyed: a click leaves it as it was.
TEST_F(MainRoadViewOnly, TheFileWindowShowsItsHeaderAsTheFileHasIt) {
    AnyAnswer answers;
    atBothSteps([&](int step) {
        ASSERT_TRUE(rz->isViewOnly());
        load("bourbon.ged");
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("bourbon.ged");
        ASSERT_TRUE(pf);
        ASSERT_TRUE(pf->crossFileBox()->isShowing());
        EXPECT_FALSE(pf->crossFileBox()->isEnabled());
        clickCentre(pf->crossFileBox());
        EXPECT_FALSE(pf->crossFileBox()->isSelected());
        EXPECT_FALSE(pf->crossFile());
        picture("view-only-file-window-step-" + std::to_string(step));
        pf->actionSignalled(nullptr, PFFileWindow::CLOSE);
        settle();
    });
}

}  // namespace
}  // namespace stirpola
