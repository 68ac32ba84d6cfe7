// app/editors/evidence/P8_global_evidence_editor.cpp - P8, the global evidence editor and its computer
// files tab.
#include "app/editors/links/thumbnail_cache.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"

#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/editors/evidence/evidence_media.h"
#include "app/editors/fitting_row.h"
#include "app/editors/record_picture.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "app/ui/PM_message_dialog.h"
#include "app/ui/file_chooser.h"
#include "platform/io/file.h"
#include "platform/window/file_dialog.h"
#include "toolkit/composites/EM_scroll_pane.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LA_single_child_layout.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace stirpola {

using namespace vexomir;
using M = FrameMetrics;
namespace vs = rec::globalevidence::slot;
namespace cfu = rec::computerfile::user;

namespace {
Ref<CM> bold(const char* text) {
    auto l = make<CM>(String(text), CM::LEFT);
    l->setFontStyle(1);
    return l;
}
// "Evidence Id " and the id label, as tabs 5 and 6 head their pages.
Ref<CA> idRow(const Ref<CL>& id) {
    auto row = make<CA>(make<LD>(0));
    row->add(bold("Evidence Id "), Constraint("P"));
    row->add(id, Constraint("G"));
    row->add(make<CB>(), Constraint("P"));
    return row;
}
// The caption is a number handed to EditorButtons::make, not a text. Callers pass the editor as
// receiver, so a press arrives in P8::actionSignalled with the action code given here and the
// button as source.
Ref<CP> button(int caption, int action, bool enabled, IT* receiver) {
    return EditorButtons::make(caption, action, 1, enabled, receiver);
}
}  // namespace

// Builds the root container of a tab. The margins run top, left, bottom, right. The basic tab
// passes false for `column` to lay its form and its list in one row; the pages of the other tabs
// stack their parts.
Ref<CA> P8::page(int gap, int top, int left, int bottom, int right, bool column) {
    Ref<CA> p = column ? make<CA>(make<LE>(gap)) : make<CA>(make<LD>(gap));
    p->setBorder(String(), AA::EMPTY, top, left, bottom, right);
    return p;
}

// Builds the six tabs once; opening a record only fills them. The template panel rd3_ is the
// exception: its kind depends on the record's template type, so it stays null until
// templatePanelFor first runs, and code that can run earlier tests it for null.
P8::P8(LC* lc, bool viewonly)
    : RecordEditor(u'V', lc, viewonly, EditorButtons::text(QP::getInstance().P8),
                   EditorButtons::text(QP::getInstance().P8sz)) {
    QP& qp = QP::getInstance();
    ch_ = make<CH>();
    ch_->setUseCtrl(true);
    // 1. Basic
    auto p1 = page(M::GAP3, M::GAP4, M::GAP4, M::GAP4, M::GAP4, false);
    ip2_ = make<PI>(PI::Layout::GlobalEvidence, this);
    pl2refby_ = make<PB>(this, false, true, 20);
    pl2refby_->setTitle(qp.stxt(qp.g34));
    p1->add(ip2_, Constraint("P"));
    p1->add(pl2refby_, Constraint("G"));
    // 2. Document
    auto p2 = page(M::GAP24, M::GAP8, M::GAP4, M::GAP4, M::GAP4);
    auto r2 = make<CA>(make<LD>(0));
    r2->add(make<CB>(), Constraint("G"));
    r2->add(make<CM>(EditorButtons::text(qp.RD1), CM::RIGHT), Constraint("P"));
    rd1_ = make<RD>(1, this, this);
    p2->add(r2, Constraint("P"));
    p2->add(rd1_, Constraint("P"));
    // 3. Computer Files
    auto p3 = page(M::GAP12, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    auto idrow = make<CA>(make<LD>(M::GAP12));
    cfid_ = make<CL>();
    idrow->add(bold("Evidence Id:"), Constraint("P"));
    idrow->add(cfid_, Constraint("G"));
    // The files' column keeps its width while the actions and the title bar of the list of users
    // fit beside it; past that it gives way, and the form under the file list narrows.
    auto workRow = make<FittingRow>(M::GAP3);
    auto work = make<CA>(workRow);
    auto filecol = make<CA>(make<LE>(M::GAP8));
    cffiles_ = make<PB>(this, true, true, 20);
    cffiles_->setTitle(String("Allocated Files"));
    cffiles_->setSizingLines(4);
    qt_ = make<QT>(this);
    qt_->setEditable(false);  // builds the panel's widgets, so the window's theme reaches them
    filecol->add(cffiles_, Constraint("P"));
    filecol->add(qt_, Constraint("G"));
    auto right = make<CA>(make<LE>(M::GAP6));
    auto actionrow = make<CA>(make<LD>(M::GAP6));
    auto group = make<CA>(make<LE>(0));
    group->setBorder(String("Actions"), AA::EMPTY, M::GAP12, 0, 0, 0);
    // View and Remove start off because no file is selected yet. From then on showFile and
    // clearFile switch them along with the rest of the file panel.
    b_view_ = button(14, IT::VIEW, false, this);
    b_add_ = button(16, IT::ADD, true, this);
    b_remove_ = button(30, IT::REMOVE, false, this);
    group->add(b_view_, Constraint("P"));
    group->add(b_add_, Constraint("P"));
    group->add(b_remove_, Constraint("P"));
    cfrefby_ = make<PB>(this, false, true, 20);
    cfrefby_->setTitle(String("File is used by"));
    actionrow->add(group, Constraint("P"));
    actionrow->add(cfrefby_, Constraint("G"));
    auto prev = make<CA>(make<LE>(M::GAP12));
    prev->setBorder(qp.stxt(qp.g44), AA::STANDARD, M::GAP12, M::GAP8, M::GAP8, M::GAP8);
    cc_ = make<CC>(2);
    cc_->setScaleToFit(true);
    cc_->setText(qp.stxt(qp.g29));
    cclab_ = make<CM>(qp.stxt(qp.g29), CM::CENTER);
    prev->add(cc_, Constraint("G"));
    prev->add(cclab_, Constraint("P"));
    right->add(actionrow, Constraint("P"));
    right->add(prev, Constraint("G"));
    work->add(filecol, Constraint("P"));
    work->add(right, Constraint("G"));
    workRow->yields(filecol.get());
    // The least width of the right column: both containers' insets, the button group, one gap and
    // the title of the list of users. With no insets, a group 80 wide and a title 150 wide, it is
    // 230 plus GAP6. That gap repeats the one given to actionrow's layout, so the two must change
    // together. The lambda holds plain pointers and is valid only while these widgets live.
    workRow->least(right.get(), [right = right.get(), actionrow = actionrow.get(), group = group.get(),
                                 users = cfrefby_.get()] {
        Insets a = right->getInsets(), b = actionrow->getInsets();
        return a.left + a.right + b.left + b.right + group->getPreferredSize().width + M::GAP6 +
               FittingRow::titleWidth(*users);
    });
    p3->add(idrow, Constraint("P"));
    p3->add(work, Constraint("G"));
    // 4. Data Template
    page4_ = page(M::GAP6, M::GAP6, M::GAP4, M::GAP6, M::GAP4);
    auto ttrow = make<CA>(make<LD>(M::GAP12));
    clid_ = make<CL>();
    // The record stores the position chosen in this list as its template type, so reordering the
    // list would change what stored records mean.
    tt_ = make<EA>(PA::getTemplateTypeList());
    tt_->setVetoHolder(this);
    tt_->addGenericReceiver(this);
    ttrow->add(bold("Evidence Id:"), Constraint("P"));
    ttrow->add(clid_, Constraint("G"));
    ttrow->add(bold("Template Type"), Constraint("P"));
    ttrow->add(tt_, Constraint("P"));
    // An empty holder with a fixed place on the page: templatePanelFor swaps the template panel
    // inside it without disturbing the row above.
    rd3box_ = make<CA>(make<LA>());
    page4_->add(ttrow, Constraint("P"));
    page4_->add(rd3box_, Constraint("G"));
    // 5. Notes
    auto p5 = page(M::GAP6, M::GAP6, M::GAP4, M::GAP4, M::GAP4);
    ctcl_ = make<CL>();
    auto r5 = idRow(ctcl_);
    auto r5b = make<CA>(make<LD>(M::GAP3));
    ctnotes_ = make<ED>(true, String("Notes"), 2, this);
    ctasmt_ = make<ED>(true, String("Assessment of this Evidence"), 2, this);
    r5b->add(ctnotes_, Constraint("G"));
    r5b->add(ctasmt_, Constraint("G"));
    p5->add(r5, Constraint("P"));
    p5->add(r5b, Constraint("G"));
    // 6. Sub-Groups
    auto p6 = page(M::GAP6, M::GAP6, M::GAP4, M::GAP4, M::GAP4);
    r0cl_ = make<CL>();
    auto r6 = idRow(r0cl_);
    auto r6b = make<CA>(make<LD>(M::GAP3));
    r0_ = make<R0>(PA::getTitleMixed(u'V'), lc, viewonly);
    r0_->setMnemonics(u'd', u'L', u'U');
    r6b->add(r0_, Constraint("G"));
    r6b->add(make<CB>(), Constraint("G"));
    p6->add(r6, Constraint("P"));
    p6->add(r6b, Constraint("G"));

    ch_->addTab(String("1. Basic"), p1, u'1');
    // The document form and the template keep their fixed rows; at a large font step they
    // are taller than the tab and scroll.
    ch_->addTab(String("2. Document"), make<EvidenceScroll>(p2), u'2');
    ch_->addTab(String("3. Computer Files"), p3, u'3');
    // Kept as a member because templatePanelFor has to lay this scroll pane out again when it puts
    // in another panel.
    page4box_ = make<EvidenceScroll>(page4_);
    ch_->addTab(String("4. Data Template"), page4box_, u'4');
    ch_->addTab(String("5. Notes"), p5, u'5');
    ch_->addTab(String("6. Sub-Groups"), p6, u'6');
    body().add(ch_, Constraint("G"));
}

P8::~P8() {
    // templatePanelFor registered the editor as a receiver of this panel. The panel is counted and
    // could outlive the editor, so the registration is taken back here; rd3_ is still null when no
    // record was ever filled in.
    if (rd3_) rd3_->removeGenericReceiver(this);
}

CL* P8::idLabel(int tab) const {
    // `tab` is the number shown in the tab's caption, counted from 1, not the index from 0 that
    // setSelectedIndex takes. Tabs 1 and 2 have no id label of their own and give null, as does a
    // number out of range.
    switch (tab) {
        case 3:
            return cfid_.get();
        case 4:
            return clid_.get();
        case 5:
            return ctcl_.get();
        case 6:
            return r0cl_.get();
        default:
            return nullptr;
    }
}

void P8::setFile(PL* store) {
    RecordEditor::setFile(store);
    r0_->setFile(store);
    // A row number taken from the old store's file list means nothing in the new one; -1 stands
    // for no file taken over.
    cfsel_ = -1;
}

// Opens a single record, while the overload below opens a position in a list. Both go back to the
// first tab before the record is filled in, whatever tab was last in front.
void P8::setText(const String& path, const String& header, PA& record) {
    ch_->setSelectedIndex(0);
    ch_->repaintBorder();
    openRecord(record, path, header);
}

void P8::setText(const String& path, PB* list, int index) {
    ch_->setSelectedIndex(0);
    ch_->repaintBorder();
    open(list, index, path);
}

void P8::uiCalc() {
    RecordEditor::uiCalc();
    // Sizes are measured in the title's font, so nothing is set until there is one. The type box
    // gets the width of the sample text plus twice its height: a text measuring 300 by 16 gives a
    // box 332 wide.
    if (titleLabel()->getFont()) {
        Dimension d = titleLabel()->getSizeFor(String("England & Wales Certificate of Registry of Birth"));
        tt_->setPreferredSize(d.width + d.height * 2, tt_->getNaturalPreferredSize().height);
        // The tab panel: 90 "X" wide in the title's font, at its own height.
        int w = titleLabel()->getSizeFor(String(std::string(90, 'X'))).width;
        ch_->setPreferredSize(w, ch_->getNaturalPreferredSize().height);
    }
}

// ---- filling ----

void P8::loadFields(PA* r) {
    if (!r) {
        // Return: the template panel and the sub-groups keep what they show.
        ip2_->loadInfo(nullptr, nullptr);
        rd1_->loadInfo(nullptr, nullptr, false);
        qt_->loadInfo(getFile(), nullptr);
        pl2refby_->removeAll();
        cffiles_->removeAll();
        cfrefby_->removeAll();
        ctnotes_->setChars(static_cast<BP*>(nullptr));
        ctasmt_->setChars(static_cast<BP*>(nullptr));
        clearFile();
        cfsel_ = -1;
        return;
    }
    // loadFields passes `reset` as false and reloadFields passes it as true; the flag travels
    // through setTemplate and matters only to the template panel's loadInfo.
    fill(r, false);
}

void P8::reloadFields(PA& r) {
    // fill rebuilds the file list and selects row 0 or nothing, so the user's row is remembered
    // first and put back afterwards. With row 2 of 4 selected, fill leaves cfsel_ at 0 or -1 and
    // row 2 is shown again. If the list has shrunk to 2 rows, 2 is out of range and fill's own
    // choice stands.
    int keep = cffiles_->getSelectedIndex();
    fill(&r, true);
    if (keep >= 0 && keep < cffiles_->dataSize() && keep != cfsel_) {
        cffiles_->setSelectedIndex(keep);
        if (Ref<PA> f = selectedFile()) {
            cfsel_ = keep;
            showFile(f.get(), true);
        }
    }
    page4_->repaintDirect();
}

void P8::fill(PA* r, bool reset) {
    // `r` must not be null here. The forms take a counted reference, so the record is looked up
    // again in the store by its id instead of wrapping the plain pointer.
    PL* pl = getFile();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    Ref<PA> rec = store ? store->get(r->iid) : nullptr;
    String id = EditorMessages::plain(r->iid);
    clid_->setText(id);
    ip2_->loadInfo(store, rec);
    rd1_->loadInfo(store, rec, false);
    fillFiles(*r);
    pl2refby_->setRefByList(pl, r->refby.ifHeld());
    setTemplate(r->peekIntValue(vs::TEMPLATE_TYPE), r, reset);
    // Read back from the box, not from the record, and therefore only after setTemplate. A stored
    // type outside the list shows as entry 0; shownType_ is then 0 too, so saving without a new
    // choice leaves the stored value as it was.
    shownType_ = tt_->getSelectedIndex();
    typeChosen_ = false;
    ctcl_->setText(id);
    EditorNotes::load(*ctnotes_, *r);
    Ref<BP> asmt = r->peekLines(vs::ASSESSMENT);
    EditorNotes::show(*ctasmt_, asmt.get());
    int top = r->peekIntValue(vs::ASSESSMENT_TOP);
    ctasmt_->setFirstShowingRow(top);
    ctasmt_->setPos(top, 0);
    r0cl_->setText(id);
    r0_->setList(pathLabel()->getText(), r);
}

void P8::setTemplate(int index, PA* r, bool reset) {
    // The panel has to be the right kind before anything is loaded into it. After this call rd3_
    // is never null, which the next lines rely on.
    templatePanelFor(index);
    PL* pl = getFile();
    Ref<PL> store = WeakRef<PL>(pl).lock();
    rd3_->loadInfo(store, r && store ? store->get(r->iid) : nullptr, reset);
    {
        // Without the guard, selecting the entry could come back through genericSignalled as a
        // choice by the user: the editor would be marked as edited and templateTypeChosen would
        // empty the template just loaded.
        FlagGuard quiet(ignoreFlag());
        tt_->setSelectedIndex(index >= 0 && index < PA::getTemplateTypeList().length() ? index : 0);
    }
    tt_->setPending(false);
}

void P8::templatePanelFor(int index) {
    // Makes sure rd3_ is the panel for this list index. When the index maps to the type already in
    // place, the panel is kept with its old contents, so callers always load it afterwards. A
    // replaced panel loses its receiver and its place in the holder before it is disposed of, and
    // the new one starts locked in view-only mode.
    int type = PA::getEAIndexToRDType(index);
    if (!rd3_ || rd3_->getType() != type) {
        if (rd3_) {
            rd3_->removeGenericReceiver(this);
            rd3box_->remove(rd3_.get());
            rd3_->dispose();
        }
        rd3_ = make<RD>(type, this, this);
        rd3_->addGenericReceiver(this);
        rd3box_->add(rd3_, Constraint("G"));
        if (AB* ab = getABOrNull()) ab->trees(rd3box_.get());
        rd3_->setEditable(!isViewOnly());
        relayout(rd3_.get(), page4box_.get());
    }
}

void P8::fillFiles(PA& r) {
    cfid_->setText(EditorMessages::plain(r.iid));
    // Rebuilds the list and decides what the file panel shows. Only the first file is considered:
    // if it is a picture it is selected and shown, otherwise nothing is selected. With a text
    // document in row 0 and a picture in row 1, the panel stays empty until the user picks a row.
    Ref<BB> ids = r.peekIds(vs::FILES);
    cffiles_->removeAll();
    cffiles_->setEvidFileList(getFile(), ids.get());
    Ref<PA> first;
    if (cffiles_->dataSize() > 0) {
        // Set before the selection moves: should the list report the selection, personSelected
        // finds the row already taken over and returns.
        cfsel_ = 0;
        cffiles_->setSelectedIndex(0);
        first = EditorLines::find(getFile(), cffiles_->getId(0), u'Y');
    }
    if (first && EvidenceMedia::isPicture(RecordPicture::fileName(*first))) {
        showFile(first.get(), false);
    } else {
        cffiles_->clearSelection();
        cfsel_ = -1;
        clearFile();
    }
}

void P8::clearFile() {
    // Puts the file side of the tab into its state without a file. The list's selection and cfsel_
    // are left alone; callers set those themselves, or the two would disagree with the empty
    // panel.
    QP& qp = QP::getInstance();
    cc_->setImage();
    cc_->cancelPendingHighlight();
    cclab_->setText(qp.stxt(qp.g29));
    qt_->setEditable(false);
    qt_->loadInfo(getFile(), nullptr);
    cfrefby_->removeAll();
    b_view_->setEnabled(false);
    b_remove_->setEnabled(false);
    repaintFilePanel();
}

void P8::showFile(PA* file, bool select) {
    (void)select;
    // `file` must not be null, and cfsel_ is the caller's to set. A file that is not a picture
    // still fills the form and the list of its users and can be removed; only the preview stays
    // empty and View stays off.
    QP& qp = QP::getInstance();
    CharArray name = RecordPicture::fileName(*file);
    cc_->cancelPendingHighlight();
    if (EvidenceMedia::isPicture(name)) {
        RecordPicture::showName(*cc_, name, ThumbnailCache::p8cache());
        cclab_->setText(String::fromChars(name));
        b_view_->setEnabled(true);
    } else {
        cc_->setImage();
        cclab_->setText(qp.stxt(qp.g29));
        b_view_->setEnabled(false);
    }
    qt_->setEditable(!isViewOnly());
    {
        // Filling the form is not an edit: while the guard lives, genericSignalled drops what the
        // form's fields report.
        FlagGuard quiet(ignoreFlag());
        qt_->loadInfo(getFile(), file);
    }
    cfrefby_->setRefByList(getFile(), file->refby.ifHeld());
    b_remove_->setEnabled(true);
    repaintFilePanel();
}

void P8::repaintFilePanel() {
    // The casts give the braced list a single element type, without which the loop would not
    // compile.
    for (AA* c : {static_cast<AA*>(cffiles_.get()), static_cast<AA*>(qt_.get()), static_cast<AA*>(cfrefby_.get()),
                  static_cast<AA*>(cc_.get()), static_cast<AA*>(cclab_.get())})
        c->repaintDirect();
}

Ref<PA> P8::selectedFile() const {
    // Goes by the list's own selection, not by cfsel_. Null when no row is selected, or when the
    // row's id no longer leads to a computer file record (type Y).
    int i = cffiles_->getSelectedIndex();
    if (i < 0 || i >= cffiles_->dataSize()) return nullptr;
    return EditorLines::find(getFile(), cffiles_->getId(i), u'Y');
}

// ---- saving ----

void P8::saveFields(PA& r) {
    PL* pl = getFile();
    Ref<PA> rec = pl ? pl->get(r.iid) : nullptr;
    ip2_->saveInfo(rec);
    rd1_->saveInfo(rec);
    // The form is written back only if it shows the selected file. If the selection stood on file
    // 12 while the form still held file 7, saving would put the fields of 7 into 12. The file is a
    // record of its own, so it is touched apart from the evidence record, and only when saveInfo
    // reports true.
    if (Ref<PA> f = selectedFile(); f && f->iid == qt_->shownId() && qt_->saveInfo(f.get())) {
        if (pl) RecordEdits(*pl, this).touch(*f);
        // Rows are found by the id at the start of their line, as the rest of the text may just
        // have changed with the save.
        int row = cffiles_->indexStartsWith(f->iid);
        if (row >= 0) {
            cffiles_->set(row, EvidenceMedia::fileLine(*f));
            cffiles_->repaintRow(f->iid);
        }
    }
    // A type chosen anew (another or the same one) drops the stored transcription: the panel,
    // which shows the empty template of the type, writes into an empty list.
    if (typeChosen_ && rec) rec->setObj(vs::TRANSCRIPTION, make<BP>(1));
    // Used up by this save: if it stayed set, the next Apply would throw away the transcription
    // that the panel writes just below.
    typeChosen_ = false;
    if (rd3_) rd3_->saveInfo(rec);
    // The type is a slot of its own: written only when another type than the one shown was chosen.
    if (tt_->getSelectedIndex() != shownType_) r.setObjInt(vs::TEMPLATE_TYPE, tt_->getSelectedIndex());
    // The saved type becomes the new baseline. Shown 2 and chosen 5 writes 5 once; a second Apply
    // finds 5 on both sides and writes nothing.
    shownType_ = tt_->getSelectedIndex();
    // The box paints its mark only when painted: repainted now, it reads as saved.
    tt_->setPending(false);
    tt_->repaintDirect();
    EditorNotes::save(*ctnotes_, r);
    // A null result from `edited` leaves the stored assessment untouched.
    if (Ref<BP> asmt = EditorNotes::edited(*ctasmt_)) r.setObj(vs::ASSESSMENT, asmt);
    ctasmt_->setPending(false);
    // Their texts only: the titled frames stand as they are.
    ctnotes_->getCI()->repaintDirect();
    ctasmt_->getCI()->repaintDirect();
    ip2_->repaintFields();
    rd1_->repaintFields();
    qt_->repaintFields();
    if (rd3_) rd3_->repaintFields();
}

void P8::setFieldsEditable(bool editable) {
    ip2_->setEditable(editable);
    rd1_->setEditable(editable);
    if (rd3_) rd3_->setEditable(editable);
    // The file form has something to edit only while a file is taken over, so it stays locked at
    // cfsel_ -1 even when the other fields open.
    qt_->setEditable(editable && cfsel_ >= 0);
    tt_->setEnabled(editable);
    ctnotes_->setEditable(editable);
    ctasmt_->setEditable(editable);
}

CharArray P8::listLine(PA& r) {
    return EditorLines::plainLine(r);
}

// ---- edits, the template type ----

void P8::pendingNow() {
    // Marks the editor as edited by giving the base class a text change in its own name. The call
    // names RecordEditor explicitly: P8's own genericSignalled calls this method, and going
    // through it would recurse without end.
    RecordEditor::genericSignalled(this, IR::TEXT_CHANGED);
}

void P8::genericSignalled(Object* source, int code) {
    // A text box that shows its lines wrapped anew (another width or font size) tells of its
    // rows, not of an edit: every edit of its text also tells TEXT_CHANGED.
    if (ignoring() || code == IR::LINE_COUNT_CHANGED) return;
    // Choosing a type counts as an edit like the others, and in addition swaps the template panel.
    pendingNow();
    if (source == tt_.get()) templateTypeChosen();
}

bool P8::veto(Object* source) {
    (void)source;
    // True refuses the change of template type. It is refused while edits are pending or the
    // template holds anything, since a new type drops the transcription; message 156 then tells
    // the user. An empty template in an unedited editor lets the change through. Before the first
    // panel exists there is nothing to protect.
    if (!rd3_) return false;
    if (changePending() || !rd3_->isEmpty()) {
        EditorMessages::info(*this, 156);
        return true;
    }
    return false;
}

void P8::templateTypeChosen() {
    Ref<PA> r = record();
    if (!r) return;
    int index = tt_->getSelectedIndex();
    // The transcription of the old type means nothing in the new one: the panel of the new type
    // shows an empty template, and Apply writes it (Reset gives back the stored type and its
    // template). The record is not touched before Apply.
    typeChosen_ = true;
    templatePanelFor(index);
    // Holds to the end of the method, so that loading the empty template is not taken for typing.
    // The null record is what makes the panel show an empty template, also when the same type was
    // chosen and the panel was kept.
    FlagGuard quiet(ignoreFlag());
    Ref<PL> store = WeakRef<PL>(getFile()).lock();
    rd3_->loadInfo(store, nullptr, false);
    rd3_->repaintFields();
    clid_->repaintDirect();
}

// ---- actions ----

void P8::actionSignalled(Object* source, int action) {
    if (!getFile()) return;
    switch (action) {
        case IT::FIRST:
        case IT::PREVIOUS:
        case IT::NEXT:
        case IT::LAST:
        case IT::RETURN:
        case IT::APPLY:
        case IT::RESET:
            RecordEditor::actionSignalled(source, action);
            return;
        case IT::TOGGLE_SELECTED:
        case IT::TOGGLE_DESELECTED:
            // A census check box: the table detaches them while it loads, so every toggle
            // that arrives is the user's.
            markPending();
            return;
        case IT::VIEW:
            viewFile();
            return;
        // This code has two senders, told apart by the source: the button adds a computer file at
        // once, while a row added to a table only marks an edit for Apply. Removal has a code for
        // each: DELETE for the table row, REMOVE for the file.
        case IT::ADD:
            if (source == b_add_.get()) addFile();
            else if (!ignoring()) pendingNow();  // a census table's row added
            return;
        case IT::DELETE:
            if (!ignoring()) pendingNow();  // a census table's row deleted
            return;
        case IT::REMOVE:
            removeFile();
            return;
        // Accepted without effect, so that it does not end up in the report of unknown actions
        // below.
        case IT::SELECT:
            return;
        default:
            EditorMessages::unknownAction(QP::getInstance().P8, action);
            return;
    }
}

void P8::viewFile() {
    if (cfsel_ < 0 || !record()) return;
    if (Ref<PA> f = selectedFile()) EvidenceMedia::view(RecordPicture::fileName(*f));
}

void P8::addFile() {
    PL* pl = getFile();
    if (!pl || !record()) return;
    // Only the id is carried across the dialogs; a pointer to the record could be out of date by
    // the time they close.
    int evid = recordId();
    // The file to copy in; none chosen: a record without a file, named later in the panel.
    String chosen, original;
    {
        AB* ab = getABOrNull();
        auto fd = fileChooser(ab ? ab->getWindow() : nullptr, String("Add Computer File"), FileDialog::LOAD);
        fd->setDirectory(String(File(FrameSettings::userdir(), String("MEDIA")).getAbsolutePath().toUtf8() + "/"));
        fd->setVisible(true);
        // `original` keeps the bare name for the record. The path is directory and name joined
        // with nothing between them, so the directory must end in a separator: "/a/b/" and "c.jpg"
        // give "/a/b/c.jpg".
        if (!fd->getFile().isNull() && fd->getFile().length() > 0) {
            original = fd->getFile();
            chosen = String(fd->getDirectory().toUtf8() + fd->getFile().toUtf8());
        }
        fd->dispose();
    }
    String mediaName;
    if (!chosen.isNull()) {
        EvidenceMedia::Copied c = EvidenceMedia::copyIn(chosen);
        // A null name means the copy was refused, with the reason in `refusal`. No record has been
        // created at this point, so returning leaves the store as it was.
        if (c.name.isNull()) {
            Ref<PM> pm = getABOrNull() ? make<PM>(getABOrNull(), true) : make<PM>(static_cast<Window*>(nullptr), true);
            pm->showInfo(String("Add Computer File"),
                         String("The file " + chosen.toUtf8() + " was not added: " + c.refusal + "."));
            pm->dispose();
            return;
        }
        mediaName = c.name;
    }
    // The store and the record again: the question ran the event loop.
    pl = getFile();
    Ref<PA> ev = pl ? EditorLines::find(pl, evid, u'V') : nullptr;
    if (!ev) return;
    RecordEdits edits(*pl, this);
    Ref<PA> f = edits.create(u'Y');
    if (!f) return;
    // The user lines are brought to their full count before single ones are set. Without a chosen
    // file the two name lines are simply not set.
    f->user->setMinimumElements(rec::computerfile::user::COUNT);
    f->editNotes().add(String(""));
    f->user->set(cfu::DESCRIPTION, String("New Entry"));
    if (!mediaName.isNull()) {
        f->user->set(cfu::FILE_NAME, mediaName);
        f->user->set(cfu::ORIGINAL_NAME, original);
    }
    {
        // The link is made under a hold because the editor adds the row to its list itself, below.
        RecordEdits::Hold hold(edits);
        edits.link(*ev, RecordEdits::Place::ids(vs::FILES), *f);
    }
    edits.touch(*ev);
    // Neither the selection nor cfsel_ is changed: the new file appears in the form once its row
    // is selected.
    cffiles_->add(EvidenceMedia::fileLine(*f));
    cffiles_->repaintDirect();
}

void P8::removeFile() {
    int row = cffiles_->getSelectedIndex();
    if (row < 0 || row >= cffiles_->dataSize()) return;
    // Both ids are read before the question is asked. It can run other events, so the store and
    // the evidence record are looked up only after the answer.
    int fid = cffiles_->getId(row), evid = recordId();
    if (EditorMessages::confirm(*this, 125, {cffiles_->get(row)}) != PM::YES) return;
    PL* pl = getFile();
    Ref<PA> ev = pl ? EditorLines::find(pl, evid, u'V') : nullptr;
    if (!ev) return;
    cffiles_->removeStartsWith(fid);
    cffiles_->clearSelection();
    // The editor lets go of the file before the records change, so the form no longer shows a file
    // that may be removed below.
    cfsel_ = -1;
    clearFile();
    RecordEdits edits(*pl, this);
    // Null when the id is gone or names a record of another type; the evidence then still loses
    // its link, but no record is removed.
    Ref<PA> f = EditorLines::find(pl, fid, u'Y');
    {
        // Told by nobody: the editor shows the list itself.
        RecordEdits::Hold hold(edits);
        // An id without a record must leave the list too, which needs a call of its own because
        // there is no second record to unlink from.
        if (Ref<PA> linked = pl->get(fid))
            edits.unlink(*ev, RecordEdits::Place::ids(vs::FILES), *linked);
        else
            edits.unlinkGone(*ev, RecordEdits::Place::ids(vs::FILES), fid);
    }
    edits.touch(*ev);
    // The record goes only when nothing else names it; the media file is never deleted.
    if (f && !EvidenceMedia::usedElsewhere(*pl, *f, evid)) edits.remove(fid);
    cffiles_->repaintDirect();
}

// ---- record events ----

void P8::personSelected(const PJ& e) {
    // Only the list of allocated files matters here; selections in the two lists of users come
    // from other sources and are ignored.
    if (e.getSource() != cffiles_.get() || !getFile()) return;
    int pos = cffiles_->getSelectedIndex();
    // The file already taken over: nothing to do, a double click on it included.
    if (pos == cfsel_) return;
    cfsel_ = pos;
    Ref<PA> f = pos >= 0 ? selectedFile() : nullptr;
    if (pos >= 0 && !f) return;
    if (pos >= 0) showFile(f.get(), true);
    else clearFile();
    // Comes after showFile, which has by then switched the View button for this very file.
    if (e.getCommand() == String("MC2") && cfsel_ >= 0) b_view_->doClick();
}

void P8::personChanged(const PJ& e) {
    PL* pl = getFile();
    // The editor's own changes are skipped, as it updates its rows itself when it saves, adds or
    // removes.
    if (!pl || e.getSource() == this) return;
    Ref<PA> r = pl->get(e.getId1());
    if (!r || r->type != u'Y') return;
    int row = cffiles_->indexStartsWith(r->iid);
    if (row < 0) return;
    cffiles_->set(row, EvidenceMedia::fileLine(*r));
    cffiles_->repaintRow(r->iid);
    // The file shown names another file now (a save moved it out of the temporary folder): its
    // picture and name follow.
    if (row != cfsel_) return;
    // Only the picture and its caption are renewed. The file form is not loaded again, so text
    // being typed there stays.
    CharArray name = RecordPicture::fileName(*r);
    if (!EvidenceMedia::isPicture(name)) return;
    RecordPicture::showName(*cc_, name, ThumbnailCache::p8cache());
    cclab_->setText(String::fromChars(name));
    repaintFilePanel();
}

void P8::personDeleted(const PJ& e) {
    RecordEditor::personDeleted(e);
}

}  // namespace stirpola
