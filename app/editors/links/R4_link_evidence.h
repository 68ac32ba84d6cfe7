// app/editors/links/R4_link_evidence.h - R4, the Link Evidence dialog: global evidence assigned to a
// record, each assignment a private evidence record of its own.
#pragma once
#include "app/editors/link_dialog.h"

namespace stirpola {

/// "Link Evidence": the current record (one of eighteen kinds) beside every global evidence
/// record. Link makes a new private evidence record between the two (RecordEdits::
/// assignEvidence: RECORD_ADDED, then two RECORD_LINKED); Unlink, after confirmation 108,
/// deletes it again (RecordEdits::withdrawEvidence). A global evidence record that is exclusive
/// and already has a referring record is refused with message 112. The pair counts as linked
/// when a private evidence record in the global record's refby names the current record
/// first. Opened by the assigned evidence panel R1; otherwise as LinkDialog.
class R4 : public LinkDialog {
public:
    R4(vexomir::LC* lc, bool viewonly) : LinkDialog(lc, viewonly, "R4") {}
    const char* className() const override { return "R4"; }
    /// `kind`: the current record's type letter; any letter outside the eighteen fails with
    /// "Panel R4 Invalid Format " and the letter (ArgumentError), after the line is shown.
    void setText(const vexomir::String& path, char16_t kind, const vexomir::CharArray& line);

protected:
    char16_t itemType() const override { return u'V'; }
    RecordEdits::Place place() const override { return RecordEdits::Place::evidence(); }
    const BB& linkedIds(const PA& current) const override { return *current.evidid; }
    const char* pathTitle() const override { return "Link Evidence"; }
    const char* captionTail() const override { return " and Global Evidence"; }
    bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) override {
        return list.fillGlobalEvidList(f, until);
    }
    bool& crossReference() const override;
    vexomir::String availableTitle() const override;
    int verdict(const PA& current, const PA& item) const override;
    bool linkPair(PA& current, PA& item) override;
    bool unlinkPair(PA& current, PA& item) override;
    void markAvailable(const PA& current) override;
    void markCurrent(const PA& item) override;
    vexomir::String logText() const override;

private:
    char16_t action_ = 0;
};

}  // namespace stirpola
