// app/templates/certificate_forms.cpp - the certificate form engine: building, sizing, loading, saving,
// field states and receivers.
#include "app/templates/certificate_forms.h"

#include "app/templates/template_support.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EN_date_field.h"

namespace stirpola {

using namespace vexomir;
using templates::label;
using templates::place;
using templates::QuietInputs;

// Builds the form from the grid, which is kept by reference and so must outlive the form. The
// index in grid_.fields is also the index in fields_, stored_, shown_ and the template list, so
// reordering a grid's fields changes which list entry each one reads and writes.
CertificateForm::CertificateForm(const CertificateGrid& grid) : grid_(grid) {
    li_ = make<LI>(0, 0, 0, 0, 0);
    setLayoutManager(li_);
    int lastRow = -1;
    size_t n = grid_.fields.size();
    fields_.reserve(n);
    for (const CertificateGrid::Field& f : grid_.fields) {
        // The caption comes from the first field of a row, so fields of one row must stand
        // together: rows 0, 0, 1 give two captions. Starting lastRow at -1 lets row 0 get its own.
        if (f.row != lastRow) {
            place(*this, label(f.caption), 0, f.row, 1);
            lastRow = f.row;
        }
        Ref<AA> w;
        if (f.kind == CertificateGrid::TEXT)
            w = make<CG>(templates::ENTRY_MAX);
        else
            w = make<EN>();
        // drops is a bit mask: 5 is TOP | BOTTOM, which leaves the left border. The fourth side is
        // never dropped.
        w->setBorderDrops((f.drops & CertificateGrid::TOP) != 0, (f.drops & CertificateGrid::LEFT) != 0,
                          (f.drops & CertificateGrid::BOTTOM) != 0, false);
        // Both cells are inclusive, hence the + 1: first 2 and last 4 span three columns.
        place(*this, w, f.first, f.row, f.last - f.first + 1);
        fields_.push_back(w);
    }
    for (const CertificateGrid::Caption& c : grid_.captions)
        place(*this, label(c.text), c.first, c.row, c.last - c.first + 1);
    // A null stored entry means that the record held nothing there, so a save takes the field's
    // own text.
    stored_.assign(n, CharArray());
    shown_.assign(n, CharArray());
}

AA* CertificateForm::field(int i) const {
    return i >= 0 && i < entryCount() ? fields_[static_cast<size_t>(i)].get() : nullptr;
}

CG* CertificateForm::textField(int i) const {
    return dynamic_cast<CG*>(field(i));
}

EN* CertificateForm::dateField(int i) const {
    return dynamic_cast<EN*>(field(i));
}

// An index outside the entries gives an empty array, as both casts of a null field yield null.
CharArray CertificateForm::current(int i) const {
    if (CG* cg = textField(i)) return cg->getChars();
    if (EN* en = dateField(i)) return en->getChars();
    return CharArray(0);
}

void CertificateForm::uiCalc() {
    templates::sizeGrid(*this, *li_, "XXXXXXXXXXXX", grid_.halfCells ? 2 : 1, grid_.captionSample);
}

void CertificateForm::loadInfo(const Ref<PL>& store, const Ref<PA>& record) {
    if (!store || !record) return;
    Ref<BP> list = templates::peekTemplate(record.get());
    // The guard uses inputsOn, not setGenericReceiverEnabled, because the latter would overwrite
    // notifying_, the state to restore.
    QuietInputs quiet([this](bool b) { inputsOn(b); }, notifying_);
    for (int i = 0; i < entryCount(); ++i) {
        size_t k = static_cast<size_t>(i);
        // Tells an empty entry from one beyond the end of a short list; both show as an empty
        // field.
        bool held = list && i < list->size();
        CharArray entry = templates::entryAt(list.get(), i);
        if (CG* cg = textField(i))
            cg->setChars(entry);
        else if (EN* en = dateField(i))
            en->setChars(entry);
        stored_[k] = held ? entry : CharArray();
        // Read back from the field after it is set, since the field may show less than it was
        // given.
        shown_[k] = current(i);
    }
    setPending(false);
}

bool CertificateForm::edited() const {
    for (int i = 0; i < entryCount(); ++i)
        if (!templates::sameText(current(i), shown_[static_cast<size_t>(i)])) return true;
    return false;
}

Ref<PA> CertificateForm::saveInfo(const Ref<PA>& record) {
    if (!record || record->type != GLOBALEVIDENCE) return nullptr;
    Ref<BP> old = templates::peekTemplate(record.get());
    QuietInputs quiet([this](bool b) { inputsOn(b); }, notifying_);
    int n = entryCount();
    // Entries past the form's own: with 10 fields, an old list of 12 gives 2 extra and one of 8
    // gives 0.
    int extra = old && old->size() > n ? old->size() - n : 0;
    Ref<BP> list = make<BP>(n + extra);
    for (int i = 0; i < n; ++i) {
        size_t k = static_cast<size_t>(i);
        CharArray now = current(i);
        CharArray entry;
        // Compares with what the field showed, not with the stored text, which would make a cut
        // text look like a user's change.
        if (!stored_[k].isNull() && templates::sameText(now, shown_[k])) {
            // Untouched since the load: what the record held goes back as it was, so a text
            // the field showed cut, or a date the date field could not hold, is not lost.
            entry = templates::entryAt(old.get(), i);
            // The record's list may be missing or shorter than at the load; the entry remembered
            // from then is used instead.
            if (!old || i >= old->size()) entry = stored_[k];
        } else if (CG* cg = textField(i)) {
            entry = cg->trimAndGetChars();
        } else {
            entry = now;
        }
        list->addNoCopy(entry);
        stored_[k] = templates::entryAt(list.get(), i);
        // Must follow the trimming above, so that edited() compares with the trimmed text and
        // reports no change after a save.
        shown_[k] = current(i);
    }
    for (int i = n; i < n + extra; ++i) list->addNoCopy(templates::entryAt(old.get(), i));
    // The record changes only here, once the new list is complete, so a failure while building it
    // leaves the old list in place.
    record->setObj(rec::globalevidence::slot::TRANSCRIPTION, list);
    setPending(false);
    return record;
}

bool CertificateForm::isEmpty() const {
    for (int i = 0; i < entryCount(); ++i) {
        if (CG* cg = textField(i)) {
            if (cg->getLength() > 0) return false;
        } else if (EN* en = dateField(i)) {
            if (en->getLength() > 0) return false;
        }
    }
    return true;
}

void CertificateForm::setEditable(bool b) {
    for (auto& f : fields_) f->setEditable(b);
}

void CertificateForm::setPending(bool b) {
    for (auto& f : fields_) f->setPending(b);
}

void CertificateForm::addGenericReceiver(IR* r) {
    if (!r) return;
    for (int i = 0; i < entryCount(); ++i) {
        if (CG* cg = textField(i)) {
            // Removing first keeps a receiver that is added twice from being registered twice.
            cg->removeGenericReceiver(r);
            cg->addGenericReceiver(r);
        } else if (EN* en = dateField(i)) {
            en->removeGenericReceiver(r);
            en->addGenericReceiver(r);
        }
    }
}

void CertificateForm::removeGenericReceiver(IR* r) {
    if (!r) return;
    for (int i = 0; i < entryCount(); ++i) {
        if (CG* cg = textField(i))
            cg->removeGenericReceiver(r);
        else if (EN* en = dateField(i))
            en->removeGenericReceiver(r);
    }
}

void CertificateForm::setGenericReceiverEnabled(bool b) {
    notifying_ = b;
    inputsOn(b);
}

void CertificateForm::inputsOn(bool b) {
    for (int i = 0; i < entryCount(); ++i) {
        if (CG* cg = textField(i))
            cg->setGenericReceiverEnabled(b);
        else if (EN* en = dateField(i))
            en->setGenericReceiverEnabled(b);
    }
}

void CertificateForm::repaintFields() {
    for (auto& f : fields_) f->repaintDirect();
}

// Each constructor passes its own class's static GRID, which meets the base's need for a grid that
// outlives the form.
RH::RH() : CertificateForm(GRID) {}
RI::RI() : CertificateForm(GRID) {}
RJ::RJ() : CertificateForm(GRID) {}
RK::RK() : CertificateForm(GRID) {}
RL::RL() : CertificateForm(GRID) {}

}  // namespace stirpola
