// toolkit/controls/group_ref.h - GroupRef, a member's link to its selection group, held without ownership.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/controls/IA_selection_group.h"

namespace vexomir {

/// A group member's link to its group (IA). The group is not owned: when it is an Object (DI,
/// DH) the link knows when it has died and then reads as null; any other group is trusted to
/// outlive the member.
class GroupRef {
public:
    GroupRef& operator=(IA* g) {
        g_ = g;
        auto* o = dynamic_cast<Object*>(g);
        weak_ = o != nullptr;
        life_ = o ? WeakRef<Object>(o) : WeakRef<Object>();
        return *this;
    }
    IA* get() const { return weak_ && !life_.get() ? nullptr : g_; }
    IA* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    IA* g_ = nullptr;
    WeakRef<Object> life_;
    bool weak_ = false;
};

}  // namespace vexomir
