// app/frame/stand_in_tool_window.h - StandInToolWindow, a numbered window for tool windows not built yet.
#pragma once

#include "toolkit/core/AC_frame.h"
#include "toolkit/core/IP_deferred_target.h"

namespace stirpola {

/// A titled frame window with a window number, an empty content pane and a default size, that
/// the main frame makes and registers where the character map and the tree window will go. It
/// shows on the deferred call with code 1; its own close box only hides it. Event thread only.
class StandInToolWindow : public vexomir::AC, public vexomir::IP, public vexomir::WindowListener {
public:
    StandInToolWindow(int number, const vexomir::String& kind, const vexomir::String& title);
    const char* className() const override { return "StandInToolWindow"; }
    int getNumber() const { return number_; }
    /// "cmap" or "tree".
    const vexomir::String& toolKind() const { return kind_; }
    /// The file it was given (a tree's data file); "" for none.
    vexomir::String file{""};
    /// Half the screen, centred.
    void setDefaultSize();
    void invokeIP(int code) override;
    void windowClosing(vexomir::WindowEvent&) override { setVisible(false); }

private:
    int number_;
    vexomir::String kind_;
};

}  // namespace stirpola
