// toolkit/util/BJ_char_buffer.cpp - the reading operations only the growable buffer has.
#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

// Both readers check against the used length k_, adding in 64 bits so a large start cannot wrap
// past the test.
void BJ::extract(int start, int count, const CharArray& dst, int dstPos) const {
    if (static_cast<int64_t>(start) + count > k_ || count < 0) throw IndexError(start + count - 1);
    CharArray::copy(value_, start, dst, dstPos, count);
}

String BJ::substring(int start, int count) const {
    // A start equal to k_ with count 0 passes and yields an empty text.
    if (static_cast<int64_t>(start) + count > k_) throw IndexError(start + count - 1);
    if (count < 0) throw IndexError(count);
    if (start < 0) throw IndexError(start);
    return String::fromChars(value_, start, count);
}

}  // namespace vexomir
