// tests/harness/form_gallery.h - the gallery of a form's composite widgets, for its test and the demo.
#pragma once

#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EF_two_list_chooser.h"
#include "toolkit/core/AC_frame.h"

namespace harness {

/// What the form gallery holds that a test probes.
struct FormGallery {
    vexomir::Ref<vexomir::EA> combo;
    vexomir::Ref<vexomir::ED> notes;
    vexomir::Ref<vexomir::EF> chooser;
};

constexpr int kFormGalleryWidth = 480, kFormGalleryHeight = 330;

/// Fills the frame's content pane (fixed bounds, no layout) with a date, a time and a latitude
/// field, a notes editor holding a wrapped note, the two-list chooser with a selection, and a
/// combo box whose list is open with its second choice browsed to; applies the frame's theme.
/// The frame must be shown first. Event thread.
FormGallery buildFormGallery(vexomir::AC& frame);

}  // namespace harness
