// app/editors/links/R8_link_subrecords.h - R8, the Link Sub-records dialog: records of one kind linked
// below the current record, loops refused.
#pragma once
#include <string>

#include "app/editors/link_dialog.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

/// "Link Sub-" and the kind's title ("Archive", "Group", "Global Evidence" or "Task"): the
/// current record beside every record of its kind. The verdict on the selected pair
/// (RecordEdits::subStatus) shows in a status line: the candidate may be linked below the
/// current record when it has no parent and is neither the current record nor one of its
/// ancestors (so a record never becomes its own ancestor, whatever the depth), may be unlinked
/// when it is the current record's sub-record, else neither. Link and Unlink change both sides
/// (RecordEdits::linkSub, unlinkSub) and rebuild the candidate's line with its parent column.
/// Marks follow the dialog's own box (the switch FrameOptions::xrefr8). Opened by the
/// sub-record list panel R0; otherwise as LinkDialog.
class R8 : public LinkDialog {
public:
    /// Status texts of the verdicts 0, 1, 2 and of no pair.
    static constexpr const char* msg0 = "No link/unlink action available for selected pair";
    static constexpr const char* msg1 = "Selected pair may be linked";
    static constexpr const char* msg2 = "Selected pair may be unlinked";
    static constexpr const char* msg3 = "No record pair selected";

    R8(const vexomir::String& title, vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "R8"; }
    /// Shows the current record; the type letter is not used (the title gives the kind).
    void setText(const vexomir::String& path, char16_t type, const vexomir::CharArray& line);
    vexomir::CG* statusLine() const { return cg_.get(); }

    void personLinked(const PJ& e) override;
    void personUnLinked(const PJ& e) override;

protected:
    char16_t itemType() const override;
    RecordEdits::Place place() const override { return RecordEdits::Place::ids(0); }
    const BB& linkedIds(const PA& current) const override { return *current.refby; }
    const char* pathTitle() const override { return pathtitle_.c_str(); }
    const char* captionTail() const override { return ""; }
    /// Every record of the kind; a title outside the four fails with "Invalid Type " and the
    /// title (ArgumentError).
    bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) override;
    bool& crossReference() const override;
    vexomir::String availableTitle() const override { return title_ + vexomir::String(" Records"); }
    int verdict(const PA& current, const PA& item) const override;
    void verdictShown(int verdict) override;
    bool linkPair(PA& current, PA& item) override;
    bool unlinkPair(PA& current, PA& item) override;
    void markAvailable(const PA& current) override;
    void markCurrent(const PA& item) override;
    bool marking() const override;
    /// Id, two blanks, the parent id with leading zeros, two blanks, the title line.
    vexomir::CharArray eventLine(const PA& r) const override;

private:
    void rebuild(const PJ& e);

    vexomir::String title_;
    std::string pathtitle_;
    vexomir::Ref<vexomir::CG> cg_;
};

}  // namespace stirpola
