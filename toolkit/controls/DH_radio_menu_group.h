// toolkit/controls/DH_radio_menu_group.h - DH, the radio group of radio menu items.
#pragma once

#include "platform/lang/lang_object.h"
#include "toolkit/controls/DF_radio_menu_item.h"
#include "toolkit/controls/IA_selection_group.h"

namespace vexomir {

/// The group of radio menu items (DF) of which at most one is on: it only keeps the member
/// that is on; the items carry out the rules themselves. Neither the items nor the member are
/// owned (the member is held weakly). Event thread only.
class DH : public Object, public IA {
public:
    const char* className() const override { return "DH"; }
    /// The item joins the group; one that is on becomes the member.
    void add(DF* item) {
        if (item->isSelected()) current_ = WeakRef<AA>(item);
        item->setGroup(this);
    }
    /// The item leaves the group; when it was the member, there is none.
    void remove(DF* item) {
        if (current_.refersTo(item)) current_.reset();
        item->setGroup(nullptr);
    }
    void setSelected(AA* c) override { current_ = WeakRef<AA>(c); }
    /// Does nothing: the member stays until another item is turned on.
    void dropSelected() override {}
    AA* getSelected() override { return current_.get(); }
    bool isSelected(AA* c) override { return c && current_.refersTo(c); }

private:
    WeakRef<AA> current_;
};

}  // namespace vexomir
