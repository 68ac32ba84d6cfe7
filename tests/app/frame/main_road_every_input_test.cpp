// tests/app/frame/main_road_every_input_test.cpp - every input of every editor takes its edit, in the
// running program with bourbon.ged: for each entry field, date field, choice box, text area and check
// box a user changes, Apply and Reset light; Apply stores the change in the record shown and nothing
// else (the whole store compared before and after), the field shows it still and a fresh fill of the
// record shows it too; Reset brings back what was shown; Return with the change pending asks the
// pending-edit question first. A failing test lists each input that does not, by panel and field.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/model/PA_record.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/every_input.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/colour_styles.h"
#include "toolkit/text/EN_date_field.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::everyinput;

namespace {

/// The inputs that failed, one line each: "panel / field: what went wrong".
struct Faults {
    std::vector<std::string> lines;
    int tried = 0;
    void add(const std::string& panel, const Input& in, const std::string& what) {
        lines.push_back(panel + " / " + in.name + " (" + in.widget->className() + "): " + what);
    }
    std::string text() const {
        std::ostringstream out;
        for (const std::string& l : lines) out << "\n  " << l;
        return out.str();
    }
};

class MainRoadEveryInput : public MainRoadTest {
protected:
    harness::ScriptedBoxes* boxes_ = nullptr;
    PD* pd_ = nullptr;
    Faults faults_;

    void SetUp() override {
        frametest::DataFolderTest::SetUp();
        startWithData({"bourbon.ged"});
    }

    /// The user's change of an input: typing at the end of a text (digits where letters are
    /// refused), another digit in a date's or time's last part, the next choice (the one before
    /// at the end of the list), a line at the end of a text area, a click on a check box.
    void change(const Input& in, int round) {
        const std::u16string word = round == 1 ? u"Zq" : round == 2 ? u"Wy" : u"Xk";
        switch (in.kind) {
            case Kind::Text: {
                auto* cg = static_cast<CG*>(in.widget);
                std::string was = shown(in);
                clickCentre(cg);
                key(KeyEvent::VK_END);
                typeText(word);
                if (shown(in) == was) {
                    cg->selectAll();
                    typeText(std::u16string(1, static_cast<char16_t>(u'0' + round)));
                }
                return;
            }
            case Kind::Parts: {
                auto* pf = static_cast<PartsField*>(in.widget);
                // An empty date is given a whole one, as a user types it.
                if (auto* en = dynamic_cast<EN*>(pf); en && en->getLength() == 0) {
                    typeDate(*en, u"1701", u"02", std::u16string(u"0") + static_cast<char16_t>(u'0' + round));
                    return;
                }
                // The last part in the row (the day of a date, the minutes of a time).
                CG* part = nullptr;
                for (int i = 0; i < pf->getComponentCount(); ++i)
                    if (auto* cg = dynamic_cast<CG*>(pf->getComponent(i).get())) part = cg;
                ASSERT_TRUE(part);
                std::string was = utf8(part->getChars());
                clickCentre(part);
                part->selectAll();
                for (char16_t d : {u'1', u'2', u'3'})
                    if (was != std::string(1, static_cast<char>(d))) {
                        typeText(std::u16string(1, d));
                        break;
                    }
                return;
            }
            case Kind::Choice: {
                auto* ea = static_cast<EA*>(in.widget);
                bool up = ea->getSelectedIndex() + 1 >= ea->dataSize();
                clickCentre(ea->getArrow());
                key(up ? KeyEvent::VK_UP : KeyEvent::VK_DOWN);
                key(KeyEvent::VK_ENTER, 0, u'\n');
                return;
            }
            case Kind::Area: {
                auto* ci = static_cast<CI*>(in.widget);
                click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
                key(KeyEvent::VK_END, InputEvent::CTRL_MASK);
                key(KeyEvent::VK_ENTER, 0, u'\n');
                typeText(word);
                return;
            }
            case Kind::Toggle:
                clickCentre(in.widget);
                return;
        }
    }

    /// Whether the input shows the pending colour on the screen: an entry field at its right end,
    /// a text area at its foot, a date or time field over every part, separator and its filler.
    /// Choice boxes show it only where their form allows it, check boxes never.
    bool looksPending(const Input& in) {
        Ref<IH> ih = in.widget->getIH();
        if (!ih) return false;
        const int32_t noted = notedColour(*ih).getRGB() & 0xFFFFFF;
        Ref<RasterImage> img = rz->getSurfaceImage();
        auto green = [&](AA* c, int x, int y) {
            Point p = at(c, x, y);
            return (img->getRGB(p.x, p.y) & 0xFFFFFF) == noted;
        };
        auto inner = [&](AA* c, bool foot) {
            Insets i = c->getInsets();
            return green(c, c->getWidth() - i.right - 2, foot ? c->getHeight() - i.bottom - 2 : i.top + 1);
        };
        switch (in.kind) {
            case Kind::Text:
                return inner(in.widget, false);
            case Kind::Area:
                return inner(in.widget, true);
            case Kind::Parts: {
                auto* pf = static_cast<PartsField*>(in.widget);
                for (int i = 0; i < pf->getComponentCount(); ++i) {
                    AA* c = pf->getComponent(i).get();
                    // Inside the focus frame of a part.
                    if (c->getWidth() > 6 && !green(c, 3, 3)) return false;
                }
                return true;
            }
            default:
                return true;
        }
    }

    /// Every input of the page `page` of the editor `ed` (the record shown kept open) tried in
    /// turn; `confirms`: an Apply of the record asks the shared-record question first.
    void tryPage(RecordEditor* ed, AA* page, const std::string& panel, const std::vector<AA*>& skip = {},
                 bool confirms = false) {
        ASSERT_TRUE(ed && ed->isShowing()) << panel;
        PL& pl = *pd_->getFile();
        const int id = ed->recordId();
        ASSERT_GT(id, 0) << panel;
        std::vector<Input> inputs;
        collect(page, inputs, skip);
        EXPECT_FALSE(inputs.empty()) << panel << " shows no input";
        for (const Input& in : inputs) {
            ++faults_.tried;
            tryInput(pl, ed, id, in, panel, confirms);
            // Whatever went wrong, the next input starts from the record as stored.
            if (ed->applyButton()->isEnabled()) clickCentre(ed->resetButton());
        }
    }

    void tryInput(PL& pl, RecordEditor* ed, int id, const Input& in, const std::string& panel, bool confirms) {
        if (!in.widget->isShowing()) {
            faults_.add(panel, in, "no longer shows");
            return;
        }
        const std::string was = shown(in);
        std::map<int, Lines> before = records(pl);
        change(in, 1);
        const std::string typed = shown(in);
        if (typed == was) {
            faults_.add(panel, in, "takes no input though it is editable");
            return;
        }
        if (!looksPending(in)) faults_.add(panel, in, "a change does not show the pending colour");
        if (!ed->applyButton()->isEnabled() || !ed->resetButton()->isEnabled()) {
            faults_.add(panel, in, "a change leaves Apply and Reset grey");
            ed->refill();
            return;
        }
        // Apply: the record shown changes, no other.
        if (confirms) boxes_->expect("Confirm changes to Global Object", "Yes");
        clickCentre(ed->applyButton());
        if (ed->applyButton()->isEnabled()) faults_.add(panel, in, "Apply leaves the edit pending");
        std::map<int, Lines> after = records(pl);
        std::vector<int> changed = changedRecords(before, after);
        if (changed != std::vector<int>{id}) {
            std::string ids;
            for (int c : changed) ids += " " + std::to_string(c);
            faults_.add(panel, in, "Apply changes the records [" + ids + " ] in place of " + std::to_string(id));
        } else {
            Ref<PA> r = pl.get(id);
            Ref<PA> old = stirpola::testing::readRecord(before[id]);
            Lines diff = changedLines(before[id], after[id], utf8(old->user->get(rec::STAMP)),
                                      utf8(r->user->get(rec::STAMP)));
            if (diff.empty()) faults_.add(panel, in, "Apply stores nothing but the stamp");
        }
        if (shown(in) != typed) faults_.add(panel, in, "after Apply shows [" + shown(in) + "], typed [" + typed + "]");
        ed->refill();
        settle();
        if (shown(in) != typed)
            faults_.add(panel, in, "a fresh fill shows [" + shown(in) + "], applied [" + typed + "]");

        // Reset: what was shown comes back.
        change(in, 2);
        if (!ed->resetButton()->isEnabled()) {
            faults_.add(panel, in, "a second change leaves Reset grey");
        } else {
            clickCentre(ed->resetButton());
            if (shown(in) != typed) faults_.add(panel, in, "Reset shows [" + shown(in) + "], not [" + typed + "]");
            if (ed->applyButton()->isEnabled()) faults_.add(panel, in, "Reset leaves Apply lit");
        }

        // With the change pending the editor is left only through the pending-edit question:
        // Return and the arrows are off, and a Return or a step that arrives all the same asks
        // first; No keeps the edit and the editor.
        change(in, 3);
        if (!ed->applyButton()->isEnabled()) return;  // reported above
        if (ed->returnButton()->isEnabled()) faults_.add(panel, in, "Return stays on with the edit pending");
        std::vector<int> leaves{IT::RETURN};
        if (ed->arrows()->isShowing()) leaves.push_back(IT::NEXT);
        for (int action : leaves) {
            boxes_->expect("Unconfirmed Changes", "No");
            ed->actionSignalled(action == IT::RETURN ? static_cast<Object*>(ed->returnButton()) : ed->arrows(), action);
            settle();
            if (boxes_->pending() > 0) {
                boxes_->forget();
                faults_.add(panel, in, std::string(action == IT::RETURN ? "Return" : "the next-record arrow") +
                                           " leaves without the pending-edit question");
            }
            if (!ed->isShowing() || !ed->applyButton()->isEnabled())
                faults_.add(panel, in, "No to the question drops the edit or leaves the editor");
        }
    }

    /// The global evidence `id` opened from the whole file's Evidence tab.
    P8* openEvidence(int id) {
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(pd_->page(NavTab::Evidence));
        if (!p9) return nullptr;
        openShown(p9->evidenceList(), id);
        P8* p8 = p9->globalEditor();
        return p8 && p8->recordId() == id ? p8 : nullptr;
    }
    void showTab(P8* p8, int tab) {
        p8->tabs()->requestTabChange(tab);
        p8->tabs()->repaintBorder();
        settle();
    }
};

// The global evidence editor: its Basic, Document and Notes tabs, every field of each.
TEST_F(MainRoadEveryInput, TheGlobalEvidenceEditorTakesEveryEdit) {
    harness::ScriptedBoxes boxes;
    boxes_ = &boxes;
    pd_ = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd_);
    PL& pl = *pd_->getFile();
    const int first = pl.indexKeysToSortedIntArray(PC::GLOBALEVIDENCE)[0];
    P8* p8 = openEvidence(first);
    ASSERT_TRUE(p8);
    for (int tab : {0, 1, 4}) {
        showTab(p8, tab);
        tryPage(p8, p8->tabs()->getTabComponents().at(static_cast<size_t>(tab)).get(), "global evidence tab " + std::to_string(tab + 1));
    }
    picture("every-input-evidence-document");
    EXPECT_EQ(faults_.lines.size(), 0u) << faults_.tried << " inputs tried:" << faults_.text();
    EXPECT_EQ(boxes.pending(), 0);
}

// The Data Template tab with each template kind: free text, the census households of 1841 to 1901
// and the five certificate forms, each on an evidence record of its own made in the Evidence tab.
TEST_F(MainRoadEveryInput, EveryTemplateKindTakesEveryEdit) {
    harness::ScriptedBoxes boxes;
    boxes_ = &boxes;
    pd_ = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd_);
    const int kinds = PA::getTemplateTypeList().length();
    ASSERT_EQ(kinds, 14);
    for (int kind = 0; kind < kinds; ++kind) {
        SCOPED_TRACE(kind);
        ctrlKey(u'V');
        auto* p9 = dynamic_cast<P9*>(pd_->page(NavTab::Evidence));
        ASSERT_TRUE(p9);
        clickCentre(p9->button(P9::ADD1));
        const int id = p9->evidenceList()->getSelectedId();
        ASSERT_GT(id, 0);
        P8* p8 = openEvidence(id);
        ASSERT_TRUE(p8);
        showTab(p8, 3);
        // The kind chosen as a user does: the list opened, stepped down to it, taken.
        EA* type = p8->templateType();
        clickCentre(type->getArrow());
        for (int k = type->getSelectedIndex(); k < kind; ++k) key(KeyEvent::VK_DOWN);
        key(KeyEvent::VK_ENTER, 0, u'\n');
        ASSERT_EQ(type->getSelectedIndex(), kind);
        ASSERT_EQ(p8->templatePanel()->getType(), PA::getEAIndexToRDType(kind));
        if (p8->applyButton()->isEnabled()) clickCentre(p8->applyButton());
        ASSERT_EQ(pd_->getFile()->get(id)->peekIntValue(rec::globalevidence::slot::TEMPLATE_TYPE), kind);
        tryPage(p8, p8->templatePanel(), "template " + utf8(type->getSelectedValue()));
        if (kind == 11) picture("every-input-certificate");
        if (kind == 3) picture("every-input-census");
        clickCentre(p8->returnButton());
    }
    EXPECT_EQ(faults_.lines.size(), 0u) << faults_.tried << " inputs tried:" << faults_.text();
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
