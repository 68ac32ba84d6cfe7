// app/reports/window/PW_report_window.cpp - PW, the report window: families, runs, the view, sorting and the
// outputs.
#include "app/reports/window/PW_report_window.h"

#include <new>
#include <optional>

#include "app/ui/PM_message_dialog.h"
#include "app/ui/file_chooser.h"
#include "app/ui/sort_dialog.h"
#include "app/reports/output/report_csv.h"
#include "app/reports/output/report_layout.h"
#include "app/reports/output/report_pdf.h"
#include "app/reports/output/open_data_files.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/io/file.h"
#include "platform/window/cursor.h"
#include "platform/window/file_dialog.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"

namespace stirpola {

using namespace vexomir;

namespace {

struct Family {
    const char* caption;
    int capacity;
};
// The index in this table is the family number used everywhere else: for the tab, pl_, plsel_ and
// families_.generators(). Reordering the rows without the generators would list one family's
// reports under another's caption.
const Family kFamilies[PW::FAMILIES] = {
    {"General", 100},  {"Persons", 100}, {"Couples", 100}, {"Events", 100}, {"Addresses", 100},
    {"Evidence", 100}, {"Archives", 20}, {"Groups", 20},   {"Notes", 20},   {"Tasks", 20}};
Ref<CM> field(const char* text) {
    return make<CM>(String(text));
}

}  // namespace

// Builds the parts and wires their receivers only. The report names are filled in by uiCalc, and
// nothing can be run until setFile has given a store.
PW::PW() {
    QP& qp = QP::getInstance();
    const String& userdir = FrameSettings::userdir();
    pdfdir_ = userdir + String("/PDF/");
    csvdir_ = userdir + String("/CSV/");
    savedir_ = userdir + String("/REPORTS/");
    // The array has no initializer of its own. -1 means no report is chosen on that tab, and run,
    // uiCalc and genericSignalled all test for it.
    for (int& s : plsel_) s = -1;
    rname_ = String("");

    auto mk = [this](const String& text, int action, char16_t mnemonic) {
        auto b = make<CP>(text, action, mnemonic, false);
        b->addActionReceiver(this);
        return b;
    };
    brun_ = mk(String("Generate Selected Report"), GENERATE, u'N');
    bsel_ = mk(String("Select Highlighted Id"), SELECT, u'I');
    bclear_ = mk(String("Clear"), CLEAR, u'L');
    bsave_ = mk(String("Save"), SAVE, u'V');
    const CharArray& m2 = qp.m[2];
    // The mnemonic is the third character of the array, so a null or shorter one falls back to the
    // space that the PDF and CSV buttons also pass.
    bprint_ = mk(qp.atxt(qp.a[2]), PRINT, !m2.isNull() && m2.length() > 2 ? m2[2] : u' ');
    bpdf_ = mk(String("Write PDF..."), WRITEPDF, u' ');
    bcsv_ = mk(String("Write CSV..."), WRITECSV, u' ');

    setLayoutManager(make<LE>(0));
    setBorder(String(), EMPTY, FrameMetrics::GAP6, FrameMetrics::GAP4, FrameMetrics::GAP6,
              FrameMetrics::GAP4);

    ca0_ = make<CA>(make<LD>(FrameMetrics::GAP8));
    ca0_->setBorder(String(), EMPTY, 0, 0, FrameMetrics::GAP16, 0);
    ea_ = make<EA>();
    ea_->addActionReceiver(this);
    ca0_->add(field("Reports"), "P");
    ca0_->add(make<CB>(), "G");
    ca0_->add(make<CL>(String("Currently Selected Record is")), "P");
    ca0_->add(ea_, "P");
    ca0_->add(make<CB>(), "G");
    ca0_->add(brun_, "P");
    ca0_->add(make<CB>(), "G");
    ca0_->add(make<CM>(qp.stxt(qp.PW)), "P");

    ch_ = make<CH>();
    ch_->setUseCtrl(true);
    ch_->setBorderModifier(1);
    ch_->setVetoHolder(this);
    for (int f = 0; f < FAMILIES; f++) {
        pl_[f] = make<PB>(this, false, false, kFamilies[f].capacity);
        pl_[f]->setDraggable(false);
        pl_[f]->setMarkable(false);
        pl_[f]->getEM()->setNoBorderTop(true);
        pl_[f]->getEM()->setNoBorderBottom(true);
        ch_->addTab(String(kFamilies[f].caption), pl_[f], u' ');
    }
    ch_->setMnemonics();
    for (int f = 0; f < FAMILIES; f++) ch_->setEnabledAt(f, true);
    ch_->setSelectedIndex(0);
    ch_->addGenericReceiver(this);

    ca2_ = make<CA>(make<LE>(0));
    ca2b_ = make<CA>(make<LD>(FrameMetrics::GAP8));
    ca2b_->setBorder(String(), EMPTY, FrameMetrics::GAP6, 0, FrameMetrics::GAP12, 0);
    ca2b_->add(make<CM>(String("Results"), CM::LEFT, CM::TOP), "P");
    lab2b_ = make<CM>(String("(0 Pages)"));
    lab2b_->setSizingText(String("(9999 Pages)"));
    ca2b_->add(lab2b_, "G");
    // The raw pointers only allow a loop over the members; the weak reference turns each one back
    // into an owning Ref for the panel.
    for (CP* b : {bsel_.get(), bclear_.get(), bsave_.get(), bprint_.get(), bpdf_.get(), bcsv_.get()})
        ca2b_->add(WeakRef<CP>(b).lock(), "P");
    ca2b_->add(make<CB>(), "G");
    ej_ = make<EJ>(false, String(""), EM::BOTH);
    ej_->getEM()->setSorter(this);
    // Sorting stays off until run or showReportLines has put a report into the view.
    ej_->getEM()->setSortEnabled(false);
    ca2_->add(ca2b_, "P");
    ca2_->add(ej_, "G");

    sp_ = make<EK>(1, ch_, ca2_);
    sp_->setFocus1(ch_.get());
    sp_->setFocus2(ej_->getCV());
    add(ca0_, "P");
    add(sp_, "G");
}

// Finds a button by its action value. SORT and CLOSE give null, as those buttons belong to the
// sort dialog and are reached through sortButton.
CP* PW::button(int action) const {
    for (CP* b :
         {brun_.get(), bsel_.get(), bclear_.get(), bsave_.get(), bprint_.get(), bpdf_.get(), bcsv_.get()})
        if (b->getActionValue() == action) return b;
    return nullptr;
}

// Gives null until the sort dialog has been opened once. Closing the dialog does not reset these
// Refs, so afterwards they still name the radio buttons of the last one.
CO* PW::sortOption(int i) const {
    switch (i) {
        case 1:
            return co1_.get();
        case 2:
            return co2_.get();
        case 3:
            return co3_.get();
        case 4:
            return co4_.get();
        default:
            return nullptr;
    }
}

void PW::enable(std::initializer_list<CP*> buttons, bool on) {
    for (CP* b : buttons) b->setEnabled(on);
}

void PW::uiCalc() {
    AA::uiCalc();
    // The combo box is measured for an id of the configured length plus one space: a length of 6
    // gives "000000 ".
    BJ sizing(32);
    sizing.append(u'0', FileSettings::idlen()).append(u' ');
    ea_->getTextField()->setSizingText(sizing.getString());
    if (ea_->dataSize() == 0) {
        ea_->addAtFront(String("none"));
        ea_->setSelectedIndex(0);
    } else if (ea_->index(String("none")) < 0) {
        // Records were made current before the first theme walk: "none" still stands last.
        ea_->addItem(String("none"));
    }
    // The names are filled at every theme walk; the selection the user made stays shown.
    const auto& gens = families_.generators();
    // Bounded by both counts, so a generator list shorter than the tabs leaves the remaining lists
    // as they are.
    for (int f = 0; f < FAMILIES && f < static_cast<int>(gens.size()); f++) {
        const int chosen = plsel_[f];  // emptying the list tells it of a cleared selection
        pl_[f]->setListData(gens[static_cast<size_t>(f)]->getReportList());
        if (chosen >= 0 && chosen < pl_[f]->dataSize()) pl_[f]->setSelectedIndex(chosen);
        plsel_[f] = chosen;
    }
    sp_->setDividerPosition(2 * FrameMetrics::DPI);
    // Converts 11 points to pixels. The multiplication must come first, since 11 / 72 is 0 in
    // integers: 96 DPI gives 1056 / 72 = 14, 72 DPI gives 11.
    ej_->setCVFont(Font(String("Serif"), Font::PLAIN, FrameMetrics::DPI * 11 / 72));
    reportrunning_ = false;
}

// ---- what the navigator tells ----

PW::~PW() { OpenDataFiles::attach(this, nullptr); }

// Order matters: the store is replaced first, since setCurrentPerson looks records up in persons_
// and actionSignalled ignores everything while it is null.
void PW::setFile(PL* store) {
    persons_ = store ? WeakRef<PL>(store).lock() : nullptr;
    OpenDataFiles::attach(this, persons_.get());
    for (int f = 0; f < FAMILIES; f++) {
        pl_[f]->setSelectedIndex(-1);
        // Set by hand because personSelected records a change only for the tab in front; the other
        // nine would keep an index chosen for the previous file.
        plsel_[f] = -1;
    }
    families_.setFile(persons_);
    setCurrentPerson(nullptr);
    clear();  // also when detaching, which no action may do once the store is gone
    rname_ = String();
    // clear leaves "Generate Selected Report" and "Write CSV..." as they were, so all seven
    // buttons are switched off here.
    enable({brun_.get(), bsave_.get(), bclear_.get(), bprint_.get(), bpdf_.get(), bsel_.get(), bcsv_.get()},
           false);
    reportrunning_ = false;
}

// Looks the record up again by its id in the attached store, so that the window holds its own Ref.
// Without a store the current record is none, whatever is passed.
void PW::setCurrentPerson(PA* r) {
    currper_ = r && persons_ ? persons_->get(r->iid) : nullptr;
    // The window stops listening while it changes the box itself, so these changes do not come
    // back as user actions. The receiver must be added again on every path.
    ea_->removeActionReceiver(this);
    int n = ea_->dataSize();
    if (!r) {
        // "none", last once the theme has been applied; before that the box may hold ids only.
        if (int none = ea_->index(String("none")); none >= 0) ea_->setSelectedIndex(none);
    } else {
        String id = String::valueOf(static_cast<int32_t>(r->iid));
        // Selecting the front entry is how it gets read for the comparison. With "12" in front,
        // record 12 just stays selected, while record 7 is put in front of it.
        if (n > 0) ea_->setSelectedIndex(0);
        if (n == 0 || !(ea_->getSelectedValue() == id)) {
            ea_->addAtFront(id);
            ea_->setSelectedIndex(0);
        }
    }
    ea_->addActionReceiver(this);
    ca0_->repaintDirect();
    // The source is the window, not the combo box, so the call passes the early return for ea_ and
    // reaches clear. It also turns "Write CSV..." off.
    actionSignalled(this, CLEAR);
}

void PW::showLines(const Ref<BH>& lines) {
    TextRowsFill f;
    showLinesPart(f, lines, std::chrono::steady_clock::time_point::max());
}

// False means the time ran out: the progress is kept in f, so the caller must come back with the
// same f and the same lines. Null lines empty the view and count as shown.
bool PW::showLinesPart(TextRowsFill& f, const Ref<BH>& lines, std::chrono::steady_clock::time_point until,
                       bool take) {
    CV& cv = *ej_->getCV();
    if (!lines)
        ej_->setChars();
    else if (!(take ? cv.takeRowsPart(f, lines, until) : cv.setCharsNoCopyPart(f, *lines, until)))
        return false;
    cv.showTop();
    return true;
}

void PW::setReport(const Ref<BH>& lines, const String& name) {
    setReport(lines, ReportEntry::finished(name.isNull() ? String("") : name));
}

void PW::setReport(const Ref<BH>& lines, const ReportEntry& report) {
    TextRowsFill f;
    showReportLines(f, lines, report, std::chrono::steady_clock::time_point::max());
}

bool PW::showReportLines(TextRowsFill& f, const Ref<BH>& lines, const ReportEntry& report,
                         std::chrono::steady_clock::time_point until, bool take) {
    AB* ab = getABOrNull();
    // The cursor is put back on both ways out, so the wait cursor does not stay up between two
    // parts of a long fill.
    std::optional<Cursor> kept = ab ? ab->getCursor() : std::nullopt;
    if (ab) ab->setCursor(Cursor(Cursor::WAIT_CURSOR));
    const bool any = lines && lines->size() > 0;  // before a list taken empty gets its empty row
    if (!showLinesPart(f, lines, until, take)) {
        if (ab) ab->setCursor(kept ? *kept : Cursor());
        return false;
    }
    ej_->getEM()->setSortEnabled(any);
    // Name, entry and buttons change only once all lines are in the view. Until then they still
    // describe the previous report.
    report_ = report;
    rname_ = report.code.isNull() ? String("") : report.code;
    enable({bsave_.get(), bsel_.get()}, false);
    enable({bclear_.get(), bprint_.get(), bpdf_.get()}, true);
    if (ab) ab->setCursor(kept ? *kept : Cursor());
    ej_->repaintDirect();
    return true;
}

void PW::setReport(const Ref<LoadReport>& report, const String& name) {
    // Drops a fill that showReport left half done, so the report is made from its start even if it
    // is the same one.
    reportfill_.reset();
    showReport(report, name, std::chrono::steady_clock::time_point::max());
}

// Meant to be called repeatedly with the same report until it returns true. It first makes the
// lines, then moves them into the view, both against the one deadline. A null report returns true
// at once, as there is nothing to wait for.
bool PW::showReport(const Ref<LoadReport>& report, const String& name, std::chrono::steady_clock::time_point until) {
    if (!report) return true;
    // Another report than the one in progress starts over. reportfillof_ also keeps the report
    // alive between calls, which the raw pointer in the fill depends on.
    if (!reportfill_ || reportfillof_ != report) {
        reportfill_ = std::make_unique<LoadReportLinesFill>();
        reportfill_->report = report.get();
        reportfillof_ = report;
        reportview_ = TextRowsFill();
    }
    if (!loadReportLinesPart(*reportfill_, until)) return false;
    // The view takes the made list itself: a long report's lines are held once.
    const ReportEntry entry = ReportEntry::finished(name.isNull() ? String("") : name);
    if (!showReportLines(reportview_, reportfill_->rows, entry, until, true)) return false;
    // Only now may the fill go: its presence is what makes the next call continue instead of
    // starting again.
    reportfill_.reset();
    reportfillof_ = nullptr;
    return true;
}

// ---- list and tab events ----

void PW::personSelected(const PJ& e) {
    if (!persons_) return;
    int tab = ch_->getSelectedIndex();
    // Events from a list that is not in front are dropped, so a change there cannot alter plsel_
    // or the run button of the visible tab.
    if (tab < 0 || tab >= FAMILIES || e.getSource() != pl_[tab].get()) return;
    plsel_[tab] = e.getSelectedIndex();
    const String& cmd = e.getCommand();
    if (cmd == String("MC2")) {
        // Runs through the button rather than calling run directly, so it takes the same path as a
        // press of "Generate Selected Report".
        if (plsel_[tab] >= 0) brun_->doClick(0);
    } else if (cmd == String("VC") || cmd == String("MC1")) {
        brun_->setEnabled(true);
    } else if (cmd == String("MC0")) {
        brun_->setEnabled(false);
    }
}

void PW::genericSignalled(Object* source, int code) {
    if (source != ch_.get() || code != IR::INDEX_VALUE_CHANGED) return;
    int tab = ch_->getSelectedIndex();
    // Each tab remembers its own choice. With a report chosen under "Persons" and none under
    // "Events", going to "Events" turns the button off and going back turns it on.
    brun_->setEnabled(tab >= 0 && tab < FAMILIES && plsel_[tab] >= 0);
}

// ---- actions ----

void PW::actionSignalled(Object* source, int action) {
    // Every action, the sort dialog's included, first needs a store; each turns "Write CSV..."
    // off (its own turns it on again).
    if (!persons_) return;
    bcsv_->setEnabled(false);
    // A choice in the combo box neither runs nor clears a report; its list of ids is read at the
    // next run.
    if (source == ea_.get()) return;
    switch (action) {
        case SORT:
            // The sort button is accepted only while its dialog is open, as cp1_ outlives the
            // dialog.
            if (sw_ && source == cp1_.get()) sortShown();
            break;
        case CLOSE:
            if (sw_) closeSortDialog();  // its close control still hides it without a store
            break;
        case GENERATE:
            run();
            break;
        case CLEAR:
            clear();
            break;
        case PRINT:
            print();
            break;
        case WRITEPDF:
            writePdf();
            break;
        case WRITECSV:
            if (rname_.isNull()) break;
            // Undoes the switch-off above, which came before the action was known.
            bcsv_->setEnabled(true);
            if (report_.layout.csv) writeCsv();
            break;
        default:
            break;  // Save and Select Highlighted Id are never enabled
    }
}

void PW::run() {
    int tab = ch_->getSelectedIndex();
    if (tab < 0 || tab >= FAMILIES || plsel_[tab] < 0) return;
    const auto& gens = families_.generators();
    if (tab >= static_cast<int>(gens.size())) return;
    // The user may close the window from within that loop; this Ref keeps the object alive until
    // the last line below.
    Ref<PW> keep = WeakRef<PW>(this).lock();  // a box runs a nested loop
    ReportGenerator& gen = *gens[static_cast<size_t>(tab)];
    const int index = plsel_[tab];
    enable({bsave_.get(), bclear_.get(), bprint_.get(), bpdf_.get(), bsel_.get()}, false);
    ej_->setChars();
    ej_->repaintDirect();
    AB* ab = getABOrNull();
    std::optional<Cursor> kept = ab ? ab->getCursor() : std::nullopt;
    if (ab) ab->setCursor(Cursor(Cursor::WAIT_CURSOR));
    reportrunning_ = true;
    // Name and layout are taken before the generator runs, because the page count below needs the
    // entry's lines per page and header size. Without an entry the defaults count.
    const ReportEntry* chosen = families_.entry(tab, index);
    report_ = chosen ? *chosen : ReportEntry{};
    rname_ = chosen ? chosen->code : String("");
    const int perPage = report_.linesPerPage(), header = report_.headerLines();
    if (report_.layout.csv) bcsv_->setEnabled(true);
    try {
        if (probe_) probe_(tab, index);
        Ref<BE> ids = ea_->getListData();
        Ref<BH> lines = gen.getReport(index, currper_.get(), ids.get());
        showLines(lines);
        // Counts the rows in the view, so it has to follow showLines.
        lab2b_->setText(getPageCount(perPage, header));
        if (gen.isSortable()) {
            ej_->getEM()->setSortEnabled(true);
            // The generator names the column where the sort by value begins; sortShown reads it
            // later. -1 stands for no column.
            sorta_ = gen.getSortStartCol();
            sortb_ = -1;
        } else {
            ej_->getEM()->setSortEnabled(false);
            sorta_ = sortb_ = -1;
        }
        ej_->getCV()->showTop();
        // The generators fill one shared line list, so the first one is asked for the length
        // whichever family ran. An empty report leaves these three buttons off.
        if (gens[0]->getPreviousReportLength() > 0) enable({bclear_.get(), bprint_.get(), bpdf_.get()}, true);
        enable({bsave_.get(), bsel_.get()}, false);
    } catch (const std::bad_alloc&) {
        families_.lines()->removeAll();  // what the run had written goes, so the box can show
        lab2b_->setChars();
        ej_->getEM()->setSortEnabled(false);
        showInfo(String("Produce Requested Report"),
                 String("Error: The requested report cannot be produced.\nNot enough memory available.\n"));
    } catch (const std::exception& e) {
        // An Error supplies its own message and class name for the log; other exceptions are
        // logged as "error" with their what() text. The handler for bad_alloc must stand before
        // this one, which would otherwise catch it too.
        const auto* err = dynamic_cast<const Error*>(&e);
        std::string message = err ? err->getMessage() : std::string(e.what());
        RunLog::error(std::string("Produce Requested Report: ") + (err ? err->className() : "error") + ": " +
                      message);
        families_.lines()->removeAll();
        lab2b_->setChars();
        ej_->getEM()->setSortEnabled(false);
        std::string text = "An error occurred while processing report.\n";
        if (!message.empty()) text += "Error was: " + message + "\n";
        text += "The requested report was not produced.\n";
        showInfo(String("Produce Requested Report"), String(text));
    }
    // Cleared only after a failure box has been closed, since veto reads this flag to hold the
    // tabs for as long as the box is up.
    reportrunning_ = false;
    // The box's loop may have taken the window out of its root pane, so the old pointer is used
    // only if it is still the current one.
    if (ab && getABOrNull() == ab) ab->setCursor(kept ? *kept : Cursor());
    lab2b_->repaintDirect();
    ej_->repaintDirect();
}

String PW::getPageCount(int perPage, int header) const {
    return pageCountText(ej_->getCV()->getDataSize(), perPage, header);
}

// The null name is what marks the window as showing nothing: print, writePdf and the CSV action
// all stop on it. The run button and the lists keep their state, so the same report can be
// generated again.
void PW::clear() {
    ej_->setChars();
    ej_->getEM()->setSortEnabled(false);
    rname_ = String();
    report_ = ReportEntry{};
    enable({bsave_.get(), bclear_.get(), bprint_.get(), bpdf_.get(), bsel_.get()}, false);
    lab2b_->setChars();
    lab2b_->repaintDirect();
    ej_->repaintDirect();
}

Ref<BH> PW::shown() const {
    BH& own = ej_->getCV()->getBH();
    // The lock itself holds one count, so more than one means that another Ref owns the list and
    // it can be handed out as it is. Otherwise a new list is made around the same lines.
    if (Ref<BH> r = WeakRef<BH>(&own).lock(); r && r.use_count() > 1) return r;
    // The size is at least 1, also for an empty view.
    auto copy = make<BH>(std::max(1, own.size()), 100);  // the same line arrays, in the order shown
    copy->setSuppressEvents(true);
    copy->appendNoCopy(own);
    return copy;
}

Window* PW::owner() const {
    AB* ab = const_cast<PW*>(this)->getABOrNull();
    return ab ? ab->getWindow() : nullptr;
}

void PW::showInfo(const String& title, const String& text) {
    auto pm = make<PM>(getABOrNull(), true);
    pm->showInfo(title, text);
    pm->dispose();
}

bool PW::confirm(const String& title, const String& text) {
    auto pm = make<PM>(getABOrNull(), true);
    int answer = pm->showConfirm(title, text);
    pm->dispose();
    // Whatever answer is not YES counts as no, so a file is replaced only on an explicit yes.
    return answer == PM::YES;
}

// Returns null when no name was given, the target was refused or the user declined to replace the
// file. Callers then just stop, as a box has been shown in each case.
String PW::choosePath(const String& title, String& folder) {
    auto fd = fileChooser(owner(), title, FileDialog::SAVE);
    fd->setDirectory(folder);
    fd->setVisible(true);
    String name = fd->getFile(), dir = fd->getDirectory();
    fd->dispose();
    if (name.isNull() || name.isEmpty()) {
        showInfo(title, String("Warning:\nNo File specified. No action taken.\n"));
        return String();
    }
    if (dir.isNull()) dir = String("");
    // Remembered as soon as a name was given, so the next dialog opens here even if the target is
    // refused below. No separator is added when the path is joined: "/a/" and "r.pdf" give
    // "/a/r.pdf".
    folder = dir;
    String path = dir + name;
    File chosen(path);
    // A report never replaces an open data file, a read-only file, a folder or any other name it
    // may not write, and replaces any other file only when asked.
    String refused = OpenDataFiles::refuseTarget(path);
    if (!refused.isNull()) {
        showInfo(title, refused);
        return String();
    }
    // The question comes up only for an existing file, and only after the refusal above has been
    // ruled out.
    if (chosen.existsForWriting() &&
        !confirm(title, String("The file\n") + path + String("\nexists already. Replace it?\n")))
        return String();
    return path;
}

void PW::writePdf() {
    if (rname_.isNull()) return;
    Ref<PW> keep = WeakRef<PW>(this).lock();
    // Lines and card are taken before the file dialog opens, because its loop can run other events
    // that clear or replace the report shown.
    Ref<BH> lines = shown();
    const Card card = report_.layout.card;
    String path = choosePath(String("Write Report as PDF File"), pdfdir_);
    if (path.isNull()) return;
    try {
        ReportPdf::write(path, lines, card, card == Card::none,
                         [this](const String& title, const String& text) { showInfo(title, text); });
    } catch (const Error& e) {
        RunLog::error(std::string("Write PDF File: ") + e.className() + ": " + e.getMessage());
        showInfo(String("Write PDF File"),
                 String("Error while writing PDF file:\n" + path.toUtf8() + "\n" +
                        (e.getMessage().empty() ? "" : "Error was: " + e.getMessage() + "\n") +
                        "No PDF file was written.\n"));
    }
}

void PW::writeCsv() {
    Ref<PW> keep = WeakRef<PW>(this).lock();
    Ref<BH> lines = shown();
    // Copied for the error text, since rname_ may have changed by the time the file dialog
    // returns.
    String code = rname_;
    String path = choosePath(String("Write Report as CSV File"), csvdir_);
    if (path.isNull()) return;
    try {
        ReportCsv::write(path, *lines);
    } catch (const Error& e) {
        RunLog::error(std::string("Write CSV File: ") + e.className() + ": " + e.getMessage());
        std::string text = "Error while saving CSV file:\n" + code.toUtf8() + "\n";
        if (!e.getMessage().empty()) text += "Error was: " + e.getMessage() + "\n";
        showInfo(String("Write CSV File"), String(text));
    }
}

void PW::print() {
    if (rname_.isNull()) return;
    Ref<PW> keep = WeakRef<PW>(this).lock();
    // The printer is kept for later prints. Its messages and questions come back through showInfo
    // and confirm, so they appear as boxes of this window.
    if (!ph_) {
        ph_ = make<PH>([this](const String& title, const String& text) { showInfo(title, text); });
        ph_->setQuestion([this](const String& title, const String& text) { return confirm(title, text); });
    }
    ph_->print(owner(), rname_, shown(), ej_->getCV()->getFont(), !report_.isIndexCard(), report_.layout.card);
}

// ---- the sort dialog ----

void PW::sortSignalled(Object* source) {
    if (source != ej_->getEM()) return;
    Ref<PW> keep = WeakRef<PW>(this).lock();
    SortDialog s = SortDialog::make(owner(), sorttitle_, false, this, this);
    // The parts must be in the fields before the dialog is shown: setVisible does not return while
    // it is open, and the sort button's action reads them from inside that call.
    cq1_ = s.order;
    cq2_ = s.key;
    co1_ = s.ascending;
    co2_ = s.descending;
    co3_ = s.id;
    co4_ = s.value;
    cp1_ = s.sort;
    cp2_ = s.close;
    sw_ = s.dialog;
    Ref<AD> dialog = sw_;
    dialog->setVisible(true);
    // The show returns once the dialog is hidden (its close control hides it): it is let go
    // then, as a dialog only hidden would stay among the windows for good.
    if (sw_ == dialog) closeSortDialog();
}

void PW::sortShown() {
    if (!co1_) return;
    // Ascending also applies when neither order is selected.
    int order = co2_->isSelected() ? EM::DESCENDING : EM::ASCENDING;
    int from = 0, to = -1;
    // Sorting starts at column 0 unless "Value" alone is chosen; then it starts at the generator's
    // column. With sorta_ at 24, from is 24. The end stays -1 either way, as run sets sortb_ to
    // nothing else.
    if (!co3_->isSelected() && co4_->isSelected()) {
        from = sorta_ < 0 ? 0 : sorta_;
        to = sortb_;
    }
    // Keeps the heading rows 0 to 2 and the closing rows out of the sort. 20 rows give the bounds
    // 3 and 15; 8 rows give last = 3, which leaves nothing to sort.
    int last = ej_->getCV()->getDataSize() - 5;
    if (last > 3) ej_->getEM()->sort(order, from, to, 3, last);
    ej_->getCV()->showTop();
}

void PW::closeSortDialog() {
    Ref<AD> d = sw_;
    // Cleared before the dialog is touched, so a window event raised by hiding or disposing it
    // finds null and returns. The local Ref keeps the dialog alive until the end.
    sw_ = nullptr;
    if (!d) return;
    d->setVisible(false);
    d->removeWindowListener(this);
    d->dispose();
}

void PW::windowClosing(WindowEvent&) {
    // Hiding is enough here: it ends the modal show in sortSignalled, which then disposes of the
    // dialog.
    if (sw_) sw_->setVisible(false);
}

void PW::windowClosed(WindowEvent&) {
    closeSortDialog();
}

}  // namespace stirpola
