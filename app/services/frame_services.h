// app/services/frame_services.h - the frame's program-wide settings and message boxes, seen from window-free code.
#pragma once
#include <cstdint>

#include "app/model/message_sink.h"
#include "app/model/model_settings.h"
#include "platform/lang/lang_object.h"

namespace stirpola {

/// Program-wide settings that window-free code reads: the model's own (the working folder
/// `userdir` and upper-case surnames `surnameupper`, ModelSettings) and the rest. The frame sets
/// them at start-up and from its options; one thread at a time (the event thread once windows run).
struct FrameSettings : ModelSettings {
    /// The path of a media name strictly inside the working folder's "MEDIA" folder; null when
    /// the name is empty or leads out of it (File::resolveInside).
    static vexomir::String mediaPath(const vexomir::CharArray& name);
    /// The rest of the program-wide option switches (compression and fewer messages live in
    /// FileSettings, upper-case surnames in ModelSettings). Changed on the event thread.
    static struct FrameOptions& options();
};

/// The main frame's program-wide option switches with their start-up values. `setDefaults`
/// puts back the stored switches the main frame resets before it reads its settings (the chart
/// box styles and the source cross-reference switch are set once, here, and not reset).
struct FrameOptions {
    bool showstartup = true;
    bool confirmonexit = true;
    bool savesetonexit = true;
    bool clipboard = false;
    int clipboardmode = 2;  // 1 APPEND, 2 REPLACE
    bool allowbeep = false;
    bool createrec = true;
    bool remfiles = true;
    bool cacheallowed = true;
    bool xrefp5 = false;
    int xrefd = 0;
    int boxmalestyle = 1, boxfemalestyle = 2, boxunknownstyle = 3;
    bool certificates = true, parentage = true;
    bool xrefp9 = false, xrefr4 = false, xrefr5 = false, xrefr6 = false, xrefr8 = false;
    bool showCHAN = false;
    /// The command line named "viewonly"; the settings then leave view-only mode alone.
    bool vset = false;

    /// The stored switches back to their defaults (also compression, fewer messages and
    /// upper-case surnames).
    void setDefaults();
};

/// The installed message sink (MessageSink, app/model/message_sink.h). Until the frame installs
/// one (and whenever no window system runs) it is the logging default, which writes each message
/// as one line to the run log (standard output) and to standard error.
MessageSink& messageSink();
/// Installs a sink; null restores the default. The caller keeps the sink alive while installed.
void setMessageSink(MessageSink* sink);

}  // namespace stirpola
