// tests/harness/widget_gallery.h - the gallery of the basic widgets in their states, for its test and demo.
#pragma once

#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/core/AC_frame.h"
#include "toolkit/text/CG_entry_field.h"

namespace harness {

/// Adds c to pane at fixed bounds (the galleries use no layout) and returns it.
template <class T>
vexomir::Ref<T> put(vexomir::AA* pane, const vexomir::Ref<T>& c, int x, int y, int w, int h) {
    pane->add(c);
    c->setBounds(x, y, w, h);
    return c;
}

/// What the gallery holds that a test probes.
struct Gallery {
    vexomir::Ref<vexomir::CG> focused, noted, readOnly;
    vexomir::Ref<vexomir::CP> hover, disabled, pending;
    vexomir::Ref<vexomir::CR> north;
};

/// Size of the gallery frame.
constexpr int kGalleryWidth = 300, kGalleryHeight = 190;

/// Fills the frame's content pane (fixed bounds, no layout) with labels, entry fields (focused
/// with a selection, noted, read-only), a display field and an aligned label, push buttons
/// (plain, hover, disabled, pending), arrows in the four directions with and without end stops,
/// an image button and a rule line; applies the frame's theme and then sets the states through
/// the widgets' own event handling. The frame must be shown first. Event thread.
Gallery buildWidgetGallery(vexomir::AC& frame);

}  // namespace harness
