// app/editors/evidence/P0_private_evidence_editor.h - P0, the private evidence editor: one citation of a
// global evidence record, with its link box, picture preview and relevance notes.
#pragma once
#include "app/editors/editor_support.h"
#include "app/editors/links/R6_link_private_global.h"
#include "app/editors/record_editor.h"
#include "app/forms/PI_record_detail_form.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

class P8;

/// Edits one private evidence record (type Q): the detail form in the private evidence layout
/// (11), its notes and its notes on the relevance of the global evidence; beside them the id of
/// the global evidence record it cites with two buttons (Add and Link... while it cites none,
/// View... and Unlink while it does) and a preview of the first file allocated to that global
/// record. An editor of the shared pattern (RecordEditor).
///
/// Opened by the Evidence tab on its list, or by the assigned evidence panel on one record
/// (through EditorKinds, letter Q). The owner is the record the evidence belongs to: the one
/// the host names (setOwner), else the first record in the evidence's refby. A Return that
/// applied edits announces the record and then the owner.
///
/// Link box: "Add" makes a global evidence record "New Global Evidence " and links to it
/// (RECORD_ADDED, then RECORD_LINKED private, global); "Link..." opens the private-global link
/// card R6; "View..." opens the global evidence editor P8 as a card of the same card layout;
/// "Unlink" unlinks (RECORD_UNLINKED), and also clears a link to a record that is gone. The
/// link buttons work in view-only mode too. Record events of other sources: a change of the
/// shown record reloads it while no edits are pending (typed edits stay); a change of its global
/// record, and a link or unlink of the shown record, reload it always, replacing typed edits (the
/// form shows the global record's description and archive). Back from View... the box and the
/// preview follow the global record's files.
///
/// Records change through the edit service with the editor as source; records held by id.
/// Owned by its host's card container; event thread only.
class P0 : public RecordEditor {
public:
    P0(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "P0"; }

    void setFile(PL* store) override;
    /// The record whose evidence is shown (0: taken from the evidence's refby).
    void setOwner(int id) { ownerid_ = id; }
    int ownerId() const;
    bool changePending() const;

    void actionSignalled(vexomir::Object* source, int action) override;
    void uiCalc() override;
    void personChanged(const PJ& e) override;
    void personDeleted(const PJ& e) override;
    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

    // For hosts and tests.
    PI* form() const { return ip2_.get(); }
    vexomir::ED* notesEditor() const { return ctnotes_.get(); }
    vexomir::ED* relevanceEditor() const { return ctrelvn_.get(); }
    vexomir::CG* globalId() const { return cgevd_.get(); }
    vexomir::CP* viewButton() const { return b_sview_.get(); }
    vexomir::CP* linkButton() const { return b_slink_.get(); }
    vexomir::CC* preview() const { return cc_.get(); }
    vexomir::CM* previewLabel() const { return cclab_.get(); }
    P8* globalEditor() const { return p8_.get(); }
    R6* linkPanel() const { return r6_.get(); }

protected:
    void loadFields(PA* record) override;
    void reloadFields(PA& record) override;
    void saveFields(PA& record) override;
    void setFieldsEditable(bool editable) override;

private:
    void setBox(PA* r);
    void setPreview(PA* r);
    /// The computer file the preview of `r` shows: the first of its global record's; null when none.
    vexomir::Ref<PA> previewFile(PA* r);
    void reload(bool always);
    void viewGlobal();
    void addGlobal();
    void linkGlobal();
    void unlinkGlobal();

    int ownerid_ = 0;
    vexomir::Ref<PI> ip2_;
    vexomir::Ref<vexomir::ED> ctnotes_, ctrelvn_;
    vexomir::Ref<vexomir::CG> cgevd_;
    vexomir::Ref<vexomir::CP> b_sview_, b_slink_;
    vexomir::Ref<vexomir::CC> cc_;
    vexomir::Ref<vexomir::CM> cclab_;
    OnceCard<P8> p8_;
    OnceCard<R6> r6_;
};

}  // namespace stirpola
