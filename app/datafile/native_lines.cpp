// app/datafile/native_lines.cpp - copying a native record's lines from and to line lists.
#include "app/datafile/native_lines.h"

namespace stirpola {

using namespace vexomir;

void NativeLines::assign(const BP& lines) {
    clear();
    for (int i = 0; i < lines.size(); i++) {
        CharArray l = lines.get(i);
        if (l.isNull())
            add(nullptr, 0);
        else
            add(l.data(), l.length());
    }
}

Ref<BP> NativeLines::toBP() const {
    auto bp = make<BP>(size() < 4 ? 4 : size(), 8);
    for (int i = 0; i < size(); i++) {
        std::u16string_view l = get(i);
        bp->addNoCopy(CharArray::of(l.data(), static_cast<int>(l.size())));
    }
    return bp;
}

}  // namespace stirpola
