// tests/app/frame/text_fit_sweep_test.cpp - the running program's windows show their texts whole at
// the default font step and at the largest: the main frame with every navigator tab, the file
// window, the tree window, the tool windows the menus open and the message boxes; and a step
// chosen while they are open lays them out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/charts/PT_tree_window.h"
#include "app/editors/PN_groups_tab.h"
#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/two_list_tab.h"
#include "app/templates/RD_evidence_document_panel.h"
#include "app/frame/PO_progress_window.h"
#include "app/model/record_slots.h"
#include "app/frame/main_menu_layout.h"
#include "app/reports/window/PW_report_window.h"
#include "app/tools/PV_image_viewer.h"
#include "platform/window/file_dialog.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/text_fit.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/composites/EA_combo_box.h"

namespace stirpola {
namespace {

const int kLargest = AH::getAvailableFontSizes().length() - 1;

class TextFitSweep : public MainRoadTest {
protected:
    /// The cuts of every window, one entry per window or navigator tab that has any.
    std::map<std::string, std::string> cuts;

    std::vector<std::string> looked;
    std::string pictureStep;  // the start of the pictures' names
    /// Looks at root's texts; with STIRPOLA_SWEEP_PICTURES set, the window's picture is written
    /// for viewing too.
    void look(const std::string& what, AA* root, Window* w = nullptr) {
        looked.push_back(what);
        settle();
        std::string c = harness::describe(harness::textCuts(root));
        if (!c.empty()) cuts[what] += c;
        if (w && std::getenv("STIRPOLA_SWEEP_PICTURES")) {
            std::string name = "sweep-" + pictureStep + "-" + std::to_string(looked.size()) + "-";
            for (char ch : what.substr(0, 80)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '-';
            name += ".png";
            if (Ref<RasterImage> img = w->getSurfaceImage()) harness::writeForViewing(img, name);
        }
    }
    AB* rootOf(Window* w) {
        if (auto* f = dynamic_cast<AC*>(w)) return f->getRootPane();
        if (auto* d = dynamic_cast<AD*>(w)) return d->getRootPane();
        return nullptr;
    }
    /// Every tab of the navigator that can be chosen, as the user's choice reaches it.
    void lookAtTabs(PD* pd) {
        CH* tabs = pd->getTabs();
        for (int i = 0; i < tabs->getTabCount(); i++) {
            if (!tabs->isEnabledAt(i)) continue;
            if (tabs->requestTabChange(i)) tabs->sendGenericEvent();
            std::string name = "main frame, tab " + tabs->getTitleAt(i).toUtf8();
            look(name, rz->getRootPane(), rz.get());
            // The tabs inside the page (the person editor's, the evidence editor's).
            std::vector<CH*> inner;
            std::function<void(AA*)> find = [&](AA* c) {
                if (!c->isVisible()) return;
                if (auto* ch = dynamic_cast<CH*>(c); ch && ch != tabs) inner.push_back(ch);
                for (int k = 0; k < c->getComponentCount(); k++) find(c->getComponent(k).get());
            };
            find(tabs);
            for (CH* ch : inner) {
                for (int k = 0; k < ch->getTabCount(); k++) {
                    if (!ch->isEnabledAt(k)) continue;
                    if (ch->requestTabChange(k)) ch->sendGenericEvent();
                    look(name + " / " + ch->getTitleAt(k).toUtf8(), rz->getRootPane(), rz.get());
                }
                if (ch->requestTabChange(0)) ch->sendGenericEvent();
            }
        }
        tabs->requestTabChange(0);
        tabs->sendGenericEvent();
    }
    /// Loads bach.ged, makes Johann Sebastian current, opens the quick entry, the tree window, the tool windows
    /// of the Window, Edit, Options and Help menus and the image viewer.
    void openEverything(harness::ScriptedBoxes& boxes) {
        PD* pd = loadNavigator("bach.ged", boxes);
        // Whole dates, as the medical card's date cells show them, in place of the file's years.
        PL* pl = pd->getFile();
        Ref<PA> bach = pl->get(93);
        ASSERT_TRUE(bach);
        for (auto [slot, date] : {std::pair{rec::person::slot::BIRTH_EVENT, "1685-03-21"},
                                  {rec::person::slot::DEATH_EVENT, "1750-07-28"}}) {
            Ref<PA> event = pl->get(bach->peekIntValue(slot));
            ASSERT_TRUE(event);
            event->editSdp().date1 = String(date).toCharArray();
        }
        openId(pd->getPeopleList(), 93);
        ctrlKey(u'S');
        clickCentre(pd->button("Person Quick Add"));
        ASSERT_TRUE(pd->quickEntryWindow());
        ctrlKey(u'M');
        PFFileWindow* pf = fileWindow("bach.ged");
        ASSERT_TRUE(pf);
        clickCentre(pf->treeChartButton());
        ASSERT_TRUE(pf->treeWindow());
        for (MenuCommand c : {MenuCommand::OpenNotePad, MenuCommand::OpenCharacterMap, MenuCommand::Help,
                              MenuCommand::SystemMessages, MenuCommand::UserMemo})
            rz->runCommand(c);
        rz->runCommand(MenuCommand::ShowClipboard, true);
        // The image viewer over a picture of the media folder.
        std::filesystem::create_directories(dir / "MEDIA");
        auto img = RasterImage::create(300, 200);
        img->writePng(String((dir / "MEDIA" / "ROOF.PNG").string()));
        ASSERT_TRUE(PV::createInstance(String("ROOF.PNG")));
        settle();
    }
    /// The navigator's tab of that title chosen as the user chooses it.
    void showTab(PD* pd, const char* title) {
        CH* tabs = pd->getTabs();
        for (int i = 0; i < tabs->getTabCount(); i++)
            if (tabs->getTitleAt(i).toUtf8() == title && tabs->requestTabChange(i)) tabs->sendGenericEvent();
        settle();
    }
    /// Looks at the page of the tab and at every tab inside it.
    void lookAtPage(PD* pd, NavTab tab, const char* title, const std::string& name) {
        showTab(pd, title);
        look(name, rz->getRootPane(), rz.get());
        std::function<void(AA*)> inner = [&](AA* c) {
            if (!c->isVisible()) return;
            if (auto* ch = dynamic_cast<CH*>(c); ch && ch != pd->getTabs()) {
                for (int k = 1; k < ch->getTabCount(); k++) {
                    if (!ch->isEnabledAt(k)) continue;
                    if (ch->requestTabChange(k)) ch->sendGenericEvent();
                    look(name + " / " + ch->getTitleAt(k).toUtf8(), rz->getRootPane(), rz.get());
                }
                if (ch->requestTabChange(0)) ch->sendGenericEvent();
                return;
            }
            for (int k = 0; k < c->getComponentCount(); k++) inner(c->getComponent(k).get());
        };
        if (auto* page = dynamic_cast<AA*>(pd->page(tab))) inner(page);
    }
    /// The first record of a tab's upper list opened in its editor card (one added first when the
    /// list is empty).
    void openFirst(PD* pd, NavTab tab, const char* title) {
        showTab(pd, title);
        auto* t = dynamic_cast<TwoListTab*>(pd->page(tab));
        ASSERT_TRUE(t);
        if (t->leftList()->dataSize() == 0) clickCentre(t->addButton());
        ASSERT_GT(t->leftList()->dataSize(), 0);
        openLine(t->leftList(), 0);
    }
    /// Every editor card: the global records' editors in the whole-file view (the evidence
    /// editor with each template), the private ones of a person, and the couple panel of a
    /// couple with a marriage event and its certificate.
    void lookAtCards(const std::string& step) {
        PD* pd = navigator(0);
        showTab(pd, "Selection");
        clickCentre(pd->button("Whole File"));
        struct Tab {
            NavTab tab;
            const char *title, *what;
        };
        const Tab global[] = {{NavTab::Events, "Events", "global event"},
                              {NavTab::Addresses, "Addresses", "global address"},
                              {NavTab::Groups, "Groups", "global group"}};
        for (const Tab& t : global) {
            openFirst(pd, t.tab, t.title);
            lookAtPage(pd, t.tab, t.title, step + " " + t.what + " editor");
        }
        showTab(pd, "Evidence");
        auto* p9 = dynamic_cast<P9*>(pd->page(NavTab::Evidence));
        ASSERT_TRUE(p9);
        if (p9->evidenceList()->dataSize() == 0) clickCentre(p9->button(P9::ADD1));
        ASSERT_GT(p9->evidenceList()->dataSize(), 0);
        openLine(p9->evidenceList(), 0);
        P8* p8 = p9->globalEditor();
        ASSERT_TRUE(p8);
        for (int i = 0; i < p8->templateType()->getListData()->size(); i++) {
            p8->templateType()->setSelectedIndex(i);
            p8->templateTypeChosen();
            if (p8->applyButton()->isEnabled()) clickCentre(p8->applyButton());
            lookAtPage(pd, NavTab::Evidence, "Evidence",
                       step + " global evidence editor, template \"" +
                           p8->templateType()->getSelectedValue().toUtf8() + "\"");
        }
        showTab(pd, "Selection");
        openId(pd->getPeopleList(), 93);
        const Tab owned[] = {{NavTab::Events, "Events", "private event"},
                             {NavTab::Addresses, "Addresses", "private address"},
                             {NavTab::Groups, "Groups", "private group"}};
        for (const Tab& t : owned) {
            openFirst(pd, t.tab, t.title);
            lookAtPage(pd, t.tab, t.title, step + " " + t.what + " editor");
        }
        // The private group's date cells keep at least half the width the form asks for its
        // value columns, at every step: the side column beside it gives way first.
        auto* pn = dynamic_cast<PN*>(pd->page(NavTab::Groups));
        ASSERT_TRUE(pn);
        PI* group = pn->privateForm()->form();
        EXPECT_GE(2 * group->date(PI::sdate1)->getWidth(), group->valueWidth()) << step;
        showTab(pd, "Selection");
        PB* couples = pd->getCoupleList();
        ASSERT_GT(couples->dataSize(), 0);
        openId(couples, couples->getId(0));
        showTab(pd, "Couples");
        auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
        ASSERT_TRUE(p2);
        CoupleCard* card = p2->card();
        if (card->eventAddButton()->getText().toUtf8() == "Add") clickCentre(card->eventAddButton());
        if (!card->certificate()->isSelected()) clickCentre(card->certificate());
        ASSERT_TRUE(card->certificate()->isSelected());
        lookAtPage(pd, NavTab::Couples, "Couples", step + " couple panel with its marriage event");
        clickCentre(card->applyButton());
        showTab(pd, "Selection");
        openId(pd->getPeopleList(), 93);
    }
    void lookAtEverything(harness::ScriptedBoxes& boxes, const std::string& step) {
        for (char ch : step) pictureStep += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '-';
        lookAtTabs(navigator(0));
        lookAtCards(step);
        for (auto& w : rz->getWindows())
            if (AB* root = rootOf(w.get()); root && w->isVisible())
                look(step + " " + std::string(w->className()) + " \"" + w->getTitle().toUtf8() + "\"", root, w.get());
        // The image viewer is not among the main frame's windows.
        if (Ref<PV> pv = PV::lastInstance().lock()) look(step + " PV \"" + pv->getTitle().toUtf8() + "\"", pv->getRootPane(), pv.get());
        boxes.onShow([&](Dialog& d) { look(step + " box \"" + d.getTitle().toUtf8() + "\"", rootOf(&d), &d); });
        boxes.expect("Product Information", "OK");
        rz->runCommand(MenuCommand::About);
        // The image viewer's word of a PDF it could not write: a link there leads to no file.
        if (Ref<PV> pv = PV::lastInstance().lock()) {
            std::filesystem::path pdf = dir / "PDF", link = pdf / "lost-picture.pdf";
            std::filesystem::create_directories(pdf);
            std::error_code gone;
            std::filesystem::remove(link, gone);
            std::filesystem::create_symlink(pdf / "nowhere" / "x.pdf", link);
            FileDialog::scriptNextAnswer(String(pdf.string() + "/"), String("lost-picture.pdf"));
            boxes.expect("Write Image as PDF File", "OK");
            pv->writePDF();
        }
        // A confirmation: Window > Close of the first window it lists, answered No.
        auto close = rz->windowDDList(u'C');
        ASSERT_FALSE(close.empty());
        boxes.expect("Confirm Window Close", "No");
        rz->chooseWindowItem(close[0].command);
        // The report window's sort dialog (untitled) over the load report, closed by its close
        // control.
        auto* pw = dynamic_cast<PW*>(navigator(0)->page(NavTab::Reports));
        ASSERT_TRUE(pw);
        boxes.expect("", "");
        pw->sortSignalled(pw->getView()->getEM());
        boxes.onShow({});
        // The progress window of a long load, running, with a file name as its first line.
        PO po(rz.get());
        po.start(String("Loading File"));
        po.setTitle(String((dir / "DATA" / "bach.ged").string()));
        look(step + " PO \"" + po.dialog()->getTitle().toUtf8() + "\"", po.dialog()->getRootPane(), po.dialog());
        po.dispose();
    }
    std::string all() const {
        std::string s;
        for (const auto& [what, c] : cuts) s += what + ":\n" + c;
        return s;
    }
};

class TextFitSweepAtStep : public TextFitSweep, public ::testing::WithParamInterface<int> {};

// The step chosen first: every window is built at it.
TEST_P(TextFitSweepAtStep, EveryWindowShowsItsTextsWhole) {
    rz->setThemeFonts(GetParam());
    harness::ScriptedBoxes boxes;
    openEverything(boxes);
    lookAtEverything(boxes, "step " + std::to_string(GetParam()));
    EXPECT_TRUE(cuts.empty()) << all();
    for (const char* what : {"main frame, tab Persons / 10. Medical", "main frame, tab Reports", "box \"Stirpola Suite",
                             "PT \"Stirpola Window", "RA \"Stirpola User Memo Files\"", "R9 ", "PE ",
                             "box \"Confirm Window Close", "box \"\"", "PV ", "PO \"Loading File\"",
                             "box \"Write Image as PDF File",
                             "RA \"Stirpola System Messages"}) {
        bool seen = std::any_of(looked.begin(), looked.end(),
                                [&](const std::string& l) { return l.find(what) != std::string::npos; });
        EXPECT_TRUE(seen) << what;
    }
    EXPECT_EQ(boxes.pending(), 0);
}

INSTANTIATE_TEST_SUITE_P(DefaultAndLargestStep, TextFitSweepAtStep, ::testing::Values(0, kLargest));

// The largest step chosen while every window is open: they lay out again at once, with the
// sizes a window built at that step has.
TEST_F(TextFitSweep, AStepChosenWhileWindowsAreOpenLaysThemOutAgain) {
    harness::ScriptedBoxes boxes;
    openEverything(boxes);
    rz->setThemeFonts(kLargest);
    lookAtEverything(boxes, "after the change");
    EXPECT_TRUE(cuts.empty()) << all();
    // Every push button of every window is as wide as its caption needs at the new step.
    std::string narrow;
    std::function<void(AA*)> buttons = [&](AA* c) {
        if (!c->isVisible()) return;
        if (auto* b = dynamic_cast<CP*>(c); b && b->getWidth() > 0 && b->getWidth() < b->getPreferredSize().width)
            narrow += b->getText().toUtf8() + " " + std::to_string(b->getWidth()) + " of " +
                      std::to_string(b->getPreferredSize().width) + "\n";
        for (int i = 0; i < c->getComponentCount(); i++) buttons(c->getComponent(i).get());
    };
    for (auto& w : rz->getWindows())
        if (AB* root = rootOf(w.get()); root && w->isVisible()) buttons(root);
    EXPECT_EQ(narrow, "");
    // The image viewer, which is not in the window list, takes the new step too.
    Ref<PV> pv = PV::lastInstance().lock();
    ASSERT_TRUE(pv);
    EXPECT_EQ(pv->getRootPane()->getContentPane()->getFont().getSize(),
              rz->getRootPane()->getContentPane()->getFont().getSize());
}

}  // namespace
}  // namespace stirpola
