// toolkit/composites/EJ_file_viewer.cpp - the text-file viewer panel's parts, files and edit commands.
#include "toolkit/composites/EJ_file_viewer.h"

#include "toolkit/composites/view_commands.h"
#include "toolkit/core/LE_column_layout.h"

namespace vexomir {

EJ::EJ(bool border, const String& title, int mode) {
    setLayoutManager(make<LE>(0));
    if (border) {
        setBorder(title, STANDARD);
        setBorderModifier(SMALLER);
    }
    cv_ = make<CV>();
    cv_->setDrawRules(false);
    em_ = make<EM>(cv_, false, true, mode);
    add(em_, "G");
    setPaintBackground(false);
}

void EJ::setEnabled(bool b) {
    AA::setEnabled(b);
    cv_->setEnabled(b);
}

std::shared_ptr<Error> EJ::loadFile(const String& name) {
    if (name.isNull() || name.isEmpty()) return nullptr;
    std::shared_ptr<Error> err = cv_->read(name);
    // A name whose file was not read whole is not kept: saving must not overwrite it.
    filename_ = err ? String("") : name;
    cv_->setInsertXY({0, 0});
    return err;
}

std::shared_ptr<Error> EJ::saveFile() {
    return view_commands::save(*cv_, filename_);
}

std::shared_ptr<Error> EJ::saveFileAs(const String& name) {
    return view_commands::saveAs(*cv_, name);
}

void EJ::editAction(const String& cmd) {
    view_commands::edit(*cv_, cmd);
}

}  // namespace vexomir
