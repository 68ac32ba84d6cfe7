// app/model/buffer_fit.h - appends to a fixed-room buffer that cut a text at the room left.
#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/lang/lang_string.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola::fit {

/// Characters the buffer can still take without failing (a growing buffer takes any text).
inline int room(const vexomir::BZ& bz) {
    return bz.isGrowing() ? INT32_MAX - bz.length() : bz.chars().length() - bz.length();
}

/// Appends chars [off, off+n) of a, cut at the array's end and at the buffer's room, so a name
/// longer than the caller's buffer shortens the text instead of failing it.
inline void chars(vexomir::BZ& bz, const vexomir::CharArray& a, int off, int n) {
    if (a.isNull()) return;
    int len = a.length();
    if (off >= len || n <= 0) return;
    n = std::min({n, len - off, room(bz)});
    if (n > 0) bz.a(a, off, n);
}
inline void chars(vexomir::BZ& bz, const vexomir::CharArray& a) { chars(bz, a, 0, a.lengthOrZero()); }
inline void ch(vexomir::BZ& bz, char16_t c) {
    if (room(bz) > 0) bz.a(c);
}
inline void text(vexomir::BZ& bz, const char16_t* s) {
    for (; *s; ++s) ch(bz, *s);
}
inline void num(vexomir::BZ& bz, int v, int width) {
    vexomir::BZ t(16);
    t.a(static_cast<int32_t>(v), width);
    chars(bz, t.getChars());
}

}  // namespace stirpola::fit
