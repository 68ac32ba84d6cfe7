// app/tools/generic_receivers.h - GenericReceivers, the generic receivers of a tool window, each held once.
#pragma once

#include "toolkit/util/IR_generic_receiver.h"
#include "toolkit/util/signal_list.h"

namespace stirpola {

/// The generic receivers of a tool window (the character grid, the converter): held weakly (a
/// dead one is skipped), each at most once, called in the order they were added. Event thread only.
class GenericReceivers {
public:
    /// Null and a receiver already held are ignored.
    void add(vexomir::IR* r) {
        if (r && !list_.contains(r)) list_.add(r);
    }
    /// Nothing for null or a receiver not held.
    void remove(vexomir::IR* r) { list_.remove(r); }
    /// `genericSignalled(source, code)` of every receiver.
    void send(vexomir::Object* source, int code) {
        list_.send([&](vexomir::IR& r) { r.genericSignalled(source, code); });
    }

private:
    vexomir::SignalList<vexomir::IR> list_;
};

}  // namespace stirpola
