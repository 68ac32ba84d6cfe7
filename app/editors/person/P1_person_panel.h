// app/editors/person/P1_person_panel.h - P1, the person panel: the navigator's Persons tab with its ten
// tabs, the summary and couples tabs, navigation through the people list, Apply and Reset.
#pragma once
#include <memory>
#include <vector>

#include "app/editors/links/R1_evidence_panel.h"
#include "app/editors/person/P6_naming_tab.h"
#include "app/editors/person/PX_special_event_tab.h"
#include "app/editors/person/R3_parents_tab.h"
#include "app/editors/person/RC_record_statistics.h"
#include "app/editors/person/RT_medical_tab.h"
#include "app/editors/person/person_tab_support.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "app/navigator/PB_record_list.h"
#include "app/navigator/navigator_page.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/controls/EE_record_navigator.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/IE_veto_holder.h"

namespace stirpola {

class PD;

/// The person panel: the page of the navigator's Persons tab. Ten tabs for the current person:
/// "1. Summary" (the person detail form, notes, documentation flags, picture, statistics,
/// evidence), "2. Birth" to "4. Burial" (PX), "5. Parents" (R3), "6. Couples" (the person's
/// couples in the person's order, the selected one shown read-only, Move Up and Move Down),
/// "7. Naming" to "9. Occupation" (P6), "10. Medical" (RT). The tabs are rows of one table; the
/// panel tells every tab other than its own two pages through the tab contract (PersonTab).
///
/// Navigation: the navigator makes a person current (setCurrentPersonAt, with its index in the
/// people list); the summary's record navigator bar steps through that list and tells the
/// navigator (PD::setFromP1). Leaving a person with unapplied summary edits asks message 110
/// (No and Cancel stay; anything else applies first); a tab change while any tab holds
/// unapplied edits is refused with message 139.
///
/// Apply writes the summary into the person through the detail form and sends RECORD_CHANGED
/// (the panel as source) through the edit service; Reset reloads the summary; Esc (its press)
/// is Reset. The navigator's applyChanges and resetChanges act on the summary, then on every tab
/// through its contract. The moves of the couples tab reorder the person's couples (stamped, no
/// event).
///
/// Holds the store weakly, the person and the people list by id and weakly; reacts to the
/// record events of other windows as the person's fields, couples, names and events change.
/// Made by the navigator's page maker, owned by the navigator; event thread only.
class P1 : public vexomir::AA,
           public NavigatorPage,
           public PK,
           public vexomir::IT,
           public vexomir::IR,
           public vexomir::IK,
           public vexomir::IE {
public:
    /// The panel's tabs, in the tab row's order: the value is the tab's index and its row of the
    /// table of tabs.
    enum class TabId : int {
        Summary,
        Birth,
        Death,
        Burial,
        Parents,
        Couples,
        Naming,
        Culture,
        Occupation,
        Medical
    };
    static constexpr int kTabCount = 10;

    P1(bool viewonly, PD* navigator);
    ~P1() override;
    const char* className() const override { return "P1"; }

    // ---- the navigator's page ----
    vexomir::AA& component() override { return *this; }
    void setFile(PL* store) override;
    void setCurrentPerson(PA* record) override { setCurrentPersonAt(record, 0); }
    void setCurrentPersonAt(PA* record, int listIndex) override;
    int currentId() const override { return perid_; }
    bool changePending() const override;
    void applyChanges() override;
    void resetChanges() override;

    /// The people list the navigator bar steps through (the navigator's; held weakly).
    void setList(PB* list);
    vexomir::Ref<PA> getCurrentPerson() const;

    void uiCalc() override;
    void doLayout() override;
    bool veto(vexomir::Object* source) override;
    void keySignalled(int key, int modifiers, bool pressed) override;
    void genericSignalled(vexomir::Object* source, int code) override;
    void actionSignalled(vexomir::Object* source, int action) override;
    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    // ---- parts, for tests ----
    vexomir::CH* tabs() const { return ch_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::EE* arrows() const { return ee_.get(); }
    vexomir::CM* title() const { return cm1_.get(); }
    vexomir::CM* pathLabel() const { return nav1_.get(); }
    vexomir::CM* couplesPathLabel() const { return nav2_.get(); }
    PI* form() const { return ip1_.get(); }
    PI* coupleForm() const { return ip2_.get(); }
    RC* statistics() const { return rc1_.get(); }
    RC* coupleStatistics() const { return rc2_.get(); }
    vexomir::ED* notesEditor() const { return ednotes_.get(); }
    vexomir::CC* picture() const { return cc_.get(); }
    R1* evidence() const { return r1_.get(); }
    vexomir::CT* birthCertificate() const { return certbirth_.get(); }
    vexomir::CT* deathCertificate() const { return certdeath_.get(); }
    vexomir::CT* censusEntries() const { return certcensus_.get(); }
    PB* couples() const { return pl2couples_.get(); }
    int coupleSelection() const { return pl2couplessel_; }
    int listIndex() const { return listsel_; }
    vexomir::CP* taskListButton() const { return b_sel_.get(); }
    vexomir::CP* notesListButton() const { return b_sel2_.get(); }
    vexomir::CP* applyButton() const { return state_.applyButton(); }
    vexomir::CP* resetButton() const { return state_.resetButton(); }
    vexomir::CP* moveUpButton() const { return b_up_.get(); }
    vexomir::CP* moveDownButton() const { return b_down_.get(); }
    /// The tab of index `index` behind the tab contract (null: the panel's own summary or
    /// couples page, or no such tab).
    PersonTab* tab(int index) const;
    PersonTab* tab(TabId id) const { return tab(static_cast<int>(id)); }
    PX* birth() const { return static_cast<PX*>(tab(TabId::Birth)); }
    PX* death() const { return static_cast<PX*>(tab(TabId::Death)); }
    PX* burial() const { return static_cast<PX*>(tab(TabId::Burial)); }
    R3* parents() const { return static_cast<R3*>(tab(TabId::Parents)); }
    P6* naming() const { return static_cast<P6*>(tab(TabId::Naming)); }
    P6* culture() const { return static_cast<P6*>(tab(TabId::Culture)); }
    P6* occupation() const { return static_cast<P6*>(tab(TabId::Occupation)); }
    RT* medical() const { return static_cast<RT*>(tab(TabId::Medical)); }
    const PersonSidePanels& sidePanels() const { return *side_; }

private:
    struct TabRow;
    /// The panel's tabs in the order of TabId: a new tab is one row (and its name in TabId).
    static const TabRow kTabs[kTabCount];

    vexomir::Ref<vexomir::AA> buildSummary();
    vexomir::Ref<vexomir::AA> buildCouples();
    void setText();
    void saveText();
    void setChecks(const PA& p);
    void showPicture(const PA& p);
    /// Tells the tabs of the contract of the person: those that follow the summary
    /// (`withSummary`) or the others (told only when another person becomes current).
    void tellTabs(PA* p, bool withSummary);
    void setPrevNext();
    void quiet(bool on);
    bool applyNow();
    void navigate(int action);
    void reloadForm();
    /// The summary shown again when `e` may change what it shows of the current person's
    /// birth, death or burial event (their tabs follow them on their own); true when it did.
    bool followSpecialEvents(const PJ& e);
    void refresh();
    void selectCouple(int index);
    void moveCouple(int step);
    /// A record of the naming, culture and occupation tabs: a surname, forename, title,
    /// nationality, religion, education or occupation record.
    static bool isTabRecordType(const PA& r);
    /// Such a record that names the current person in its refby.
    bool isTabRecord(const PA& r) const;

    bool viewonly_, editable_;
    vexomir::WeakRef<PD> pd_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    bool measured_ = false;
    EditState state_;
    vexomir::WeakRef<PB> list_;
    int listsel_ = 0;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::CH> ch_;
    vexomir::Ref<vexomir::EE> ee_;
    vexomir::Ref<vexomir::CM> cm1_, nav1_, nav2_;
    vexomir::Ref<PI> ip1_, ip2_;
    vexomir::Ref<RC> rc1_, rc2_;
    vexomir::Ref<vexomir::CC> cc_;
    vexomir::Ref<vexomir::ED> ednotes_;
    vexomir::Ref<vexomir::CA> notesRow_;
    vexomir::Ref<R1> r1_;
    vexomir::Ref<vexomir::CT> certbirth_, certdeath_, certcensus_;
    vexomir::Ref<PB> pl2couples_;
    int pl2couplessel_ = -1;
    vexomir::Ref<vexomir::CP> b_sel_, b_sel2_, b_up_, b_down_;
    /// Per row of the table: its tab behind the contract (null: the panel's own page).
    std::vector<vexomir::Ref<PersonTab>> tabs_;
    std::unique_ptr<PersonSidePanels> side_;
};

}  // namespace stirpola
