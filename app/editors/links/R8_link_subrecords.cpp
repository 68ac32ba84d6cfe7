// app/editors/links/R8_link_subrecords.cpp - R8: the kind by its title, the verdict and its status
// line, Link and Unlink with the lines rebuilt, the marks and the record events.
#include "app/editors/links/R8_link_subrecords.h"

#include "app/editors/editor_support.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_services.h"

namespace stirpola {

using namespace vexomir;

// Runs a link dialog in which both records of a pair are of the one kind that the title names. The
// title gives the type letter, the letter picks the list filler, and RecordEdits::subStatus gives
// the verdict that the status line puts into words. Link and Unlink edit the store with this
// dialog as the source and then rewrite the candidate's row. The same edits made elsewhere arrive
// as events and end in rebuild, which passes over the dialog's own.
R8::R8(const String& title, LC* lc, bool viewonly)
    : LinkDialog(lc, viewonly, "R8"), title_(title), pathtitle_("Link Sub-" + title.toUtf8()) {
    QP& q = QP::getInstance();
    linkButton()->setText(q.atxt(q.a[10]), u' ');
    cg_ = make<CG>(100);
    cg_->setEditable(false);
    cg_->setText(String(msg3));
    topBlock()->add(cg_, Constraint("P"));
    availableList()->setTitle(availableTitle());
}

// The title is compared exactly, case included; one that matches nothing gives 0, which
// fillAvailable turns into its error.
char16_t R8::itemType() const {
    std::string t = title_.toUtf8();
    if (t == "Archive") return u'X';
    if (t == "Group") return u'U';
    if (t == "Global Evidence") return u'V';
    if (t == "Task") return u'B';
    return 0;
}

bool R8::fillAvailable(PB& list, GlobalListFill& f, std::chrono::steady_clock::time_point until) {
    bool whole = true;
    switch (itemType()) {
        case u'X': whole = list.fillArcList(f, until); break;
        case u'U': whole = list.fillGlobalGroupList(f, until); break;
        case u'V': whole = list.fillGlobalEvidList(f, until); break;
        case u'B': whole = list.fillFileTaskList(f, until); break;
        default: throw ArgumentError("Invalid Type " + title_.toUtf8());
    }
    list.clearSelection();
    return whole;
}

bool& R8::crossReference() const {
    return FrameSettings::options().xrefr8;
}

bool R8::marking() const {
    return xrefBox()->isSelected();
}

void R8::setText(const String& path, char16_t, const CharArray& line) {
    showPath(path);
    corner()->setText(String("Panel R8"));
    showCurrentLine(line);
    caption()->setText(String("Link ") + title_ + String(" and Sub-") + title_);
    currentList()->setBorderText(String("Current ") + title_);
    startPair();
    remeasure(*this);
}

// Without a store the pair counts as verdict 0, neither linkable nor unlinkable. The question
// changes nothing, so no event source is given.
int R8::verdict(const PA& a, const PA& b) const {
    return store() ? RecordEdits(*store(), nullptr).subStatus(a, b) : 0;
}

void R8::verdictShown(int v) {
    const char* text = v == 0 ? msg0 : v == 1 ? msg1 : v == 2 ? msg2 : msg3;
    // Leaves early when the wording already stands, which spares a repaint for each new selection
    // with the same verdict.
    if (cg_->getText() == String(text)) return;
    cg_->setText(String(text));
    cg_->repaintDirect();
}

bool R8::linkPair(PA& a, PA& b) {
    RecordEdits edits(*store(), this);
    if (!edits.linkSub(a, b)) return false;
    // The row is rewritten only after the edit, because eventLine reads the parent from the
    // record: linking 12 below 7 turns its parent column from 0 to 7. A candidate that is not
    // listed has no row to change.
    if (availableList()->indexStartsWith(b.iid) >= 0) availableList()->setStartsWith(b.iid, eventLine(b));
    return true;
}

bool R8::unlinkPair(PA& a, PA& b) {
    RecordEdits edits(*store(), this);
    if (!edits.unlinkSub(a, b)) return false;
    if (availableList()->indexStartsWith(b.iid) >= 0) availableList()->setStartsWith(b.iid, eventLine(b));
    return true;
}

void R8::markAvailable(const PA& a) {
    Ref<BB> subs = a.peekIds(RecordEdits::subSlot(a.type));
    for (int i = 0; subs && i < subs->size(); i++) availableList()->setIndex1WordAtEquals(0, subs->get(i));
}

void R8::markCurrent(const PA& b) {
    int parent = b.peekIntValue(RecordEdits::parentSlot(b.type));
    // Marks only when the selected current record is the item's parent: with parent 7 the current
    // record must be 7, and a parent of 0 marks nothing.
    if (parent > 0 && currentList()->getSelectedId() == parent) currentList()->setIndex1WordAtEquals(0, parent);
}

CharArray R8::eventLine(const PA& r) const {
    BJ b(64);
    EditorLines::id(b, r.iid);
    b.append("  ");
    int ps = RecordEdits::parentSlot(r.type);
    // A type without a parent slot gives a negative slot number; its column shows 0 and no slot is
    // read.
    EditorLines::id(b, ps >= 0 ? r.peekIntValue(ps) : 0);
    b.append("  ");
    b.append(EditorLines::title(r));
    return b.getChars();
}

void R8::rebuild(const PJ& e) {
    PL* pl = store();
    if (!pl || e.getSource() == this) return;
    Ref<PA> a = pl->get(e.getId1());
    Ref<PA> b = pl->get(e.getId2());
    if (!a || !b || availableList()->indexStartsWith(b->iid) < 0) return;
    availableList()->setStartsWith(b->iid, eventLine(*b));
    remark();
}

void R8::personLinked(const PJ& e) {
    rebuild(e);
}

void R8::personUnLinked(const PJ& e) {
    rebuild(e);
}

}  // namespace stirpola
