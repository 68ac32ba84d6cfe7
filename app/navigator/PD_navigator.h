// app/navigator/PD_navigator.h - PD: the navigator of one open file.
#pragma once
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/navigator/PB_record_list.h"
#include "app/navigator/navigator_page.h"
#include "app/navigator/navigator_tab.h"
#include "toolkit/controls/CO_radio_button.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CQ_radio_group.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CH_tab_panel.h"
#include "toolkit/core/IE_veto_holder.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

class RecordEdits;

/// The navigator of one open file: the selection bar, the tab panel with the selection page
/// (people and couples lists of the whole file, cross-reference choice, add, link and delete
/// commands) and the record tabs; it keeps the current person or couple and mirrors the store's
/// record events in its lists. Every change it makes goes through the store's record events
/// with itself as source. Its tabs are named by NavTab; the page of each tab with one is a
/// NavigatorPage made by NavigatorPages (the placeholder NavigatorTab until its editor is set).
class PD : public vexomir::AA, public PK, public vexomir::IT, public vexomir::IE {
public:
    static constexpr int S1 = 100, S2 = 101, S3 = 102;
    static constexpr int ADD = 34, LINK = 36, DELETE = 33;
    static constexpr int CUT = 30, COPY = 31, PASTE = 32, SELECTALL = 28;

    explicit PD(bool viewonly);
    ~PD() override;
    const char* className() const override { return "PD"; }

    // ---- file and current record ----
    /// Attaches the navigator to a store (none detaches it). `misc` is the page of the last
    /// tab, "Misc." (the file window); none keeps the last tab's page.
    void setFile(PL* store, const vexomir::Ref<vexomir::AA>& misc = nullptr);
    /// A store being attached a step at a time (attachFile).
    struct FileAttach {
        PL* store = nullptr;
        vexomir::Ref<vexomir::AA> misc;
        WholeFileFill people, couples;
        int step = 0;
    };
    /// setFile(a.store, a.misc) in steps, so that the window paints between them: each call
    /// goes on until `until` (one step at least) and gives true once the navigator stands as
    /// setFile leaves it. The store must not change until then.
    bool attachFile(FileAttach& a, std::chrono::steady_clock::time_point until);
    PL* getFile() const { return persons_; }
    /// Makes the record (a person, a couple or none) current, tells the pages and shows the tab;
    /// `report`: the Reports tab is told too.
    void setCurrentPerson(PA* r, NavTab tab, bool report);
    PA* getCurrentPerson() const;
    void setFromP1(PA* p, int index);
    void selectPerson(int id);
    void selectCouple(int id);
    void selectWholeFile();
    int getCurrentTabIndex() const { return ch_->getSelectedIndex(); }
    NavTab getCurrentTab() const { return tabAt(getCurrentTabIndex()); }
    vexomir::String getFileName() const;
    /// Hands a finished report (the GEDCOM load report) to the report tab; null lines or no
    /// report tab do nothing.
    void setReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& title);
    /// setReport in steps until `until`: true once shown (NavigatorPage::showReport).
    bool showReport(const vexomir::Ref<LoadReport>& lines, const vexomir::String& title,
                    std::chrono::steady_clock::time_point until);
    void uiCalc() override;
    void doXrefEvid(bool) {}
    void holdDiagrams(bool) {}
    void invalidateDiagrams() {}
    /// Called when the current record changes, with the record (for the file window and the
    /// tree windows of this file, which are attached by the frame).
    void setCurrentRecordHook(std::function<void(PA*)> f) { currenthook_ = std::move(f); }
    /// What "Person Quick Add" runs, set by the frame: it is given the window this navigator
    /// keeps (null before the first use; it makes it) and the file's store, and opens the window
    /// for a new person. Without an opener the button does nothing.
    using QuickEntryOpener = std::function<void(vexomir::Ref<vexomir::AC>& kept, PL& store)>;
    static void setQuickEntryOpener(QuickEntryOpener f);
    vexomir::AC* quickEntryWindow() const { return quickentry_.get(); }

    // ---- person and couple lines ----
    /// The person's line as a fill of the person list writes it; empty for none.
    vexomir::CharArray getPersonListEntry(PA* p);
    /// The couple's line as a fill of the couple list writes it; "(null)" for none.
    vexomir::CharArray getCoupleItem(PA* c);
    Ref<PA> addPerson(const vexomir::String& name);
    Ref<PA> addPerson(const vexomir::CharArray& name);
    void updatePerson(PA* p);
    Ref<PA> addCouple();
    void updateCouple(PA* c);

    // ---- commands ----
    void actionSignalled(vexomir::Object* source, int action) override;
    bool veto(vexomir::Object* source) override;
    void deletePersonPrivate(BB* ids);

    // ---- record events and cross-reference ----
    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;
    void doXref(int kind, int id);
    bool changePending() const;
    bool isCloseAllowed();

    // ---- parts, for the frame and tests ----
    PB* getPeopleList() const { return pl4_.get(); }
    PB* getCoupleList() const { return pl6_.get(); }
    vexomir::CH* getTabs() const { return ch_.get(); }
    vexomir::CM* getStatus() const { return status_.get(); }
    /// The page of a tab; null for a tab without one (Selection, Utilities, Misc).
    NavigatorPage* page(NavTab tab) const { return pages_[static_cast<size_t>(tabIndex(tab))].get(); }
    /// The page of a tab while it is still the placeholder; null once an editor fills it.
    NavigatorTab* placeholder(NavTab tab) const { return dynamic_cast<NavigatorTab*>(page(tab)); }
    vexomir::CP* button(const char* caption) const;  ///< by caption; "Person" is the SELECT one
    vexomir::CP* addPersonButton() const { return badd1_.get(); }
    vexomir::CO* xrefButton(int i) const { return i == 1 ? jr1_.get() : i == 2 ? jr2_.get() : jr3_.get(); }
    /// Which of the selection buttons is highlighted: 1 Person, 2 Couple, 3 Whole File, 0 none.
    int highlighted() const { return hl_; }
    int pl4sel() const { return pl4sel_; }
    int pl6sel() const { return pl6sel_; }
    int selperson() const { return selperson_; }
    int selcouple() const { return selcouple_; }
    bool isViewOnly() const { return viewonly_; }

private:
    vexomir::Ref<vexomir::CA> createsel();
    /// The navigator's record-listener registration moved to the store (none: removed).
    void moveRegistration(PL* store);
    /// After the people and couple lists were filled: no line chosen, the commands that need
    /// one disabled.
    void afterLists();
    /// The start of every change of the current record: the ids, the Reports tab (`report`)
    /// and the hook told.
    void beginCurrent(PA* r, bool report);
    /// The whole file made current with a store: the editors emptied before the record tabs
    /// are told; then the tabs, the lists' active lines, the status and the tab shown after.
    void wholeFileBefore();
    void wholeFileAfter(NavTab tab);
    void setHighlight(int which);
    void refresh(int person, int couple);
    void showInfo(int n, const std::vector<vexomir::String>& args);
    int showConfirm(int n, const std::vector<vexomir::String>& args);
    int showOptions(const vexomir::String& title, const vexomir::String& text,
                    const std::vector<vexomir::String>& options);
    vexomir::String dec(int id) const;
    vexomir::CharArray zf(int id) const;
    /// A new person's surname (`name`), forename and title records, made and linked while the
    /// store gives them; each told as added.
    void addNameRecords(RecordEdits& edits, PA& p, const vexomir::CharArray& name);
    Ref<PA> newParentage(PA& couple, PA& child);
    void enable(vexomir::CP* b, bool on);
    void peopleButtons();
    void coupleButtons();
    bool filtered(const PJ& e, Ref<PA>& r) const;
    void nameRecordChanged(PA& r);
    /// The lines of the couples whose marriage event is this private or global event.
    void marriageEventChanged(PA& event);
    /// "CURRENT SELECTION" shows the record anew when it is the current one.
    void refreshStatus(PA& r);

    void cmdCoupleForPerson();
    void cmdPartnerOfPerson();
    void cmdChildOfCouple();
    void cmdParentsOfChild();
    void cmdStandalonePerson();
    void cmdLinkChild();
    void cmdLinkPartner();
    void linkPartner(PA& p, PA& c, int slot);
    void cmdDeletePerson();
    void cmdDeleteCouple();

    bool viewonly_;
    PL* persons_ = nullptr;
    vexomir::WeakRef<vexomir::Object> personslife_;
    int currid_ = 0;  // the current record's id (0 none); the record is looked up in the store
    char16_t currtype_ = 0;
    Ref<PA> currother_;  // a current record of another type
    vexomir::Ref<PB> pl4_, pl6_;
    vexomir::CD* cd4_ = nullptr;
    vexomir::CD* cd6_ = nullptr;
    int pl4sel_ = -1, pl6sel_ = -1;
    int selperson_ = 0, selcouple_ = 0;
    int hl_ = 0;
    vexomir::Ref<vexomir::CM> status_, nav_;
    vexomir::Ref<vexomir::CP> bsel1_, bsel2_, bsel3_;
    vexomir::Ref<vexomir::CP> baddq_, badd1_, badd2_, badd3_, badd4_, badd5_, blink1_, blink2_, bdel1_,
        bdel2_;
    vexomir::Ref<vexomir::CO> jr1_, jr2_, jr3_;
    vexomir::Ref<vexomir::CQ> jrg_;
    vexomir::Ref<vexomir::CA> ca1_, dd0_;
    vexomir::Ref<vexomir::CH> ch_;
    std::vector<vexomir::Ref<NavigatorPage>> pages_;  // by tab index (null for tabs without a page)
    vexomir::Ref<vexomir::AA> misc_;
    std::function<void(PA*)> currenthook_;
    vexomir::Ref<vexomir::AC> quickentry_;  // the person quick entry window, once opened
};

}  // namespace stirpola
