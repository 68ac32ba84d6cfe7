// app/tools/PS_note_pad.cpp - the note pad.
#include "app/tools/PS_note_pad.h"

#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/tools/tool_files.h"
#include "platform/io/file.h"

namespace stirpola {

using namespace vexomir;

// Runs a text window whose content is read from and written to files of the PAD folder. The path
// in file_ decides what a save does: when it is empty, saving does nothing and counts as success.
// Loading sets either file_ or unread_ and clears the other, so a file that was only partly read
// can't become the save target. Saves report by a returned reason, empty for success; "New" and
// closing the window go on only after an empty one, and otherwise show it and leave the text in
// place.
PS::PS(int id) : ToolWindow(id, numberedTitle(id, String("Pad")), ToolClose::Dispose) {
    useColumnLayout();
    menu1_ = addMenu(String("Window"), u'W');
    m1Close_ = addItem(*menu1_, String("Close"), u'C', this);
    menu2_ = addMenu(String("File"), u'F');
    m2New_ = addItem(*menu2_, String("New"), u'N', this);
    m2Load_ = addItem(*menu2_, String("Load"), u'L', this);
    menu2_->addSeparator();
    // Starts disabled because a new pad has no file; loadFile and closeFile switch it afterwards.
    m2Save_ = addItem(*menu2_, String("Save"), u'S', this, false);
    m2SaveAs_ = addItem(*menu2_, String("Save As"), u'A', this);
    menu2_->addSeparator();
    QP& qp = QP::getInstance(String(""));
    // Caption and key letter come from entry 26 of the text catalogue, with P as the letter when
    // m[26] is null. The letter is the second character, so a text that is present needs at least
    // two.
    m2Print_ = addItem(*menu2_, qp.atxt(qp.a[26]), qp.m[26].isNull() ? u'P' : qp.m[26][1], this);
    menu2_->addSeparator();
    m2Close_ = addItem(*menu2_, String("Close"), u'C', this);
    menu3_ = addMenu(String("Edit"), u'E');
    m3Cut_ = addItem(*menu3_, String("Cut"), u'U', this);
    m3Copy_ = addItem(*menu3_, String("Copy"), u'O', this);
    m3Paste_ = addItem(*menu3_, String("Paste"), u'P', this);
    m3Select_ = addItem(*menu3_, String("Select All"), u'A', this);
    endMenus();
    ed_ = make<ED>(false, String(""), 4, nullptr);
    ed_->setDirectory(ToolFiles::folderPath("PAD"));
    rp()->getContentPane()->add(ed_, Constraint("G"));
    rp()->trees();
    ed_->setPreferredSize(Dimension(FrameMetrics::screenWidth / 3, FrameMetrics::screenHeight / 3));
    rp()->setDefaultFirstFocus(ed_->getCI());
    finishFrame(false);
}

DD* PS::item(const char* menu, const char* caption) const {
    std::string m = menu, c = caption;
    // This menu has a single item, so the caption is not looked at.
    if (m == "Window") return m1Close_.get();
    if (m == "File") {
        if (c == "New") return m2New_.get();
        if (c == "Load") return m2Load_.get();
        if (c == "Save") return m2Save_.get();
        if (c == "Save As") return m2SaveAs_.get();
        if (c == "Print") return m2Print_.get();
        if (c == "Close") return m2Close_.get();
    }
    if (m == "Edit") {
        if (c == "Cut") return m3Cut_.get();
        if (c == "Copy") return m3Copy_.get();
        if (c == "Paste") return m3Paste_.get();
        if (c == "Select All") return m3Select_.get();
    }
    return nullptr;
}

std::string PS::loadFile(const String& name) {
    // The name is checked before the editor or a field is touched. Text already in the editor is
    // not saved by this method: a caller that wants it kept must save before loading.
    String path = ToolFiles::inside("PAD", name);
    if (path.isNull()) {
        std::string why =
            "Note pad file refused (not in the PAD folder): " + (name.isNull() ? "" : name.toUtf8());
        RunLog::line(why);
        return why;
    }
    bool existed = File(path).exists();
    // err stays null both for a file read whole and for a missing one, so both reach the branch
    // that sets file_. Testing existence first is what keeps a missing file from counting as a
    // failed read.
    std::shared_ptr<Error> err = existed ? ed_->loadFile(path) : nullptr;
    if (!existed) ed_->setChars();
    std::string why;
    if (err) {
        // What was read shows, but a file not read whole is never written over.
        why =
            "Note pad file not read, it will not be saved over: " + path.toUtf8() + " (" + err->what() + ")";
        RunLog::line(why);
        // With file_ empty, saveFile returns at its first line; the path kept in unread_ lets
        // saveFileAs refuse the same file.
        file_ = String("");
        unread_ = path;
    } else {
        file_ = path;
        unread_ = String("");
    }
    m2Save_->setEnabled(file_.length() > 0);
    ed_->getCI()->repaintDirect();
    return why;
}

std::string PS::saveFile() {
    // An empty result here means nothing to do, so a pad without a file can be closed or emptied
    // without a message.
    if (file_.length() == 0) return std::string();
    Ref<BP> lines = ed_->getCharsBP();
    std::string why = ToolFiles::writeLines(file_, *lines);
    if (!why.empty()) RunLog::line("Note pad not saved to " + file_.toUtf8() + ": " + why);
    return why;
}

std::string PS::saveFileAs(const String& name) {
    if (name.isNull()) return std::string();
    String path = ToolFiles::inside("PAD", name);
    if (path.isNull()) {
        std::string why = "Note pad file refused (not in the PAD folder): " + name.toUtf8();
        RunLog::line(why);
        return why;
    }
    // Absolute paths are compared, so a relative and a full spelling of one file still match.
    // closeFile leaves unread_ alone, so the refusal lasts until a later loadFile succeeds.
    if (unread_.length() > 0 && File(path).getAbsolutePath() == File(unread_).getAbsolutePath()) {
        std::string why = "Note pad file not read whole, not saved over: " + path.toUtf8();
        RunLog::line(why);
        return why;
    }
    Ref<BP> lines = ed_->getCharsBP();
    std::string why = ToolFiles::writeLines(path, *lines);
    if (!why.empty()) RunLog::line("Note pad not saved to " + path.toUtf8() + ": " + why);
    return why;
}

void PS::closeFile() {
    // Nothing is written here. A caller that wants the latest edits in the file has to save first,
    // as "New" does, because the path is gone afterwards.
    file_ = String("");
    m2Save_->setEnabled(false);
    ed_->closeFile();  // the text stays as it is shown
}

void PS::editAction(const String& command) {
    ed_->editAction(command);
}

bool PS::isCloseAllowed() {
    // The answer does not depend on the save: saveFile puts a failure in the run log, while
    // windowClosing is the path that shows it and stays open.
    saveFile();
    return true;
}

void PS::tell(const std::string& what) {
    // Meant to be called straight after a failed saveFile. That method gives a reason only when
    // file_ is set, so the message has a path to show as long as closeFile has not run in between.
    notice(String("Note Pad"),
           String("Problem:\n\nThe note pad was not saved to\n" + file_.toUtf8() + "\n\nReason:\n\n" + what + "\n"));
}

void PS::windowClosing(WindowEvent& e) {
    // Holds a reference to the pad until the method ends, so the object outlives its own closing
    // even if the other references are dropped meanwhile.
    Ref<Object> keep = selfRef();
    std::string why = saveFile();
    if (!why.empty()) {
        tell(why);
        return;
    }
    ToolWindow::windowClosing(e);
}

void PS::menuSignalled(Object* source, const String&) {
    Ref<Object> keep = selfRef();
    if (source == m1Close_.get()) {
        postClosing();
    } else if (source == m2New_.get()) {
        std::string why = saveFile();
        if (!why.empty()) {
            tell(why);
            return;  // the text stays: it is in no file yet
        }
        // The text just saved stays in that file: the emptied pad has no file (as after
        // "Close"), and the settings save puts its text into a new numbered file.
        closeFile();
        numbered_ = String("");
        ed_->setChars();
        ed_->getCI()->repaintDirect();
    } else if (source == m2Load_.get()) {
        // Nothing: the pad's file is loaded when the pad is opened with it.
    } else if (source == m2Save_.get()) {
        std::string why = saveFile();
        if (!why.empty()) tell(why);
    } else if (source == m2SaveAs_.get()) {
        // Nothing: pads are saved into their files and with the settings.
    } else if (source == m2Print_.get()) {
        // Both callbacks capture a bare this, so the printer must not call them after the pad is
        // gone. The pad holds the printer in ph_ and reuses it for later prints.
        if (!ph_) {
            ph_ = make<PH>([this](const String& title, const String& text) { notice(title, text); });
            ph_->setQuestion([this](const String& title, const String& text) { return ask(title, text); });
        }
        ph_->print(this, getTitle(), ed_->getCharsBH(), ed_->getCI()->getFont());
    } else if (source == m2Close_.get()) {
        closeFile();
    } else if (source == m3Cut_.get()) {
        // Cut and paste change the text, so the editor is repainted at once; copy leaves the text
        // as it was.
        ed_->editAction(String("cut"));
        ed_->getCI()->repaintDirect();
    } else if (source == m3Copy_.get()) {
        ed_->editAction(String("copy"));
    } else if (source == m3Paste_.get()) {
        ed_->editAction(String("paste"));
        ed_->getCI()->repaintDirect();
    } else if (source == m3Select_.get()) {
        ed_->editAction(String("selectall"));
    }
}

Ref<PS> PS::startAlone() {
    auto ps = make<PS>(1);
    ps->setBounds(20, 100, 400, 300);
    ps->showLater();
    return ps;
}

}  // namespace stirpola
