// app/templates/RD_evidence_document_panel.cpp - the evidence document panel: format choice, building,
// sizing, loading, saving, field states and receivers.
#include "app/templates/RD_evidence_document_panel.h"

#include "app/services/frame_metrics.h"
#include "app/templates/census_tables.h"
#include "app/templates/certificate_forms.h"
#include "app/templates/template_support.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

using namespace vexomir;
using templates::label;
using templates::place;
using templates::QuietInputs;

namespace {

// Edits one evidence record's transcription through widgets that are made on first use, in a
// format fixed by the type given at construction. A load fills the widgets and keeps two
// snapshots, the entries as stored and the text as the fields then showed it. A save compares the
// fields with the second snapshot and puts back the stored entry wherever nothing changed. Both
// run with reporting switched off and end by clearing the pending marks. The walk over the input
// widgets is shared by the pending, receiver and reporting calls; the census table lies outside it
// and is handled separately.
struct Census {
    int type, year;
    const char* ref;
};
constexpr Census CENSUS[] = {{4, 1841, "HO107"}, {5, 1851, "HO107"}, {6, 1861, "   RG9"}, {7, 1871, " RG10"},
                             {8, 1881, " RG11"}, {9, 1891, " RG12"}, {10, 1901, " RG13"}};

/// The free text's box: as tall as its text box asks, as wide as the page gives. The text box
/// asks for the width of its widest row, and its rows are wrapped to the width it was given:
/// asked of it, the page would keep any width once given (rows laid out unwrapped in a new font
/// while the page was hidden asked for a whole line's length, and were wrapped to it).
class FreeTextBox : public CA {
public:
    FreeTextBox() : CA(make<LA>()) {}
    const char* className() const override { return "FreeTextBox"; }
    Dimension getPreferredSize() override { return {0, CA::getPreferredSize().height}; }
};

}  // namespace

// Type and format are different numbers: type 6 gives format 5, while format 6 comes from type 22
// (22 - 16). Types 5 to 10 share one format because their layout differs by census year, which is
// looked up separately. Types such as 0, 11 or 27 fall through to free text.
int RD::formatFor(int type) {
    if (type >= 1 && type <= 4) return type;
    if (type >= 5 && type <= 10) return 5;
    if (type >= 22 && type <= 26) return type - 16;
    return 3;
}

// Type 4 is in the list too and gives 1841, a year the RF table rejects with an exception; build
// asks for the year in format 5, where types 5 to 10 give 1851 to 1901.
int RD::censusYear(int type) {
    for (const Census& c : CENSUS)
        if (c.type == type) return c.year;
    return 0;
}

String RD::yearText(int type) {
    for (const Census& c : CENSUS)
        if (c.type == type) return String((std::to_string(c.year) + ":         " + c.ref + "  /").c_str());
    return String("");
}

RD::RD(int type, IR* ir, IT* it) : type_(type), format_(formatFor(type)), ir_(ir), it_(it) {
    // Stands in for a null record, so that pa_ is set after every load.
    pempty_ = make<PA>(GLOBALEVIDENCE);
    pempty_->setId(0);
}

RD::~RD() {
    // The store was given a plain pointer to this panel, so the panel must take itself off before
    // it goes. The weak reference gives null when the store went first.
    if (PL* pl = persons_.get()) pl->removePersonReceiver(this);
}

CG* RD::headerField(int i) const {
    return i >= 0 && i < 5 ? header_[static_cast<size_t>(i)].get() : nullptr;
}

void RD::ensureBuilt() {
    if (!init_) build();
}

void RD::build() {
    // Set before any widget is made: addGenericReceiver below would otherwise just remember its
    // receiver again, and eachInput passes over the format 1 fields until this is true.
    init_ = true;
    setLayoutManager(make<LE>(format_ <= 5 ? FrameMetrics::GAP8 : 0));
    switch (format_) {
        case 1:
            buildDetails();
            break;
        case 2:
        case 3: {
            ed_ = make<ED>(false, String(""), 2, ir_);
            Ref<CA> box = make<FreeTextBox>();
            box->add(ed_);
            add(box, Constraint("G"));
            break;
        }
        case 4:
        case 5: {
            // The cell sizes start at zero; uiCalc hands this layout to sizeGrid.
            li1_ = make<LI>(0, 0, 0, 0, 0);
            Ref<CA> grid = make<CA>(li1_);
            place(*grid, label("Year:       PRO Ref"), 1, 0, 2);
            place(*grid, label("Piece/Folio/Page"), 3, 0, 2);
            place(*grid, label("Schedule No."), 5, 0, 2);
            // The year text sits at index 4, outside the loops over 0 to 3, so it is not saved,
            // gets no receivers and stays read-only when the panel is made editable.
            header_[4] = make<CG>();
            header_[4]->setChars(yearText(type_).toCharArray());
            place(*grid, header_[4], 1, 1, 2);
            for (int i = 0; i < 4; ++i) header_[static_cast<size_t>(i)] = make<CG>(templates::ENTRY_MAX);
            header_[0]->setBorderDrops(false, true, false, false);
            header_[1]->setBorderDrops(false, true, false, false);
            header_[2]->setBorderDrops(true, false, false, false);
            header_[3]->setBorderDrops(true, false, false, false);
            place(*grid, header_[0], 3, 1, 2);
            place(*grid, header_[1], 5, 1, 2);
            place(*grid, label("Short Situation"), 0, 2, 1);
            place(*grid, header_[2], 1, 2, 6);
            place(*grid, label(format_ == 4 ? "Place" : "House Address"), 0, 3, 1);
            place(*grid, header_[3], 1, 3, 6);
            add(grid, Constraint("P"));
            if (format_ == 4)
                table_ = make<RG>(ir_, it_);
            else
                table_ = make<RF>(ir_, censusYear(type_), it_);
            add(table_, Constraint("G"));
            break;
        }
        case 6:
            cert_ = make<RH>();
            break;
        case 7:
            cert_ = make<RI>();
            break;
        case 8:
            cert_ = make<RJ>();
            break;
        case 9:
            cert_ = make<RK>();
            break;
        default:
            cert_ = make<RL>();
            break;
    }
    if (cert_) add(cert_, Constraint("P"));
    // The panel may already be under a root pane when it is built late, so the new widgets are
    // passed through here.
    if (getABOrNull()) trees(this);
    if (header_[4]) header_[4]->setEditable(false);
    // Every input tells the host of its edits: the receiver given at construction, and the one
    // added before the build.
    IR* remembered = gl_;
    gl_ = nullptr;
    // Adding removes the receiver first, so a remembered receiver equal to this one is still
    // attached once.
    addGenericReceiver(ir_);
    addGenericReceiver(remembered);
    inputsOn(notifying_);
}

// Formats without a labelled grid, such as free text and the certificates, leave li1_ null and
// need no sizing here.
void RD::uiCalc() {
    if (!init_ || !li1_) return;
    if (format_ == 1) {
        sizeDetails();
        return;
    }
    templates::sizeGrid(*this, *li1_, "XXXXXXXXXXXXXX", 2, format_ == 4 ? "Short Situation  " : "House Address  ");
}

// Calls f with each widget's concrete pointer type, so f must be generic. The year text, f1_ and
// the census table are not visited; callers that need them add them.
template <class F>
void RD::eachInput(F f) {
    for (int i = 0; i < 4; ++i)
        if (header_[static_cast<size_t>(i)]) f(header_[static_cast<size_t>(i)].get());
    if (format_ == 1 && init_) {
        for (auto& w : fa_) f(w.get());
        for (CG* w : {fl_.get(), n1_.get(), n2_.get(), wa_.get(), wasa_.get()}) f(w);
        f(d1_.get());
        f(d2_.get());
        for (EA* w : {ea1_.get(), q1_.get(), q2_.get()}) f(w);
    }
    if (ed_) f(ed_.get());
    if (cert_) f(cert_.get());
}

// Leaves notifying_ alone, because the quiet scopes switch the inputs through here and need the
// host's last setting to restore.
void RD::inputsOn(bool b) {
    eachInput([b](auto* w) { w->setGenericReceiverEnabled(b); });
    // The table keeps this as its own setting, so the quiet scope inside its load or save ends at
    // off, and it stays silent until the panel's scope ends.
    if (table_) table_->setGenericReceiverEnabled(b);
}

bool RD::isEmpty() const {
    switch (format_) {
        case 1:
            return false;
        case 2:
        case 3:
            return !ed_ || ed_->getLength() == 0;
        case 4:
        case 5: {
            // Before the build the header fields and the table are null, so an unbuilt panel
            // counts as empty.
            if (!init_) return true;
            int n = 0;
            for (int i = 0; i < 4; ++i) n += header_[static_cast<size_t>(i)]->getLength();
            return n == 0 && table_->isEmpty();
        }
        default:
            return !cert_ || cert_->isEmpty();
    }
}

void RD::loadInfo(const Ref<PL>& store, const Ref<PA>& record, bool reset) {
    PL* old = persons_.get();
    // Loading again from the same store must not register the panel twice.
    if (old != store.get()) {
        if (old) old->removePersonReceiver(this);
        persons_ = WeakRef<PL>(store);
        if (store) store->addPersonReceiver(this);
    }
    pa_ = record ? record : pempty_;
    ensureBuilt();
    QuietInputs quiet([this](bool b) { inputsOn(b); }, notifying_);
    Ref<BP> list = templates::peekTemplate(pa_.get());
    switch (format_) {
        case 1:
            loadDetails();
            break;
        case 2:
        case 3: {
            // The editor breaks lines wider than its area in the list it is given: it gets a copy.
            storedText_ = list ? list->clone() : nullptr;
            Ref<BP> copy = list ? list->clone() : make<BP>();
            ed_->setChars(copy.get());
            // Read back from the editor, so line breaks it made itself do not look like an edit at
            // the save.
            shownText_ = ed_->getCharsBP();
            break;
        }
        case 4:
        case 5:
            for (int i = 0; i < 4; ++i) {
                size_t k = static_cast<size_t>(i);
                header_[k]->setChars(templates::entryAt(list.get(), i));
                // A null array marks an entry the record did not have, as opposed to an empty one.
                // With a list of 2 entries, stored_[2] and stored_[3] are null, and the save
                // writes those from the fields.
                stored_[k] = list && i < list->size() ? templates::entryAt(list.get(), i) : CharArray();
                // Taken from the field and not from the list, since the field may hold less than
                // the entry; the save must compare with what was really shown.
                shown_[k] = header_[k]->getChars();
            }
            // A reset shows the rows the record holds, as any load does: rows added or deleted
            // since are edits it drops.
            (void)reset;
            // The table returns at once on a null store and would keep the previous record's rows,
            // so it gets an empty store instead.
            table_->loadInfo(store ? store : make<PL>(), pa_);
            break;
        default:
            cert_->loadInfo(store ? store : make<PL>(), pa_);
            break;
    }
    settled();
}

Ref<PA> RD::saveInfo(const Ref<PA>& record) {
    if (!record || record->type != GLOBALEVIDENCE) return nullptr;
    ensureBuilt();
    QuietInputs quiet([this](bool b) { inputsOn(b); }, notifying_);
    Ref<PA> written = record;
    switch (format_) {
        case 1:
            saveDetails(*record);
            break;
        case 2:
        case 3: {
            Ref<BP> now = ed_->getCharsBP();
            bool untouched = shownText_ && now->equals(*shownText_);
            // Untouched since the load: the stored lines stay as they were, unbroken (and a
            // record without a transcription is given none).
            if (untouched) break;
            record->setObj(rec::globalevidence::slot::TRANSCRIPTION, now);
            storedText_ = now->clone();
            shownText_ = ed_->getCharsBP();
            break;
        }
        case 4:
        case 5: {
            bool headerUntouched = true;
            for (int i = 0; i < 4; ++i) {
                size_t k = static_cast<size_t>(i);
                if (!templates::sameText(header_[k]->getChars(), shown_[k])) headerUntouched = false;
            }
            // Nothing changed since the load or the last save: the rows stay as stored.
            if (headerUntouched && !table_->edited()) {
                // The table's own save, which clears its pending marks, is skipped on this path.
                table_->setPending(false);
                written = nullptr;
                break;
            }
            Ref<BP> list = make<BP>(4);
            for (int i = 0; i < 4; ++i) {
                size_t k = static_cast<size_t>(i);
                // Needs the snapshots from before this save, so it comes ahead of their renewal
                // below. An untouched entry stored as " 12/3" goes back with its blank, while a
                // newly typed " 45 " is written as "45".
                bool kept = !stored_[k].isNull() && templates::sameText(header_[k]->getChars(), shown_[k]);
                list->addNoCopy(kept ? stored_[k] : header_[k]->trimAndGetChars());
                stored_[k] = templates::entryAt(list.get(), i);
                // Read after the trimming above, so the trimmed text is the base for the next
                // comparison.
                shown_[k] = header_[k]->getChars();
            }
            // Must come before the table's save, which copies the first four entries from the
            // record's list into a new list and appends its rows.
            record->setObj(rec::globalevidence::slot::TRANSCRIPTION, list);
            written = table_->saveInfo(record);
            break;
        }
        default:
            written = cert_->edited() ? cert_->saveInfo(record) : nullptr;
            break;
    }
    settled();
    return written;
}

void RD::setEditable(bool b) {
    ensureBuilt();
    for (int i = 0; i < 4; ++i)
        if (header_[static_cast<size_t>(i)]) header_[static_cast<size_t>(i)]->setEditable(b);
    if (format_ == 1) {
        // Combo boxes are switched with setEnabled, the other inputs with setEditable, hence the
        // choice by pointer type.
        eachInput([b](auto* w) {
            if constexpr (std::is_same_v<decltype(w), EA*>)
                w->setEnabled(b);
            else
                w->setEditable(b);
        });
    }
    if (ed_) ed_->setEditable(b);
    if (table_) table_->setEditable(b);
    if (cert_) cert_->setEditable(b);
}

void RD::setPending(bool b) {
    ensureBuilt();
    eachInput([b](auto* w) { w->setPending(b); });
    if (table_) table_->setPending(b);
}

void RD::settled() {
    // The census table's load and save leave its rows not pending themselves (a pass over
    // every cell of the household).
    eachInput([](auto* w) { w->setPending(false); });
}

void RD::addGenericReceiver(IR* r) {
    if (!r) return;
    if (!init_) {
        gl_ = r;
        return;
    }
    // Removing first keeps a receiver added twice from hearing each edit twice. The census table
    // is not reached here: it was given ir_ when it was made.
    eachInput([r](auto* w) {
        w->removeGenericReceiver(r);
        w->addGenericReceiver(r);
    });
}

void RD::removeGenericReceiver(IR* r) {
    if (!r) return;
    if (!init_) {
        // Another receiver remembered in the meantime stays.
        if (gl_ == r) gl_ = nullptr;
        return;
    }
    eachInput([r](auto* w) { w->removeGenericReceiver(r); });
}

void RD::setGenericReceiverEnabled(bool b) {
    ensureBuilt();
    // Recorded as well as applied, because later loads and saves restore reporting to this value.
    notifying_ = b;
    inputsOn(b);
}

void RD::repaintFields() {
    if (!init_) return;
    // Covers all five header fields, the year text included; f1_ follows separately because
    // eachInput does not visit it.
    for (auto& h : header_)
        if (h) h->repaintDirect();
    if (f1_) f1_->repaintDirect();
    if (format_ == 1) eachInput([](auto* w) { w->repaintDirect(); });
    if (ed_) ed_->repaintDirect();
    if (table_) table_->repaintFields();
    if (cert_) cert_->repaintFields();
}

// init_ stays true, so ensureBuilt makes no new widgets afterwards; the panel must not be loaded
// or saved again once its children are dropped.
void RD::dispose() {
    if (getParent()) return;
    removeAll();
    table_.reset();
    cert_.reset();
    ed_.reset();
    for (auto& h : header_) h.reset();
}

}  // namespace stirpola
