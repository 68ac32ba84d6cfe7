// app/model/PK_record_listener.h - the record listener interface of the record store.
#pragma once
#include "app/model/PJ_record_event.h"

namespace stirpola {

/// Receives record events from the stores it is registered with. The store does not own its
/// listeners: a listener that is also an Object is skipped once it has died, any other must
/// unregister before it goes. Each operation does nothing unless overridden.
class PK {
public:
    virtual ~PK() = default;
    virtual void personSelected(const PJ&) {}
    virtual void personMarked(const PJ&) {}
    virtual void personAdded(const PJ&) {}
    virtual void personChanged(const PJ&) {}
    virtual void personDeleted(const PJ&) {}
    virtual void personLinked(const PJ&) {}
    virtual void personUnLinked(const PJ&) {}
};

}  // namespace stirpola
