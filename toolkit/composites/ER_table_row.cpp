// toolkit/composites/ER_table_row.cpp - the table row's objects, typed cell access, states and press.
#include "toolkit/composites/ER_table_row.h"

#include <type_traits>
#include <typeinfo>

#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/core/IZ_selection_target.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"

namespace vexomir {

namespace {
// Turns a column number into a child of the row's one panel, casts that cell to the kind an
// operation needs and forwards the call to it. Setters report a cell of another kind with a
// StateError carrying one of these texts; getters fall back to an empty value or the cell's own
// string. State changes run over the cells in child order, steered by selected_ and resizing_.
// Text area signals and mouse presses travel the other way, up to the parent.
const char* const kText = "ER unsupported text object type";
const char* const kNum = "ER unsupported num object type";
const char* const kBoolean = "ER unsupported boolean object type";

/// The cell as a T, as dynamic_cast gives it (null for null or another kind); a cell of exactly
/// one of the three kinds, as a table's cells are, without the search through the class tree.
template <class T>
T* cellAs(AA* c) {
    // The early null return for an exact CG, EA or CS below holds only while none of the three
    // derives from another.
    static_assert(!std::is_base_of_v<CG, EA> && !std::is_base_of_v<EA, CG> && !std::is_base_of_v<CG, CS> &&
                  !std::is_base_of_v<CS, CG> && !std::is_base_of_v<EA, CS> && !std::is_base_of_v<CS, EA>);
    if (!c) return nullptr;
    // The null test must come first: typeid on a dereferenced null pointer throws.
    const std::type_info& t = typeid(*c);
    if (t == typeid(T)) return static_cast<T*>(c);
    if (t == typeid(CG) || t == typeid(EA) || t == typeid(CS)) return nullptr;  // unrelated kinds
    // Reached by subclasses of the three kinds and by other components, so a class derived from CG
    // still counts as a text cell.
    return dynamic_cast<T*>(c);
}

CharArray charsOfString(AA* c) {
    String s = c->getString();
    return s.isNull() ? CharArray(0) : s.toCharArray();
}
}  // namespace

AA* ER::panel() const {
    // Only the first object supplies columns; objects added after it are children of the row but
    // have no column number.
    return getComponentCount() > 0 ? childAt(0) : nullptr;
}

int ER::cellCount() const {
    AA* p = panel();
    return p ? p->getComponentCount() : 0;
}

AA* ER::getObject(int column) const {
    // Without a panel cellCount() is 0, so every column is refused here and panel() cannot be null
    // below. With 3 cells, columns 0 to 2 pass.
    if (column < 0 || column >= cellCount()) return nullptr;
    return panel()->childAt(column);
}

// ---- objects ----

void ER::addObject(const Ref<AA>& c) {
    add(c);
    if (auto* ci = dynamic_cast<CI*>(c.get())) ci->addGenericReceiver(this);
    c->reportKeyEventToParent(true);
    c->reportMouseEventToParent(true);
}

void ER::removeObject(AA* c) {
    if (!c || indexOf(c) < 0) return;
    // The row's reference goes with remove(c); this one keeps the object alive for the two calls
    // after it.
    Ref<AA> keep = std::static_pointer_cast<AA>(c->selfRef());
    if (auto* ci = dynamic_cast<CI*>(c)) ci->removeGenericReceiver(this);
    remove(c);
    c->reportKeyEventToParent(false);
    c->reportMouseEventToParent(false);
}

void ER::removeAllObjects() {
    // Runs backwards because a removal shifts later children down; the indexes still to visit stay
    // valid.
    for (int i = getComponentCount() - 1; i >= 0; --i) removeObject(childAt(i));
}

// ---- typed access ----

CG* ER::textCell(int column) const {
    AA* cell = getObject(column);
    if (!cell) return nullptr;
    auto* cg = cellAs<CG>(cell);
    if (!cg) throw StateError(kText);
    return cg;
}

void ER::setChars(int column, const CharArray& c) {
    if (CG* cg = textCell(column)) cg->setChars(c);
}

void ER::setCharsNoCopy(int column, const CharArray& c) {
    if (CG* cg = textCell(column)) cg->setCharsNoCopy(c);
}

void ER::setText(int column, const String& s) {
    if (CG* cg = textCell(column)) cg->setText(s);
}

CharArray ER::getChars(int column) const {
    AA* cell = getObject(column);
    if (!cell) return CharArray(0);
    if (auto* cg = cellAs<CG>(cell)) return cg->getChars();
    return charsOfString(cell);
}

CharArray ER::trimAndGetChars(int column) const {
    AA* cell = getObject(column);
    if (!cell) return CharArray(0);
    if (auto* cg = cellAs<CG>(cell)) return cg->trimAndGetChars();
    // Only entry fields trim; another cell's string comes back as it is.
    return charsOfString(cell);
}

void ER::setNum(int column, int value) {
    AA* cell = getObject(column);
    if (!cell) return;
    auto* ea = cellAs<EA>(cell);
    if (!ea) throw StateError(kNum);
    ea->setSelectedIndex(value);
}

void ER::setNum(int column, const CharArray& value) {
    if (!getObject(column)) return;
    setNum(column, parseInt(value));
}

int ER::getNum(int column) const {
    // A missing cell passes through cellAs as null, so a column out of range also gives -1.
    auto* ea = cellAs<EA>(getObject(column));
    return ea ? ea->getSelectedIndex() : -1;
}

void ER::setBoolean(int column, bool b) {
    AA* cell = getObject(column);
    if (!cell) return;
    auto* cs = cellAs<CS>(cell);
    if (!cs) throw StateError(kBoolean);
    cs->setSelected(b);
}

bool ER::getBoolean(int column) const {
    auto* cs = cellAs<CS>(getObject(column));
    return cs && cs->isSelected();
}

bool ER::isRowEmpty() const {
    // 64 bits wide, so adding up many int values cannot overflow. Fields of 3 and 0 characters
    // plus one checked cell give 4: not empty.
    int64_t sum = 0;
    AA* p = panel();
    for (int i = 0, n = cellCount(); i < n; ++i) {
        AA* cell = p->childAt(i);
        if (auto* cg = cellAs<CG>(cell)) sum += cg->getLength();
        if (auto* ea = cellAs<EA>(cell)) sum += ea->getSelectedIndex();
        if (auto* cs = cellAs<CS>(cell)) sum += cs->isSelected() ? 1 : 0;
    }
    return sum == 0;
}

// ---- states ----

void ER::setSelected(bool b) {
    if (b == selected_) return;
    selected_ = b;
    forEachCell([b](AA* c) { c->setBackgroundSelected(b); });
}

void ER::setEditable(bool b) {
    forEachCell([b](AA* cell) {
        // Cells of other kinds are left as they are.
        if (auto* cg = cellAs<CG>(cell))
            cg->setEditable(b);
        else if (cellAs<EA>(cell) || cellAs<CS>(cell))
            cell->setEnabled(b);
    });
}

void ER::setPending(bool b) {
    forEachCell([b](AA* c) { c->setPending(b); });
}

void ER::invalidate() {
    AA::invalidate();
    if (resizing_) return;
    forEachCell([](AA* c) { c->invalidate(); });
}

void ER::setBounds(int x, int y, int w, int h) {
    // The earlier value is restored rather than false, so a nested call does not end the outer
    // call's resize state.
    bool was = resizing_;
    resizing_ = true;
    AA::setBounds(x, y, w, h);
    resizing_ = was;
}

void ER::repaintFields() {
    forEachCell([](AA* c) { c->repaintDirect(); });
}

void ER::genericSignalled(Object*, int) {
    // The source and code received are dropped: the parent sees the row as the source.
    if (auto* r = dynamic_cast<IR*>(getParent())) r->genericSignalled(this, IR::STATE_CHANGED);
}

void ER::processMouseEvent(MouseEvent& e) {
    if (e.getID() == MouseEvent::MOUSE_PRESSED) {
        // Holds the row through the whole press, in case selecting it makes the parent let go of
        // it.
        Ref<Object> keep = selfRef();
        if (auto* target = dynamic_cast<IZ*>(getParent()))
            target->setSelected(this);
        else
            setSelected(true);
        repaintDirect();
    }
    AA::processMouseEvent(e);
}

}  // namespace vexomir
