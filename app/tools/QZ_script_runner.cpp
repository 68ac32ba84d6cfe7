// app/tools/QZ_script_runner.cpp - the script runner: choosing, reading and walking a script.
#include "app/tools/QZ_script_runner.h"

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/file_chooser.h"
#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "platform/window/file_dialog.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

using namespace vexomir;

// Turns one picked file into a list of lines and a matching list of command words. runScript()
// drives it: it asks for a file, checks it, has readScript() fill bp_ and then walk() fill
// recognised_ from bp_. loaddir_ carries the last accepted folder over to the next run. A failed
// check or read ends the run before the walk, and recognised_ then still holds the words of the
// previous walk.
QZ::QZ(Window* owner) : rz_(owner), loaddir_(FrameSettings::userdir()) {}

void QZ::showInfo(const String& title, const String& text) {
    auto pm = make<PM>(rz_.get(), true);
    pm->showInfo(title, text);
    pm->dispose();
}

void QZ::runScript() {
    Window* owner = rz_.get();
    if (!owner) return;
    auto fd = fileChooser(owner, String("Load Script File"), FileDialog::LOAD);
    fd->setDirectory(loaddir_);
    fd->setVisible(true);
    String name = fd->getFile(), folder = fd->getDirectory();
    if (name.isNull() || name.length() == 0) {
        fd->dispose();
        showInfo(String("Script File Load"), String("Error: No file selected"));
        return;
    }
    if (folder.isNull()) folder = String("");
    String path(folder.toUtf8() + name.toUtf8());
    // Tested before loaddir_ is set, so a rejected choice does not change the folder the next
    // dialog opens in.
    if (!File(path).isFile()) {
        fd->dispose();
        showInfo(String("Script File Load"),
                 String("Error: Script File " + name.toUtf8() + "\n" + "is not a valid file.\n"));
        return;
    }
    loaddir_ = folder;
    fd->dispose();
    Cursor kept = owner->getCursor();
    owner->setCursor(Cursor(Cursor::WAIT_CURSOR));
    bool read = readScript(path);
    // A script that is unreadable or has no lines ends here without a completion box, so the
    // cursor must be put back here too.
    if (!read || bp_.size() == 0) {
        owner->setCursor(kept);
        return;
    }
    walk();
    showInfo(String("Script Completion"), String("Script has finished.\n\n"));
    owner->setCursor(kept);
}

bool QZ::readScript(const String& path) {
    // Emptied first, so a failed read leaves no lines of an earlier script. Lines read before an
    // error do stay, and the false result keeps them from being walked.
    bp_.removeAll();
    Ref<BufferedReader> in;
    bool ok = true;
    try {
        in = make<BufferedReader>(make<InputStreamReader>(make<FileInputStream>(path), String("UTF8")));
        for (String line = in->readLine(); !line.isNull(); line = in->readLine()) bp_.add(line);
    } catch (const FileNotFoundError&) {
        ok = false;
    } catch (const Error& e) {
        RunLog::error("QZ script read failed: " + e.getMessage());
        ok = false;
    }
    if (in) {
        try {
            in->close();
        } catch (const Error&) {
        }
    }
    return ok;
}

void QZ::walk() {
    static const char* const kWords[] = {"LOAD", "SAVEGED", "SAVEPER", "REPORT", "SAVERPT", "CLOSE", "SCRIPT"};
    // One slot for each line: after "LOAD a" and "xyz" the slots hold "LOAD" and "".
    recognised_.assign(static_cast<size_t>(bp_.size()), std::string());
    BO bo;
    bo.setDelimiter(u' ');
    for (int i = 0; i < bp_.size(); i++) {
        bo.setString(bp_.get(i));
        std::string word = bo.next().toUtf8();
        for (const char* w : kWords) {
            if (word != w) continue;
            recognised_[static_cast<size_t>(i)] = w;
            // Nothing is carried out; a "SAVEGED" line's file name is read and dropped.
            if (word == "SAVEGED") bo.next();
            break;
        }
    }
}

}  // namespace stirpola
