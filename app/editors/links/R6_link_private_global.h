// app/editors/links/R6_link_private_global.h - R6, the Link Private to Global dialog: a private
// evidence record, group or event tied to the global record it stands for.
#pragma once
#include "app/editors/links/forward_link_dialog.h"

namespace stirpola {

/// "Link Pr to Gl": a private record beside the global records of its pair (private evidence
/// "Q" with global evidence "V", private group "P" with global group "U", private event "O"
/// with global event "T"). The link is the private record's fwdiid and its id in the global
/// record's refby (RecordEdits::linkGlobal); Link refuses an exclusive global record that
/// already has a referrer (message 112) and a private record that already has its global
/// counterpart (message 134); Unlink acts only on the global record the private one names.
/// The available list belongs to one opening: setText fills it (in runs, as LinkDialog tells),
/// Return empties it. Hosts: the
/// private evidence editor, the private event editor and the groups tab; otherwise as
/// LinkDialog.
class R6 : public ForwardLinkDialog {
public:
    R6(vexomir::LC* lc, bool viewonly);
    const char* className() const override { return "R6"; }
    /// `kind`: the private record's type letter; `line` begins with its id. Another kind
    /// fails with "Panel R6 Invalid Format " and its decimal code (ArgumentError).
    void setText(const vexomir::String& path, int kind, const vexomir::CharArray& line);
    /// What the last setText was given, and how many times it was called.
    const vexomir::String& lastPath() const { return path_; }
    int lastKind() const { return action_; }
    int calls() const { return calls_; }

protected:
    char16_t itemType() const override { return rec2type_; }
    const char* pathTitle() const override { return "Link Pr to Gl"; }
    bool fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) override;
    bool fillsOnSetFile() const override { return false; }
    bool& crossReference() const override;
    vexomir::String availableTitle() const override { return title_; }
    void returned() override;
    vexomir::String logText() const override { return vexomir::String("Panel R6  unrecognised Action Value:"); }

private:
    int action_ = 0;
    char16_t rec1type_ = 0, rec2type_ = 0;
    vexomir::String title_{""}, path_{""};
    int calls_ = 0;
};

}  // namespace stirpola
