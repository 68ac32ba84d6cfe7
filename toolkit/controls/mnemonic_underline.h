// toolkit/controls/mnemonic_underline.h - where the underline of a caption's mnemonic letter lies.
#pragma once

#include "platform/gfx/font.h"
#include "platform/lang/lang_string.h"

namespace vexomir {

/// The underline of a mnemonic in a caption: the first place of the letter's upper-case form,
/// or failing that of its lower-case form; `width` is that character's width and `offset` the
/// width of the caption before it. A blank mnemonic, or a letter not in the caption, gives
/// width 0 and offset 0. Any thread (font measurement takes the services' lock).
void measureMnemonicUnderline(const String& text, char16_t mnemonic, const Font& f, int& width, int& offset);

}  // namespace vexomir
