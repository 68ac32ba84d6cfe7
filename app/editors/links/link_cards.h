// app/editors/links/link_cards.h - LinkCards, how a link panel makes the dialog or the other kind's
// editor it opens as a card of its host's card layout.
#pragma once
#include <string>

#include "app/editors/editor_kinds.h"
#include "app/editors/editor_support.h"
#include "app/services/file_window_services.h"

namespace stirpola {

/// The cards a link panel opens beside its host: made on first use, added to the container its
/// host's card layout manages (EditorCards::addTo), given the store, and kept (with their card
/// names) in the panel's fields. Stateless; event thread only.
struct LinkCards {
    /// The dialog in `card`, made by `make` on first use; false without a card layout or when
    /// `make` makes none.
    template <class D, class Make>
    static bool dialog(vexomir::LC* lc, PL* store, vexomir::Ref<D>& card, vexomir::String& name, const char* code,
                       Make make) {
        if (card) return true;
        if (!lc) return false;
        vexomir::Ref<D> d = make();
        if (!d) return false;
        name = EditorCards::addTo(lc, d, code);
        if (name.isNull()) return false;
        card = d;
        card->setFile(store);
        return true;
    }
    /// The editor of `type` (EditorKinds) in `card`, made on first use; false without a card
    /// layout, or when no editor of the type is registered: then `who` and `what` make one
    /// run-log line ("Panel R1: no private evidence editor to open").
    static bool editor(char16_t type, vexomir::LC* lc, bool viewonly, PL* store, vexomir::Ref<RecordEditor>& card,
                       vexomir::String& name, const char* code, const char* who, const char* what) {
        bool made = dialog(lc, store, card, name, code, [&]() { return EditorKinds::make(type, lc, viewonly); });
        if (!made && lc && !card && !EditorKinds::has(type))
            RunLog::line(std::string(who) + ": no " + what + " editor to open");
        return made;
    }
};

}  // namespace stirpola
