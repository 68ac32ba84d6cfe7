// app/editors/link_box.h - LinkBox, the box an editor shows for the one record its record links to:
// the id field and the two buttons Add / View... and Link... / Unlink.
#pragma once
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/text/CG_entry_field.h"

namespace stirpola {

/// The box of the one record a record links to (the private event's global event, the private
/// evidence's global evidence, the couple's marriage event): the read-only id field and two
/// buttons, in a titled row of " Id:" (build) or in a row of the editor's own. With a linked record the first button is View... (IT::VIEW) and the second Unlink
/// (IT::UNLINK); without one, Add (IT::ADD) and Link... (IT::LINK). The editor keeps the id field
/// and the buttons it makes (their receiver is the editor) and acts on their action values; this
/// lays them out and keeps their texts and actions. Stateless; event thread only.
struct LinkBox {
    /// The button texts and mnemonics of an editor.
    struct Captions {
        const char* add;
        char16_t addKey;
        const char* view;
        char16_t viewKey;
        const char* link;
        char16_t linkKey;
        const char* unlink;
        char16_t unlinkKey;
    };
    /// The read-only id field of 12 columns.
    static vexomir::Ref<vexomir::CG> idField();
    /// One of the box's buttons: its caption, action and mnemonic, sized by the text `sizing` (the
    /// longest caption it shows), sending its actions to `receiver`.
    static vexomir::Ref<vexomir::CP> button(const char* caption, int action, char16_t mnemonic, const char* sizing,
                                            vexomir::IT* receiver);
    /// The box titled `title`: the id field and the two buttons, centred with fillers.
    static vexomir::Ref<vexomir::CA> build(const vexomir::String& title, const vexomir::Ref<vexomir::CG>& id,
                                           const vexomir::Ref<vexomir::CP>& more,
                                           const vexomir::Ref<vexomir::CP>& link);
    /// Shows the linked record `gid` (0: none) in the id field and sets the buttons to match;
    /// repaints the three.
    static void show(vexomir::CG& id, vexomir::CP& more, vexomir::CP& link, int gid, const Captions& c);
    /// Sizes the id field for an id of the id width (at uiCalc).
    static void sizeId(vexomir::CG& id);
};

}  // namespace stirpola
