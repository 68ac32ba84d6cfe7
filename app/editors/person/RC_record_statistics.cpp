// app/editors/person/RC_record_statistics.cpp - RC: the count lines of a person or a couple and their
// recount on record events.
#include "app/editors/person/RC_record_statistics.h"

#include "app/editors/person/person_tab_support.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include <span>

#include "platform/lang/lang_errors.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

namespace {

// One row of the box: its label and the record slot whose entries are counted. The position in the
// table is the row number, which build, loadInfo and count rely on.
struct Line {
    const char* label;
    int slot;
};
namespace ps = rec::person::slot;
namespace cs = rec::couple::slot;
// uiCalc sizes the label column from a sample text, not from these labels, so a label wider than
// "Nationality" may need a wider sample there.
const Line kPersonLines[] = {
    {"Forenames", ps::FORENAMES},   {"Surnames", ps::SURNAMES},
    {"Titles", ps::TITLES},         {"Nationality", ps::NATIONALITIES},
    {"Religion", ps::RELIGIONS},    {"Education", ps::EDUCATIONS},
    {"Occupation", ps::OCCUPATIONS}, {"Couples", ps::COUPLES},
    {"Parentage", ps::PARENTAGES},  {"Addresses", ps::PRIVATE_ADDRESSES},
    {"Events", ps::PRIVATE_EVENTS}, {"Groups", ps::PRIVATE_GROUPS},
};
const Line kCoupleLines[] = {
    {"Children", cs::CHILDREN},          {"Multiple Births", cs::MULTIPLE_BIRTHS},
    {"Addresses", cs::PRIVATE_ADDRESSES}, {"Events", cs::PRIVATE_EVENTS},
    {"Groups", cs::PRIVATE_GROUPS},
};

// An unknown format gives an empty span, for which build and loadInfo make and fill no rows.
std::span<const Line> linesOf(int format) {
    if (format == 1) return kPersonLines;
    if (format == 2) return kCoupleLines;
    return {};
}

// The number of entries of a list slot as it stands; 0 for a slot never made.
int entries(const PA& r, int slot) {
    // A record may have fewer slots than the table asks for; such a slot counts as 0. Below, the
    // peek calls try ids, then texts, then lines, and the first list present gives the count.
    if (slot < 0 || slot >= r.slotCount()) return 0;
    if (Ref<BB> ids = r.peekIds(slot)) return ids->size();
    if (Ref<BE> texts = r.peekStrings(slot)) return texts->size();
    if (Ref<BP> lines = r.peekLines(slot)) return lines->size();
    return 0;
}

}  // namespace

RC::RC(int format, bool border, const String& title) : format_(format) {
    li_ = make<LI>();
    setLayoutManager(li_);
    // A null title is treated as an empty one, so both take the untitled border with its smaller
    // top gap.
    String t = title.isNull() ? String("") : title;
    if (border) {
        if (t.length() == 0)
            setBorder(String(), AA::STANDARD, M::GAP6, M::GAP6, M::GAP6, M::GAP6);
        else
            setBorder(t, AA::STANDARD, M::GAP16, M::GAP6, M::GAP6, M::GAP6);
    } else {
        setBorder(String(), AA::EMPTY, 0, 0, 0, 0);
    }
}

RC::~RC() {
    // The store is held weakly: if it went first, there is no registration left to undo.
    if (PL* pl = persons_.get()) pl->removePersonReceiver(this);
}

Ref<CM> RC::getLab(const char* text) {
    auto c = make<CM>(String(text), CM::LEFT);
    c->setFontStyle(1);
    return c;
}

Ref<CM> RC::getField() {
    auto c = make<CM>(String(""), CM::RIGHT, CM::TOP);
    c->setFontStyle(1);
    c->setColourStyle(7);
    c->setBorderStyle(1);
    c->setBorder(AA::STANDARD);
    return c;
}

// Makes one label and one field per table line, once; later loads find f_ filled and reuse the
// fields. Labels go in column 0 and fields in column 1, so "Titles", the third person line, sits
// at (0, 2) with its count at (1, 2).
void RC::build() {
    std::span<const Line> lines = linesOf(format_);
    if (lines.empty() || !f_.empty()) return;
    int row = 0;
    for (const Line& l : lines) {
        IntArray at(3);
        at[0] = 0;
        at[1] = row;
        at[2] = 1;
        add(getLab(l.label), Constraint(at));
        Ref<CM> f = getField();
        // Row 0 keeps its full border; the rows under it drop one side.
        if (row > 0) f->setBorderDrops(true, false, false, false);
        IntArray at2(3);
        at2[0] = 1;
        at2[1] = row;
        at2[2] = 1;
        add(f, Constraint(at2));
        f_.push_back(f);
        ++row;
    }
    trees(this);
    // The box measured itself empty: it and its containers measure again.
    AA* top = this;
    // Invalidates this box and its containers up to the outermost, which top then names, so a
    // single validate from there lays out the whole chain with the new rows.
    for (AA* k = this; k; k = k->getParent()) {
        k->invalidate();
        top = k;
    }
    top->validate();
}

// Also serves as the way to clear the box: a null record sets id_ to 0, which makes recount ignore
// events until the next load, and empties the count texts. The fields can be indexed by table line
// because build has made them in that order.
void RC::loadInfo(PL* store, PA* record) {
    if (store != persons_.get()) PersonTabs::moveListener(persons_, store, this);
    id_ = record ? record->iid : 0;
    std::span<const Line> lines = linesOf(format_);
    if (!lines.empty()) {
        build();
        for (size_t k = 0; k < lines.size(); ++k) {
            if (!record)
                f_[k]->setText(String(""));
            else
                f_[k]->setText(String::valueOf(static_cast<int32_t>(entries(*record, lines[k].slot))));
        }
    }
    repaintFields();
}

void RC::repaintFields() {
    for (auto& f : f_) f->repaintDirect();
}

// A row outside the built lines, negative ones included, gives an empty text instead of reading
// past f_.
String RC::count(int row) const {
    if (row < 0 || row >= lineCount()) return String("");
    return f_[static_cast<size_t>(row)]->getText();
}

void RC::uiCalc() {
    AA::uiCalc();
    // The sizes are measured with the first field's font, so there is nothing to do until build
    // has run.
    if (f_.empty()) return;
    if (format_ != 1 && format_ != 2) {
        QP& q = QP::getInstance();
        String text = q.stxt(q.RC) + q.stxt(q.g2);
        AA::log(text, static_cast<int64_t>(format_));
        throw StateError(text.toUtf8());
    }
    CM& f0 = *f_[0];
    int minyref = f0.getSizeFor(String("Xy")).height - 1;
    int labxw = f0.getSizeFor(String(format_ == 1 ? "NationalityZZ  " : "Multiple Births  ")).width;
    // Leaves room for a seven-digit count.
    int minxref = f0.getSizeFor(String("9999999")).width;
    li_->updateSizes(minxref, minyref, 0, 0, labxw);
}

// Does not look at which records the event names: any event not sent by the box itself recounts
// the shown record from the store. If id_ was person 7 and 7 is now missing or no longer a person,
// the counts are emptied and id_ becomes 0.
void RC::recount(const PJ& e) {
    PL* pl = persons_.get();
    if (!pl || id_ == 0 || e.getSource() == this) return;
    Ref<PA> r = pl->get(id_);
    // The record shown was deleted (or its id taken by another kind): nothing to count.
    if (!r || (r->type != (format_ == 1 ? PC::PERSON : PC::COUPLE))) {
        loadInfo(pl, nullptr);
        return;
    }
    loadInfo(pl, r.get());
}

}  // namespace stirpola
