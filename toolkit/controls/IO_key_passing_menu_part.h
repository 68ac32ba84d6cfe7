// toolkit/controls/IO_key_passing_menu_part.h - IO, the marker of menu parts that take their children's keys.
#pragma once

namespace vexomir {

/// Marks menu parts that receive the key events their children pass up.
class IO {
public:
    virtual ~IO() = default;
};

}  // namespace vexomir
