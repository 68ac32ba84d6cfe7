// platform/window/cursor.h - Cursor: the pointer shapes by type number.
#pragma once

namespace vexomir {

/// A pointer shape. Types outside 0..13 become DEFAULT_CURSOR. A small value.
class Cursor {
public:
    static constexpr int DEFAULT_CURSOR = 0, CROSSHAIR_CURSOR = 1, TEXT_CURSOR = 2, WAIT_CURSOR = 3,
                         SW_RESIZE_CURSOR = 4, SE_RESIZE_CURSOR = 5, NW_RESIZE_CURSOR = 6, NE_RESIZE_CURSOR = 7,
                         N_RESIZE_CURSOR = 8, S_RESIZE_CURSOR = 9, W_RESIZE_CURSOR = 10, E_RESIZE_CURSOR = 11,
                         HAND_CURSOR = 12, MOVE_CURSOR = 13;
    constexpr Cursor() = default;
    constexpr explicit Cursor(int type) : type_(type >= 0 && type <= MOVE_CURSOR ? type : DEFAULT_CURSOR) {}
    static constexpr Cursor getPredefinedCursor(int type) { return Cursor(type); }
    static constexpr Cursor getDefaultCursor() { return Cursor(); }
    constexpr int getType() const { return type_; }
    friend constexpr bool operator==(Cursor a, Cursor b) { return a.type_ == b.type_; }

private:
    int type_ = DEFAULT_CURSOR;
};

}  // namespace vexomir
