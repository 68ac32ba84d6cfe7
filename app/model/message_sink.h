// app/model/message_sink.h - the message boxes that window-free code shows on a window.
#pragma once

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_object.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// Numbered and free-text message boxes asked for by window-free code (the record store's boxes
/// on its owner window). The services fill it: their logging sink writes each message as a line
/// (`messageSink()` in app/services/frame_services.h), the frame's shows real modal boxes.
/// `owner` is the window that owns the box; it may be null and is not kept.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    /// Numbered message n with its "{0}" placeholders filled from args; returns when closed.
    virtual void showInfo(vexomir::Object* owner, int n, const vexomir::Array<vexomir::String>& args) = 0;
    /// Free-text information box with an OK button.
    virtual void showInfo(vexomir::Object* owner, const vexomir::String& title,
                          const vexomir::String& text) = 0;
    /// True when the owner window is showing on screen; false without a window system.
    virtual bool isShowing(vexomir::Object* owner) = 0;
};

}  // namespace stirpola
