// app/charts/PP_tree_diagram.h - PP, the graphical tree diagram: descendants on a grid of generation columns.
#pragma once

#include "app/chartdraw/descendant_layout.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/util/BZ_fixed_buffer.h"
#include "toolkit/util/receiver_list.h"

namespace stirpola {

/// The tree diagram: the people of one store as boxes on a grid of rows and generation columns,
/// with connecting lines, dates and small markers, as scrollable content for a scroll pane. Of
/// its three tree types only DESCENDANTS (2) has a layout (DescendantLayout) and a drawing; the
/// others show the background alone. The layout is made at the first paint after anything set
/// `treeinvalid`; then the enabled generic receivers are told (code -1).
///
/// A host turns its pointer and key events into the operations of the focus, marker and
/// navigation group (fillMarker, markBox, moveFocus, ...); the program has no host yet. Points
/// are in the coordinates of the diagram's parent (its location is added).
///
/// Holds its store and the records it shows by Ref; receivers weakly. Reads the chart options of
/// the frame (FrameSettings) at every paint. Highlighting a box and hiding a couple change the
/// record (the highlight byte, the couple's display flag) without a record event; hiding a
/// couple marks the store changed, since its file keeps the flag. Event thread only.
class PP : public vexomir::AA, public vexomir::IG, public PC {
public:
    static constexpr int COMBINED = 0, ANCESTORS = 1, DESCENDANTS = 2;

    PP();
    const char* className() const override { return "PP"; }

    /// Attaches a store and roots the tree at `person` (a couple: its male partner, else its
    /// female partner).
    void setFile(const Ref<PL>& store, const Ref<PA>& person);
    void setCurrentPerson(const Ref<PA>& record);
    PA* getCurrentPerson() const { return currentperson_.get(); }
    void invalidateDiagram() { treeinvalid_ = true; }
    /// Clamped to 0..2; a new type lays the tree out again.
    void setTreeType(int type);
    int getTreeType() const { return treetype_; }
    void holdDiagram(bool hold);
    bool isTreeInvalid() const { return treeinvalid_; }

    void uiColors(vexomir::IH& ih) override;
    void uiFonts(vexomir::IH& ih) override;
    void uiCalc() override { setAttributes(); }
    bool getComponentPreferredSize(vexomir::Dimension& out) override;
    void paintBody(vexomir::Graphics& g) override;

    // IG
    void setScrollerX(vexomir::IF*) override {}
    void setScrollerY(vexomir::IF*) override {}
    vexomir::IF* getScrollerX() override { return nullptr; }
    vexomir::IF* getScrollerY() override { return nullptr; }
    int getUnitIncrement(int orientation, int) override { return orientation == 0 ? xgrid : ygrid; }
    vexomir::Dimension getPortalPreferredSize() override;
    int searchFor(const vexomir::CharArray&) override { return -1; }
    void positionTo(int) override {}
    void resetSearch(int, int) override {}

    void addGenericReceiver(vexomir::IR* r) { gl_.add(r); }
    void removeGenericReceiver(vexomir::IR* r) { gl_.remove(r); }
    void setGenericReceiverEnabled(bool on) { i2enabled_ = on; }
    void sendGenericEvent();

    // ---- focus, markers and navigation ----
    void fillMarker(int x, int y);
    bool isChildMarker(int, int) const { return childmarkcol >= 0; }
    bool isPartnerMarker(int, int) const { return partnermarkcol >= 0; }
    bool isParentMarker(int, int) const { return parentmarkcol >= 0; }
    Ref<PA> getPersonForMarker(int x, int y);
    void clickChildMarker();
    void flipChildrenLink(PA* record);
    void flipPartnerLink(PA* record);
    void flipParentLink(PA*) {}
    void markBox(int x, int y);
    void markFocusPerson();
    void setFocusPerson(const Ref<PA>& record);
    PA* getFocusPerson() const { return focusperson_.get(); }
    void findFocusBox();
    /// The partner whose box shows the couple; the couple itself when it is not in the diagram;
    /// null for none or a record that is not a couple.
    Ref<PA> getFocusPartner(PA* couple);
    void scrollFocusBoxToCentre();
    void setNotedId();
    int getNotedId() const { return notedid; }
    void findNotedBox();
    Ref<PA> personFromPoint(int x, int y);
    /// Arrow keys 37 to 40 move the focus to the next box (wrapping into the next row or column).
    void moveFocus(int keyCode);
    void scrollBox(int) { repaintDirect(); }
    void movePointToCentre(int, int) {}

    // Text and shape helpers of the drawing.
    static vexomir::CharArray trimDashes(const vexomir::CharArray& text);
    /// The longest start of the text no wider than `width` in `font`; empty when none fits.
    static vexomir::CharArray truncate(const vexomir::CharArray& text, int width, const vexomir::Font& font);
    static vexomir::CharArray upperInPlace(const vexomir::CharArray& text);
    static void drawClippedRect(vexomir::Graphics& g, int x, int y, int w, int h, int a, int b);
    static void fillClippedRect(vexomir::Graphics& g, int x, int y, int w, int h, int a, int b);
    static void drawDashedRect(vexomir::Graphics& g, int x, int y, int w, int h);
    static void drawNotedBox(vexomir::Graphics& g, int x, int y, int w, int h);

    const DescendantLayout& layout() const { return layout_; }

    // Metrics (pixels), colours and marker state, read by tests and hosts.
    int xbox = 0, ybox = 0, xspace = 0, yspace = 0, xborder = 0, yborder = 0, xgrid = 1, ygrid = 1;
    int radius = 0, mw = 0, bd2x = 0, fmyinc1 = 0, fmyinc2 = 0, fmyinc3 = 0, pagex = 0, pagey = 0;
    int adjx = 0, adjy = 0;
    vexomir::Color colorgrid, colordraw1, colorhilite, colormarker, colorselected;
    int focusrow = -1, focuscol = -1, notedid = 0, notedrow = -1, notedcol = -1;
    int childmarkrow = -1, childmarkcol = -1, partnermarkrow = -1, partnermarkcol = -1;
    int parentmarkrow = -1, parentmarkcol = -1;

private:
    void setAttributes();
    void drawTree2(vexomir::Graphics& g);
    void drawPerson(vexomir::Graphics& g, PA* person, int col, int row, int hilite, int coupleId);
    void drawPlaceholder(vexomir::Graphics& g, int col, int row, int hilite, int coupleId, const vexomir::String& why);
    void drawChars(vexomir::Graphics& g, const vexomir::CharArray& text, int x, int y);
    /// The start date text of an event, or of the global event it comes from when its own is empty.
    vexomir::CharArray eventDate(int id, bool end);
    /// The table cell of a record id (the last row's first match), false when it is not there.
    bool findCell(int id, int& row, int& col) const;
    /// The drawn cell of a point on a box, false for a gap or outside the tables.
    bool cellAt(int px, int py, int& row, int& col) const;
    bool markerUnder(int px, int py, int& kind, int& row, int& col) const;
    void clearMarkers();
    void setMarker(int kind, int row, int col);

    DescendantLayout layout_;
    Ref<PL> persons_;
    Ref<PA> currentperson_, focusperson_;
    Ref<PA> nullperson_, nullpersonname_;
    int treetype_ = COMBINED;
    bool treeinvalid_ = false, hold_ = false;
    int startx_ = 0, endx_ = -1, starty_ = 0, endy_ = -1;
    int currid_ = 0;
    vexomir::BZ bz_{1024};
    vexomir::ReceiverList gl_;
    bool i2enabled_ = false;
};

}  // namespace stirpola
