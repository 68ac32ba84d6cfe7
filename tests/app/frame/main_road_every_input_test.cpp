// tests/app/frame/main_road_every_input_test.cpp - every input of every editor takes its edit, in the
// running program with bourbon.ged: for each entry field, date field, choice box, text area, check
// box and two-list chooser a user changes, the input shows the pending colour and Apply and Reset
// light; Apply stores the change in the record shown and nothing else (the whole store compared
// before and after), the field shows it still, with no pending colour left, and a fresh fill of the
// record shows it too; Reset brings back what was shown, every pixel of the input as it looked
// before the change; Return with the change pending asks the pending-edit question first. A
// failing test lists each input that does not, by panel and field.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/editors/evidence/evidence_scroll.h"
#include "app/model/PA_record.h"
#include "app/model/record_slots.h"
#include "app/templates/census_tables.h"
#include "tests/app/frame/editor_tour.h"
#include "tests/app/frame/every_input.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/harness/scripted_boxes.h"
#include "tests/harness/widget_harness.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/colour_styles.h"
#include "toolkit/text/EN_date_field.h"

using namespace stirpola;
using namespace vexomir;
using namespace stirpola::everyinput;

namespace {

/// Inputs that show another record's value while their own holds none, by design: a private
/// event shows its global event's end date while it has no end date of its own, so a qualifier
/// chosen alone is stored but the global event's shows again.
bool inheritsItsValue(const std::string& panel, const Input& in) {
    return panel.find("private-event") != std::string::npos && in.name.rfind("End Date", 0) == 0;
}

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

/// The template type boxes of the evidence editors inside c: choosing a type is an action of its
/// own (it empties the template at once), tried by the template test.
void templateTypes(AA* c, std::vector<AA*>& out) {
    if (auto* p8 = dynamic_cast<P8*>(c)) out.push_back(p8->templateType());
    for (int i = 0; i < c->getComponentCount(); ++i) templateTypes(c->getComponent(i).get(), out);
}

class MainRoadEveryInput : public tour::Tourist {
protected:
    harness::ScriptedBoxes* boxes_ = nullptr;
    PD* pd_ = nullptr;
    Faults faults_;
    int record_ = 0;
    std::optional<std::map<int, Lines>> stored_;
    std::function<void()> again_;
    std::set<Kind> pictured_;
    std::string step_ = "default";  // the font step, for the pictures' names

    void SetUp() override {
        tour::Tourist::SetUp();
        startTour({"bourbon.ged"}, false);
    }

    /// The hand on the input as change() puts it there, before anything changes: the focus in it
    /// (on the part change() types into, on a choice box's arrow), the pointer where it rests then.
    void focusOn(const Input& in) {
        reach(in.widget);
        switch (in.kind) {
            case Kind::Text:
                clickCentre(in.widget);
                break;
            case Kind::Parts: {
                auto* pf = static_cast<PartsField*>(in.widget);
                if (auto it = typedPart_.find(pf); it != typedPart_.end() && it->second->getParent() == pf)
                    clickCentre(it->second);
                break;
            }
            case Kind::Choice:
                static_cast<EA*>(in.widget)->getArrow()->requestFocus();
                break;
            case Kind::Area: {
                auto* ci = static_cast<CI*>(in.widget);
                click(ci, ci->getInsets().left + 6, ci->getInsets().top + ci->getRowHeight() / 2);
                break;
            }
            case Kind::Toggle:
                in.widget->requestFocus();
                break;
            case Kind::Chooser:
                clickCentre(static_cast<EF*>(in.widget)->getField());
                break;
        }
        settle();
    }

    /// The part of the window the input covers, as far as the panels around it show it.
    Rectangle shownBounds(AA* c) {
        Point p = at(c, 0, 0);
        int x0 = p.x, y0 = p.y, x1 = p.x + c->getWidth(), y1 = p.y + c->getHeight();
        for (AA* a = c->getParent(); a && !a->isRootPane(); a = a->getParent()) {
            Point o = at(a, 0, 0);
            x0 = std::max(x0, o.x), y0 = std::max(y0, o.y);
            x1 = std::min(x1, o.x + a->getWidth()), y1 = std::min(y1, o.y + a->getHeight());
        }
        return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    }
    /// What the input shows on the screen now.
    Ref<RasterImage> lookOf(const Input& in) {
        settle();
        Rectangle r = shownBounds(in.widget);
        return harness::part(rz->getSurfaceImage(), r.x, r.y, r.width, r.height);
    }
    /// The pixels of the input in the pending colour.
    int notedPixels(const Input& in) {
        Ref<IH> ih = in.widget->getIH();
        if (!ih) return 0;
        const int32_t noted = notedColour(*ih).getRGB() & 0xFFFFFF;
        Ref<RasterImage> img = lookOf(in);
        int n = 0;
        for (int y = 0; y < img->getHeight(); ++y)
            for (int x = 0; x < img->getWidth(); ++x) n += (img->getRGB(x, y) & 0xFFFFFF) == noted;
        return n;
    }

    /// Whether the input shows the pending colour on the screen: an entry field and a text area
    /// at the right end of their first row, a date or time field over every part, the first
    /// separator and the filler, a choice box in its text, a check box inside its box, a
    /// two-list chooser in its text box.
    bool looksPending(const Input& in) {
        Ref<IH> ih = in.widget->getIH();
        if (!ih) return false;
        const int32_t noted = notedColour(*ih).getRGB() & 0xFFFFFF;
        Ref<RasterImage> img = rz->getSurfaceImage();
        auto green = [&](AA* c, int x, int y) {
            Point p = at(c, x, y);
            if (p.x < 0 || p.y < 0 || p.x >= img->getWidth() || p.y >= img->getHeight()) return false;
            return (img->getRGB(p.x, p.y) & 0xFFFFFF) == noted;
        };
        auto rightEnd = [&](AA* w) {
            // The right end of the first row, or as far right as it shows.
            int right = w->getWidth() - w->getInsets().right - 2;
            for (AA* a = w->getParent(); a && !a->isRootPane(); a = a->getParent())
                right = std::min(right, at(a, a->getWidth(), 0).x - at(w, 0, 0).x - 3);
            return green(w, right, w->getInsets().top + 1);
        };
        switch (in.kind) {
            case Kind::Text:
            case Kind::Area:
                return rightEnd(in.widget);
            case Kind::Chooser:
                return rightEnd(static_cast<EF*>(in.widget)->getField());
            case Kind::Choice: {
                CM* cm = static_cast<EA*>(in.widget)->getTextField();
                return green(cm, cm->getInsets().left + 1, cm->getInsets().top + 1);
            }
            case Kind::Toggle: {
                Rectangle box = static_cast<ToggleBase*>(in.widget)->boxRect();
                return green(in.widget, box.x + 2, box.y + 2);
            }
            case Kind::Parts: {
                // Every part (inside its focus frame), the first separator and the filler.
                auto* pf = static_cast<PartsField*>(in.widget);
                std::vector<AA*> look{pf->separator(0), pf->filler()};
                for (int i = 0; i < pf->getComponentCount(); ++i)
                    if (auto* part = dynamic_cast<CG*>(pf->getComponent(i).get())) look.push_back(part);
                for (AA* c : look)
                    if (c && c->getWidth() > 6 && !green(c, 3, 3)) return false;
                return true;
            }
        }
        return true;
    }

    /// Every input of the page `page` tried in turn, each against the buttons of its owner;
    /// the number of inputs found. `record`: the record the edits go to when it is not the editor's own (the
    /// computer file of the evidence editor's file panel); `again`: what brings the inputs back after a fresh
    /// fill of the editor (the file chosen again).
    size_t tryPage(AA* page, const std::string& panel, std::vector<AA*> skip = {}, int record = 0,
                   const std::function<void()>& again = {}) {
        record_ = record;
        again_ = again;
        typedPart_.clear();
        stored_.reset();
        templateTypes(page, skip);
        std::vector<Input> inputs;
        collect(page, inputs, skip);
        for (const Input& in : inputs) {
            ++faults_.tried;
            Owner owner = ownerOf(in.widget);
            if (!owner.apply || !owner.reset) {
                faults_.add(panel, in, "no Apply and Reset answer to it");
                continue;
            }
            tryInput(owner, in, panel);
            // Whatever went wrong, the next input starts from the record as stored.
            if (owner.apply->isEnabled() && owner.reset->isShowing()) clickCentre(owner.reset);
        }
        return inputs.size();
    }

    void tryInput(const Owner& o, const Input& in, const std::string& panel) {
        PL& pl = *pd_->getFile();
        if (!in.widget->isShowing()) {
            faults_.add(panel, in, "no longer shows");
            return;
        }
        const std::string was = shown(in);
        // The store as the last Apply left it, while nothing else ran since (Reset and a No to
        // the question store nothing; a fault that does shows at the next input).
        std::map<int, Lines> before = stored_ ? std::move(*stored_) : records(pl);
        change(in, 1);
        const std::string typed = shown(in);
        if (typed == was) {
            faults_.add(panel, in, "takes no input though it is editable");
            return;
        }
        if (!looksPending(in)) faults_.add(panel, in, "a change does not show the pending colour");
        // The first edit of each kind, for looking at.
        if (pictured_.insert(in.kind).second) {
            std::string name = "every-input-pending-" + step_ + "-" + panel + "-" + in.name;
            std::replace_if(
                name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                '-');
            picture(name);
        }
        if (!o.apply->isEnabled() || !o.reset->isEnabled()) {
            faults_.add(panel, in, "a change leaves Apply and Reset grey");
            if (o.editor) o.editor->refill();
            return;
        }
        // Apply: one record changes, beyond the change stamps: the one shown.
        clickCentre(o.apply);
        if (o.apply->isEnabled()) faults_.add(panel, in, "Apply leaves the edit pending");
        if (int n = notedPixels(in))
            faults_.add(panel, in, "Apply leaves " + std::to_string(n) + " pixels in the pending colour");
        std::map<int, Lines> after = records(pl);
        stored_ = after;  // a copy: `after` is read below
        // A record the Apply made (the first medical entry of a person) and its owner's link to
        // it are the edit's too.
        std::vector<int> edited, made;
        for (int id : changedRecords(before, after)) {
            if (!before.count(id) || !after.count(id)) {
                made.push_back(id);
                continue;
            }
            Ref<PA> old = stirpola::testing::readRecord(before[id]);
            Ref<PA> now = pl.get(id);
            if (!changedLines(before[id], after[id], utf8(old->user->get(rec::STAMP)),
                              utf8(now->user->get(rec::STAMP)))
                     .empty())
                edited.push_back(id);
        }
        std::string ids;
        for (int id : edited) ids += " " + std::to_string(id);
        if (edited.empty() && made.empty())
            faults_.add(panel, in, "Apply stores nothing");
        else if (edited.size() > 1 ||
                 (made.empty() && o.editor && edited.front() != (record_ ? record_ : o.editor->recordId())))
            faults_.add(panel, in, "Apply changes the records [" + ids + " ]");
        if (shown(in) != typed)
            faults_.add(panel, in, "after Apply shows [" + shown(in) + "], typed [" + typed + "]");
        if (o.editor && !inheritsItsValue(panel, in)) {
            o.editor->refill();
            settle();
            if (again_) again_();
            if (shown(in) != typed)
                faults_.add(panel, in, "a fresh fill shows [" + shown(in) + "], applied [" + typed + "]");
        }

        // Reset: what was shown comes back, every pixel of it.
        focusOn(in);
        const Ref<RasterImage> fresh = lookOf(in);
        change(in, 2);
        if (!o.reset->isEnabled()) {
            faults_.add(panel, in, "a second change leaves Reset grey");
        } else if (!inheritsItsValue(panel, in)) {
            clickCentre(o.reset);
            if (shown(in) != typed)
                faults_.add(panel, in, "Reset shows [" + shown(in) + "], not [" + typed + "]");
            if (o.apply->isEnabled()) faults_.add(panel, in, "Reset leaves Apply lit");
            if (int n = notedPixels(in))
                faults_.add(panel, in, "Reset leaves " + std::to_string(n) + " pixels in the pending colour");
            reach(in.widget);  // the form may show another part of itself after the reload
            const Ref<RasterImage> now = lookOf(in);
            if (std::string d = tour::pictureDifference(fresh, now); !d.empty()) {
                faults_.add(panel, in, "Reset does not bring back its look: " + d);
                const std::string stem = "every-input-reset-" + std::to_string(faults_.lines.size());
                harness::writeForViewing(fresh, stem + "-fresh.png");
                harness::writeForViewing(now, stem + "-after.png");
            }
        } else {
            clickCentre(o.reset);
        }

        // With the change pending the panel is left only through the pending-edit question:
        // Return and the arrows are off, and a Return or a step that arrives all the same asks
        // first; No keeps the edit and the editor.
        change(in, 3);
        if (!o.apply->isEnabled()) return;  // reported above
        if (o.back && o.back->isEnabled()) faults_.add(panel, in, "Return stays on with the edit pending");
        if (!o.editor) return;
        std::vector<int> leaves;
        if (o.editor->returnButton()->isShowing()) leaves.push_back(IT::RETURN);
        if (o.editor->arrows()->isShowing()) leaves.push_back(IT::NEXT);
        for (int action : leaves) {
            boxes_->expect("Unconfirmed Changes", "No");
            o.editor->actionSignalled(
                action == IT::RETURN ? static_cast<Object*>(o.editor->returnButton()) : o.editor->arrows(),
                action);
            settle();
            if (boxes_->pending() > 0) {
                boxes_->forget();
                faults_.add(panel, in,
                            std::string(action == IT::RETURN ? "Return" : "the next-record arrow") +
                                " leaves without the pending-edit question");
            }
            if (!o.editor->isShowing() || !o.apply->isEnabled())
                faults_.add(panel, in, "No to the question drops the edit or leaves the editor");
        }
    }

    /// Each template kind on an evidence record of its own, made in the Evidence tab.
    void everyTemplateKind() {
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
            showTab(p8->tabs(), 3);
            ASSERT_TRUE(chooseTemplateKind(*p8, kind));
            EA* type = p8->templateType();
            ASSERT_EQ(p8->templatePanel()->getType(), PA::getEAIndexToRDType(kind));
            if (p8->applyButton()->isEnabled()) clickCentre(p8->applyButton());
            ASSERT_EQ(pd_->getFile()->get(id)->peekIntValue(rec::globalevidence::slot::TEMPLATE_TYPE), kind);
            // A census household is given two rows first: their cells are inputs too.
            if (CensusTable* table = p8->templatePanel()->censusTable())
                for (int row = 0; row < 2; ++row) {
                    reach(table->addButton());
                    clickCentre(table->addButton());
                }
            EXPECT_GT(tryPage(p8->templatePanel(), "template " + utf8(type->getSelectedValue())), 0u);
            if (kind == 11) picture("every-input-certificate");
            if (kind == 3) picture("every-input-census");
            clickCentre(p8->returnButton());
        }
        RecordProperty("inputs-tried", faults_.tried);
        EXPECT_EQ(faults_.lines.size(), 0u) << faults_.tried << " inputs tried:" << faults_.text();
        EXPECT_EQ(boxes.pending(), 0);
    }

    /// Every stop of the tour with a record shown, and the cards of the person's name tabs.
    void everyStop() {
        harness::ScriptedBoxes boxes;
        boxes.standing("Confirm changes to Global Object", "Yes");
        boxes_ = &boxes;
        pd_ = loadNavigator("bourbon.ged", boxes);
        ASSERT_TRUE(pd_);
        tour::Cast cast(*pd_->getFile());
        std::string shownNone;
        for (const tour::Stop& stop : tour::stops()) {
            if (stop.state != tour::State::Record) continue;
            SCOPED_TRACE(stop.name);
            // The archive list stands beside the evidence list, under the evidence editor's card:
            // the editor is left first, as a user does.
            if (stop.name == "archive")
                if (auto* p9 = dynamic_cast<P9*>(pd_->page(NavTab::Evidence));
                    p9 && p9->globalEditor() && p9->globalEditor()->isShowing())
                    clickCentre(p9->globalEditor()->returnButton());
            AA* page = stop.show(*this, pd_, cast);
            if (!page) {
                faults_.lines.push_back(stop.name + ": the tour shows nothing");
                continue;
            }
            if (tryPage(page, stop.name) == 0) shownNone += " " + stop.name;
        }
        RecordProperty("pages-without-inputs", shownNone);
        // The naming, culture and occupation tabs show their records as cards: each list's first
        // record opened (one made where the list is empty).
        auto* p1 = dynamic_cast<P1*>(personTab(pd_, cast.rich, 0));
        ASSERT_TRUE(p1);
        for (int tab : {6, 7, 8}) {
            P6* p6 = tab == 6 ? p1->naming() : tab == 7 ? p1->culture() : p1->occupation();
            for (int k = 0; k < p6->listCount(); ++k) {
                personTab(pd_, cast.rich, tab);
                const std::string name =
                    std::string("person-") + tour::kPersonTabs[tab] + "-card-" + std::to_string(k);
                if (!openOrAdd(p6->list(k), p6->addButton(k), p6) || !p6->card(k)->isShowing()) {
                    faults_.lines.push_back(name + ": no card shows");
                    continue;
                }
                EXPECT_GT(tryPage(p6->card(k), name), 0u) << name;
                clickCentre(p6->card(k)->returnButton());
            }
        }
        RecordProperty("inputs-tried", faults_.tried);
        EXPECT_EQ(faults_.lines.size(), 0u)
            << faults_.tried << " inputs tried:" << faults_.text() << "\n  (no input on:" << shownNone << ")";
        EXPECT_EQ(boxes.pending(), 0);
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
};

// The computer-file panel of the evidence editor's tab 3, a file of an evidence with files chosen:
// its record (type Y) is the one the edits go to. (The editor's other tabs are stops of the tour.)
TEST_F(MainRoadEveryInput, TheComputerFilePanelTakesEveryEdit) {
    harness::ScriptedBoxes boxes;
    boxes_ = &boxes;
    pd_ = loadNavigator("bourbon.ged", boxes);
    ASSERT_TRUE(pd_);
    PL& pl = *pd_->getFile();
    int pictures = 0;
    IntArray ids = pl.indexKeysToSortedIntArray(PC::GLOBALEVIDENCE);
    for (int i = 0; i < ids.length() && !pictures; ++i)
        if (Ref<BB> files = pl.get(ids[i])->peekIds(rec::globalevidence::slot::FILES);
            files && files->size() > 0)
            pictures = ids[i];
    ASSERT_GT(pictures, 0);
    P8* p8 = openEvidence(pictures);
    ASSERT_TRUE(p8);
    showTab(p8->tabs(), 2);
    chooseLine(p8->files(), 0);
    ASSERT_GE(p8->fileSelection(), 0);
    EXPECT_GT(tryPage(p8->filePanel(), "computer file", {}, p8->files()->getId(0),
                      [&] { chooseLine(p8->files(), 0); }),
              0u);
    RecordProperty("inputs-tried", faults_.tried);
    EXPECT_EQ(faults_.lines.size(), 0u) << faults_.tried << " inputs tried:" << faults_.text();
    EXPECT_EQ(boxes.pending(), 0);
}

// The Data Template tab with each template kind: free text, the census households of 1841 to 1901
// and the five certificate forms, each on an evidence record of its own made in the Evidence tab.
TEST_F(MainRoadEveryInput, EveryTemplateKindTakesEveryEdit) {
    everyTemplateKind();
}

// The same at the largest font step, where the template's rows are taller than the tab and scroll.
TEST_F(MainRoadEveryInput, AtTheLargestFontStepEveryTemplateKindTakesEveryEdit) {
    restartAtFontStep(6);
    step_ = "16pt";
    everyTemplateKind();
}

// The tour of every editor and tab with a record shown: the person's ten tabs and the birth
// event's editor, the couple, the global and private events, addresses and groups (a group made
// through the window, bourbon.ged has none), the evidence editor's tabs, the archive, the private
// evidence, the note record and the task (made the same way).
TEST_F(MainRoadEveryInput, EveryEditorOfTheTourTakesEveryEdit) {
    everyStop();
}

// The same at the largest font step, where forms scroll and fields stand out of sight.
TEST_F(MainRoadEveryInput, AtTheLargestFontStepEveryEditorOfTheTourTakesEveryEdit) {
    restartAtFontStep(6);
    step_ = "16pt";
    everyStop();
}

}  // namespace
