// app/services/frame_services.h - the frame's program-wide settings and message boxes, seen from window-free code.
#pragma once
#include <cstdint>

#include "platform/lang/lang_object.h"

namespace stirpola {

/// Program-wide settings that window-free code reads. The frame sets them at start-up and from
/// its options; one thread at a time (the event thread once windows run).
struct FrameSettings {
    /// Path of the program's working folder, under which "MEDIA" and the data folders lie.
    /// "." until the frame sets it.
    static vexomir::String& userdir();
    /// True while the option to show surnames in upper case is on.
    static bool& surnameupper();
};

/// Numbered and free-text message boxes asked for by window-free code. The frame installs a
/// sink that shows real modal boxes; until then (and whenever no window system runs) the default
/// sink writes each message as one line to the run log (standard output) and to standard error.
/// `owner` is the window that owns the box; it may be null and is not kept.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    /// Numbered message n with its "{0}" placeholders filled from args; returns when closed.
    virtual void showInfo(vexomir::Object* owner, int n, const vexomir::Array<vexomir::String>& args);
    /// Free-text information box with an OK button.
    virtual void showInfo(vexomir::Object* owner, const vexomir::String& title, const vexomir::String& text);
    /// True when the owner window is showing on screen; false without a window system.
    virtual bool isShowing(vexomir::Object* owner);
};

/// The installed sink (the logging default until the frame installs another).
MessageSink& messageSink();
/// Installs a sink; null restores the default. The caller keeps the sink alive while installed.
void setMessageSink(MessageSink* sink);

}  // namespace stirpola
