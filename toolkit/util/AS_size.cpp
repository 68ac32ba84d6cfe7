// toolkit/util/AS_size.cpp - text form of the size value.
#include "toolkit/util/AS_size.h"

#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

String AS::getString() const {
    BJ b;
    b.append("vexomir.AS width=").append(width).append(",height=").append(height);
    return b.getString();
}

}  // namespace vexomir
