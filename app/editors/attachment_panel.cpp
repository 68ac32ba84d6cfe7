// app/editors/attachment_panel.cpp - AttachmentPanel: the list card of the notes and task panels.
#include "app/editors/attachment_panel.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/services/frame_metrics.h"
#include "app/ui/view_only.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;

namespace {

// Wording for one type of current record. For type O with id 12 in a notes panel, the list title
// becomes "Notes  (Current Event 12)" and the navigation line ends in "Event Notes Selection".
struct TypeWords {
    char16_t type;
    const char* title;  // "Current <title> id"
    const char* nav;    // "<nav> Notes Selection"
};
// D and E have no row because setCurrentPerson words them itself. Any other type without a row
// gets "?" as its wording and an empty list, so a new kind of owner needs an entry here.
constexpr TypeWords kWords[] = {
    {u'O', "Event", "Event"},           {u'T', "Event", "Event"},
    {u'N', "Address", "Address"},       {u'S', "Address", "Address"},
    {u'P', "Group", "Group"},           {u'U', "Group", "Group"},
    {u'Q', "Evidence", "Evidence"},     {u'V', "Evidence", "Evidence"},
    {u'X', "Archive", "Archive"},       {u'H', "Surname", "Surname"},
    {u'G', "Forename", "Forename"},     {u'I', "Title", "TItle"},
    {u'J', "Nationality", "Nationality"}, {u'K', "Religion", "Religion"},
    {u'L', "Education", "Education"},   {u'M', "Occupation", "Occupation"},
    {u'F', "Parentage", "Parentage"},   {u'C', "Notes Record", "Notes"},
};

// Returns null for a type without a row; callers have to test for it.
const TypeWords* wordsFor(char16_t t) {
    for (const TypeWords& w : kWords)
        if (w.type == t) return &w;
    return nullptr;
}

}  // namespace

// The card layout must exist before buildListCard adds to it. Nothing here may call editor(): the
// derived panel makes its editor card only after this constructor has returned, and then passes it
// to addEditorCard.
AttachmentPanel::AttachmentPanel(LC* parentlc, bool viewonly, char16_t kind, const char* word, const char* heading,
                                 const String& panelName, bool withTaskList)
    : parentlc_(parentlc), viewonly_(viewonly), kind_(kind), word_(word) {
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    buildListCard(panelName, heading, withTaskList);
}

// The file would otherwise go on signalling a destroyed panel. The reference is weak, so if the
// file went first there is nothing to sign off from.
AttachmentPanel::~AttachmentPanel() {
    if (PL* pl = pl_.get()) pl->removePersonReceiver(this);
}

void AttachmentPanel::uiCalc() {
    AA::uiCalc();
    if (viewonly_) ViewOnly::lock(*this);
}

// Builds card "1": heading, list, button column and navigation line. The task list button exists
// only on request and Return only with a host card layout, so b_sel3_ and b_ret_ can stay null and
// must be tested before use.
void AttachmentPanel::buildListCard(const String& panelName, const char* heading, bool withTaskList) {
    auto card = make<CA>(make<LE>(0));
    auto inner = make<CA>(make<LE>(M::GAP6));
    inner->setBorder(String(), AA::EMPTY, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    auto head = make<CA>(make<LD>(0));
    head->add(make<CL>(String(heading)), Constraint("G"));
    head->add(make<CM>(panelName, CM::RIGHT), Constraint("P"));
    inner->add(head, Constraint("P"));
    auto row = make<CA>(make<LD>(M::GAP3));
    pl1_ = make<PB>(this, true, true, 20);
    BJ t(32);
    t.append(word_).append("  (Whole File)");
    pl1_->setTitle(t.getString());
    row->add(pl1_, Constraint("G"));
    auto spacer = [] {
        auto c = make<CB>();
        c->setPreferredSize(M::GAP3, 100);
        return c;
    };
    row->add(spacer(), Constraint("P"));
    auto column = make<CA>(make<LE>(0));
    auto action = make<CA>(make<LE>(M::GAP16));
    action->setBorder(String("Action"), AA::EMPTY, M::GAP16, 0, M::GAP12, 0);
    b_sel1_ = EditorButtons::make(14, IT::SELECT, 1, false, this);
    b_add_ = EditorButtons::make(16, IT::ADD, 1, true, this);
    b_del_ = EditorButtons::make(17, IT::DELETE, 1, false, this);
    if (withTaskList) b_sel3_ = EditorButtons::make(21, IT::SELECT, 1, false, this);
    b_link_ = EditorButtons::make(11, IT::LINK, 0, true, this);
    b_unlink_ = EditorButtons::make(12, IT::UNLINK, 0, true, this);
    b_up_ = EditorButtons::make(18, IT::MOVEUP, 1, true, this);
    b_down_ = EditorButtons::make(19, IT::MOVEDOWN, 3, true, this);
    if (parentlc_.get()) b_ret_ = EditorButtons::make(24, IT::RETURN, 1, true, this);
    // The order in this list is the order of the buttons in the column; those not made are
    // skipped.
    for (const Ref<CP>& b : {b_sel1_, b_add_, b_del_, b_sel3_, b_link_, b_unlink_, b_up_, b_down_, b_ret_})
        if (b) action->add(b, Constraint("P"));
    column->add(action, Constraint("P"));
    row->add(column, Constraint("P"));
    row->add(spacer(), Constraint("P"));
    inner->add(row, Constraint("G"));
    card->add(inner, Constraint("G"));
    nav1_ = make<CM>();
    nav1_->setFontStyle(1);
    nav1_->setColourStyle(7);
    nav1_->setBorder(AA::STANDARD);
    card->add(nav1_, Constraint("P"));
    add(card, Constraint("1"));
}

// Card "1" is shown again after the editor is added, so the panel starts on its list.
void AttachmentPanel::addEditorCard(const Ref<RecordEditor>& editor) {
    add(editor, Constraint("2"));
    lc_->show(String("1"));
}

String AttachmentPanel::addCard(const Ref<AA>& card, const char* code) {
    return EditorCards::add(*this, card, code);
}

// The panel keeps the owner's id and type, not the record, and looks it up at each use. The result
// is null when the owner has left the file, so callers test it.
Ref<PA> AttachmentPanel::current() const {
    return EditorLines::find(pl_.get(), perid_, pertype_);
}

// The row index can be -1 or lie beyond a list that has shrunk; both give null. The row's id is
// then looked up in the file, so a row whose record is gone gives null too.
Ref<PA> AttachmentPanel::selectedRecord() const {
    if (pl1sel_ < 0 || pl1sel_ >= pl1_->dataSize()) return nullptr;
    return EditorLines::find(pl_.get(), pl1_->getId(pl1sel_), kind_);
}

// Moves the panel's registration from the old file to the new one and passes the file on to the
// editor, the link dialog if made, and the derived panel's own parts. The list is not filled here:
// setCurrentPerson does that from pl_, so the file has to be set first.
void AttachmentPanel::setFile(PL* store) {
    if (PL* old = pl_.get()) old->removePersonReceiver(this);
    pl_ = WeakRef<PL>(store);
    if (store) store->addPersonReceiver(this);
    editor().setFile(store);
    if (link_) link_->setFile(store);
    fileChanged(store);
    b_sel1_->setEnabled(false);
    b_del_->setEnabled(false);
    if (b_sel3_) b_sel3_->setEnabled(false);
}

// Chooses what the list shows: the whole file for a null record, otherwise the records attached to
// the given one. Only its id and type are kept. The panel is always left on the list card with
// nothing selected, whatever card was open before.
void AttachmentPanel::setCurrentPerson(PA* record, CM* label) {
    perid_ = record ? record->iid : 0;
    pertype_ = record ? record->type : 0;
    PL* pl = pl_.get();
    BJ title(64), nav(128);
    title.append(word_).append("  (");
    bool task = kind_ == u'B';
    if (!record) {
        title.append("Whole File)");
        fillWholeFile(pl);
        nav.append("Whole File / ").append(word_).append(" Selection");
        // Link, Unlink and the moves act on an owner, and the whole file has none, so they are
        // hidden.
        b_link_->setVisible(false);
        b_link_->setDoNotLayout(true);
        b_unlink_->setVisible(false);
        b_unlink_->setDoNotLayout(true);
        b_up_->setVisible(false);
        b_down_->setVisible(false);
    } else {
        char16_t t = record->type;
        const TypeWords* w = wordsFor(t);
        if (t == u'D' || t == u'E') {
            title.append(t == u'D' ? "Current Person)" : "Current Couple)");
            nav.append(t == u'D' ? "Person / " : "Couple / ").append(task ? "Private Task" : "Notes").append(" Selection");
        } else if (w) {
            title.append("Current ").append(w->title).append(" ").append(static_cast<int32_t>(record->iid)).append(")");
            if (label) nav.append(label->getText()).append(" / ");
            nav.append(w->nav).append(" ").append(word_).append(" Selection");
        } else {
            title.append("?)");
            nav.append("? / ").append(word_).append(" Selection");
        }
        // Only owners with known wording are asked for their attachments; for others the list is
        // emptied, so rows of the former owner do not linger.
        if (pl && (t == u'D' || t == u'E' || w))
            fillAttached(pl, *record);
        else
            pl1_->setListData();
        for (CP* b : {b_link_.get(), b_unlink_.get()}) {
            b->setVisible(true);
            b->setDoNotLayout(false);
        }
        // Link needs only an owner, so it is ready at once; Unlink needs a selected row and waits
        // for buttons().
        b_link_->setEnabled(true);
        b_unlink_->setEnabled(false);
        b_up_->setVisible(true);
        b_down_->setVisible(true);
    }
    pl1_->setTitle(title.getString());
    nav1_->setText(nav.getString());
    // The old index refers to rows that have just been replaced. The buttons that depend on a
    // selection are switched off with it.
    pl1sel_ = -1;
    for (CP* b : {b_sel1_.get(), b_del_.get(), b_sel3_.get(), b_up_.get(), b_down_.get()})
        if (b) b->setEnabled(false);
    editor().applyButton()->setEnabled(false);
    editor().resetButton()->setEnabled(false);
    // Cards opened for the former owner are forgotten, so going back cannot lead to them.
    lc_->clearStack();
    lc_->show(String("1"));
    // Sizes are kept by every container: the ones above the buttons shown or hidden are measured
    // anew.
    relayout(pl1_->getRO() ? static_cast<AA*>(pl1_->getRO()) : pl1_.get(), this);
    relayout(b_link_.get(), this);
    repaintDirect();
}

// Brings the buttons in line with pl1sel_, so it is called after each change of that index outside
// a refill. Moves need an owner and at least two rows, and stop at the ends: with three rows, row
// 0 allows only down, row 1 both, row 2 only up.
void AttachmentPanel::buttons() {
    bool sel = pl1sel_ >= 0;
    b_sel1_->setEnabled(sel);
    b_del_->setEnabled(sel);
    if (b_sel3_) b_sel3_->setEnabled(sel);
    if (b_unlink_->isVisible()) b_unlink_->setEnabled(sel);
    bool moves = perid_ != 0 && sel && pl1_->dataSize() > 1;
    b_up_->setEnabled(moves && pl1sel_ > 0);
    b_down_->setEnabled(moves && pl1sel_ < pl1_->dataSize() - 1);
}

bool AttachmentPanel::listShowing() const {
    return lc_->getCurrentName() == String("1");
}

// The editor gets the list and the row, so that its arrows can step through the same list, and is
// loaded before its card comes to the front.
void AttachmentPanel::view() {
    if (pl1sel_ < 0 || pl1_->dataSize() == 0 || !selectedRecord()) return;
    editor().open(pl1_.get(), pl1sel_, nav1_->getText());
    lc_->forward(String("2"));
}

// The order matters: the record is created, given its default content, linked to the owner if
// there is one, and only then announced through added(), so receivers find it complete. The row is
// put in here because personAdded skips the panel's own events while the list is showing.
void AttachmentPanel::addRecord() {
    PL* pl = pl_.get();
    RecordEdits edits(*pl, this);
    Ref<PA> per = current();
    if (perid_ != 0 && !per) return;  // the current record is gone: nothing to attach to
    Ref<PA> r = edits.create(kind_);
    if (!r) return;
    fillNew(*r);
    if (per) {
        // The hold lasts only for this block, so it has ended before added() is called.
        RecordEdits::Hold hold(edits);
        edits.link(*per, place(), *r);
    }
    edits.added(*r);
    pl1sel_ = pl1_->mergeAndSelect(line(*r));
    pl1_->repaintDirect();
}

// The id is copied before mayDelete asks its question, because the record is looked up by it
// afterwards.
void AttachmentPanel::deleteRecord() {
    Ref<PA> r = selectedRecord();
    if (!r) return;
    int id = r->iid;
    if (!mayDelete(*r)) return;
    // Looked up again after the questions: another window may have changed the file meanwhile.
    PL* pl = pl_.get();
    r = EditorLines::find(pl, id, kind_);
    if (!pl || !r) return;
    // Selection and row go before the record does, so when the deletion is announced personDeleted
    // finds no row left to remove.
    pl1_->clearSelection();
    pl1sel_ = -1;
    pl1_->removeStartsWith(id);
    // Private evidence is deleted through the record, so this has to come while the record is
    // still in the file.
    if (BB* ev = r->evidid.ifHeld(); ev && ev->size() > 0) r->deletePrivate(*pl, ev);
    RecordEdits edits(*pl, this);
    edits.remove(id);
    buttons();
    pl1_->repaintDirect();
}

// The dialog is made on first use and kept. It gets the file here because setFile reaches only a
// dialog that already exists, and its heading is set anew each time since the owner may have
// changed.
void AttachmentPanel::openLink() {
    Ref<PA> per = current();
    if (!per) return;
    if (!link_) {
        link_ = makeLinkDialog();
        linkname_ = addCard(link_, link_->className());
        link_->setFile(pl_.get());
    }
    link_->setText(nav1_->getText(), per->type, EditorLines::headerLine(*per));
    lc_->forward(linkname_);
}

// Only the tie to the owner is cut; the record stays in the file. If the edit is refused, the list
// is left as it is.
void AttachmentPanel::unlink() {
    Ref<PA> per = current();
    Ref<PA> r = selectedRecord();
    if (!per || !r) return;
    RecordEdits edits(*pl_.get(), this);
    if (!edits.unlink(*per, place(), *r)) return;
    pl1_->removeStartsWith(r->iid);
    pl1_->clearSelection();
    pl1sel_ = -1;
    buttons();
    pl1_->repaintDirect();
}

// Swaps the selected row with its neighbour, first in the owner's stored order and then on screen,
// so a refused swap leaves both alike. With three rows, row 2 and a step of 1 give 3, which is out
// of range, and nothing happens.
void AttachmentPanel::moveBy(int step) {
    Ref<PA> per = current();
    if (!per || pl1sel_ < 0) return;
    int i = pl1sel_, j = pl1sel_ + step;
    if (j < 0 || j >= pl1_->dataSize()) return;
    int a = pl1_->getId(i), b = pl1_->getId(j);
    RecordEdits edits(*pl_.get(), this);
    if (!edits.swap(*per, place(), a, b)) return;
    pl1_->swapEntries(i, j);
    pl1_->setSelectedIndex(j);
    pl1_->repaintDirect();
}

void AttachmentPanel::actionSignalled(Object* source, int action) {
    if (!pl_.get()) return;
    // The derived panel is asked first, since its extra button may send the same action code as a
    // common one.
    if (extraAction(source, action)) return;
    if (source == b_sel1_.get()) {
        view();
        return;
    }
    switch (action) {
        case IT::ADD:
            addRecord();
            return;
        case IT::DELETE:
            deleteRecord();
            return;
        case IT::LINK:
            openLink();
            return;
        case IT::UNLINK:
            unlink();
            return;
        case IT::MOVEUP:
            moveBy(-1);
            return;
        case IT::MOVEDOWN:
            moveBy(1);
            return;
        case IT::RETURN:
            // Goes back in the host's layout, not the panel's own, and only if the host has a card
            // to return to.
            if (LC* p = parentlc_.get(); p && p->stackSize() > 0) p->backward();
            return;
        default:
            return;
    }
}

// The index is stored before the click is made, because the click leads through actionSignalled to
// view(), which reads it.
void AttachmentPanel::personSelected(const PJ& e) {
    if (!pl_.get() || e.getSource() != pl1_.get()) return;
    pl1sel_ = e.getSelectedIndex();
    if (e.getCommand() == String("MC2")) {
        b_sel1_->doClick();
        return;
    }
    buttons();
}

// Copies the record's highlight mark to its row when the mark was set elsewhere; events from this
// panel's own list are skipped, as is the whole-file list.
void AttachmentPanel::personMarked(const PJ& e) {
    if (!pl_.get() || e.getSource() == pl1_.get() || perid_ == 0) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId1(), kind_);
    if (!r) return;
    int row = pl1_->indexStartsWith(r->iid);
    if (row >= 0) pl1_->getCD()->setIndex2ValueAt(r->hilite, row);
}

// The whole-file list takes every new record of its kind; an attached list takes it only if the
// record's refby holds the owner's id. The panel's own event is skipped only while the list is
// showing, so a record added from another of its cards still gets a row. A record already listed
// is not added twice.
void AttachmentPanel::personAdded(const PJ& e) {
    if (!pl_.get() || (e.getSource() == this && listShowing())) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId1(), kind_);
    if (!r || pl1_->indexStartsWith(r->iid) >= 0) return;
    if (perid_ == 0 || r->refby->index(perid_) >= 0) pl1_->add(line(*r));
    if (listShowing()) pl1_->repaintDirect();
}

// Rewrites the row in place, so its position in the list is kept.
void AttachmentPanel::personChanged(const PJ& e) {
    if (!pl_.get() || e.getSource() == this) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId1(), kind_);
    if (!r || pl1_->indexStartsWith(r->iid) < 0) return;
    pl1_->setStartsWith(r->iid, line(*r));
    pl1_->repaintRow(r->iid);
}

// The record is looked up before its row is removed, so the event has to arrive while the record
// is still in the file; otherwise the row would stay.
void AttachmentPanel::personDeleted(const PJ& e) {
    if (!pl_.get() || (e.getSource() == this && listShowing())) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId1(), kind_);
    if (!r || pl1_->indexStartsWith(r->iid) < 0) return;
    // Compared before the row is removed, since afterwards the list could no longer tell whether
    // it was the selected one.
    if (pl1_->getSelectedId() == r->iid) pl1sel_ = -1;
    pl1_->removeStartsWith(r->iid);
    buttons();
    pl1_->repaintDirect();
}

// The first id of the event is the owner and the second the attached record. Links to other owners
// are ignored, and a record already listed gets no second row.
void AttachmentPanel::personLinked(const PJ& e) {
    if (!pl_.get() || e.getSource() == this || perid_ == 0 || e.getId1() != perid_) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId2(), kind_);
    if (!r || pl1_->indexStartsWith(r->iid) >= 0) return;
    pl1_->merge(line(*r));
    pl1_->repaintDirect();
}

// Counterpart of personLinked: the row goes only if the link cut was to this panel's owner. The
// whole-file list is unaffected, since the record itself still exists.
void AttachmentPanel::personUnLinked(const PJ& e) {
    if (!pl_.get() || e.getSource() == this || perid_ == 0 || e.getId1() != perid_) return;
    Ref<PA> r = EditorLines::find(pl_.get(), e.getId2(), kind_);
    if (!r || pl1_->indexStartsWith(r->iid) < 0) return;
    if (pl1_->getSelectedId() == r->iid) pl1sel_ = -1;
    pl1_->removeStartsWith(r->iid);
    buttons();
    if (listShowing()) pl1_->repaintDirect();
}

}  // namespace stirpola
