// toolkit/controls/IM_group_member.h - IM, a member of a selection group; the menu markers IO, IQ.
#pragma once

namespace vexomir {

class IA;

/// A member of a selection group (a menu title, a spacer): told to close, and told its group.
class IM {
public:
    virtual ~IM() = default;
    /// Closes (deselects) the member.
    virtual void force() = 0;
    /// The group (null: none); held without ownership.
    virtual void setGroup(IA* group) = 0;
};

/// Marks menu parts that receive the key events their children pass up.
class IO {
public:
    virtual ~IO() = default;
};

/// Marks pop-up menus: kept out of the menu bar's row.
class IQ {
public:
    virtual ~IQ() = default;
};

}  // namespace vexomir
