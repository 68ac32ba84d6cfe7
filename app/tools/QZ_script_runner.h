// app/tools/QZ_script_runner.h - QZ, the script runner: reads a chosen script file and recognises its command
// words, carrying out none of them.
#pragma once

#include "platform/window/window.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// Lets the user choose a script file (UTF-8 text, one command per line) in a load dialog,
/// reads it and walks its lines, recognising the first word of each line ("LOAD", "SAVEGED",
/// "SAVEPER", "REPORT", "SAVERPT", "CLOSE", "SCRIPT", exactly and case-sensitively) and then
/// says "Script has finished.". Nothing of a script is carried out: no file is loaded, saved,
/// reported or closed, and no line is run as a command. The main frame's "Run Script..." item
/// stays disabled, so the program does not reach it; it is made with the owner (the main
/// frame as a window, whose cursor shows the wait cursor while the file is read). The owner is
/// held weakly and may be gone (then nothing runs). No window of its own; its boxes are the
/// message dialog's. Event thread only.
class QZ : public vexomir::Object {
public:
    explicit QZ(vexomir::Window* owner);
    const char* className() const override { return "QZ"; }

    /// One run: the dialog, the checks, the reading, the walk, the completion box.
    void runScript();

    /// The folder the next dialog opens in: the working folder, then that of the last valid script.
    const vexomir::String& loadDir() const { return loaddir_; }
    /// The lines of the last script read.
    const vexomir::BP& lines() const { return bp_; }
    /// The recognised command word of each line of the last walk ("" for none), for tests.
    const std::vector<std::string>& recognised() const { return recognised_; }

private:
    void showInfo(const vexomir::String& title, const vexomir::String& text);
    /// Reads the file into the line list; false when it could not be opened or read.
    bool readScript(const vexomir::String& path);
    void walk();

    vexomir::WeakRef<vexomir::Window> rz_;
    vexomir::BJ bj_{512};
    vexomir::BP bp_{2000, 2000};
    vexomir::String loaddir_;
    std::vector<std::string> recognised_;
};

}  // namespace stirpola
