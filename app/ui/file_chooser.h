// app/ui/file_chooser.h - fileChooser: the platform file dialog as every window of the program opens it.
#pragma once

#include "platform/window/file_dialog.h"

namespace stirpola {

/// A file dialog owned by `owner` (may be null), titled `title`, in `mode` (FileDialog::LOAD or
/// SAVE), not yet shown: its own chooser is drawn in the theme's text size in force, so that it
/// grows and shrinks with Options > "Font Size" as every other box does.
vexomir::Ref<vexomir::FileDialog> fileChooser(vexomir::Window* owner, const vexomir::String& title, int mode);

}  // namespace stirpola
