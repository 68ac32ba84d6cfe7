// app/editors/links/R1_evidence_panel.h - R1, the assigned evidence panel ("Assigned Evidence Records"):
// the evidence assigned to a record, its confidence totals, and the record's picture cache.
#pragma once
#include "app/editors/links/R4_link_evidence.h"
#include "app/editors/links/thumbnail_cache.h"
#include "app/editors/record_editor.h"
#include "app/model/PK_record_listener.h"
#include "app/navigator/PB_record_list.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

/// The sub-panel most record editors embed: for the record the editor shows (the current
/// record) the private evidence records assigned to it, one line each ("qid  vid  global
/// evidence title"), a one-line confidence summary, and "View..." (the selected assignment in
/// the private evidence editor, made by EditorKinds for "Q"; none registered: nothing opens,
/// with a run-log line), "Link..." (the Link Evidence dialog R4), "Unlink" (after confirmation
/// 109 the assignment leaves the record; its private evidence record stays) and, built with the
/// image option, "Set Image" (the first computer file of the selected evidence becomes the
/// record's picture). Every change goes through the edit service; the panel follows record
/// events of other panels and ignores its own.
///
/// It also carries the record's thumbnail cache (`cache()`), which the person and couple
/// editors use for their picture.
///
/// Records are held by id (the current and the owner record) and looked up at each action; a
/// record deleted while shown is never changed. The dialog and the editor are cards of the
/// host's card layout `lc`, made on first use and kept for the panel's life (a panel without a
/// card layout opens nothing). Owned by its host; holds the card layout and the store weakly;
/// a record listener of its store from setFile on. Event thread only.
class R1 : public vexomir::AA, public PK, public vexomir::IT {
public:
    /// `image`: the editor shows a picture of its record (the "Set Image" button).
    R1(vexomir::LC* lc, bool viewonly, bool image = false);
    ~R1() override;
    const char* className() const override { return "R1"; }

    /// Attaches a store (none allowed): owner and record forgotten, everything empty and
    /// disabled; the dialog and the editor, once made, follow.
    void setFile(PL* store);
    PL* getFile() const { return pl_.get(); }
    /// Shows the assignments of `record` (none: an empty panel); `path` is the host's path
    /// text, `owner` the record on whose behalf it is shown.
    void setList(const vexomir::String& path, PA* owner, PA* record);
    void repaintFields();
    void uiCalc() override;

    void personSelected(const PJ& e) override;
    void personAdded(const PJ& e) override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personMarked(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;
    void actionSignalled(vexomir::Object* source, int action) override;

    ThumbnailCache& cache() { return cache_; }
    /// The confidence line as shown.
    vexomir::String confidenceText() const { return cm_->getText(); }

    PB* list() const { return pb_.get(); }
    vexomir::CP* viewButton() const { return b_view_.get(); }
    vexomir::CP* linkButton() const { return b_link_.get(); }
    vexomir::CP* unlinkButton() const { return b_unlink_.get(); }
    /// Null without the image option.
    vexomir::CP* imageButton() const { return b_image_.get(); }
    R4* linkDialog() const { return r4_.get(); }
    RecordEditor* evidenceEditor() const { return p0_.get(); }
    /// What the host last asked: the path, the owner's and the record's ids, how many setList.
    const vexomir::String& lastPath() const { return path_; }
    int lastOwnerId() const { return perid_; }
    int lastRecordId() const { return paid_; }
    int calls() const { return calls_; }

private:
    vexomir::Ref<PA> record() const;
    /// The confidence line; `gone` names an assignment that is being deleted and counts no more.
    vexomir::CharArray confidenceData(int gone = 0) const;
    vexomir::CharArray entry(const PA& q) const;
    void showConfidence(int gone = 0);
    /// The first computer file of the selected assignment's global evidence; null when any
    /// step is missing.
    vexomir::Ref<PA> fileOf(int qid) const;
    bool listed(const PA& r) const;
    void link();
    void unlink();
    void view();
    void setImage();

    vexomir::WeakRef<vexomir::LC> lc_;
    bool viewonly_;
    vexomir::WeakRef<PL> pl_;
    int perid_ = 0, paid_ = 0, calls_ = 0;
    vexomir::String path_{""};
    vexomir::Ref<PB> pb_;
    vexomir::Ref<vexomir::CM> cm_;
    vexomir::Ref<vexomir::CP> b_view_, b_link_, b_unlink_, b_image_;
    vexomir::Ref<R4> r4_;
    vexomir::String r4name_;
    vexomir::Ref<RecordEditor> p0_;
    vexomir::String p0name_;
    ThumbnailCache cache_;
};

}  // namespace stirpola
