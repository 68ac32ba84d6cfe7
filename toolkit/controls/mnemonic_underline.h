// toolkit/controls/mnemonic_underline.h - mnemonicUnderline, where the underline of a caption's mnemonic
// letter goes.
#pragma once

#include "platform/gfx/font.h"
#include "platform/lang/lang_rules.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

/// The underline of mnemonic `m` in `text`: the first occurrence of its upper-case form, or,
/// when that does not occur (or measures 0), of its lower-case form. `width` is that
/// character's width and `offset` the width of the text before it; both 0 when there is no
/// underline (a blank mnemonic, a letter the text lacks).
inline void mnemonicUnderline(const String& text, char16_t m, const Font& f, int& width, int& offset) {
    width = 0;
    offset = 0;
    if (m == u' ' || text.isNull()) return;
    for (char16_t c : {lang::toUpper(m), lang::toLower(m)}) {
        int pos = text.indexOf(c);
        if (pos < 0) continue;
        width = FB::getCharWidth(text.charAt(pos), f);
        offset = FB::getStringWidth(text.substring(0, pos), f);
        if (width > 0) return;
    }
}

}  // namespace vexomir
