// tests/harness/controls_gallery.h - the gallery of the table, toggles, navigator, slider, spin box, progress
// and image view.
#pragma once

#include "toolkit/composites/EB_spin_box.h"
#include "toolkit/composites/EC_progress_display.h"
#include "toolkit/composites/ET_table.h"
#include "toolkit/controls/CC_image_view.h"
#include "toolkit/controls/CO_radio_button.h"
#include "toolkit/controls/CQ_radio_group.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/controls/EE_record_navigator.h"
#include "toolkit/controls/EG_slider.h"
#include "toolkit/core/AC_frame.h"

namespace harness {

/// What the controls gallery holds that a test probes.
struct ControlsGallery {
    vexomir::Ref<vexomir::ET> table;
    vexomir::Ref<vexomir::CT> check;
    vexomir::Ref<vexomir::CQ> radios;
    vexomir::Ref<vexomir::CO> second;
    vexomir::Ref<vexomir::EE> navigator;
    vexomir::Ref<vexomir::EG> slider;
    vexomir::Ref<vexomir::EB> spin;
    vexomir::Ref<vexomir::EC> progress;
    vexomir::Ref<vexomir::CC> view;
};

constexpr int kControlsGalleryWidth = 470, kControlsGalleryHeight = 330;

/// Fills the frame's content pane (fixed bounds) with a table of four rows (a name column and a
/// check column; row 1 selected, row 2 checked), a check box, a radio group with its second
/// button selected, a navigator bar at record 3 of 5, a slider at 100 on 50..150, a spin box at
/// 7, a progress display at 40 % and an image view showing a small picture; applies the theme.
/// The frame must be shown first. Event thread.
ControlsGallery buildControlsGallery(vexomir::AC& frame);

}  // namespace harness
