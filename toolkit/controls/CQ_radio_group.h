// toolkit/controls/CQ_radio_group.h - CQ, the panel that holds radio buttons and keeps their selection.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/core/II_radio_group.h"

namespace vexomir {

/// A panel of radio buttons (CO) that keeps which of them is selected. A radio button added
/// becomes the group's member (and its selection when it is selected already, without
/// clearing an earlier one); one removed leaves the group, and the group has no selection when
/// it was the selected one. Other components may be added; they take no part. The selection is
/// held weakly. Event thread only.
class CQ : public AA, public II {
public:
    CQ() = default;
    explicit CQ(const Ref<ID>& lm) { setLayoutManager(lm); }
    const char* className() const override { return "CQ"; }

    void remove(AA* c) override;
    void setSelected(AA* c) override { current_ = c ? WeakRef<AA>(c) : WeakRef<AA>(); }
    AA* getSelected() override { return current_.get(); }
    bool isSelected(AA* c) override { return c && current_.get() == c; }

    void uiColors(IH& ih) override;
    void uiFonts(IH& ih) override;
    void paintBody(Graphics& g) override;

protected:
    void childAdded(AA* c) override;

private:
    WeakRef<AA> current_;
};

}  // namespace vexomir
