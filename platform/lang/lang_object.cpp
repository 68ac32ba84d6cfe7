// platform/lang/lang_object.cpp - default identity behaviour of the common object base.
#include "platform/lang/lang_object.h"

#include <cstdio>

namespace vexomir {

int32_t Object::hashCode() const {
    auto v = reinterpret_cast<uintptr_t>(this);
    return static_cast<int32_t>(static_cast<uint32_t>(v ^ (v >> 32)));
}

String Object::toString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s@%x", className(), static_cast<unsigned>(hashCode()));
    return String(buf);
}

}  // namespace vexomir
