// toolkit/controls/IM_group_member.h - IM, a member of a selection group.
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

}  // namespace vexomir
