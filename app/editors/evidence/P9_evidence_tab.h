// app/editors/evidence/P9_evidence_tab.h - P9, the navigator's Evidence tab: the evidence list beside the
// archive list, the cross-reference marks, and the actions that open, create, delete and file records.
#pragma once
#include "app/editors/editor_support.h"
#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/PG_archive_editor.h"
#include "app/navigator/navigator_page.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

class R7;

/// The Evidence tab. Whole file (no current record): every global evidence record (V) beside
/// every archive (X); only here it creates ("5 Evidence", "6 Evidence in Sel Arc", "7 Archive"),
/// deletes ("8 Evidence", "9 Archive", with the refusals 113, 115 and 133 before question 104)
/// and files evidence in archives ("Sel Evid to Sel Arc", "Link Evid/Arc", "Unlink Evid/Arc",
/// with the refusals 101, 105, 131, 132, 136 and question 106). Person or couple: the private
/// evidence (Q) gathered from the record and its sub-records (a person's own evidence and that
/// of its couples, names, titles, educations, occupations, private addresses, events and groups,
/// parentages, nationalities and religions; a couple's and that of its children's parentages,
/// its private addresses, events and groups) beside every archive.
///
/// Opens the global evidence editor P8, the private evidence editor P0, the archive editor PG
/// and the task panel R7 as cards of its own card layout, each made on first use. The cross-
/// reference switch "Evid / Arc" (shared by the tabs of every open file, off at start) marks in
/// each list the lines that belong to the line selected in the other.
///
/// Records change through the edit service with the tab as source (events it sends itself it
/// ignores, adjusting its lists directly); the current record and the records are held by id.
/// Made by the navigator, which owns it; event thread only.
class P9 : public vexomir::AA, public NavigatorPage, public PK, public vexomir::IT {
public:
    explicit P9(bool viewonly);
    ~P9() override;
    const char* className() const override { return "P9"; }

    vexomir::AA& component() override { return *this; }
    /// attachFile with no end.
    void setFile(PL* store) override;
    /// The whole-file evidence list, then the archive list, filled a run of rows at a time;
    /// then the rest of setFile, whose whole-file view finds both lists made.
    bool attachFile(PL* store, std::chrono::steady_clock::time_point until) override;
    void setCurrentPerson(PA* record) override;
    int currentId() const override { return perid_; }
    bool changePending() const override;
    PL* getFile() const { return pl_.get(); }

    /// Refills both lists for the current mode.
    void setText();
    /// The private evidence ids of a person or a couple, ascending, each once.
    static vexomir::Ref<BB> getPersonEvidList(PL& pl, PA* person);
    static vexomir::Ref<BB> getCoupleEvidList(PL& pl, PA* couple);
    /// The program-wide cross-reference switch.
    static bool& xref();

    void actionSignalled(vexomir::Object* source, int action) override;
    void uiCalc() override;
    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    // For tests.
    PB* evidenceList() const { return pl1_.get(); }
    PB* archiveList() const { return pl2_.get(); }
    vexomir::LC* cards() const { return lc_.get(); }
    vexomir::CL* heading() const { return ce1_.get(); }
    vexomir::CM* pathLabel() const { return nav_.get(); }
    P8* globalEditor() const { return p8_.get(); }
    P0* privateEditor() const { return p0_.get(); }
    PG* archiveEditor() const { return pg_.get(); }
    R7* taskPanel() const { return r7_.get(); }
    vexomir::CT* xrefBox() const { return jbj_.get(); }
    enum Button { SEL1, SEL2, SELTE, SELTA, ADD1, ADD3, ADD2, DEL1, DEL2, MOV3, LINK, UNLINK, BUTTONS };
    vexomir::CP* button(Button b) const { return b_[b].get(); }

    /// The evidence line of a record: "id  title" (global), "id  global id  global title"
    /// (private; zeros for a global record that is gone).
    vexomir::CharArray evidenceLine(PA& r) const;
    void xrefEvidtoArc();
    void xrefArctoEvid();

private:
    bool whole() const { return perid_ == 0; }
    char16_t evidenceKind() const { return whole() ? u'V' : u'Q'; }
    vexomir::Ref<PA> selected(PB* list, char16_t type) const;
    vexomir::Ref<PA> selectedEvidence() const { return selected(pl1_.get(), evidenceKind()); }
    vexomir::Ref<PA> selectedArchive() const { return selected(pl2_.get(), u'X'); }
    void filingButtons();
    void afterFiling();
    void openEditor(bool evidence);
    void openTasks(bool evidence);
    void newRecord(int row);
    void deleteEvidence();
    void deleteArchive();
    void move();
    void link();
    void unlink();
    void repaintLine(PB* list, int id);
    /// Rebuilds the line of r in the list, when it is there.
    void refreshLine(PB* list, PA& r);
    static bool exclusiveTaken(const PA& archive);

    /// The whole-file lists still as the last fill made them: no record event, action or sort
    /// since and as many records in the store (a person's or couple's view ends it).
    bool filledWhole() const;
    void fillsChanged() { filled_ = false; }
    /// The start of an attach: the store registered and handed to the editors, nothing listed.
    void beginAttach(PL* store);

    bool viewonly_;
    bool filled_ = false;
    /// An attach under way (attachFile): the fills of the two lists, in hand until both end.
    bool attaching_ = false;
    GlobalListFill evidFill_, arcFill_;
    int sorts1_ = 0, sorts2_ = 0, records_ = 0;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0;
    char16_t pertype_ = 0;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<PB> pl1_, pl2_;
    vexomir::Ref<vexomir::CL> ce1_;
    vexomir::Ref<vexomir::CM> nav_;
    vexomir::Ref<vexomir::CP> b_[BUTTONS];
    vexomir::Ref<vexomir::CT> jbj_;
    vexomir::IntArray shincr_, princr_;
    OnceCard<P8> p8_;
    OnceCard<P0> p0_;
    OnceCard<PG> pg_;
    OnceCard<R7> r7_;
};

}  // namespace stirpola
