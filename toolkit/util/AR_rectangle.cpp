// toolkit/util/AR_rectangle.cpp - text form of the rectangle value.
#include "toolkit/util/AR_rectangle.h"

#include "platform/lang/lang_rules.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace vexomir {

String AR::getString() const {
    BJ b;
    b.append("vexomir.AR x=").append(x).append(",y=").append(y);
    b.append(",width=").append(width).append(",height=").append(height);
    b.append(",rhs=").append(lang::wrapAdd(x, width)).append(",bottom=").append(lang::wrapAdd(y, height));
    return b.getString();
}

}  // namespace vexomir
