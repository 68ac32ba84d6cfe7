// app/tools/PS_note_pad.h - PS, the note pad: a free-text window whose text is kept in a file of the PAD
// folder.
#pragma once

#include <string>

#include "app/reports/output/PH_printer.h"
#include "app/tools/tool_window.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/util/BH_observable_line_list.h"

namespace stirpola {

/// The note pad: one notes editor (arrangement 4: "Apply Changes", "Reset", "Reflow") under the
/// menus Window ("Close"), File ("New", "Load", "Save", "Save As", "Print", "Close") and Edit
/// ("Cut", "Copy", "Paste", "Select All"). A pad may have a file, always inside the working
/// folder's "PAD" folder: `loadFile` gives it one (a name leading out is refused), and then
/// "Save", "New" and closing write the text back to it, beside the old file and renamed over
/// it, so a failed save leaves the old file whole and says why; a file that exists but could not
/// be read is never written. "New" saves the text into the pad's file and then leaves the
/// emptied pad without a file, as "Close" does, so that nothing saved later writes over the text
/// kept there. Without a file the text lives only in the window until the main frame's settings
/// save writes it into a numbered pad file (`saveFileAs`), the same one at every save
/// (`getNumberedFile`) until "New". "Print" prints the
/// text under the window's title through the printer `PH`, made at the first print and kept.
/// Made and held by the main frame (its window list keeps a closed pad, whose text the next
/// settings save still writes). Closing saves first and then disposes; when that save fails the
/// pad stays open with its text. Event thread only.
class PS : public ToolWindow, public vexomir::IL {
public:
    explicit PS(int id);
    /// The stand-alone start: id 1 at (20, 100), 400 x 300, shown later.
    static vexomir::Ref<PS> startAlone();
    const char* className() const override { return "PS"; }

    /// Half the screen width by half its height.
    void setDefaultSize() { sizeFromScreen(1, 2, 0, 1, 2); }
    /// Reads the file into the editor and makes it the pad's file; "Save" is enabled. A name
    /// that leads out of "PAD" is refused and changes nothing. A missing file leaves the pad
    /// empty with that file (the next save creates it); a file that exists but cannot be read
    /// whole shows what was read and gives the pad no file. "" when the pad has the file, else
    /// what went wrong.
    std::string loadFile(const vexomir::String& name);
    /// Writes the text to the pad's file; nothing without one. "" when written (or nothing to
    /// do), else why not (also written to the run log).
    std::string saveFile();
    /// Writes the text to `name` inside "PAD" without making it the pad's file; "" or why not.
    std::string saveFileAs(const vexomir::String& name);
    /// The pad forgets its file; "Save" disabled; the text stays.
    void closeFile();
    /// The pad's file as a full path, "" without one.
    const vexomir::String& getFileName() const { return file_; }
    /// The file `loadFile` could not read whole ("" when none): no save may write over it.
    const vexomir::String& getUnreadFile() const { return unread_; }
    /// The numbered pad file the main frame's settings save wrote this pad's text into while
    /// the pad has no file ("" when none yet): the next settings save writes there again.
    /// "New" forgets it, so that the text written there stays.
    const vexomir::String& getNumberedFile() const { return numbered_; }
    void setNumberedFile(const vexomir::String& path) { numbered_ = path; }
    /// "cut", "copy", "paste", "selectall" to the editor.
    void editAction(const vexomir::String& command);
    vexomir::Ref<vexomir::BH> getCharsBH() const { return ed_->getCharsBH(); }
    /// Saves first; true.
    bool isCloseAllowed() override;

    void menuSignalled(vexomir::Object* source, const vexomir::String& command) override;
    /// Saves; a failed save is told and the pad stays open, otherwise it closes (hidden,
    /// disposed).
    void windowClosing(vexomir::WindowEvent& e) override;

    vexomir::ED* editor() const { return ed_.get(); }
    vexomir::DD* item(const char* menu, const char* caption) const;
    /// The printer, once the first print made it; null before.
    PH* printer() const { return ph_.get(); }

private:
    void tell(const std::string& what);

    vexomir::String file_{""}, unread_{""}, numbered_{""};
    vexomir::Ref<vexomir::ED> ed_;
    vexomir::Ref<PH> ph_;
    vexomir::Ref<vexomir::DC> menu1_, menu2_, menu3_;
    vexomir::Ref<vexomir::DD> m1Close_, m2New_, m2Load_, m2Save_, m2SaveAs_, m2Print_, m2Close_, m3Cut_,
        m3Copy_, m3Paste_, m3Select_;
};

}  // namespace stirpola
