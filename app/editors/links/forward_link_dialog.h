// app/editors/links/forward_link_dialog.h - ForwardLinkDialog, the link dialogs whose link is the current
// record's forward id: the exclusive rule and the one-counterpart rule.
#pragma once
#include "app/editors/editor_support.h"
#include "app/editors/link_dialog.h"

namespace stirpola {

/// The members of the LinkDialog family whose link is held as the current record's fwdiid and
/// its id in the item's refby (RecordEdits::linkGlobal): Link refuses an exclusive item that
/// already has a referring record (message `closedMessage`) and a current record that already
/// forwards to a record of the store (message 134; a link to a record that is gone is replaced); Unlink acts only on the item the current record names; the
/// available list marks that item. As LinkDialog otherwise.
class ForwardLinkDialog : public LinkDialog {
protected:
    ForwardLinkDialog(vexomir::LC* lc, bool viewonly, const char* code, int closedMessage)
        : LinkDialog(lc, viewonly, code), closed_(closedMessage) {}
    RecordEdits::Place place() const override { return RecordEdits::Place::forward(); }
    const BB& linkedIds(const PA& current) const override { return *current.refby; }
    const char* captionTail() const override { return ""; }
    bool linkPair(PA& r, PA& g) override {
        if (RecordEdits::closed(g)) {
            EditorMessages::info(*this, closed_, {EditorMessages::plain(r.iid), EditorMessages::plain(g.iid)});
            return false;
        }
        if (r.fwdiid != 0 && store()->get(r.fwdiid)) {
            EditorMessages::info(*this, 134, {EditorMessages::plain(r.iid)});
            return false;
        }
        RecordEdits edits(*store(), this);
        if (r.fwdiid != 0) {
            // A link to a record that is gone gives way (there is nothing to announce it with).
            RecordEdits::Hold hold(edits);
            edits.unlinkGlobal(r);
        }
        return edits.linkGlobal(r, g);
    }
    bool unlinkPair(PA& r, PA& g) override {
        return r.fwdiid == g.iid && RecordEdits(*store(), this).unlink(r, RecordEdits::Place::forward(), g);
    }
    void markAvailable(const PA& r) override {
        if (r.fwdiid > 0) availableList()->setIndex1WordAtEquals(0, r.fwdiid);
    }

private:
    int closed_;
};

}  // namespace stirpola
