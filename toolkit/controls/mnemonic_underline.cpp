// toolkit/controls/mnemonic_underline.cpp - the underline of a caption's mnemonic letter.
#include "toolkit/controls/mnemonic_underline.h"

#include "platform/lang/lang_rules.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Upper case wins over position: mnemonic s in "Use Save" is underlined at the S of Save, with
// offset the width of "Use ", although a small s comes earlier. A width of 0 moves on to the
// lower-case form.
void measureMnemonicUnderline(const String& text, char16_t mnemonic, const Font& f, int& width, int& offset) {
    width = 0;
    offset = 0;
    if (mnemonic == u' ') return;
    for (char16_t m : {lang::toUpper(mnemonic), lang::toLower(mnemonic)}) {
        int pos = text.indexOf(m);
        if (pos < 0) continue;
        width = FB::getCharWidth(text.charAt(pos), f);
        offset = FB::getStringWidth(text.substring(0, pos), f);
        if (width > 0) return;
    }
}

}  // namespace vexomir
