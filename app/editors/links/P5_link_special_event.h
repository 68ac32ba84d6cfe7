// app/editors/links/P5_link_special_event.h - P5, the Link Special Event dialog: which private event
// is a person's birth, death or burial, or a couple's marriage.
#pragma once
#include "app/editors/editor_support.h"
#include "app/editors/link_dialog.h"

namespace stirpola {

/// "Link Special Event": the current person or couple beside its own private events. Link
/// makes the selected event the record's special event of the dialog's kind (a person's birth,
/// death or burial slot, a couple's fwdiid) and Unlink clears it (RecordEdits::choose,
/// unchoose): no referring list and no stamp changes, only RECORD_LINKED or RECORD_UNLINKED
/// (record, event). Link refuses a record that already has that special event (message 152),
/// Unlink a person without it (message 153) and an event that is not the special one. The
/// available list belongs to one opening: setText fills it from the record's events, Return and
/// setFile empty it; record events of other panels do not change it (a next opening reads the
/// record again). Hosts: the person editor's birth, death and burial panels and the couple
/// editor; otherwise as LinkDialog.
class P5 : public LinkDialog {
public:
    P5(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "P5"; }
    /// `format`: 0 marriage (a couple), 1 birth, 2 death, 3 burial (a person); `line` is the
    /// host's line for the record. A record that is neither a person nor a couple fails with
    /// "Panel P5 Invalid Type " and its type letter's code (ArgumentError).
    void setText(const vexomir::String& title, PA* record, int format, const vexomir::CharArray& line);
    int lastFormat() const { return format_; }
    int lastRecordId() const { return recordid_; }
    int calls() const { return calls_; }

protected:
    char16_t itemType() const override { return u'O'; }
    RecordEdits::Place place() const override;
    const BB& linkedIds(const PA& current) const override { return *current.refby; }
    const char* pathTitle() const override { return "Link Special Event"; }
    const char* captionTail() const override { return ""; }
    bool fillAvailable(PB& list, GlobalListFill&, std::chrono::steady_clock::time_point) override {
        EditorLines::empty(list);
        return true;
    }
    bool& crossReference() const override;
    vexomir::String availableTitle() const override { return vexomir::String(""); }
    int verdict(const PA& current, const PA& item) const override;
    bool linkPair(PA& current, PA& item) override;
    bool unlinkPair(PA& current, PA& item) override;
    void markAvailable(const PA& current) override;
    bool follows(const PA&) const override { return false; }
    void returned() override;

private:
    int special(const PA& r) const;

    int format_ = 0, recordid_ = 0, calls_ = 0;
    char16_t action_ = 0;
};

}  // namespace stirpola
