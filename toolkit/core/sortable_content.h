// toolkit/core/sortable_content.h - SortableContent, the content a scroll pane can sort.
#pragma once

namespace vexomir {

/// Scrollable content that its scroll pane can sort (the marked list and the text viewer): the
/// pane's Sort bar and its sort calls reach the content through this, so the content needs
/// nothing of the pane. Orders are the pane's ASCENDING (0) and DESCENDING (1); first and last
/// are columns, firstRow and lastRow a range of rows. Event thread only.
class SortableContent {
public:
    virtual ~SortableContent() = default;
    virtual void sort() = 0;
    virtual void sort(int order, int first, int last) = 0;
    virtual void sort(int order, int first, int last, int firstRow, int lastRow) = 0;
};

}  // namespace vexomir
