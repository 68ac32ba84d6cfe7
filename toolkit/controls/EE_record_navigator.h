// toolkit/controls/EE_record_navigator.h - EE, the record navigator bar: first, previous, next and last
// arrows.
#pragma once

#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/util/signal_list.h"

namespace vexomir {

/// A row of four arrow buttons for stepping through a list of records: first (west with end
/// stop), previous (west), next (east) and last (east with end stop), a gap of dpi / 20 pixels
/// apart. It relays their presses to its own action receivers as FIRST (9), PREVIOUS (11),
/// NEXT (12) and LAST (10) with the bar as source (one added twice is told twice), closing the
/// window's pop-ups first, and greys the arrows from the position through checkEnabled.
/// Event thread only; the arrows are owned by the bar.
class EE : public AA, public IT {
public:
    EE() : EE(false) {}
    /// With `grow` the arrows share the free width; otherwise each keeps its preferred width.
    explicit EE(bool grow);
    const char* className() const override { return "EE"; }

    void setContentsEnabled(bool b);
    /// index counts from 0 (-1: no current record). first and previous are enabled exactly when
    /// index > 0, next and last exactly when index < count - 1; a focused arrow that becomes
    /// disabled hands the focus to its partner (previous for next and last, next for first and
    /// previous) when that one is enabled.
    void checkEnabled(int count, int index);
    /// Hidden arrows take no room and are disabled; shown again, they stay disabled until the
    /// next checkEnabled or setContentsEnabled.
    void setContentsVisible(bool b);
    void addActionReceiver(IT* r) { al_.add(r); }
    void removeActionReceiver(IT* r) { al_.remove(r); }
    void actionSignalled(Object* source, int action) override;

    CR* getFirst() const { return first_.get(); }
    CR* getPrevious() const { return prev_.get(); }
    CR* getNext() const { return next_.get(); }
    CR* getLast() const { return last_.get(); }

private:
    void sendAction(int action);
    Ref<CR> first_, prev_, next_, last_;
    SignalList<IT> al_;
};

}  // namespace vexomir
