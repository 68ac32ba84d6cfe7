// app/editors/evidence/P0_private_evidence_editor.cpp - P0, the private evidence editor.
#include "app/editors/links/thumbnail_cache.h"
#include "app/editors/evidence/P0_private_evidence_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/evidence_media.h"
#include "app/editors/link_box.h"
#include "app/editors/record_picture.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace qs = rec::privateevidence::slot;

P0::P0(LC* lc, bool viewonly)
    : RecordEditor(u'Q', lc, viewonly, EditorButtons::text(QP::getInstance().P0),
                   EditorButtons::text(QP::getInstance().P0sz)) {
    QP& qp = QP::getInstance();
    auto left = make<CA>(make<LE>(0));
    ip2_ = make<PI>(PI::Layout::PrivateEvidence, this);
    left->add(ip2_, Constraint("P"));
    auto notesRow = make<CA>(make<LD>(0));
    auto label = make<CM>(String("Notes"), CM::LEFT);
    label->setFontStyle(1);
    label->setSizingText(qp.stxt(qp.g12));
    ctnotes_ = make<ED>(2, this);
    // The notes take the room the form leaves them and wrap to it: their lines, however long,
    // never widen the left column over the link box, the preview and the relevance.
    ctnotes_->setPreferredSize(0, 0);
    notesRow->add(label, Constraint("P"));
    notesRow->add(ctnotes_, Constraint("G"));
    left->add(notesRow, Constraint("G"));
    body().add(left, Constraint("P"));

    auto right = make<CA>(make<LE>(M::GAP6));
    cgevd_ = LinkBox::idField();
    b_sview_ = LinkBox::button("?", IT::VIEW, u' ', "View...", this);
    b_slink_ = LinkBox::button("?", IT::LINK, u' ', "Unlink", this);
    auto box = LinkBox::build(String("Global Evidence"), cgevd_, b_sview_, b_slink_);
    auto prev = make<CA>(make<LE>(M::GAP12));
    prev->setBorder(qp.stxt(qp.g44), AA::STANDARD);
    cc_ = make<CC>(2);
    cc_->setScaleToFit(true);
    cc_->setText(qp.stxt(qp.g29));
    cclab_ = make<CM>(String(""), CM::CENTER);
    prev->add(cc_, Constraint("G"));
    prev->add(cclab_, Constraint("P"));
    ctrelvn_ = make<ED>(true, qp.stxt(qp.g50), 2, this);
    right->add(box, Constraint("P"));
    right->add(prev, Constraint("G"));
    right->add(ctrelvn_, Constraint("G"));
    body().add(right, Constraint("G"));
}

void P0::setFile(PL* store) {
    RecordEditor::setFile(store);
    ownerid_ = 0;
    p8_.setFile(store);
    r6_.setFile(store);
}

int P0::ownerId() const {
    if (ownerid_) return ownerid_;
    Ref<PA> r = record();
    return r && r->refby->size() > 0 ? r->refby->get(0) : 0;
}

bool P0::changePending() const {
    return RecordEditor::changePending() || p8_.changePending();
}

void P0::uiCalc() {
    RecordEditor::uiCalc();
    LinkBox::sizeId(*cgevd_);
}

// ---- filling and saving ----

void P0::setBox(PA* r) {
    static const LinkBox::Captions captions{"Add", u'A', "View...", u'V', "Link...", u'K', "Unlink", u'K'};
    LinkBox::show(*cgevd_, *b_sview_, *b_slink_, r ? r->fwdiid : 0, captions);
}

Ref<PA> P0::previewFile(PA* r) {
    Ref<PA> g = r ? EditorLines::find(getFile(), r->fwdiid, u'V') : nullptr;
    Ref<BB> files = g ? g->peekIds(rec::globalevidence::slot::FILES) : nullptr;
    return files && files->size() > 0 ? EditorLines::find(getFile(), files->get(0), u'Y') : nullptr;
}

void P0::setPreview(PA* r) {
    cc_->setImage();
    cc_->cancelPendingHighlight();
    cclab_->setText(String(""));
    Ref<PA> g = r ? EditorLines::find(getFile(), r->fwdiid, u'V') : nullptr;
    Ref<BB> files = g ? g->peekIds(rec::globalevidence::slot::FILES) : nullptr;
    Ref<PA> f = previewFile(r);
    if (f) {
        CharArray name = RecordPicture::fileName(*f);
        if (EvidenceMedia::isPicture(name)) {
            RecordPicture::showName(*cc_, name, ThumbnailCache::p8cache());
            BJ b(64);
            b.append(name).append("  (1 of ").append(static_cast<int32_t>(files->size())).append(")");
            cclab_->setText(b.getString());
        }
    }
    cc_->repaintDirect();
    cclab_->repaintDirect();
}

void P0::loadFields(PA* r) {
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    if (!r) {
        ip2_->loadInfo(store, nullptr);
        ctnotes_->setChars(static_cast<BP*>(nullptr));
        ctrelvn_->setChars(static_cast<BP*>(nullptr));
        cc_->setImage();
        cc_->cancelPendingHighlight();
        cclab_->setText(String(""));
        return;
    }
    setBox(r);
    ip2_->loadInfo(store, store ? store->get(r->iid) : nullptr);
    setPreview(r);
    reloadFields(*r);
}

void P0::reloadFields(PA& r) {
    if (Ref<PL> store = WeakRef<PL>(getFile()).lock()) ip2_->loadInfo(store, store->get(r.iid));
    EditorNotes::load(*ctnotes_, r);
    Ref<BP> rel = r.peekLines(qs::RELEVANCE);
    EditorNotes::show(*ctrelvn_, rel.get());
    int top = r.peekIntValue(qs::RELEVANCE_TOP);
    ctrelvn_->setFirstShowingRow(top);
    ctrelvn_->setPos(top, 0);
}

void P0::saveFields(PA& r) {
    if (PL* pl = getFile()) ip2_->saveInfo(pl->get(r.iid));
    EditorNotes::save(*ctnotes_, r);
    if (Ref<BP> rel = EditorNotes::edited(*ctrelvn_)) r.setObj(qs::RELEVANCE, rel);
    ctrelvn_->setPending(false);
    // Both show their marks only when painted (their texts: the titled frames stand as they
    // are): repainted now, they read as saved.
    ctnotes_->getCI()->repaintDirect();
    ctrelvn_->getCI()->repaintDirect();
}

void P0::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    ctnotes_->setEditable(editable);
    ctrelvn_->setEditable(editable);
}

void P0::reload(bool always) {
    Ref<PA> r = record();
    if (!r) return;
    if (!always && RecordEditor::changePending()) {
        // Typed edits stay: only the link box and the preview follow.
        setBox(r.get());
        setPreview(r.get());
        return;
    }
    {
        FlagGuard quiet(ignoreFlag());
        loadFields(r.get());
    }
    setClean();
    repaintDirect();
}

// ---- actions ----

void P0::actionSignalled(Object* source, int action) {
    PL* pl = getFile();
    if (!pl) return;
    switch (action) {
        case IT::RETURN: {
            bool had = RecordEditor::changePending();
            int rid = recordId(), oid = ownerId();
            RecordEditor::actionSignalled(source, action);
            if (had && !RecordEditor::changePending()) {
                // The edits were confirmed: the owner hears of its evidence too.
                if (Ref<PA> owner = oid && rid ? getFile()->get(oid) : nullptr) {
                    RecordEdits edits(*getFile(), this);
                    edits.changed(*owner);
                }
            }
            return;
        }
        case IT::FIRST:
        case IT::PREVIOUS:
        case IT::NEXT:
        case IT::LAST:
        case IT::APPLY:
        case IT::RESET:
            RecordEditor::actionSignalled(source, action);
            return;
        case IT::VIEW:
            viewGlobal();
            return;
        case IT::ADD:
            addGlobal();
            return;
        case IT::LINK:
            linkGlobal();
            return;
        case IT::UNLINK:
            unlinkGlobal();
            return;
        default:
            EditorMessages::unknownAction(QP::getInstance().P0, action);
            return;
    }
}

void P0::viewGlobal() {
    Ref<PA> r = record();
    Ref<PA> g = r ? EditorLines::find(getFile(), r->fwdiid, u'V') : nullptr;
    P8* p8 = g ? p8_.made(cards(), isViewOnly(), "P8", getFile()) : nullptr;
    if (!p8) return;
    BJ header(64);
    header.append(" from ").append(PA::getTitle(u'Q')).append(" ").append(static_cast<int32_t>(r->iid));
    // Back from it, the box and the preview show the global record as it stands now: its files
    // change without a record event. Typed edits stay: what changes the form's cells (the
    // description, the archive) comes with a record event, which has loaded the editor again.
    WeakRef<P0> self(this);
    p8->setReturnStep([self] {
        if (P0* p0 = self.get()) p0->reload(false);
    });
    p8->setText(pathLabel()->getText(), header.getString(), *g);
    p8_.show(*cards());
}

void P0::addGlobal() {
    PL* pl = getFile();
    Ref<PA> r = record();
    if (!pl || !r || r->fwdiid != 0) return;
    RecordEdits edits(*pl, this);
    Ref<PA> g = edits.create(u'V');
    if (!g) return;
    g->user->set(rec::globalevidence::user::DESCRIPTION, String("New Global Evidence "));
    {
        RecordEdits::Hold hold(edits);
        edits.link(*r, RecordEdits::Place::forward(), *g);
    }
    reload(true);
    edits.added(*g);
    edits.linked(*r, *g);
}

void P0::linkGlobal() {
    Ref<PA> r = record();
    R6* r6 = r && r->fwdiid == 0 ? r6_.made(cards(), isViewOnly(), "R6", getFile()) : nullptr;
    if (!r6) return;
    BJ line(16);
    EditorLines::id(line, r->iid);
    line.append("  ");
    r6->setText(pathLabel()->getText(), u'Q', line.getChars());
    r6_.show(*cards());
}

void P0::unlinkGlobal() {
    PL* pl = getFile();
    Ref<PA> r = record();
    if (!pl || !r || r->fwdiid == 0) return;
    RecordEdits edits(*pl, this);
    if (Ref<PA> g = EditorLines::find(pl, r->fwdiid, u'V')) {
        RecordEdits::Hold hold(edits);
        if (!edits.unlink(*r, RecordEdits::Place::forward(), *g)) return;
        reload(true);
        // Told after the reload, as the link box already shows it.
        edits.unlinked(*r, *g);
        return;
    }
    // The cited record is gone: the dangling id would cite whatever takes it next.
    {
        RecordEdits::Hold hold(edits);
        edits.unlinkGlobal(*r);
    }
    reload(true);
    edits.changed(*r);
}

// ---- record events ----

void P0::personChanged(const PJ& e) {
    PL* pl = getFile();
    Ref<PA> r = record();
    if (!pl || !r || e.getSource() == this) return;
    // The shown record changed elsewhere: loaded again while clean (typed edits stay). Its
    // global record changed: the form shows its description and archive, loaded again always.
    if (e.getId1() == r->iid) reload(false);
    else if (e.getId1() == r->fwdiid) reload(true);
    // The computer file previewed names another file now (a save moved it out of the
    // temporary folder): the preview shows and names that one.
    else if (Ref<PA> f = previewFile(r.get()); f && f->iid == e.getId1())
        setPreview(r.get());
}

void P0::personDeleted(const PJ& e) {
    PL* pl = getFile();
    Ref<PA> r = record();
    if (pl && r && e.getSource() != this) {
        if (e.getId1() == r->iid) {
            setClean();
            applyButton()->setEnabled(false);
            if (cardShowing() && cards() && cards()->getVisibleObject() == this) returnButton()->doClick();
        } else if (e.getId1() == r->fwdiid) {
            setBox(r.get());
            setPreview(nullptr);
        }
    }
    RecordEditor::personDeleted(e);
}

void P0::personLinked(const PJ& e) {
    Ref<PA> r = record();
    if (!getFile() || !r || e.getSource() == this) return;
    if (e.getId1() == r->iid || e.getId2() == r->iid) reload(true);
}

void P0::personUnLinked(const PJ& e) {
    personLinked(e);
}

}  // namespace stirpola
