// app/templates/RD_evidence_document_panel.h - RD, the evidence document panel: the transcription of one
// global evidence record in the format its template type needs.
#pragma once
#include <array>

#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {
class CG;
class EA;
class ED;
class EN;
class BP;
}  // namespace vexomir

namespace stirpola {

class CensusTable;
class CertificateForm;

/// The evidence document panel: shows and edits the template list (slot TRANSCRIPTION) of one
/// global evidence record in one format, fixed for the panel's life and chosen from the panel
/// type: free text (2, 3 and any type not listed), the 1841 census header and table (4), the
/// 1851-1901 census header and table (5 to 10, years 1851 to 1901), or a certificate form
/// (22 to 26), or the document details (1: slots WEB_ADDRESS, SEARCH_ARGS and DETAILS). The
/// global evidence editor makes one panel of type 1 for its "Document" tab and one whose type
/// PA::getEAIndexToRDType gives for the record's template type, and replaces the latter when
/// the type changes.
///
/// Contract (as the record detail form's): loadInfo(store, record, reset) shows the record
/// (null: an empty global evidence record, id 0) and never changes it, nor any record of the
/// store: the list is read as it stands, never made or padded. saveInfo(record) writes the
/// panel into the record as new lists of fresh arrays and returns the record, or null when it
/// wrote nothing (no record, not a global evidence record). While nothing it shows changed
/// since the load or the last save it writes nothing: the record keeps its lists as they are,
/// none made for a record that had none. What the panel cannot
/// show (a text longer than its field, entries past the form's own, free text the editor
/// would break) goes back as stored unless the user changed it. The panel stamps nothing,
/// sends no record event and marks nothing changed: the editor does that, through the edit
/// service, for the record returned. The census tables' Add and Delete change the rows only,
/// as typing does, and tell the editor through its action receiver (ADD 34, DELETE 33, the
/// table as source); the record gets them at the save. No receiver hears a load or save fill
/// the widgets; reporting is restored to what the host last asked when the work ends, also when
/// it fails (a scope guard).
/// Widgets are built at the first load, save, setEditable, setPending,
/// setGenericReceiverEnabled or removeGenericReceiver; addGenericReceiver before that is
/// remembered (the last one) and attached by the build. The panel is a record listener of the
/// store of its last load and ignores every record event.
///
/// Ownership: owns its widgets, its forms and its empty record; the store is held weakly, the
/// record while shown; receivers are the host's, held by the widgets. Event thread only.
class RD : public vexomir::AA, public PC, public PK {
public:
    RD(int type, vexomir::IR* ir, vexomir::IT* it);
    ~RD() override;
    const char* className() const override { return "RD"; }

    int getType() const { return type_; }
    int getFormat() const { return format_; }
    /// The format a panel type gives (1 to 10).
    static int formatFor(int type);
    /// The census year of a format-5 panel type (5 to 10), 0 for any other.
    static int censusYear(int type);
    /// "1881:         RG11  /" for a census panel type; empty for any other.
    static vexomir::String yearText(int type);

    bool isEmpty() const;
    void loadInfo(const vexomir::Ref<PL>& store, const vexomir::Ref<PA>& record, bool reset);
    vexomir::Ref<PA> saveInfo(const vexomir::Ref<PA>& record);
    void setEditable(bool b) override;
    void setPending(bool b) override;
    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);
    void setGenericReceiverEnabled(bool b);
    void repaintFields();
    void uiCalc() override;
    /// Inside a container: nothing. Otherwise drops its children and forms.
    void dispose();

    void personAdded(const PJ&) override {}
    void personChanged(const PJ&) override {}
    void personDeleted(const PJ&) override {}
    void personLinked(const PJ&) override {}
    void personUnLinked(const PJ&) override {}

    // ---- for hosts and tests ----
    bool isBuilt() const { return init_; }
    const vexomir::Ref<PA>& shownRecord() const { return pa_; }
    /// Census header fields fa to fd (0 to 3) and the year text (4); null in other formats.
    vexomir::CG* headerField(int i) const;
    vexomir::ED* textEditor() const { return ed_.get(); }
    CensusTable* censusTable() const { return table_.get(); }
    CertificateForm* certificate() const { return cert_.get(); }
    /// Format 1: the id field, the document fields fa to fk (0 to 10), the detail fl (11), the
    /// narratives (12, 13), the web address (14) and search arguments (15).
    vexomir::CG* detailField(int i) const;
    vexomir::EA* documentType() const { return ea1_.get(); }
    vexomir::EA* qualifier(int i) const { return i == 0 ? q1_.get() : q2_.get(); }
    vexomir::EN* publicationDate(int i) const { return i == 0 ? d1_.get() : d2_.get(); }
    vexomir::CG* idField() const { return f1_.get(); }

private:
    void ensureBuilt();
    void build();
    void inputsOn(bool b);
    /// After a load or save: every input not pending.
    void settled();
    void buildDetails();
    void sizeDetails();
    void loadDetails();
    void saveDetails(PA& record);
    vexomir::CharArray detailEntry(int i) const;
    template <class F>
    void eachInput(F f);

    int type_, format_;
    vexomir::IR* ir_;
    vexomir::IT* it_;
    vexomir::IR* gl_ = nullptr;
    bool init_ = false;
    bool notifying_ = true;
    vexomir::WeakRef<PL> persons_;
    vexomir::Ref<PA> pa_, pempty_;
    vexomir::Ref<vexomir::LI> li1_;
    std::array<vexomir::Ref<vexomir::CG>, 5> header_;
    std::array<vexomir::CharArray, 4> stored_, shown_;
    vexomir::Ref<vexomir::ED> ed_;
    vexomir::Ref<vexomir::BP> storedText_, shownText_;
    vexomir::Ref<CensusTable> table_;
    vexomir::Ref<CertificateForm> cert_;
    // Format 1.
    vexomir::Ref<vexomir::CG> f1_, fl_, n1_, n2_, wa_, wasa_;
    std::array<vexomir::Ref<vexomir::CG>, 11> fa_;
    vexomir::Ref<vexomir::EA> ea1_, q1_, q2_;
    vexomir::Ref<vexomir::EN> d1_, d2_;
    std::array<vexomir::CharArray, 18> dstored_, dshown_;  ///< the 16 entries, then slots 9 and 10
};

}  // namespace stirpola
