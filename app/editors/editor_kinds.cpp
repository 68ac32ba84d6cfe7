// app/editors/editor_kinds.cpp - EditorKinds: the type letter to editor maker table.
#include "app/editors/editor_kinds.h"

#include <map>

namespace stirpola {

namespace {

// The map is a static inside the function, so it is built on the first call and is ready however
// early a maker is set.
std::map<char16_t, EditorKinds::Maker>& table() {
    static std::map<char16_t, EditorKinds::Maker> makers;
    return makers;
}

}  // namespace

void EditorKinds::set(char16_t type, Maker maker) {
    if (maker)
        table()[type] = std::move(maker);
    else
        table().erase(type);
}

// Looks up with find, because indexing would leave an empty maker behind that has would then
// count.
vexomir::Ref<RecordEditor> EditorKinds::make(char16_t type, vexomir::LC* lc, bool viewonly) {
    auto it = table().find(type);
    return it == table().end() ? vexomir::Ref<RecordEditor>() : it->second(lc, viewonly);
}

bool EditorKinds::has(char16_t type) { return table().count(type) != 0; }

void EditorKinds::clear() { table().clear(); }

}  // namespace stirpola
