// toolkit/controls/class_dpi.h - the screen resolution as a widget class reads it: once, at its first use.
#pragma once

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

/// The screen resolution in dots per inch, taken from the toolkit's services the first time
/// class C asks and kept for the rest of the run, so that C's sizes do not change under it.
template <class C>
int classDpi() {
    static const int dpi = FB::getScreenResolution();
    return dpi;
}

}  // namespace vexomir
