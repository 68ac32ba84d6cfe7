// app/frame/PF_file_window.cpp - PFFileWindow: the file window's fields, statistics and buttons, and its
// boxes on the event thread.
#include "app/frame/PF_file_window.h"

#include "app/charts/PT_tree_window.h"
#include "app/edit/record_edits.h"
#include "app/editors/editor_support.h"
#include "app/ui/file_chooser.h"
#include "app/ui/tool_host.h"

#include "app/frame/RZ_main_frame.h"
#include "app/frame/open_files.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/window/file_dialog.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Runs fn on the event thread: at once there, otherwise posted while the caller waits.
template <typename F>
void onEventThread(F&& fn) {
    if (EventQueue::isDispatchThread())
        fn();
    else
        EventQueue::invokeAndWait(std::forward<F>(fn));
}

String zeroPadded(int v) {
    std::string s = std::to_string(v);
    int w = FileSettings::idlen();
    if (static_cast<int>(s.size()) < w) s.insert(0, static_cast<size_t>(w) - s.size(), '0');
    return String(s);
}

Ref<CA> framed(const char* title, const Ref<ID>& layout) {
    auto box = make<CA>(layout);
    box->setBorder(String(title));
    return box;
}

}  // namespace

PFFileWindow::PFFileWindow(RZ& rz) : rz_(rz), pf_(make<PF>(*this)) {
    pf_->loaddir = pf_->savedir = String(FrameSettings::userdir().toUtf8() + "/DATA/");
    build();
}

void PFFileWindow::setNavigator(PD* pd) {
    pd_ = WeakRef<PD>(pd);
}

bool PFFileWindow::changePending() {
    PD* pd = pd_.get();
    return pd && pd->changePending();
}

PFFileWindow::~PFFileWindow() {
    closeTreeWindow();
    // A file's gallery goes with it: it must not go on showing a store that is closed.
    // It lets go of the store at once and closes as by its close control, so the main frame's
    // window list forgets it too (the frame itself may be going: it is not called from here).
    if (gallery_) {
        gallery_->setFile(nullptr);
        gallery_->postClosing();
    }
}

void PFFileWindow::closeTreeWindow() {
    // The tree window reads this file's store: it closes with the file, as by its own "Close".
    // The closing event goes to all its listeners now: the window itself and the main frame's
    // registry.
    if (PT* t = treeWindow()) {
        auto e = make<WindowEvent>(t, WindowEvent::WINDOW_CLOSING);
        t->dispatchEvent(*e);
    }
    tree_ = nullptr;
}

void PFFileWindow::openGallery() {
    // A gallery closed by its close control has let go of its store: a new one is made.
    if (gallery_ && !gallery_->store()) gallery_ = nullptr;
    if (!gallery_) {
        gallery_ = make<QV>(rz_.getNextWindowId(), true);
        rz_.addWindow(gallery_.get());
        Ref<PL> pl = pf_->persons;
        gallery_->setFile(pl);
        gallery_->setCurrentPerson(pl && currper_ ? pl->get(currper_) : nullptr);
        gallery_->setDefaultSize();
        gallery_->centreOnScreen();
    }
    gallery_->toFront();
    if (!gallery_->isVisible()) gallery_->setVisible(true);
    gallery_->requestFocus();
}

void PFFileWindow::setCurrentPerson(PA* r) {
    currper_ = r ? r->iid : 0;
    if (PT* t = treeWindow()) t->setCurrentPerson(r && pf_->persons ? pf_->persons->get(r->iid) : nullptr);
    if (gallery_ && gallery_->store()) {
        Ref<PL> pl = pf_->persons;
        gallery_->setCurrentPerson(pl && r ? pl->get(r->iid) : nullptr);
    }
}

PT* PFFileWindow::treeWindow() const {
    return tree_ && !tree_->isClosed() ? tree_.get() : nullptr;
}

bool PFFileWindow::adoptTreeWindow(const Ref<PT>& tree) {
    if (!tree || tree->isClosed() || treeWindow()) return false;
    tree_ = tree;
    tree_->setFile(pf_->persons);
    tree_->setCurrentPerson(pf_->persons && currper_ ? pf_->persons->get(currper_) : nullptr);
    return true;
}

void PFFileWindow::openTreeChart() {
    if (!treeWindow()) {
        ToolHost* host = ToolHost::current();
        tree_ = make<PT>(host ? host->getNextWindowId() : 1, true);
        if (host) host->addWindow(tree_.get());
        tree_->setFile(pf_->persons);
        tree_->setCurrentPerson(pf_->persons && currper_ ? pf_->persons->get(currper_) : nullptr);
        tree_->setDefaultSize();
        tree_->centreOnScreen();
    }
    tree_->setVisible(true);
    tree_->toFront();
}

void PFFileWindow::build() {
    using M = FrameMetrics;
    setLayoutManager(make<LE>(M::GAP6, false));
    setBorder(String(), AA::EMPTY, 0, M::GAP4, M::GAP6, M::GAP4, M::GAP6);
    auto title = make<CM>();
    title->setText(String("Panel PF"));
    add(title, Constraint("P"));

    auto nameBox = framed("File Name", make<LE>(0, false));
    fname_ = make<CG>(260);
    fname_->setEditable(false);
    nameBox->add(fname_, Constraint("P"));
    add(nameBox, Constraint("P"));

    auto row = make<CA>(make<LD>(M::GAP4, false));
    auto descBox = framed("File Description", make<LE>(0, false));
    desc_ = make<CG>(200);
    desc_->setPendingAllowed(false);
    descBox->add(desc_, Constraint("P"));
    row->add(descBox, Constraint("G"));
    auto origBox = framed("Originator", make<LE>(0, false));
    orig_ = make<CG>(100);
    orig_->setPendingAllowed(false);
    origBox->add(orig_, Constraint("P"));
    row->add(origBox, Constraint("G"));
    add(row, Constraint("P"));

    auto lower = make<CA>(make<LD>(M::GAP4, false));
    notes_ = make<ED>(true, String("File Notes"), 3);
    notes_->setPreferredSize(Dimension(5 * M::DPI, 0));
    lower->add(notes_, Constraint("P"));
    if (rz_.isViewOnly()) {
        // A file looked at in view-only mode keeps its own texts: they are shown, not edited.
        desc_->setEditable(false);
        orig_->setEditable(false);
        notes_->setEditable(false);
    }

    auto right = make<CA>(make<LE>(M::GAP6, false));
    auto stats = framed("File Statistics", make<LD>(M::GAP6, false));
    // Four read-only text areas side by side, one column of lines each, on the system background.
    for (int i = 0; i < 4; i++) {
        ci_[i] = make<CI>(AA::LEFT, false);
        ci_[i]->setBorder(String(), AA::EMPTY, 0, 0, 0, 0);
        ci_[i]->setAllowNewLines(true);
        ci_[i]->setEditable(false);
        ci_[i]->setEnabled(false);
        ci_[i]->setUseSystemBackground(true);
        stats->add(ci_[i], Constraint("P"));
    }
    ci_[0]->setText(String(" \n \nTime\n \nPersons\nCouples\nOther\n \nTotal\n "));
    showColumn(1, String());
    showColumn(2, String());
    showColumn(3, String());
    right->add(stats, Constraint("P"));

    auto actions = make<CA>(make<LD>(M::GAP6, false));
    auto fileActions = framed("File Actions", make<LE>(2, false));
    struct Button {
        const char* caption;
        int action;
        char16_t mnemonic;
    };
    for (const Button& b : {Button{"Save", SAVE, u'S'}, Button{"Save As", SAVEAS, u'A'},
                            Button{"Backup", BACKUP, u'B'}, Button{"Close", CLOSE, u'C'}}) {
        auto cp = make<CP>(String(b.caption), b.action, b.mnemonic, true);
        cp->addActionReceiver(this);
        fileActions->add(cp, Constraint("P"));
    }
    crossfile_ = make<CT>(String("Allow X/File"), u'X');
    crossfile_->addActionReceiver(this);
    // The file's header keeps the flag: in view-only mode it is shown as the file has it.
    if (rz_.isViewOnly()) crossfile_->setEnabled(false);
    fileActions->add(crossfile_, Constraint("P"));
    actions->add(fileActions, Constraint("P"));
    auto windowActions = framed("Window Actions", make<LE>(2, false));
    galleryButton_ = make<CP>(String("Open Image Gallery"), OPEN, u'G', true);
    galleryButton_->addActionReceiver(this);
    windowActions->add(galleryButton_, Constraint("P"));
    treeButton_ = make<CP>(String("Open Tree Chart"), OPEN, u'T', true);
    treeButton_->addActionReceiver(this);
    windowActions->add(treeButton_, Constraint("P"));
    windowActions->add(make<CB>(), Constraint("G"));
    actions->add(windowActions, Constraint("G"));
    right->add(actions, Constraint("G"));
    lower->add(right, Constraint("G"));
    add(lower, Constraint("G"));
}

String PFFileWindow::column(int i) const {
    std::u16string s;
    for (int r = 0; r < ci_[i]->getLineCount(); r++) {
        if (r) s += u'\n';
        CharArray c = ci_[i]->getChars(r);
        if (!c.isNull()) s.append(c.data(), static_cast<size_t>(c.length()));
    }
    return String(s);
}

RecordCounts PFFileWindow::storeCounts() const {
    // The store keeps the count of each type: no walk over a large file's records.
    Ref<PL> pl = pf_->persons;
    return pl ? RecordCounts::of(*pl) : RecordCounts();
}

String PFFileWindow::timeStamp() const {
    return String::fromChars(rz_.getRootPane()->getTimeStamp());
}

void PFFileWindow::watch(PL& store) {
    store.addPersonReceiver(this);
    store.setCountWatcher(this);
}

void PFFileWindow::showColumn(int i, const String& stamp, const RecordCounts& counts) {
    static const char* heads[] = {"", "As Loaded", "As Saved", "   Current"};
    if (stamp.isNull()) {
        ci_[i]->setText(String(heads[i]));
        return;
    }
    std::string text = std::string(heads[i]) + "\n \n" + stamp.toUtf8() + "\n \n" +
                       zeroPadded(counts.persons).toUtf8() + "\n" + zeroPadded(counts.couples).toUtf8() + "\n" +
                       zeroPadded(counts.others).toUtf8() + "\n \n" + zeroPadded(counts.total()).toUtf8();
    ci_[i]->setText(String(text));
    // A column that gets its lines grows: the boxes around it are measured and laid out again.
    for (AA* c = ci_[i].get(); c && c != getParent(); c = c->getParent()) c->invalidate();
    validate();
    ci_[i]->repaintDirect();
}

void PFFileWindow::recordCountChanged(PL& store) {
    if (&store == pf_->persons.get()) refreshCurrent();
}

void PFFileWindow::showLoaded() {
    fname_->setText(pf_->fname);
    desc_->setText(pf_->desc);
    orig_->setText(pf_->orig);
    if (pf_->notes)
        EditorNotes::show(*notes_, pf_->notes.get());
    else
        notes_->setText(String(""));
    String stamp = timeStamp();
    RecordCounts now = storeCounts();
    if (pf_->persons) watch(*pf_->persons);
    showColumn(1, stamp, now);
    showColumn(3, stamp, now);
    crossfile_->setSelected(pf_->crossfileflag);
}

void PFFileWindow::createNew(const String& name) {
    pf_->persons = make<PL>();
    watch(*pf_->persons);
    pf_->current = name;
    pf_->persons->setFileName(name);
    fname_->setText(name);
}

void PFFileWindow::showFileName() {
    fname_->setText(pf_->current);
    fname_->repaintDirect();
}

void PFFileWindow::refreshCurrent() {
    showColumn(3, timeStamp(), storeCounts());
}

void PFFileWindow::takeFields() {
    if (rz_.isViewOnly()) return;  // the fields are read only: the file's texts stay its own
    // An edited description, originator or file notes is a change of the file to be saved.
    // Notes shown as they are stored (broken to the area's width on screen) stay the file's own.
    Ref<BP> notes = EditorNotes::edited(*notes_);
    bool same = !notes || (pf_->notes && pf_->notes->size() == notes->size());
    for (int i = 0; notes && same && i < notes->size(); i++)
        same = String::fromChars(pf_->notes->get(i)) == String::fromChars(notes->get(i));
    // No notes lines (a new file) and an empty notes area are the same text.
    auto blank = [](const BP* b) { return !b || b->size() == 0 || (b->size() == 1 && b->getLength(0) == 0); };
    if (blank(pf_->notes.get()) && blank(notes.get())) same = true;
    if (!same) pf_->notes = notes;
    auto text = [](const String& s) { return s.isNull() ? String("") : s; };
    if (!same || text(pf_->desc) != desc_->getText() || text(pf_->orig) != orig_->getText()) {
        pf_->desc = desc_->getText();
        pf_->orig = orig_->getText();
        if (pf_->persons) RecordEdits(*pf_->persons, this).fileChanged();
    }
}

void PFFileWindow::save() {
    takeFields();
    String before = pf_->current;
    waitCursor(true);
    pf_->saveFile(false);
    waitCursor(false);
    // A new file saved for the first time takes its path in the frame's lists and windows too.
    if (pf_->current != before) renameFile(before, pf_->current);
    showFileName();
    if (pf_->status == String("OK") && pf_->persons && !pf_->persons->isChanged())
        showColumn(2, timeStamp(), pf_->saved);
}

void PFFileWindow::saveAs() {
    takeFields();
    waitCursor(true);
    pf_->saveFileAs(String(""));
    waitCursor(false);
    showFileName();
    if (pf_->status == String("OK") && pf_->persons && !pf_->persons->isChanged())
        showColumn(2, timeStamp(), pf_->saved);
}

bool PFFileWindow::closeAsked(bool fromMenu) {
    const char* file = fromMenu ? "\n" : " file\n";
    takeFields();
    waitCursor(true);
    std::string pieces;
    for (const String& p : PF::getFileNameAsArray(pf_->current))
        pieces += (pieces.empty() ? "" : "\n") + p.toUtf8();
    bool go = true;
    if (changePending())
        go = rz_.showConfirm(String("Pending Changes"),
                             String("There are pending changes for" + std::string(file) + pieces +
                                    "\nDo you want to ignore these?")) == PM::YES;
    if (go && pf_->persons && pf_->persons->isChanged()) {
        int a = rz_.showConfirm(String("Unsaved Changes"),
                                String("There are unsaved changes in" + std::string(file) + pieces +
                                       "\nDo you want these saved before closing?"));
        // Cancel (or a closed box) keeps the file open; a save that did not complete keeps it too.
        if (a == PM::YES) {
            pf_->saveFile(false);
            go = !pf_->persons->isChanged();
        } else {
            go = a == PM::NO;
        }
    }
    if (go && !FileSettings::fewermsgs())
        go = rz_.showConfirm(String("Confirm File Close"),
                             String("Are you sure you want to close file\n" + pieces + "?")) == PM::YES;
    waitCursor(false);
    if (go) {
        closeTreeWindow();
        rz_.openFiles().closeFileTidy(this);
    }
    return go;
}

void PFFileWindow::actionSignalled(Object* source, int action) {
    if (source == crossfile_.get()) {
        if (rz_.isViewOnly())
            crossfile_->setSelected(pf_->crossfileflag);  // the file's own, whatever reached the box
        else
            pf_->crossfileflag = crossfile_->isSelected();
        return;
    }
    if (source == treeButton_.get()) {
        openTreeChart();
        return;
    }
    if (source == galleryButton_.get()) {
        openGallery();
        return;
    }
    switch (action) {
        case SAVE:
            save();
            break;
        case SAVEAS:
            saveAs();
            break;
        case CLOSE:
            closeAsked();
            break;
        default:  // BACKUP does nothing; the window actions are not built yet
            break;
    }
}

void PFFileWindow::showInfo(const String& title, const String& text) {
    onEventThread([&] { rz_.showInfo2(title, text); });
}

int PFFileWindow::showConfirm(const String& title, const String& text) {
    int a = CLOSED;
    onEventThread([&] { a = rz_.showConfirm(title, text); });
    return a;
}

FileChoice PFFileWindow::chooseFile(const String& title, const String& folder, bool save) {
    FileChoice c;
    onEventThread([&] {
        auto fd = fileChooser(&rz_, title, save ? FileDialog::SAVE : FileDialog::LOAD);
        fd->setDirectory(folder);
        fd->setVisible(true);
        c.name = fd->getFile();
        c.folder = fd->getDirectory();
        fd->dispose();
    });
    if (c.name.isNull()) c.name = String("");
    if (c.folder.isNull()) c.folder = String("");
    return c;
}

void PFFileWindow::updateProgress(int percent) {
    rz_.updateProgress(percent);
}

void PFFileWindow::waitCursor(bool on) {
    if (!EventQueue::isDispatchThread()) return;  // the loader's cursor is set by the load job
    if (on) {
        kept_ = rz_.getCursor();
        rz_.setCursor(Cursor(Cursor::WAIT_CURSOR));
    } else {
        rz_.setCursor(kept_);
    }
}

void PFFileWindow::renameFile(const String& from, const String& to) {
    onEventThread([&] {
        rz_.renameFile(from, to);
        if (PT* t = treeWindow()) t->setFileName(to);
        if (gallery_ && gallery_->store()) gallery_->fileRenamed();
    });
}

}  // namespace stirpola
