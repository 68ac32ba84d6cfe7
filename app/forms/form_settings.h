// app/forms/form_settings.h - FormSettings, the frame's settings the record detail form reads, in one place.
#pragma once
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"

namespace stirpola {

/// The program-wide settings the form uses: the frame's spacings and the upper-case surname
/// option. Read on the event thread; set by the frame at start-up and from its options.
struct FormSettings {
    /// GAPn of the frame (the resolution divided by n) for the n the form uses: 6, 8 and 16.
    static int gap(int n) {
        switch (n) {
            case 6:
                return FrameMetrics::GAP6;
            case 8:
                return FrameMetrics::GAP8;
            default:
                return FrameMetrics::GAP16;
        }
    }
    static bool surnameUpper() { return FrameSettings::surnameupper(); }
};

}  // namespace stirpola
