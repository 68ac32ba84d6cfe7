// app/templates/census_tables.cpp - the census household tables: layout, rows, loading, saving, Add and
// Delete, and the columns and packed entries of the 1841 and 1851-1901 tables.
#include "app/templates/census_tables.h"

#include <typeinfo>

#include "app/services/frame_metrics.h"
#include "app/templates/template_support.h"
#include "app/ui/PM_message_dialog.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CS_check_cell.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/util/BA_object_vector.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;
using templates::label;
using templates::place;
using templates::QuietInputs;

namespace {

CharArray chars(const char* s) {
    return String(s).toCharArray();
}

/// "/" + each part, as the packed entries are written.
CharArray packed(const std::vector<CharArray>& parts) {
    int n = 0;
    for (const CharArray& p : parts) n += 1 + p.length();
    CharArray out(n);
    int k = 0;
    for (const CharArray& p : parts) {
        out[k++] = u'/';
        for (int i = 0; i < p.length(); ++i) out[k++] = p[i];
    }
    return out;
}

/// A cell's text trimmed, the cell left as it is (an entry field's characters copied once).
CharArray cell(const ER& r, int column) {
    AA* c = r.getObject(column);
    // The text columns hold entry fields of that very class (createRow): no class search.
    if (c && typeid(*c) == typeid(CG)) return static_cast<CG*>(c)->getCharsTrimmed();
    if (auto* cg = dynamic_cast<CG*>(c)) return cg->getCharsTrimmed();
    return templates::trimmed(r.getChars(column));
}

CharArray decimal(int v) {
    return String(std::to_string(v).c_str()).toCharArray();
}

/// Sets a flag for a scope (also when the work fails).
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~Raised() { flag_ = was_; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
    bool was_;
};

}  // namespace

// ---- the shared table ----

CensusTable::CensusTable(IR* ir, IT* it, int lines, const char* xs, int divisor)
    : ir_(ir), it_(it), relay_(make<Relay>(*this)), lines_(lines), divisor_(divisor), xs_(xs) {
    setLayoutManager(make<LD>(FrameMetrics::GAP6));
    et_ = make<ET>(Ref<AA>());
    et_->getPane()->setSizingLines(lines_);
    add(et_, Constraint("P"));
    add(make<CB>(), Constraint("G"));
    Ref<CA> ca1 = make<CA>(make<LE>(FrameMetrics::GAP12));
    Ref<CA> ca2 = make<CA>(make<LE>(0));
    cl1_ = label("Table has");
    cl2_ = label("0 Rows(s)");
    ca2->add(cl1_, Constraint("P"));
    ca2->add(cl2_, Constraint("P"));
    ca1->add(ca2, Constraint("P"));
    ca1->add(make<CB>(), Constraint("G"));
    cp1_ = make<CP>(String("Add"), IT::ADD, u'A', true);
    cp2_ = make<CP>(String("Delete"), IT::DELETE, u'D', true);
    for (const Ref<CP>& b : {cp1_, cp2_}) {
        b->setSizingText(String("XXDeleteXX"));
        b->addActionReceiver(this);
        ca1->add(b, Constraint("P"));
    }
    ca1->add(make<CB>(), Constraint("G"));
    add(ca1, Constraint("P"));
    add(make<CB>(), Constraint("G"));
}

CensusTable::~CensusTable() {
    cp1_->removeActionReceiver(this);
    cp2_->removeActionReceiver(this);
    // The spare rows go with the table, as its shown rows do (columns() is no longer there to
    // take their cells apart).
}

void CensusTable::dropSpareRows() {
    for (const Ref<CensusRow>& r : spare_) disposeCells(*r);
    spare_.clear();
}

CensusRow* CensusTable::row(int i) const {
    return i >= 0 && i < et_->getRowCount() ? static_cast<CensusRow*>(et_->getRow(i)) : nullptr;
}

void CensusTable::uiCalc() {
    AB* ab = getABOrNull();
    if (!ab) return;
    Ref<CG> sample = make<CG>();
    ab->trees(sample.get());
    xcellext_ = sample->getSizeFor(String(xs_)).width;
    ycellext_ = sample->getSizeFor(String("Xy")).height;
    dropSpareRows();  // made for the sizes and the theme before
    // The rows shown take the new cell sizes, as rows made now have them: a row keeps its cells
    // (and what they hold) through a change of the font size.
    for (int i = 0; i < et_->getRowCount(); ++i) {
        CensusRow* r = row(i);
        AA* cells = r && r->getComponentCount() > 0 ? r->getComponent(0).get() : nullptr;
        if (auto* li = cells ? dynamic_cast<LI*>(cells->getLayoutManager().get()) : nullptr) {
            li->updateSizes(xcellext_ / divisor_, ycellext_, 0, 0, 0);
            cells->invalidate();
        }
    }
    titles_ = createTitlesPane();
    et_->setTitlesPane(titles_);
    et_->setRef(titles_.get());
}

Ref<AA> CensusTable::createTitlesPane() {
    Ref<CA> pane = make<CA>(make<LI>(xcellext_ / divisor_, ycellext_, 0, 0, 0));
    for (const Column& c : columns()) {
        Ref<CM> t = label(c.title);
        t->setBorder(STANDARD);
        int d = titleDrops(c.gridRow);
        t->setBorderDrops((d & TOP) != 0, (d & LEFT) != 0, (d & BOTTOM) != 0, false);
        place(*pane, t, c.col, c.gridRow, c.width);
    }
    if (AB* ab = getABOrNull()) ab->trees(pane.get());
    return pane;
}

Ref<CensusRow> CensusTable::createRow() {
    Ref<CA> cells = make<CA>(make<LI>(xcellext_ / divisor_, ycellext_, 0, 0, 0));
    for (const Column& c : columns()) {
        Ref<AA> w;
        switch (c.kind) {
            case Column::TEXT:
            case Column::NUMBER: {
                Ref<CG> cg = make<CG>(c.kind == Column::NUMBER ? 3 : templates::ENTRY_MAX);
                if (c.kind == Column::NUMBER) cg->setNumericOnly(true);
                if (!editable_) cg->setEditable(false);
                cg->addGenericReceiver(relay_.get());
                w = cg;
                break;
            }
            case Column::LIST: {
                Ref<EA> ea = make<EA>(*c.list);
                ea->setPendingAllowed(true);
                if (!editable_) ea->setEnabled(false);
                ea->addGenericReceiver(relay_.get());
                w = ea;
                break;
            }
            case Column::CHECK: {
                Ref<CS> cs = make<CS>();
                cs->setPendingAllowed(true);
                if (!editable_) cs->setEnabled(false);
                cs->addActionReceiver(relay_.get());
                w = cs;
                break;
            }
        }
        if (c.kind == Column::LIST)
            static_cast<EA*>(w.get())->setBorderDrops((c.drops & TOP) != 0, (c.drops & LEFT) != 0,
                                                      (c.drops & BOTTOM) != 0, false);
        else
            w->setBorderDrops((c.drops & TOP) != 0, (c.drops & LEFT) != 0, (c.drops & BOTTOM) != 0, false);
        place(*cells, w, c.col, c.gridRow, c.width);
    }
    Ref<CensusRow> r = make<CensusRow>();
    r->addObject(cells);
    if (AB* ab = getABOrNull()) ab->trees(r.get());
    return r;
}

void CensusTable::inputsOff(CensusRow& r) {
    const std::vector<Column>& cols = columns();
    for (size_t i = 0; i < cols.size(); ++i) {
        AA* c = r.getObject(static_cast<int>(i));
        if (!c) continue;
        // createRow makes each cell of its column's kind: no need to ask the cell.
        switch (cols[i].kind) {
            case Column::TEXT:
            case Column::NUMBER: static_cast<CG*>(c)->removeGenericReceiver(relay_.get()); break;
            case Column::LIST: static_cast<EA*>(c)->removeGenericReceiver(relay_.get()); break;
            case Column::CHECK: static_cast<CS*>(c)->removeActionReceiver(relay_.get()); break;
        }
    }
}

void CensusTable::removeAndDisposeRow(CensusRow* r) {
    Ref<Object> keep = r->selfRef();
    et_->removeRow(r);
    disposeCells(*r);
}

void CensusTable::removeRowsFrom(int first) {
    std::vector<Ref<AA>> gone;
    for (int i = std::max(first, 0); i < et_->getRowCount(); ++i) gone.push_back(et_->getPane()->getComponent(i));
    if (gone.empty()) return;
    et_->removeRowsFrom(first);
    // Kept for the next longer household: making a row (two combo boxes in every row of the
    // later years) cost most of a load that must make its rows. Each keeps its cells and its
    // reports; the load that takes it back refills every cell and the table sets its pending and
    // editable states.
    // Taken back from the end, each row goes back to its place.
    for (auto it = gone.rbegin(); it != gone.rend(); ++it) {
        Ref<CensusRow> r = std::static_pointer_cast<CensusRow>(*it);
        r->setSelected(false);
        spare_.push_back(std::move(r));
    }
}

Ref<CensusRow> CensusTable::takeRow() {
    if (spare_.empty()) return createRow();
    Ref<CensusRow> r = std::move(spare_.back());
    spare_.pop_back();
    return r;
}

void CensusTable::disposeCells(CensusRow& r) {
    Ref<AA> cells = r.getComponentCount() > 0 ? r.getComponent(0) : nullptr;
    inputsOff(r);
    r.removeAllObjects();
    if (cells) cells->removeAll();
}

void CensusTable::updateRowCount() {
    int n = et_->getRowCount();
    cl2_->setText(String((std::to_string(n) + (n == 1 ? " Row" : " Rows")).c_str()));
    cl2_->repaintDirect();
}

void CensusTable::fill(CensusRow& r, const BP* list, int index) {
    int per = perRow();
    int at = 4 + per * index;
    std::vector<CharArray> e;
    r.stored.clear();
    for (int j = 0; j < per; ++j) {
        e.push_back(templates::entryAt(list, at + j));
        if (list && at + j < list->size()) r.stored.push_back(e.back());
    }
    readRow(r, e);
    r.shown = writeRow(r);
    r.touched = false;
    r.untrimmed = trimCells(r, false);
}

bool CensusTable::trimCells(CensusRow& r, bool trim) const {
    const std::vector<Column>& cols = columns();
    bool any = false;
    for (size_t c = 0; c < cols.size(); ++c) {
        if (cols[c].kind != Column::TEXT && cols[c].kind != Column::NUMBER) continue;
        auto* cg = static_cast<CG*>(r.getObject(static_cast<int>(c)));  // createRow made it so
        // Only a cell that changes is touched: a change lays the whole table out again.
        if (!cg || cg->isTrimmed()) continue;
        any = true;
        if (trim) cg->trimAndGetChars();
    }
    return any;
}

void CensusTable::afterLoad() {
    updateRowCount();
    cp2_->setEnabled(et_->getRowCount() > 0);
    et_->setPending(false);
}

void CensusTable::loadInfo(const Ref<PL>& store, const Ref<PA>& record) {
    if (!store) return;
    QuietInputs quiet([this](bool b) { inputsOn(b); }, notifying_);
    Raised filling(filling_);
    persons_ = WeakRef<PL>(store);
    rowsChanged_ = false;
    Ref<BP> list = templates::peekTemplate(record.get());
    int per = perRow();
    int want = list && list->size() > 4 ? (list->size() - 4 + per - 1) / per : 0;
    int have = et_->getRowCount();
    // The rows the table has are refilled (as reloadInfo does) and only the difference is made
    // or taken away: building and throwing away a long household's rows at every load cost
    // most of the load.
    removeRowsFrom(want);
    et_->setSelectedIndex(-1);  // no row selected, as after the first load
    for (int i = 0; i < std::min(have, want); ++i) fill(*row(i), list.get(), i);
    // New rows go into the table at once: one layout pass, not one per row.
    BA rows;
    for (int k = have; k < want; ++k) {
        Ref<CensusRow> r = takeRow();
        fill(*r, list.get(), k);
        rows.add(r);
    }
    if (rows.size() == 0)  // refilled rows keep their places: no layout, only the first row shown
        et_->showRow(0);
    else if (et_->isShowing())
        et_->loadRows(&rows);  // and scrolls to the first row, as a new table shows it
    else  // loadRows scrolls to the first row, which needs a shown table
        for (int i = 0; i < rows.size(); ++i) et_->addRow(std::static_pointer_cast<CensusRow>(rows.get(i)));
    afterLoad();
}

bool CensusTable::edited() const {
    if (rowsChanged_) return true;
    for (int i = 0; i < et_->getRowCount(); ++i)
        if (CensusRow* r = row(i); r && r->touched) return true;
    return false;
}

Ref<PA> CensusTable::saveInfo(const Ref<PA>& record) {
    if (!record || record->type != GLOBALEVIDENCE) return nullptr;
    QuietInputs quiet([this](bool b) { inputsOn(b); }, notifying_);
    Raised filling(filling_);
    Ref<BP> old = templates::peekTemplate(record.get());
    int rows = et_->getRowCount();
    int per = perRow();
    Ref<BP> list = make<BP>(per * rows + 4);
    for (int i = 0; i < 4; ++i) list->addNoCopy(templates::entryAt(old.get(), i));
    if (rows == 0)
        while (list->size() > 0 && list->getLength(list->size() - 1) == 0) list->remove(list->size() - 1);
    const size_t n = static_cast<size_t>(per);
    for (int i = 0; i < rows; ++i) {
        CensusRow& r = *row(i);
        // A row none of whose cells changed since its load or last save writes the entries it
        // showed then: no cell read again.
        bool untouched = !r.touched && r.shown.size() == n;
        std::vector<CharArray> now = untouched ? std::vector<CharArray>() : writeRow(r);
        const std::vector<CharArray>& written = untouched ? r.shown : now;
        for (size_t k = 0; k < n; ++k) {
            // An entry the user did not change goes back as the record held it.
            bool kept = k < r.stored.size() && k < r.shown.size() &&
                        (untouched || templates::sameText(now[k], r.shown[k]));
            list->addNoCopy(kept ? r.stored[k] : written[k]);
        }
        // Trim the cells as the entries were (an untouched row's cells are as they were
        // filled), and remember the row as saved.
        if (!untouched || r.untrimmed) trimCells(r, true);
        r.untrimmed = false;
        // What the record now holds, as copies (the entries kept are those it held already).
        if (!untouched || r.stored.size() != n) {
            r.stored.clear();
            for (int j = 0; j < per; ++j) r.stored.push_back(templates::entryAt(list.get(), list->size() - per + j));
        }
        // The entries read the cells trimmed: trimming the cells leaves them as they are.
        if (!untouched) r.shown = std::move(now);
        r.touched = false;
    }
    record->setObj(rec::globalevidence::slot::TRANSCRIPTION, list);
    rowsChanged_ = false;
    et_->setPending(false);
    return record;
}

bool CensusTable::isEmpty() const {
    for (int i = 0; i < et_->getRowCount(); ++i)
        if (!row(i)->isRowEmpty()) return false;
    return true;
}

void CensusTable::setEditable(bool b) {
    editable_ = b;
    et_->setEditable(b);
    // A read-only table takes no rows and gives none up.
    for (const Ref<CP>& c : {cp1_, cp2_}) {
        if (b)
            c->setActionGate(nullptr);
        else
            c->setActionGate([](int) { return false; });
    }
}

void CensusTable::setPending(bool b) {
    et_->setPending(b);
}

void CensusTable::setGenericReceiverEnabled(bool b) {
    notifying_ = b;
    inputsOn(b);
}

void CensusTable::inputsOn(bool b) {
    // The cells report through the relay, which reads the flag.
    on_ = b;
}

void CensusTable::repaintFields() {
    repaintDirect();
}

void CensusTable::actionSignalled(Object* source, int action) {
    if (source != cp1_.get() && source != cp2_.get()) return;  // a check box's toggle
    if (action == IT::ADD)
        addRowNow();
    else if (action == IT::DELETE)
        deleteRowNow();
}

void CensusTable::touched(Object* cell) {
    if (filling_) return;
    if (CensusRow* r = getAncestorER(dynamic_cast<AA*>(cell))) r->touched = true;
}

void CensusTable::tell(int action) {
    if (it_) it_->actionSignalled(this, action);
}

void CensusTable::addRowNow() {
    Ref<CensusRow> r = createRow();
    et_->addRow(r);
    r->shown = writeRow(*r);
    r->touched = false;
    r->repaintDirect();
    updateRowCount();
    if (!cp2_->isEnabled()) cp2_->setEnabled(true);
    // The row is an edit of the household like a typed cell: the record gets it when the host
    // saves, and the host's Reset drops it.
    rowsChanged_ = true;
    tell(IT::ADD);
}

void CensusTable::deleteRowNow() {
    AB* ab = getABOrNull();
    CensusRow* r = nullptr;
    if (ab) {
        // Only a row of the table: a spare row may still be the one last focussed.
        auto shown = [this](CensusRow* c) { return c && et_->getRowIndex(c) >= 0 ? c : nullptr; };
        r = shown(getAncestorER(ab->getCurrentFocussedRecord()));
        if (!r) r = shown(getAncestorER(ab->getPreviousFocussedRecord()));
    }
    bool removed = false;
    if (r) {
        Ref<Object> keep = r->selfRef();
        Ref<PM> pm = make<PM>(ab, true);
        int answer = pm->showConfirm(111, {});
        pm->dispose();
        if (answer == PM::YES && et_->getRowIndex(r) >= 0) {
            removeAndDisposeRow(r);
            et_->getPortal()->repaintDirect();
            updateRowCount();
            rowsChanged_ = true;
            removed = true;
        }
    }
    if (et_->getRowCount() == 0) cp2_->setEnabled(false);
    if (removed) tell(IT::DELETE);
}

CensusRow* CensusTable::getAncestorER(AA* c) {
    for (AA* p = c; p; p = p->getParent())
        if (auto* r = dynamic_cast<CensusRow*>(p)) return r;
    return nullptr;
}

// ---- 1841 ----

RG::RG(IR* ir, IT* it) : CensusTable(ir, it, 6, "XXXXXXXXXXXXXXXXXXXXXXX", 4) {}

const std::vector<CensusTable::Column>& RG::columns() const {
    static const std::vector<Column> cols = {
        {Column::TEXT, "Name", 0, 1, 3, 0, nullptr},
        {Column::NUMBER, "Age if Male", 0, 4, 2, LEFT, nullptr},
        {Column::NUMBER, "Age if Female", 0, 6, 2, LEFT, nullptr},
        {Column::TEXT, "Employment", 0, 8, 3, LEFT, nullptr},
        {Column::CHECK, "Born in County", 0, 11, 2, LEFT, nullptr},
        {Column::TEXT, "Born S/I/Frn", 0, 13, 2, LEFT, nullptr},
    };
    return cols;
}

void RG::readRow(CensusRow& r, const std::vector<CharArray>& e) {
    std::vector<CharArray> t = templates::packedTokens(e[2], 4, 3);
    r.setChars(0, e[0]);
    r.setChars(1, t[0]);
    r.setChars(2, t[1]);
    r.setChars(3, e[1]);
    bool y = t[2].length() == 1 && (t[2][0] == u'Y' || t[2][0] == u'y');
    r.setBoolean(4, y);
    r.setChars(5, t[3]);
}

std::vector<CharArray> RG::writeRow(const CensusRow& r) const {
    CharArray yn = chars(r.getBoolean(4) ? "Y" : "N");
    return {cell(r, 0), cell(r, 3),
            packed({cell(r, 1), cell(r, 2), yn, cell(r, 5)})};
}

// ---- 1851 to 1901 ----

bool RF::isCensusYear(int year) {
    return year == 1851 || year == 1861 || year == 1871 || year == 1881 || year == 1891 || year == 1901;
}

int RF::checkedYear(int year) {
    if (!isCensusYear(year)) throw ArgumentError("Invalid year for census format: " + std::to_string(year));
    return year;
}

RF::RF(IR* ir, int year, IT* it) : CensusTable(ir, it, 3, "XXXXXXXXXXXXXXXXXXXXXX", 2), year_(checkedYear(year)) {
    const StringArray* inf = year_ <= 1861   ? &PA::getInfirmityAList()
                             : year_ <= 1881 ? &PA::getInfirmityBList()
                             : year_ == 1891 ? &PA::getInfirmityCList()
                                             : &PA::getInfirmityDList();
    bool y1901 = year_ == 1901;
    columns_ = {
        {Column::TEXT, "Full Name", 0, 1, 3, 0, nullptr},
        {Column::TEXT, "Rel to Head", 0, 4, 1, LEFT, nullptr},
        {Column::LIST, "Marriage", 0, 5, 1, LEFT, &PA::getMarriageConditionList()},
        {Column::NUMBER, "Age if Male", 0, 6, 1, LEFT, nullptr},
        {Column::NUMBER, "Age if Female", 0, 7, 1, LEFT, nullptr},
        {Column::TEXT, "Occupation", 1, 1, y1901 ? 2 : 4, TOP, nullptr},
    };
    if (y1901) {
        columns_.push_back({Column::LIST, "Employment", 1, 3, 1, TOP | LEFT, &PA::getEmploymentStatusList()});
        columns_.push_back({Column::LIST, "Wkg At Home", 1, 4, 1, TOP | LEFT, &PA::getWorkingAtHomeList()});
    }
    columns_.push_back({Column::TEXT, "Where Born", 1, 5, 2, TOP | LEFT, nullptr});
    columns_.push_back({Column::LIST, "Infirmity", 1, 7, 1, TOP | LEFT, inf});
}

const std::vector<CensusTable::Column>& RF::columns() const {
    return columns_;
}

void RF::readRow(CensusRow& r, const std::vector<CharArray>& e) {
    std::vector<CharArray> t = templates::packedTokens(e[3], 7, 6);
    bool y1901 = year_ == 1901;
    int occ = 5, born = y1901 ? 8 : 6, inf = y1901 ? 9 : 7;
    r.setChars(0, e[0]);
    r.setChars(occ, e[1]);
    r.setChars(born, e[2]);
    r.setChars(3, t[0]);
    r.setChars(4, t[1]);
    r.setNum(2, templates::positionToken(t[2], 0));
    if (y1901) {
        r.setNum(6, templates::positionToken(t[3], 0));
        r.setNum(7, templates::positionToken(t[4], 0));
    }
    r.setNum(inf, templates::positionToken(t[5], 0));
    r.setChars(1, t[6]);
}

std::vector<CharArray> RF::writeRow(const CensusRow& r) const {
    bool y1901 = year_ == 1901;
    int occ = 5, born = y1901 ? 8 : 6, inf = y1901 ? 9 : 7;
    CharArray none(0);
    return {cell(r, 0), cell(r, occ), cell(r, born),
            packed({cell(r, 3), cell(r, 4), decimal(r.getNum(2)),
                    y1901 ? decimal(r.getNum(6)) : none, y1901 ? decimal(r.getNum(7)) : none,
                    decimal(r.getNum(inf)), cell(r, 1)})};
}

}  // namespace stirpola
