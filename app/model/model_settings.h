// app/model/model_settings.h - the settings the model reads: the working folder, upper-case surnames.
#pragma once

#include "platform/lang/lang_string.h"

namespace stirpola {

/// The program-wide settings that the model itself reads. The frame sets them at start-up and
/// from its options, through `FrameSettings` (app/services), which holds them with the rest of
/// its settings; one thread at a time (the event thread once windows run).
struct ModelSettings {
    /// Path of the program's working folder, under which "MEDIA" and the data folders lie.
    /// "." until the frame sets it.
    static vexomir::String& userdir();
    /// True while the option to show surnames in upper case is on.
    static bool& surnameupper();
};

}  // namespace stirpola
