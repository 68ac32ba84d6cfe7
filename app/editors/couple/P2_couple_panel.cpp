// app/editors/couple/P2_couple_panel.cpp - P2 and its couple card: building, loading, Apply and Reset,
// the marriage event, the twins lists and the record events.
#include "app/editors/couple/P2_couple_panel.h"

#include <climits>
#include <unordered_set>

#include "app/edit/record_edits.h"
#include "app/editors/R7_task_panel.h"
#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_kinds.h"
#include "app/editors/editor_support.h"
#include "app/editors/fitting_row.h"
#include "app/editors/link_box.h"
#include "app/editors/record_picture.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"
#include "platform/io/file.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace cs = rec::couple::slot;

namespace {

Ref<CB> filler() {
    return make<CB>();
}

/// The id a twins token names: 1 to 10 digits with a value that fits an int; -1 otherwise.
int tokenId(std::u16string_view t) {
    // The length test comes first so that v cannot overflow: ten digits give at most 9999999999,
    // which an int64_t holds easily.
    if (t.empty() || t.size() > 10) return -1;
    int64_t v = 0;
    for (char16_t ch : t) {
        if (ch < u'0' || ch > u'9') return -1;
        v = v * 10 + (ch - u'0');
    }
    // Ten digits can still exceed an int: "2147483647" is accepted, "2147483648" gives -1. Leading
    // zeros do no harm, so "0012" gives 12.
    return v > INT_MAX ? -1 : static_cast<int>(v);
}

/// How a bad token is named in message 151: its number, or the text as stored (cut).
String tokenText(std::u16string_view t, int id) {
    // Zero counts as a number here although no list accepts it as a child, so the token "0" is
    // reported as 0 and only an unreadable token is quoted.
    if (id >= 0) return EditorMessages::plain(id);
    if (t.size() > 20) return String(std::u16string(t.substr(0, 20)) + u"...");
    return String(std::u16string(t));
}

}  // namespace

/// Watches the marriage form: any change signal, while enabled, makes the card pending.
class CoupleCard::MarriageWatch : public Object, public IR {
public:
    // The card owns the watch through chl_, so the watch points back weakly; a strong reference
    // would keep both alive for good.
    explicit MarriageWatch(CoupleCard& card) : card_(&card) {}
    const char* className() const override { return "MarriageWatch"; }
    void genericSignalled(Object*, int) override {
        if (!enabled) return;
        if (CoupleCard* c = card_.get()) c->markPending();
    }
    // Starts false, so signals sent while the card is still being built are dropped; the
    // constructor turns it on at its end.
    bool enabled = false;

private:
    WeakRef<CoupleCard> card_;
};

// ---- CoupleCard: building ----

CoupleCard::CoupleCard(P2& panel, LC* lc, bool viewonly)
    : RecordEditor(u'E', lc, viewonly, EditorButtons::text(QP::getInstance().P2),
                   EditorButtons::text(QP::getInstance().P2sz)),
      panel_(&panel),
      viewonly_(viewonly) {
    chl_ = make<MarriageWatch>(*this);
    setEscOnPress(true);

    // The title row has no arrows and no Return: the task and notes list buttons follow the title.
    arrows()->setVisible(false);
    returnButton()->setVisible(false);
    // b_sel_ opens the couple's tasks and b_sel2_ its notes; actionSignalled tells them apart by
    // source, since both send SELECT.
    b_sel_ = EditorButtons::make(21, IT::SELECT, 1, true, this);
    b_sel2_ = EditorButtons::make(20, IT::SELECT, 1, true, this);
    if (AA* row = applyButton()->getParent()) {
        row->add(b_sel_, Constraint("P"), 2);
        row->add(b_sel2_, Constraint("P"), 3);
    }

    // The forms keep their width while the marriage event box and the evidence buttons fit
    // beside them; past that they give way and narrow their value columns.
    auto fit = make<FittingRow>(M::GAP3);
    body().setLayoutManager(fit);
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::Couple, this);
    ip2a_ = make<PI>(PI::Layout::Marriage, this);
    left->add(ip2_, Constraint("P"));
    left->add(ip2a_, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(0));
    notesrow_ = notesRow;
    auto labels = make<CA>(make<LE>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(String("Marriage End Date   "));
    labels->add(label, Constraint("P"));
    cc_ = make<CC>();
    cc_->setScaleToFit(true);
    cc_->setAlignment(3);  // the picture sits at the bottom of the label column
    cc_->setIgnoreMouse(true);
    cc_->setBorder(String(), AA::EMPTY, 0, 0, 0, M::GAP8);
    labels->add(cc_, Constraint("G"));
    notesRow->add(labels, Constraint("P"));
    ed2notes_ = make<ED>(2, this);
    notesRow->add(ed2notes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    body().add(left, Constraint("P"));

    auto right = make<CA>(make<LE>(M::GAP8));
    auto box = make<CA>(make<LE>(M::GAP16));
    box->setBorder(String("Marriage Event"), AA::STANDARD);
    auto r1 = make<CA>(make<LD>(M::GAP12));
    r1->add(filler(), Constraint("G"));
    r1->add(make<CM>(String("Private Event Id:"), CM::LEFT), Constraint("P"));
    cg2ev_ = LinkBox::idField();
    r1->add(cg2ev_, Constraint("P"));
    r1->add(filler(), Constraint("G"));
    b_evadd_ = EditorButtons::make(16, IT::ADD, 0, true, this);
    // Sized for "View..." because setBox switches the caption between "Add" and "View..."; the
    // button keeps one width in both states. The link button below is sized for "Unlink" for the
    // same reason.
    b_evadd_->setSizingText(String("View..."));
    b_evlink_ = EditorButtons::make(11, IT::LINK, 3, true, this);
    b_evlink_->setSizingText(String("Unlink"));
    r1->add(b_evadd_, Constraint("P"));
    r1->add(b_evlink_, Constraint("P"));
    r1->add(filler(), Constraint("G"));
    auto r2 = make<CA>(make<LD>(M::GAP12));
    r2->setBorder(AA::EMPTY);
    r2->add(make<CM>(String("Documentation: "), CM::LEFT), Constraint("P"));
    certmarr_ = make<CT>(String("Marriage Certificate"), u' ');
    certmarr_->addActionReceiver(this);
    certmarr_->setPendingAllowed(true);
    r2->add(certmarr_, Constraint("P"));
    r2->add(filler(), Constraint("G"));
    box->add(r1, Constraint("P"));
    box->add(r2, Constraint("P"));
    right->add(box, Constraint("P"));

    pl2children_ = make<PB>(this, false, true, 20);
    pl2children_->setTitle(String("Children"));
    pl2children_->setShowCount(true);
    pl2children_->setSizingLines(5);
    right->add(pl2children_, Constraint("P"));

    auto twinsBox = make<CA>(make<LE>(M::GAP6));
    twinsBox->setBorder(String("Twins Lists"), AA::STANDARD);
    auto tr = make<CA>(make<LD>(M::GAP12));
    b_tadd_ = EditorButtons::make(16, IT::ADD, 0, true, this);
    b_tdelete_ = EditorButtons::make(17, IT::DELETE, 0, false, this);
    b_tlink_ = EditorButtons::make(11, IT::LINK, 0, false, this);
    b_tunlink_ = EditorButtons::make(12, IT::UNLINK, 0, false, this);
    tr->add(filler(), Constraint("G"));
    for (const Ref<CP>& b : {b_tadd_, b_tdelete_, b_tlink_, b_tunlink_}) tr->add(b, Constraint("P"));
    tr->add(filler(), Constraint("G"));
    twinsBox->add(tr, Constraint("P"));
    pl2twinslist_ = make<PB>(this, false, false, 4);
    pl2twinslist_->setSizingLines(2);
    twinsBox->add(pl2twinslist_, Constraint("P"));
    right->add(twinsBox, Constraint("P"));

    r1_ = make<R1>(lc, viewonly, true);
    right->add(r1_, Constraint("G"));
    body().add(right, Constraint("G"));
    fit->yields(left.get());
    // The function captures raw pointers, so it may be called only while these components live.
    // The layout that holds it belongs to the body, which also holds the right column, and r1_ is
    // a member too. Taking one of them out of the card means replacing this function as well.
    fit->least(right.get(), [right = right.get(), box = box.get(), r1 = r1_.get()] {
        return FittingRow::sideWidth(*right, box->getPreferredSize().width, *r1);
    });

    chl_->enabled = true;
    ip2_->addGenericReceiver(this);
    ip2a_->addGenericReceiver(this);
    ed2notes_->addGenericReceiver(this);
    // The marriage form gets a second receiver besides the card: the watch turns whatever signal
    // the form sends into a plain text change, so edits to the event record make the couple card
    // pending too.
    ip2a_->addGenericReceiver(chl_.get());
}

void CoupleCard::setFile(PL* store) {
    RecordEditor::setFile(store);
    r1_->setFile(store);
}

void CoupleCard::uiCalc() {
    RecordEditor::uiCalc();
    LinkBox::sizeId(*cg2ev_);
    // The divider sits just after the id column. Ids are zero-padded, so the width of id 0 plus a
    // space serves as the width for the child lines.
    BJ sample(16);
    EditorLines::id(sample, 0);
    sample.append(" ");
    CD* cd = pl2children_->getCD();
    IntArray div(1);
    div[0] = cd->getInsets().left + cd->getSizeFor(sample).width;
    cd->setDividers(div);
    // The notes row as wide as the couple form, as high as the notes editor wants.
    fitBeneath(*notesrow_, *ip2_, *ed2notes_);
}

void CoupleCard::doLayout() {
    // Repeated at each layout, not only in uiCalc, because the couple form may have been narrowed
    // since. It must run before the base lays out the children, or they would be placed with the
    // old width.
    fitBeneath(*notesrow_, *ip2_, *ed2notes_);
    RecordEditor::doLayout();
}

void CoupleCard::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ip2a_->setEditable(editable);
    ed2notes_->setEditable(editable);
    Ref<PA> c = couple();
    // The certificate belongs to a marriage event, so the box stays disabled while fwdiid is 0,
    // even in an editable card.
    certmarr_->setEnabled(editable && c && c->fwdiid != 0);
}

// Loading calls this with false and then true: filling the forms sends change signals, and without
// the mute a freshly loaded couple would look edited. The watch has its own flag and must be
// switched along with the three editors.
void CoupleCard::setGenericReceiverEnabled(bool b) {
    ip2_->setGenericReceiverEnabled(b);
    ip2a_->setGenericReceiverEnabled(b);
    ed2notes_->setGenericReceiverEnabled(b);
    chl_->enabled = b;
}

// The receiver is added to the three editors but not to the watch, which has no receivers of its
// own and is only switched on here and off in removeGenericReceiver.
void CoupleCard::addGenericReceiver(IR* r) {
    ip2_->addGenericReceiver(r);
    ip2a_->addGenericReceiver(r);
    ed2notes_->addGenericReceiver(r);
    chl_->enabled = true;
}

void CoupleCard::removeGenericReceiver(IR* r) {
    ip2_->removeGenericReceiver(r);
    ip2a_->removeGenericReceiver(r);
    ed2notes_->removeGenericReceiver(r);
    chl_->enabled = false;
}

void CoupleCard::markPending() {
    // Calls the base handler directly with a text change from the card itself, so the certificate
    // box and the marriage form take the same road to Apply and Reset as typed text.
    RecordEditor::genericSignalled(this, IR::TEXT_CHANGED);
}

// ---- CoupleCard: loading ----

void CoupleCard::showCouple(PA* c) {
    // A null record, a record of another type or a missing store all end in the empty card. The
    // twins report comes last because its boxes run an event loop, and events handled there should
    // find the card already filled.
    if (c && c->type == u'E' && getFile())
        openRecord(*c, String("Couple"), String(""));
    else
        openNone();
    reportTwins();
}

// Opens the couple again from its id, which refreshes the fields, lists and buttons together. Text
// not yet applied is replaced by what is stored, so handlers that need only the place or the
// children call showPlace or fillChildren instead.
void CoupleCard::reload() {
    Ref<PA> c = couple();
    showCouple(c.get());
}

// The couple's fwdiid is the id of its marriage event, 0 for none. The id can outlive the event,
// so callers must handle null even when fwdiid is not 0.
Ref<PA> CoupleCard::marriageEvent(PA& c) const {
    return EditorLines::find(getFile(), c.fwdiid, u'O');
}

// Follows two links: the couple's fwdiid to the private event (type O), then that event's fwdiid
// to a record of type T. Couple 5 with fwdiid 12 and event 12 with fwdiid 30 gives record 30. A
// break anywhere in the chain gives null.
Ref<PA> CoupleCard::marriageGlobal(PA& c) const {
    Ref<PA> ev = c.fwdiid != 0 ? marriageEvent(c) : nullptr;
    return ev ? EditorLines::find(getFile(), ev->fwdiid, u'T') : nullptr;
}

// Decides whether a record event touches only the place shown in the marriage form. Callers then
// refresh just that with showPlace, leaving the rest of the card and its unsaved text alone. With
// link set, both ids of the event are examined; otherwise only the first.
bool CoupleCard::aboutPlace(PA& c, const PJ& e, bool link) const {
    PL* pl = getFile();
    Ref<PA> a = pl ? pl->get(e.getId1()) : nullptr;
    if (!a) return false;
    Ref<PA> g = marriageGlobal(c);
    // The chain goes one step further here: the T record's fwdiid names the place record (type S),
    // and only that place matters.
    if (!link) return a->type == u'S' && g && g->fwdiid == a->iid;
    Ref<PA> b = pl->get(e.getId2());
    if (!b) return false;
    // A link to a place counts when the record being linked is the T record of this couple's
    // marriage event.
    if (b->type == u'S') return g && a->iid == g->iid;
    // A link from an event to a T record counts when the event is this couple's own. Only the
    // couple's fwdiid is compared, because after an unlink the event no longer leads to that T
    // record.
    return b->type == u'T' && a->type == u'O' && c.fwdiid != 0 && a->iid == c.fwdiid;
}

// The CHILDREN slot holds ids of parentage records (type F), not of persons; the child is the
// first entry in each parentage's refby. Parentages that are gone or have an empty refby are left
// out, and without a store or a slot the set is empty.
std::unordered_set<int> CoupleCard::childIds(PA& c) const {
    std::unordered_set<int> out;
    PL* pl = getFile();
    Ref<BB> fs = c.peekIds(cs::CHILDREN);
    for (int i = 0; pl && fs && i < fs->size(); i++) {
        Ref<PA> f = EditorLines::find(pl, fs->get(i), u'F');
        if (f && f->refby->size() > 0) out.insert(f->refby->get(0));
    }
    return out;
}

// Walks the same records as childIds but builds no set and stops at the first match, which suits a
// single question. Ids of 0 or less are never children.
bool CoupleCard::isChild(PA& c, int person) const {
    PL* pl = getFile();
    Ref<BB> fs = c.peekIds(cs::CHILDREN);
    if (!pl || !fs || person <= 0) return false;
    for (int i = 0; i < fs->size(); i++) {
        Ref<PA> f = EditorLines::find(pl, fs->get(i), u'F');
        if (f && f->refby->size() > 0 && f->refby->get(0) == person) return true;
    }
    return false;
}

// Splits a stored twins list at the slashes. Unreadable tokens stay in the result as -1 instead of
// being dropped, so ids[k] and tokens[k] describe the same token: the tokens "12" and "x" give the
// ids 12 and -1. Callers must test for id > 0.
std::vector<int> CoupleCard::twinsIds(const String& text, std::vector<String>* tokens) {
    std::vector<int> ids;
    if (text.isNull()) return ids;
    BO::eachToken(text.view(), u'/', [&](std::u16string_view t) {
        ids.push_back(tokenId(t));
        if (tokens) tokens->push_back(String(std::u16string(t)));
    });
    return ids;
}

void CoupleCard::loadFields(PA* r) {
    PL* pl = getFile();
    // Takes a strong reference for the length of the load, so the store cannot go away while the
    // forms are being filled from it.
    Ref<PL> store = WeakRef<PL>(pl).lock();
    setGenericReceiverEnabled(false);
    // The destructor turns the signals back on at every way out, including the early return for a
    // missing couple.
    struct On {
        CoupleCard& c;
        ~On() { c.setGenericReceiverEnabled(true); }
    } on{*this};
    pathLabel()->setText(String("Couple"));
    // Cleared at each load, so the report names only bad tokens found in the couple now being
    // loaded.
    bad_.clear();
    pl2childrensel_ = pl2twinslistsel_ = -1;
    // The record is looked up again by id and type, so a couple that has left the store is shown
    // as none.
    Ref<PA> c = r && store ? EditorLines::find(pl, r->iid, u'E') : nullptr;
    if (!c) {
        titleLabel()->setText(String("COUPLE"));
        setBox(nullptr);
        b_evadd_->setEnabled(false);
        b_evlink_->setEnabled(false);
        ip2_->loadInfo(store, nullptr);
        pl2children_->removeAll();
        pl2twinslist_->removeAll();
        cc_->setImage();
        loadNotes(nullptr);
        return;
    }
    BJ t(48);
    t.append("COUPLE SUMMARY for Id ").append(static_cast<int32_t>(c->iid));
    titleLabel()->setText(t.getString());
    setBox(c.get());
    b_evadd_->setEnabled(true);
    b_evlink_->setEnabled(true);
    ip2_->loadInfo(store, c);
    fillChildren(*c);
    fillTwins(*c);
    // Must follow fillTwins: with both selections at -1 this disables Delete, Link and Unlink
    // until a line is chosen.
    twinsButtons();
    showImage(*c);
    loadNotes(c.get());
    r1_->setList(pathLabel()->getText(), c.get(), c.get());
    ip2_->repaintFields();
    ip2a_->repaintFields();
    r1_->repaintFields();
}

// Sets up the marriage box for one of two states. Without an event the buttons offer Add and Link,
// the form is empty and the certificate is unticked and disabled; with one they offer View and
// Unlink. The state depends on fwdiid alone, so an event that no longer exists still shows its id
// and can be unlinked.
void CoupleCard::setBox(PA* c) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    bool has = c && c->fwdiid != 0;
    static const LinkBox::Captions captions{"Add", u' ', "View...", u' ', "Link...", u'K', "Unlink", u'K'};
    LinkBox::show(*cg2ev_, *b_evadd_, *b_evlink_, has ? c->fwdiid : 0, captions);
    ip2a_->loadInfo(store, has ? marriageEvent(*c) : nullptr);
    certmarr_->setSelected(has && c->peekIntValue(cs::MARRIAGE_CERTIFICATE) == 1);
    certmarr_->setEnabled(has && !viewonly_);
}

void CoupleCard::fillChildren(PA& c) {
    Ref<BB> fs = c.peekIds(cs::CHILDREN);
    pl2children_->setChildList(getFile(), fs.get());
    pl2children_->repaintDirect();
}

// Makes one line for each stored string, even a null one or one with only bad tokens. Line n is
// therefore string n of MULTIPLE_BIRTHS, and Delete, Link and Unlink rely on this when they use
// the selected line as an index into the slot.
void CoupleCard::fillTwins(PA& c) {
    pl2twinslist_->removeAll();
    Ref<BE> lists = c.peekStrings(cs::MULTIPLE_BIRTHS);
    // Collected once for all the lists; a couple without twins lists is spared the walk through
    // its parentages.
    std::unordered_set<int> kids = lists && lists->size() > 0 ? childIds(c) : std::unordered_set<int>();
    for (int i = 0; lists && i < lists->size(); i++) {
        BJ line(64);
        line.append("Twins list");
        String text = lists->get(i);
        if (!text.isNull()) {
            BO::eachToken(text.view(), u'/', [&](std::u16string_view t) {
                int id = tokenId(t);
                // An id that is readable but names no child of this couple is treated like an
                // unreadable token: it is left out of the line and kept for the report. The stored
                // string is not altered here.
                if (id > 0 && kids.count(id)) {
                    line.append(" ");
                    EditorLines::id(line, id);
                } else {
                    bad_.emplace_back(c.iid, tokenText(t, id));
                }
            });
        }
        pl2twinslist_->add(line.getChars());
    }
    pl2twinslistsel_ = -1;
    pl2twinslist_->repaintDirect();
}

void CoupleCard::reportTwins() {
    // A box runs a nested event loop, perhaps inside a store's send: a load that comes meanwhile
    // keeps its reports for itself and cannot disturb the list being shown.
    if (reporting_ || bad_.empty()) return;
    FlagGuard busy(reporting_);
    // Each entry carries its couple's id, so the message stays right even if the card has moved on
    // to another couple before the box opens. The swap empties bad_ first, so entries added
    // meanwhile do not touch the list being walked.
    std::vector<std::pair<int, String>> list;
    list.swap(bad_);
    for (const auto& [coupleId, text] : list)
        EditorMessages::info(*this, 151, {EditorMessages::plain(coupleId), text});
}

void CoupleCard::showImage(PA& c) {
    // The name comes from the data file: the cache reads it only inside the media folder.
    RecordPicture::show(*cc_, getFile(), &c, r1_->cache());
}

void CoupleCard::loadNotes(PA* c) {
    EditorNotes::load(*ed2notes_, c);
    ed2notes_->repaintDirect();
}

// Reads back only what saveFields writes: the two forms, the certificate and the notes. The twins
// lists are left alone because their buttons change the record at once and have nothing to reset.
void CoupleCard::reloadFields(PA& r) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    Ref<PA> c = store ? store->get(r.iid) : nullptr;
    if (!c) return;
    setGenericReceiverEnabled(false);
    struct On {
        CoupleCard& c;
        ~On() { c.setGenericReceiverEnabled(true); }
    } on{*this};
    ip2_->loadInfo(store, c);
    ip2a_->loadInfo(store, c->fwdiid != 0 ? marriageEvent(*c) : nullptr);
    certmarr_->setSelected(c->fwdiid != 0 && c->peekIntValue(cs::MARRIAGE_CERTIFICATE) == 1);
    loadNotes(c.get());
    ip2_->repaintFields();
    ip2a_->repaintFields();
    certmarr_->repaintDirect();
}

// One Apply writes to two records: the couple form, certificate and notes go to the couple, the
// marriage form to its event. When the event cannot be found, that part is skipped.
void CoupleCard::saveFields(PA& r) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    Ref<PA> c = store ? store->get(r.iid) : nullptr;
    if (!c) return;
    ip2_->saveInfo(c);
    if (Ref<PA> ev = marriageEvent(*c)) ip2a_->saveInfo(ev);
    // The flag is stored only while the box can be used: a couple shown without its marriage
    // event keeps the certificate it has.
    if (certmarr_->isEnabled()) {
        int v = certmarr_->isSelected() ? 1 : 0;
        // Written only when the value differs, so applying other edits leaves the slot as it was.
        if (c->peekIntValue(cs::MARRIAGE_CERTIFICATE) != v) c->setObjInt(cs::MARRIAGE_CERTIFICATE, v);
    }
    certmarr_->setPending(false);
    EditorNotes::save(*ed2notes_, *c);
    ed2notes_->setPending(false);
    ed2notes_->repaintDirect();
}

// ---- CoupleCard: actions ----

void CoupleCard::actionSignalled(Object* source, int action) {
    PL* pl = getFile();
    if (!pl) return;
    P2* panel = panel_.get();
    // Tested by source before the actions are looked at, because a click on the box is an edit,
    // not a command: nothing is stored until Apply.
    if (source == certmarr_.get()) {
        markPending();
        return;
    }
    if (source == b_sel_.get() || source == b_sel2_.get()) {
        Ref<PA> c = couple();
        if (!c || !panel) return;
        if (source == b_sel_.get())
            panel->openTasks(*c, pathLabel());
        else
            panel->openNotes(*c, pathLabel());
        return;
    }
    if (action == IT::APPLY || action == IT::RESET) {
        // Without a couple Apply and Reset do nothing.
        if (couple()) RecordEditor::actionSignalled(source, action);
        return;
    }
    using Act = void (CoupleCard::*)();
    // Several buttons send the same action, so most rows also name their button: LINK from
    // b_tlink_ passes over the b_evlink_ row and reaches linkTwin. VIEW has one meaning here and
    // is taken from any source. The first matching row wins, and what matches none is logged.
    const struct {
        CP* button;  // null: any source
        int action;
        Act run;
    } rows[] = {
        {nullptr, IT::VIEW, &CoupleCard::viewMarriage},
        {b_evadd_.get(), IT::ADD, &CoupleCard::addMarriage},
        {b_evlink_.get(), IT::LINK, &CoupleCard::openLinkDialog},
        {b_evlink_.get(), IT::UNLINK, &CoupleCard::unlinkMarriage},
        {b_tadd_.get(), IT::ADD, &CoupleCard::addTwins},
        {b_tdelete_.get(), IT::DELETE, &CoupleCard::deleteTwins},
        {b_tlink_.get(), IT::LINK, &CoupleCard::linkTwin},
        {b_tunlink_.get(), IT::UNLINK, &CoupleCard::unlinkTwin},
    };
    for (const auto& r : rows) {
        if (r.action == action && (!r.button || r.button == source)) {
            (this->*r.run)();
            return;
        }
    }
    AA::log(EditorButtons::text(QP::getInstance().P2) + String(" unrecognised Action Value:"),
            static_cast<int64_t>(action));
}

void CoupleCard::viewMarriage() {
    Ref<PA> c = couple();
    P2* panel = panel_.get();
    if (!c || !panel) return;
    Ref<PA> ev = marriageEvent(*c);
    // Reached when fwdiid names an event that is no longer there; the message gives the id that
    // leads nowhere.
    if (!ev) {
        EditorMessages::info(*this, 114, {String("Event"), EditorMessages::plain(c->fwdiid)});
        return;
    }
    panel->openEvent(*ev, pathLabel()->getText());
}

void CoupleCard::openLinkDialog() {
    Ref<PA> c = couple();
    P2* panel = panel_.get();
    PL* pl = getFile();
    if (!c || !panel || !pl) return;
    // The couple's line: its id, the partners' ids and the couple's surname.
    BJ line(64);
    EditorLines::id(line, c->iid);
    line.append("  ");
    // A missing partner leaves its side of the slash empty: male partner 12 and no female partner
    // gives "12/".
    if (int m = c->peekIntValue(cs::MALE_PARTNER); m > 0) line.append(static_cast<int32_t>(m));
    line.append("/");
    if (int f = c->peekIntValue(cs::FEMALE_PARTNER); f > 0) line.append(static_cast<int32_t>(f));
    line.append("  ");
    BZ z(512);
    PA::getCoupleSurname2(*pl, c->iid, z);
    line.append(z.getChars());
    panel->openLink(*c, line.getChars(), pathLabel()->getText());
}

// Makes a private event, marks it as the marriage of a couple and links it. Unsaved edits must be
// settled first, because the reload at the end would overwrite them.
void CoupleCard::addMarriage() {
    if (!couple() || !confirmLeave()) return;
    // Looked up again because confirmLeave may have let other events run: the couple may be gone,
    // or may have gained a marriage event, which must not be replaced.
    Ref<PA> c = couple();
    PL* pl = getFile();
    if (!c || !pl || c->fwdiid != 0) return;
    RecordEdits edits(*pl, this);
    Ref<PA> ev = edits.create(u'O');
    if (!ev) return;
    // The role and type are set before the event is linked and announced, so listeners find a
    // finished marriage event.
    ev->type3 = rec::code::eventrole::COUPLE;
    ev->type2 = rec::code::eventtype::MARRIAGE;
    {
        RecordEdits::Hold hold(edits);
        // The event is entered in two places: the couple's list of private events, and the forward
        // link that makes it the marriage event.
        edits.link(*c, RecordEdits::Place::ids(cs::PRIVATE_EVENTS), *ev);
        edits.linkSpecial(*c, RecordEdits::Place::forward(), *ev);
    }
    // The card ignores record events that carry itself as source, so it must reload on its own. It
    // does so before the other listeners are told.
    reload();
    edits.added(*ev);
    edits.linked(*c, *ev);
}

// Takes back the forward link, and does not ask for the event to be deleted. As in addMarriage,
// edits are settled first and the couple is then looked up again.
void CoupleCard::unlinkMarriage() {
    if (!couple() || !confirmLeave()) return;
    Ref<PA> c = couple();
    PL* pl = getFile();
    if (!c || !pl || c->fwdiid == 0) return;
    RecordEdits edits(*pl, this);
    if (Ref<PA> ev = pl->get(c->fwdiid)) {
        edits.unlinkSpecial(*c, RecordEdits::Place::forward(), *ev);
    } else {
        // The marriage event is gone: the dangling id is cleared and the change told.
        edits.unlinkGlobal(*c);
    }
    reload();
}

// Appends an empty string to the slot and a line to the list together, which keeps their positions
// equal, and selects the new line so that children can be linked to it. The record changes at
// once, without waiting for Apply.
void CoupleCard::addTwins() {
    Ref<PA> c = couple();
    PL* pl = getFile();
    if (!c || !pl) return;
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->add(String(""));
    pl2twinslist_->add(String("Twins list "));
    pl2twinslistsel_ = pl2twinslist_->dataSize() - 1;
    pl2twinslist_->setSelectedIndex(pl2twinslistsel_);
    pl2twinslist_->repaintDirect();
    RecordEdits(*pl, this).change(*c);
}

void CoupleCard::deleteTwins() {
    Ref<PA> c = couple();
    int li = pl2twinslistsel_;
    Ref<BE> lists = c ? c->peekStrings(cs::MULTIPLE_BIRTHS) : nullptr;
    if (!c || !lists || li < 0 || li >= lists->size()) return;
    // The couple is remembered by id, since the record itself may be gone by the time the box is
    // answered.
    int id = c->iid;
    if (EditorMessages::confirm(*this, 104, {String("Selected Twins List"), String("")}) != PM::YES) return;
    // Looked up again: the box ran an event loop.
    c = EditorLines::find(getFile(), id, u'E');
    lists = c ? c->peekStrings(cs::MULTIPLE_BIRTHS) : nullptr;
    // Everything the answer depends on is tested again: the couple exists, the list still has that
    // position, and the card still shows the same couple. Otherwise the wrong twins list could be
    // removed.
    if (!c || !lists || li >= lists->size() || recordId() != id) return;
    lists->remove(li);
    if (li < pl2twinslist_->dataSize()) pl2twinslist_->remove(li);
    pl2twinslist_->clearSelection();
    pl2twinslistsel_ = -1;
    pl2twinslist_->repaintDirect();
    // With the selection at -1 this only clears the twins marks from the children.
    setTwins();
    twinsButtons();
    RecordEdits(*getFile(), this).change(*c);
}

// Adds the selected child to the selected twins list. It goes ahead only for a present child of
// the couple with natural parentage that no twins list names yet. A refusal on parentage or on a
// second listing shows a message; a missing selection or a former child ends silently.
void CoupleCard::linkTwin() {
    Ref<PA> c = couple();
    PL* pl = getFile();
    int li = pl2twinslistsel_;
    Ref<BE> lists = c ? c->peekStrings(cs::MULTIPLE_BIRTHS) : nullptr;
    int row = pl2children_->getSelectedIndex();
    if (!c || !pl || !lists || li < 0 || li >= lists->size() || row < 0) return;
    // The child is read from the list when acting, and must still be a child of the couple.
    int kid = pl2children_->getId(row);
    if (!isChild(*c, kid)) return;
    if (Ref<BB> fs = c->peekIds(cs::CHILDREN)) {
        for (int i = 0; i < fs->size(); i++) {
            Ref<PA> f = EditorLines::find(pl, fs->get(i), u'F');
            if (!f || f->refby->size() == 0 || f->refby->get(0) != kid) continue;
            // Both type4 and type5 must be natural; one that is not is enough to refuse the child.
            if (f->type4 != rec::code::parentage::NATURAL || f->type5 != rec::code::parentage::NATURAL) {
                EditorMessages::info(*this, 150, {EditorMessages::plain(kid)});
                return;
            }
        }
    }
    // Searches all the couple's lists, the selected one included, so a child is never named twice,
    // neither in one list nor across two.
    for (int i = 0; i < lists->size(); i++) {
        for (int id : twinsIds(lists->get(i))) {
            if (id == kid) {
                EditorMessages::info(*this, 143, {EditorMessages::plain(kid)});
                return;
            }
        }
    }
    std::vector<String> tokens;
    std::vector<int> ids = twinsIds(lists->get(li), &tokens);
    std::unordered_set<int> kids = childIds(*c);
    bool clean = true;
    // One unreadable token or one id that is no longer a child is enough to have the string
    // rebuilt. With children 12 and 15, linking 15 to "/12/99/" first drops 99, leaving "/12/",
    // and then adds the id of 15 and a slash.
    for (int id : ids) clean = clean && id > 0 && kids.count(id);
    BJ text(64);
    if (clean) {
        text.append(lists->get(li));
    } else {
        // Ids that name no child are not kept: the list is written without them.
        text.append("/");
        for (size_t k = 0; k < ids.size(); k++)
            if (ids[k] > 0 && kids.count(ids[k])) text.append(tokens[k]).append("/");
    }
    EditorLines::id(text, kid);
    text.append("/");
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->set(li, text.getString());
    if (li < pl2twinslist_->dataSize()) {
        BJ line(64);
        // The shown line can simply be extended: fillTwins never put the bad tokens in it, so
        // nothing has to be taken out even when the stored string was rebuilt.
        line.append(pl2twinslist_->get(li)).append(" ");
        EditorLines::id(line, kid);
        pl2twinslist_->set(li, line.getChars());
    }
    pl2twinslist_->repaintDirect();
    setTwins();
    RecordEdits(*pl, this).change(*c);
}

// Writes the selected list again without the selected child. Ids that name no child are dropped on
// the way, and the remaining tokens are copied as stored, padding included. With children 12 and
// 15, taking 15 out of "/12/15/99/" leaves "/12/".
void CoupleCard::unlinkTwin() {
    Ref<PA> c = couple();
    PL* pl = getFile();
    int li = pl2twinslistsel_;
    Ref<BE> lists = c ? c->peekStrings(cs::MULTIPLE_BIRTHS) : nullptr;
    int row = pl2children_->getSelectedIndex();
    if (!c || !pl || !lists || li < 0 || li >= lists->size() || row < 0) return;
    int kid = pl2children_->getId(row);
    std::vector<String> tokens;
    std::vector<int> ids = twinsIds(lists->get(li), &tokens);
    bool named = false;
    for (int id : ids) named = named || id == kid;
    // A child the list does not name changes nothing, so no change event is sent.
    if (!named) return;
    std::unordered_set<int> kids = childIds(*c);
    BJ text(64), line(64);
    text.append("/");
    line.append("Twins list");
    for (size_t k = 0; k < ids.size(); k++) {
        if (ids[k] == kid || ids[k] <= 0 || !kids.count(ids[k])) continue;
        text.append(tokens[k]).append("/");
        line.append(" ").append(tokens[k]);
    }
    c->getObjStrings(cs::MULTIPLE_BIRTHS)->set(li, text.getString());
    if (li < pl2twinslist_->dataSize()) pl2twinslist_->set(li, line.getChars());
    pl2twinslist_->repaintDirect();
    setTwins();
    RecordEdits(*pl, this).change(*c);
}

void CoupleCard::setTwins() {
    Ref<PA> c = couple();
    if (!c) return;
    // Old marks are cleared first, or children of the previously selected twins list would stay
    // marked beside those of the new one.
    pl2children_->getCD()->clearIndex1Values();
    twinsButtons();
    Ref<BE> lists = c->peekStrings(cs::MULTIPLE_BIRTHS);
    if (pl2twinslistsel_ >= 0 && lists && pl2twinslistsel_ < lists->size()) {
        // Each child line whose first word (the zero-padded id) is a token of the list is marked.
        std::vector<int> list = twinsIds(lists->get(pl2twinslistsel_));
        std::unordered_set<int> ids(list.begin(), list.end());
        CD* cd = pl2children_->getCD();
        for (int r = 0; r < pl2children_->dataSize(); r++)
            if (ids.count(pl2children_->getId(r))) cd->setIndex1ValueAt(1, r);
    }
    pl2children_->repaintDirect();
}

void CoupleCard::twinsButtons() {
    // Delete needs only a twins list; Link and Unlink act on a pair and need a child selected as
    // well.
    bool list = pl2twinslistsel_ >= 0, child = pl2childrensel_ >= 0;
    b_tdelete_->setEnabled(list);
    b_tlink_->setEnabled(list && child);
    b_tunlink_->setEnabled(list && child);
}

// ---- CoupleCard: record events ----

void CoupleCard::personSelected(const PJ& e) {
    if (!getFile()) return;
    // The two lists mark each other: choosing a child clears the marks in the twins list, choosing
    // a twins list marks its children. Selections from other sources are ignored.
    if (e.getSource() == pl2children_.get()) {
        pl2childrensel_ = e.getSelectedIndex();
        pl2twinslist_->getCD()->clearIndex1Values();
        pl2twinslist_->repaintDirect();
    } else if (e.getSource() == pl2twinslist_.get()) {
        pl2twinslistsel_ = e.getSelectedIndex();
        setTwins();
    } else {
        return;
    }
    twinsButtons();
}

void CoupleCard::personMarked(const PJ& e) {
    PL* pl = getFile();
    if (!pl || !couple() || e.getSource() == this) return;
    Ref<PA> p = EditorLines::find(pl, e.getId1(), u'D');
    if (!p) return;
    int row = pl2children_->indexStartsWith(p->iid);
    if (row < 0) return;
    // Highlights use the second index value, while twins marks use the first, so the two do not
    // overwrite each other.
    pl2children_->getCD()->setIndex2ValueAt(p->hilite, row);
    pl2children_->getCD()->repaintRow(row);
}

void CoupleCard::personAdded(const PJ& e) {
    PL* pl = getFile();
    Ref<PA> c = couple();
    if (!pl || !c || e.getSource() == this) return;
    // A new record can matter at once if its id is already named by the marriage event's chain, so
    // the place is tested before the children.
    if (aboutPlace(*c, e, false)) {
        ip2a_->showPlace();
        return;
    }
    Ref<PA> p = EditorLines::find(pl, e.getId1(), u'D');
    if (p && isChild(*c, p->iid)) fillChildren(*c);
}

void CoupleCard::personChanged(const PJ& e) {
    PL* pl = getFile();
    Ref<PA> c = couple();
    if (!pl || !c || e.getSource() == this) return;
    // A change made through r1_ can affect the picture, so only that is redrawn; a full reload
    // would discard unsaved text.
    if (e.getSource() == r1_.get()) {
        showImage(*c);
        return;
    }
    Ref<PA> r = pl->get(e.getId1());
    if (!r) return;
    // The couple or its marriage event changed, which can alter most of the card, so all of it is
    // loaded again. The branches below pick the smallest refresh for a child, for a T record
    // referred to by the marriage event, and for the place.
    if (r.get() == c.get() || (c->fwdiid != 0 && r->iid == c->fwdiid)) {
        reload();
    } else if (r->type == u'D' && isChild(*c, r->iid)) {
        fillChildren(*c);
    } else if (r->type == u'T' && c->fwdiid != 0 && r->refby->index(c->fwdiid) >= 0) {
        reload();
    } else if (aboutPlace(*c, e, false)) {
        ip2a_->showPlace();
    }
}

void CoupleCard::personDeleted(const PJ& e) {
    RecordEditor::personDeleted(e);
    PL* pl = getFile();
    Ref<PA> c = couple();
    if (!pl || !c || e.getSource() == this) return;
    if (aboutPlace(*c, e, false)) {
        // Still in the store while its deletion is told: shown as gone.
        ip2a_->showPlace(e.getId1());
        return;
    }
    Ref<PA> p = EditorLines::find(pl, e.getId1(), u'D');
    if (!p || pl2children_->indexStartsWith(p->iid) < 0) return;
    // The selected id is compared before the line is removed; afterwards the list could no longer
    // say whether the deleted child was the selected one.
    if (pl2children_->getSelectedId() == p->iid) pl2childrensel_ = -1;
    pl2children_->removeStartsWith(p->iid);
    twinsButtons();
    pl2children_->repaintDirect();
}

void CoupleCard::personLinked(const PJ& e) {
    PL* pl = getFile();
    Ref<PA> c = couple();
    if (!pl || !c || e.getSource() == this) return;
    if (aboutPlace(*c, e, true)) {
        ip2a_->showPlace();
        return;
    }
    // The couple second: a parentage of its children or one of its events; the couple first: the
    // link dialog naming its marriage event.
    int other = e.getId2() == c->iid ? e.getId1() : e.getId1() == c->iid ? e.getId2() : 0;
    Ref<PA> r = other ? pl->get(other) : nullptr;
    if (!r) return;
    if (r->type == u'F' && e.getId2() == c->iid) {
        // Only a parentage in the couple's CHILDREN slot refreshes the list.
        if (Ref<BB> fs = c->peekIds(cs::CHILDREN); fs && fs->index(r->iid) >= 0) fillChildren(*c);
    } else if (r->type == u'O' || r->type == u'T') {
        reload();
    }
}

void CoupleCard::personUnLinked(const PJ& e) {
    PL* pl = getFile();
    Ref<PA> c = couple();
    if (!pl || !c || e.getSource() == this) return;
    if (aboutPlace(*c, e, true)) {
        ip2a_->showPlace();
        return;
    }
    int other = e.getId2() == c->iid ? e.getId1() : e.getId1() == c->iid ? e.getId2() : 0;
    Ref<PA> r = other ? pl->get(other) : nullptr;
    if (!r) return;
    // Unlinking a child names the person (type D), whereas linking names the parentage (type F),
    // so the line can be removed directly by the person's id.
    if (r->type == u'D' && e.getId2() == c->iid) {
        if (pl2children_->getSelectedId() == r->iid) pl2childrensel_ = -1;
        pl2children_->removeStartsWith(r->iid);
        twinsButtons();
        pl2children_->repaintDirect();
    } else if (r->type == u'O' || r->type == u'T') {
        reload();
    }
}

// ---- P2 ----

P2::P2(bool viewonly) : viewonly_(viewonly) {
    lc_ = make<LC>(this);
    setLayoutManager(lc_);
    card_ = make<CoupleCard>(*this, lc_.get(), viewonly);
    // The couple card is the one card made at once; tasks, notes, event and link cards are made
    // when first opened.
    add(card_, Constraint("2"));
    lc_->show(String("2"));
}

void P2::setFile(PL* store) {
    pl_ = WeakRef<PL>(store);
    card_->setFile(store);
    py_.setFile(store);
    p5_.setFile(store);
    r7_.setFile(store);
    rm_.setFile(store);
    // Comes after every card has the new store, and empties the couple card so that no id from the
    // previous store is looked up in the new one.
    setCurrentPerson(nullptr);
}

void P2::setCurrentPerson(PA* record) {
    card_->showCouple(record && record->type == u'E' ? record : nullptr);
    // Forgets the cards opened for the previous couple before card "2" is shown again.
    lc_->clearStack();
    lc_->show(String("2"));
}

PA* P2::getCurrentPerson() const {
    PL* pl = pl_.get();
    // The pointer is not owning: it is good only while the store keeps the record, so callers
    // should not hold on to it.
    return pl && card_->recordId() ? pl->get(card_->recordId()).get() : nullptr;
}

bool P2::changePending() const {
    return card_->changePending() || py_.changePending() || p5_.changePending() || r7_.changePending() ||
           rm_.changePending();
}

// Presses the couple card's own button, so the change takes the same path as a user's click. Only
// the couple card is handled, although changePending also asks the other cards.
void P2::applyChanges() {
    if (card_->changePending()) card_->applyButton()->doClick();
}

void P2::resetChanges() {
    if (card_->changePending()) card_->resetButton()->doClick();
}

void P2::openTasks(PA& couple, CM* path) {
    // The panel is given its couple before it is shown, so it never appears with the previous
    // couple's tasks. openNotes keeps the same order.
    r7_.made(lc_.get(), viewonly_, "R7", pl_.get())->setCurrentPerson(&couple, path);
    r7_.show(*lc_);
}

void P2::openNotes(PA& couple, CM* path) {
    rm_.made(lc_.get(), viewonly_, "RM", pl_.get())->setCurrentPerson(&couple, path);
    rm_.show(*lc_);
}

void P2::openEvent(PA& event, const String& path) {
    // Unlike the other cards, this one comes from EditorKinds by record type, and there may be no
    // editor for private events; the null result is then logged and the couple card stays in
    // front.
    RecordEditor* py = py_.made(lc_.get(), "PY", pl_.get(), [&] { return EditorKinds::make(u'O', lc_.get(), viewonly_); });
    if (!py) {
        AA::log(String("Panel P2 no editor of private events to show event"), static_cast<int64_t>(event.iid));
        return;
    }
    // One record without a list: the title is the kind alone, as from the birth tab.
    py->openRecord(event, path, String(""));
    py_.show(*lc_);
}

void P2::openLink(PA& couple, const CharArray& line, const String& path) {
    p5_.made(lc_.get(), viewonly_, "P5", pl_.get())->setText(path, &couple, 0, line);
    p5_.show(*lc_);
}

}  // namespace stirpola
