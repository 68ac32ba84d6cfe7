// toolkit/composites/ER_table_row.h - ER, one row of a table: typed access to its cells by column.
#pragma once

#include "toolkit/core/AA_component.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {

class CG;

/// One row of a table (EP/ET). Its creator puts the cells into one panel and adds that panel
/// with addObject; column i is that panel's child i. The row gives typed access by column
/// (text on entry fields CG, numbers on combo boxes EA as their selected index, true/false on
/// check cells CS), tells whether it is empty, shows itself selected (every cell's selected
/// background), passes the editable and pending states on to its cells and, at a mouse press,
/// asks a parent that is a selection target (IZ) to select it (a row without one marks
/// itself). Objects pass their key and mouse events on to the row; a text area (CI) added as
/// an object reflows itself to its width and has the row as its generic receiver, which tells
/// a parent that is a generic receiver of each of its changes. A setter on a cell of the wrong
/// kind fails at once: "ER unsupported text object type", "ER unsupported num object type",
/// "ER unsupported boolean object type"; a column out of range is no error (setters do
/// nothing, getters give the empty value). A row without an object has no cells: the typed
/// operations do nothing or give the empty value. Event thread only; the row owns its objects.
class ER : public AA, public IR {
public:
    ER() = default;
    explicit ER(int format) : format_(format) {}
    const char* className() const override { return "ER"; }

    /// The base's, then every cell's (not when the row itself is resized: see setBounds).
    void invalidate() override;
    /// A new size lays the cells out again, and a cell whose size changes invalidates itself;
    /// nothing of a cell's own size follows the row's, so a resize does not invalidate every cell.
    void setBounds(int x, int y, int w, int h) override;
    using AA::setBounds;
    void processMouseEvent(MouseEvent& e) override;
    /// Entry fields take the flag; combo boxes and check cells are enabled or disabled with it.
    void setEditable(bool b) override;
    /// Every cell takes the flag.
    void setPending(bool b) override;

    /// A text area is set to reflow automatically and gets the row as its generic receiver.
    void addObject(const Ref<AA>& c);
    /// Nothing when c is not an object of the row; a text area loses the row as its receiver.
    void removeObject(AA* c);
    void removeAllObjects();
    int getFormat() const { return format_; }
    /// The cell at the column; null out of range.
    AA* getObject(int column) const;
    void setChars(int column, const CharArray& c);
    void setCharsNoCopy(int column, const CharArray& c);
    void setText(int column, const String& s);
    /// An entry field's characters; any other cell's description text; empty out of range.
    CharArray getChars(int column) const;
    CharArray trimAndGetChars(int column) const;
    /// A combo box's selected index; fails for any other cell.
    void setNum(int column, int value);
    /// The text is read as a whole number after the column check, before the cell's kind.
    void setNum(int column, const CharArray& value);
    /// A combo box's selected index; -1 for any other cell.
    int getNum(int column) const;
    void setBoolean(int column, bool b);
    bool getBoolean(int column) const;
    /// The sum of the entry fields' lengths, the combo boxes' selected indexes and the checked
    /// cells is 0.
    bool isRowEmpty() const;
    bool isSelected() const { return selected_; }
    void setSelected(bool b);
    void repaintFields();
    /// A text area's event goes to a parent that is a generic receiver as STATE_CHANGED from
    /// the row.
    void genericSignalled(Object* source, int code) override;

private:
    /// The entry field at the column; null out of range; fails for another kind of cell.
    CG* textCell(int column) const;
    AA* panel() const;
    int cellCount() const;
    /// f(cell) for every cell, the panel looked up once (a cell's call may not add or take cells).
    template <class F>
    void forEachCell(F f) const {
        AA* p = panel();
        for (int i = 0, n = p ? p->getComponentCount() : 0; i < n; ++i) f(p->childAt(i));
    }

    int format_ = 0;
    bool selected_ = false;
    bool resizing_ = false;  ///< inside setBounds
};

}  // namespace vexomir
