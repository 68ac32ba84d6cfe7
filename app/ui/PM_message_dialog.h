// app/ui/PM_message_dialog.h - PM, the message dialog: information, confirmation and options boxes.
#pragma once

#include <vector>

#include "platform/event/listeners.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/AD_dialog.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CI_text_area.h"

namespace stirpola {

/// One modal message box owned by a frame: a text above a row of buttons ("OK"; "Yes", "No",
/// "Cancel"; or one button per option at the right end). The box is never wider than the
/// screen: long paths in the text are cut into pieces and lines too wide are folded (fitText). Callers make a PM for one message,
/// call one show operation and then `dispose`. Every show returns only once the box is
/// answered or closed: on the event thread a nested loop keeps every window answering, on
/// another thread (the loader) the box is shown by the event thread while the caller waits.
/// Keys: Space presses the button with the focus; Return, once released, presses the button
/// with the focus or, when none has it, the box's default button (the one that has the first
/// focus: "OK", "Yes" or the first option; "Cancel" when it stands alone); Escape, once released,
/// presses the box's harmless button: "OK" of an information box, "Cancel" of a confirmation box
/// or of an options box that shows it or an option of that name, none otherwise. A release
/// whose press the box did not see (the key that opened it) does nothing.
/// The PM is the dialog's window listener and its buttons' receiver; the dialog is owned by
/// the PM and released by the tear-down that `dispose` posts. The owner may be null.
class PM : public vexomir::Object, public vexomir::IT, public vexomir::WindowListener {
public:
    static constexpr int UNSET = -1, OK = 0, YES = 0, NO = 1, CANCEL = 2;
    /// The length of the pieces a long path is cut into inside a message text.
    static constexpr size_t PATH_PIECE = 60;

    PM(vexomir::Window* owner, bool modal);
    /// Owned by the window that holds the root pane.
    PM(vexomir::AB* rp, bool modal);
    ~PM() override;
    const char* className() const override { return "PM"; }

    /// The raw text of message n (placeholders and apostrophes kept).
    static vexomir::String getMsg(int n);
    void showInfo(int n, const std::vector<vexomir::String>& args);
    void showInfo(const vexomir::String& title, const vexomir::String& text);
    /// YES 0, NO 1, CANCEL 2, or UNSET -1 when closed without a button.
    int showConfirm(int n, const std::vector<vexomir::String>& args);
    int showConfirm(const vexomir::String& title, const vexomir::String& text);
    /// The index of the option pressed, or UNSET; with no options "Cancel" alone (CANCEL).
    int showOptions(const vexomir::String& title, const vexomir::String& text,
                    const std::vector<vexomir::String>& options);
    /// The text as a box shows it: every path in it (a run of characters without blanks that
    /// holds a "/" or "\\") longer than PATH_PIECE characters cut into pieces of that many, one
    /// a line, and then every line wider than `room` pixels in `font` folded at its last blank
    /// that fits (or after its last character that fits). No character but a blank a fold
    /// replaces is lost; a null font or no room leaves the lines unfolded.
    static vexomir::String fitText(const vexomir::String& text, const vexomir::Font& font, int room);
    /// Posts the tear-down of the dialog and returns at once.
    void dispose();

    void actionSignalled(vexomir::Object* source, int action) override;
    void windowClosing(vexomir::WindowEvent& e) override;

    /// The dialog (null after the tear-down); for tests and the scripted-box harness.
    vexomir::AD* dialog() const { return dg1_.get(); }

private:
    enum class Kind { Info, Confirm, Options };
    void show(Kind kind, const vexomir::String& title, const vexomir::String& text,
              const std::vector<vexomir::String>* options);
    void restoreOwner();
    void tearDown();
    /// Return (VK_ENTER) or Escape (VK_ESCAPE) released in the box: presses the button it stands for.
    void keyReleased(int key);
    vexomir::CP* defaultButton() const;
    vexomir::CP* harmlessButton() const;

    vexomir::Ref<vexomir::AD> dg1_;
    vexomir::AA* ea1_ = nullptr;
    vexomir::Ref<vexomir::CA> ea2_;
    vexomir::Ref<vexomir::CI> ci1_;
    vexomir::Ref<vexomir::CP> ok_, yes_, no_, cancel_;
    std::vector<vexomir::String> copt_;
    std::vector<vexomir::Ref<vexomir::CP>> optcp_;
    Kind kind_ = Kind::Info;  // of the box shown last
    int result_ = UNSET;
    vexomir::WeakRef<vexomir::Window> savedw_;
};

}  // namespace stirpola
