// app/tools/PU_clipboard_viewer.h - PU, the clipboard viewer: the clipboard's text in append or replace mode.
#pragma once

#include "app/tools/tool_window.h"
#include "toolkit/core/IC_user_clipboard.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/composites/ED_notes_editor.h"

namespace stirpola {

/// The clipboard viewer: a read-only text area that shows the system clipboard's text as it was
/// when the viewer was built, and then every text handed to it as the program's clipboard
/// (`setUserClipboardText`), added to what is shown (APPEND) or in its place (REPLACE); each
/// time the system clipboard gets the text shown (APPEND) or the new text (REPLACE). Menus
/// Window ("Clear", "Hide") and Mode ("Append", "Replace"), the mode at the bar's right end.
/// The main frame makes one at start-up and owns it for the run; the close control leaves it
/// on the screen, "Hide" hides it and switches the program's clipboard option off; the deferred
/// show shows it only while that option is on. Started alone (no main frame, no option) it
/// always shows, and "Hide" closes it as its close control does, since nothing could show it
/// again. Event thread only.
class PU : public ToolWindow, public vexomir::IL, public vexomir::IC {
public:
    static constexpr int APPEND = 1, REPLACE = 2;

    explicit PU(int id);
    /// The stand-alone start: id 1 at (300, 200), 400 x 300, shown later whatever the
    /// clipboard option says.
    static vexomir::Ref<PU> startAlone();
    const char* className() const override { return "PU"; }

    /// 4/10 of the screen width by 1/3 of its height.
    void setDefaultSize() { sizeFromScreen(4, 10, 0, 1, 3); }
    /// 1 shows "APPEND MODE", any other value "REPLACE MODE"; the mode becomes m (only 1
    /// appends). The radio items are left as they are.
    void setMode(int m);
    int getMode() const { return nmode_; }

    void setUserClipboardText(const vexomir::String& s) override;
    vexomir::String getUserClipboardText() override { return getTextAsString(); }
    void menuSignalled(vexomir::Object* source, const vexomir::String& command) override;

    vexomir::ED* editor() const { return ed_.get(); }
    vexomir::CM* modeField() const { return mode_.get(); }
    vexomir::DD* clearItem() const { return ddClear_.get(); }
    vexomir::DD* hideItem() const { return ddHide_.get(); }
    vexomir::DF* appendItem() const { return dfAppend_.get(); }
    vexomir::DF* replaceItem() const { return dfReplace_.get(); }

protected:
    bool mayShow() override;

private:
    /// Every shown line followed by a newline, the last one too; "" with no lines.
    vexomir::String getTextAsString() const;

    vexomir::Ref<vexomir::ED> ed_;
    vexomir::Ref<vexomir::CM> mode_;
    int nmode_ = REPLACE;
    bool alone_ = false;  // made by startAlone: no main frame shows or hides it
    vexomir::Ref<vexomir::DC> dcWindow_, dcMode_;
    vexomir::Ref<vexomir::DD> ddClear_, ddHide_;
    vexomir::DH dhMode_;
    vexomir::Ref<vexomir::DF> dfAppend_, dfReplace_;
};

}  // namespace stirpola
