// toolkit/composites/view_commands.h - the edit and save commands handed on to a text view.
#pragma once

#include <memory>

#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_string.h"

namespace vexomir::view_commands {

/// "cut", "copy", "paste", "selectall" (exactly) carried out on `view`; null and others do
/// nothing.
template <class View>
void edit(View& view, const String& cmd) {
    if (cmd.isNull()) return;
    if (cmd == String("cut")) view.cut();
    if (cmd == String("copy")) view.copy();
    if (cmd == String("paste")) view.paste();
    if (cmd == String("selectall")) view.selectAll();
}

/// Writes `view` to the loaded file `filename`; nothing without one (empty).
template <class View>
std::shared_ptr<Error> save(View& view, const String& filename) {
    if (filename.isEmpty()) return nullptr;
    return view.write(filename);
}

/// Writes `view` to `name` (null read as empty).
template <class View>
std::shared_ptr<Error> saveAs(View& view, const String& name) {
    return view.write(name.isNull() ? String("") : name);
}

}  // namespace vexomir::view_commands
