// app/ui/file_chooser.cpp - the program's file dialog in the theme's text size.
#include "app/ui/file_chooser.h"

#include "toolkit/core/AH_theme.h"

namespace stirpola {

vexomir::Ref<vexomir::FileDialog> fileChooser(vexomir::Window* owner, const vexomir::String& title, int mode) {
    auto fd = vexomir::make<vexomir::FileDialog>(owner, title, mode);
    fd->setFont(vexomir::AH::getCurrentInstance()->getSystemFont());
    return fd;
}

}  // namespace stirpola
