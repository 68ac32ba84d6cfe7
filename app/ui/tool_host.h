// app/ui/tool_host.h - ToolHost, what the tool windows and the tree window use of the main frame.
#pragma once

#include <vector>

#include "platform/window/window.h"

namespace stirpola {

/// The main frame as the tool windows see it: the window ids it hands out and its registry of
/// windows. The main frame implements it and makes itself `current` while it lives; windows
/// below the frame (the tools, the navigator) reach it only through here. Not owned; null
/// before the main frame is built and after it goes. Event thread only.
class ToolHost {
public:
    virtual ~ToolHost() = default;
    /// Adds one to the window counter (0 at start) and returns it: ids are never reused.
    virtual int getNextWindowId() = 0;
    /// Registers the window (nothing for null): the main frame listens to its closing and
    /// keeps it in its window list until it closes.
    virtual void addWindow(vexomir::Window* w) = 0;
    /// A copy of the window list.
    virtual std::vector<vexomir::Ref<vexomir::Window>> getWindows() const = 0;

    /// The main frame while it lives, else null.
    static ToolHost* current() { return current_; }
    static void setCurrent(ToolHost* h) { current_ = h; }

private:
    static inline ToolHost* current_ = nullptr;
};

}  // namespace stirpola
