// toolkit/controls/CJ_action_relay.h - CJ, the action relay: an invisible holder of action receivers.
#pragma once

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// An invisible component that only keeps a list of action receivers (a receiver added twice
/// is listed twice); nothing in it ever sends to them. It paints nothing, reports no preferred
/// size of its own (layouts see 0 x 0), takes the focus while enabled and ignores its focus,
/// key and mouse input. Takes no children ("CJ cannot have children"). Event thread only.
class CJ : public AA, public FocusListener, public KeyListener, public MouseListener {
public:
    CJ();
    const char* className() const override { return "CJ"; }

    bool isFocusTraversable() override { return isEnabled(); }
    /// No size of its own.
    bool getComponentPreferredSize(Dimension&) override { return false; }
    void uiFonts(IH&) override {}
    void paintBody(Graphics&) override {}

    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    int receiverCount() const { return al_.size(); }

protected:
    void checkAddable(AA*) override;

private:
    SignalList<IT> al_;
};

}  // namespace vexomir
