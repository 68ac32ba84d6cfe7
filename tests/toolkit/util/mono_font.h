// tests/toolkit/util/mono_font.h - the monospaced test font: every char has one advance.
#pragma once
#include "platform/gfx/font.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir::testsupport {

/// The platform's monospaced face, in which letters, digits, blanks, '.' and '_' share one advance.
inline Font monoFont() { return Font(String("Monospaced"), Font::PLAIN, 16); }

/// The advance of one char of monoFont(), in pixels.
inline int monoWidth() { return FB::getCharWidth(u'x', monoFont()); }

}  // namespace vexomir::testsupport
