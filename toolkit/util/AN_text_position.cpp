// toolkit/util/AN_text_position.cpp - text form of a text position.
#include "toolkit/util/AN_text_position.h"

#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

String AN::getString() const {
    BJ b;
    b.append("vexomir.AN row=").append(row).append(",col=").append(col);
    return b.getString();
}

}  // namespace vexomir
