// toolkit/composites/EJ_file_viewer.h - EJ, the text-file viewer panel: a text viewer in a scroll pane with file
// loading and saving.
#pragma once

#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/text/CV_text_viewer.h"

namespace vexomir {

/// A text viewer (CV) in a scroll pane with a vertical bar and the chosen sort-and-find bar
/// (EM::NEITHER, SORT, SEARCH, BOTH), under an optional titled border; loads and saves the text
/// as a file of UTF-8 lines (CR LF one end) and passes the viewer's text operations through.
/// loadFile keeps the file name only when the read succeeded, so a later saveFile never
/// overwrites a file that was not read. Failures are returned, never raised. Owns its parts;
/// registers no receiver, sends no signal. Event thread only.
class EJ : public AA {
public:
    EJ(bool border, const String& title, int mode);
    EJ(bool border, const String& title) : EJ(border, title, EM::NEITHER) {}
    const char* className() const override { return "EJ"; }

    void setEnabled(bool b) override;
    EM* getEM() const { return em_.get(); }
    AA* getPortal() const { return em_->getPortal(); }
    CV* getCV() const { return cv_.get(); }
    void setCVFont(const Font& f) { cv_->setFont(f); }
    void setDrawRules(bool b) { cv_->setDrawRules(b); }

    void setDirectory(const String& d) { dir_ = d.isNull() ? String("") : d; }
    /// Null or empty does nothing; the name is kept only when the read succeeded.
    std::shared_ptr<Error> loadFile(const String& name);
    /// Nothing without a file loaded.
    std::shared_ptr<Error> saveFile();
    std::shared_ptr<Error> saveFileAs(const String& name);
    void closeFile() { filename_ = String(""); }
    const String& getFileName() const { return filename_; }
    /// "cut", "copy", "paste", "selectall" (exactly); others do nothing.
    void editAction(const String& cmd);

    void append(const BH* list) {
        if (list) cv_->append(*list);
    }
    void conc(const CharArray& c) { cv_->conc(c); }
    void conc(const CharArray& c, int from) { cv_->conc(c, from); }
    void setChars() { cv_->setChars(); }
    void setChars(const LineListBase* list) {
        if (list)
            cv_->setChars(*list);
        else
            cv_->setChars();
    }
    void setCharsNoCopy(const LineListBase* list) {
        if (list)
            cv_->setCharsNoCopy(*list);
        else
            cv_->setChars();
    }
    Ref<BH> getCharsBH() const { return cv_->getCharsBH(); }
    Ref<BP> getCharsBP() const { return cv_->getCharsBP(); }
    String getHilitedString() { return cv_->getHilitedString(); }

private:
    Ref<EM> em_;
    Ref<CV> cv_;
    String dir_{""}, filename_{""};
};

}  // namespace vexomir
