// toolkit/util/AL_point.cpp - text form of the point value.
#include "toolkit/util/AL_point.h"

#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

String AL::getString() const {
    BJ b;
    b.append("vexomir.AL x=").append(x).append(",y=").append(y);
    return b.getString();
}

}  // namespace vexomir
