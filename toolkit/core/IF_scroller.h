// toolkit/core/IF_scroller.h - IF, a scroll bar as the content it drives sees it.
#pragma once

namespace vexomir {

/// A scroll bar driving content: the content's offset (0 or negative, in pixels).
class IF {
public:
    virtual ~IF() = default;
    virtual void setSlavePosition(int position) = 0;
    virtual int getSlavePosition() = 0;
};

}  // namespace vexomir
