// app/frame/open_files.cpp - OpenFiles: the checks before a load, the load jobs and the loader thread "L",
// closing, shut-down.
#include "app/frame/open_files.h"

#include "app/frame/PF_file_window.h"
#include "app/frame/RZ_main_frame.h"
#include "app/navigator/PD_navigator.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "platform/event/event_queue.h"
#include "platform/event/tick_clock.h"
#include "platform/io/file.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/composites/EA_combo_box.h"

namespace stirpola {

using namespace vexomir;

namespace {

// The path's pieces of n characters joined by "\n".
std::string pieces(const String& path, size_t n) {
    std::u16string s = path.isNull() ? std::u16string() : path.str();
    std::string out;
    for (size_t i = 0; i < s.size(); i += n) {
        if (i) out += "\n";
        out += String(s.substr(i, n)).toUtf8();
    }
    return out;
}

// Forgets the sizes that c's subtree worked out before the theme gave it its fonts.
void invalidateTree(AA* c) {
    for (int i = 0; i < c->getComponentCount(); i++) invalidateTree(c->getComponent(i).get());
    c->invalidate();
}

}  // namespace

OpenFiles& RZ::openFiles() {
    if (!files_) files_ = std::make_shared<OpenFiles>(*this);
    return *files_;
}

OpenFiles::OpenFiles(RZ& rz) : rz_(rz) {}

OpenFiles::~OpenFiles() {
    if (!thread_) return;
    {
        std::lock_guard<std::mutex> g(m_);
        stop_ = true;
    }
    cv_.notify_all();
    thread_->join();
}

PFFileWindow* OpenFiles::find(const String& path) const {
    for (const auto& pf : pflist_)
        if (pf->getFileName() == path) return pf.get();
    return nullptr;
}

void OpenFiles::showFile(const String& name) {
    int i = rz_.fileSelector()->index(name);
    if (i > 0) rz_.fileSelector()->setSelectedIndex(i);
    rz_.cards()->show2(name);
    rz_.getRootPane()->getContentPane()->repaintDirect();
}

bool OpenFiles::checkFile(const String& path, bool show) {
    std::string p = pieces(path, 100);
    if (find(path)) {
        rz_.showInfo2(String("File Load"), String("File:\n" + p + "\nwas already loaded. No action taken."));
        if (show) showFile(path);
        return false;
    }
    File f(path);
    if (!f.exists()) {
        rz_.showInfo2(String("File Load"),
                      String("Problem:\nCannot load file:\n" + p + "\nReason:\nThe file cannot be found.\n" +
                             "\nSolution:\nThe file may not exist.\nPlease check the file name and\n" +
                             "if necessary change it and try again.\n"));
        return false;
    }
    if (!f.canRead()) {
        rz_.showInfo2(String("File Load"), String("Error: The file:\n" + p +
                                                  "\nis not readable.\nThe file load was abandoned.\n"));
        return false;
    }
    if (!f.canWrite())
        return rz_.showConfirm(String("File Load"),
                               String("Warning: The file:\n" + p + "\nhas the read-only attribute set.\n\n" +
                                      "Do you wish to continue with the file load,\n" +
                                      "(in which case no changes can be saved to the file)?")) == PM::YES;
    return true;
}

void OpenFiles::load(const String& path, bool show, bool menu, std::function<void()> then) {
    if (menu) menuLoads_++;
    jobs_.push_back({path, show, menu, std::move(then)});
    if (!running_) runNext();
}

void OpenFiles::loadRemembered(std::function<void()> then) {
    std::vector<String> names = rz_.loadednames();
    if (names.empty()) {
        if (then) then();
        return;
    }
    for (size_t i = 0; i < names.size(); i++)
        load(names[i], false, false, i + 1 == names.size() ? std::move(then) : std::function<void()>());
}

void OpenFiles::runNext() {
    while (!running_ && !jobs_.empty()) {
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        startJob(std::move(job));
    }
    if (!running_ && jobs_.empty() && exitAsked_) {
        exitAsked_ = false;
        shutDown();
    }
}

void OpenFiles::endJob(const Job& job) {
    rz_.updateProgress(-1);
    if (job.menu) menuLoads_--;
    running_ = false;
    if (job.then) job.then();
}

void OpenFiles::startJob(Job job) {
    running_ = true;
    // A file that an earlier job opened (a remembered one opened from the menu) is passed over.
    if (!job.menu && !job.show && find(job.path)) {
        endJob(job);
        return;
    }
    if (!checkFile(job.path, job.show)) {
        endJob(job);
        return;
    }
    RunLog::line("Loading file: " + job.path.toUtf8());
    auto pf = make<PFFileWindow>(rz_);
    std::vector<String>& names = rz_.loadednames();
    if (std::find(names.begin(), names.end(), job.path) == names.end()) names.push_back(job.path);
    std::u16string name = File(job.path).getName().str();
    if (name.size() > 110) name = name.substr(0, 50) + u"..." + name.substr(name.size() - 50);
    rz_.setProgressStart(String(u"Loading file " + name + u"   Progress: "));
    rz_.updateProgress(0);

    if (!thread_) {
        thread_ = make<Thread>([this] { worker(); }, String("L"));
        thread_->start();
    }
    WeakRef<Object> frame(&rz_);
    Ref<PFFileWindow> keep = pf;
    auto work = [this, frame, keep, job]() mutable {
        // A load that fails unexpectedly still ends its job: the file is not opened.
        GedcomLoadReport report;
        try {
            report = keep->data().loadFile(job.path).report;
        } catch (const std::exception& e) {
            RunLog::error(std::string("Error in the loader: ") + e.what());
            keep->data().status = String("ERROR");
        }
        // The loader keeps no reference: the window is released on the event thread only.
        EventQueue::invokeLater(frame, [this, keep = std::move(keep), job, report = std::move(report)]() mutable {
            finishJob(std::move(job), keep, std::move(report));
        });
    };
    post(std::move(work));
}

void OpenFiles::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> g(m_);
        work_.push_back(std::move(work));
    }
    cv_.notify_all();
}

void OpenFiles::worker() {
    for (;;) {
        std::function<void()> w;
        {
            std::unique_lock<std::mutex> g(m_);
            cv_.wait(g, [this] { return stop_ || !work_.empty(); });
            if (stop_) return;
            w = std::move(work_.front());
            work_.pop_front();
        }
        try {
            w();
        } catch (const std::exception& e) {
            RunLog::error(std::string("Error in the loader: ") + e.what());
        }
    }
}

void OpenFiles::finishJob(Job job, Ref<PFFileWindow> pf, GedcomLoadReport report) {
    if (pf->data().getFileStatus() != String("OK")) {
        endJob(job);
        runNext();
        return;
    }
    // The loaded file is attached in slices of about 25 ms on the event thread (a timer between
    // them, so that the window paints and answers); the job ends with the last slice.
    auto a = std::make_unique<Attaching>();
    a->job = std::move(job);
    a->pf = std::move(pf);
    a->report = std::move(report);
    attaching_ = std::move(a);
    attachMore();
}

void OpenFiles::attachMore() {
    if (!attaching_) return;
    Attaching& a = *attaching_;
    bool done = false;
    // Whatever happens while the file is attached, the job ends and the next one runs.
    try {
        done = attachSlice(a, std::chrono::steady_clock::now() + std::chrono::milliseconds(25));
    } catch (const std::exception& e) {
        RunLog::error(std::string("Error attaching a loaded file: ") + e.what());
        done = true;
    }
    if (!done) {
        WeakRef<Object> frame(&rz_);
        EventQueue::getSystemEventQueue().scheduleTimer(TickClock::isVirtual() ? 0 : 2, [frame] {
            if (Ref<Object> o = frame.lock()) static_cast<RZ*>(o.get())->openFiles().attachMore();
        });
        return;
    }
    std::unique_ptr<Attaching> ended = std::move(attaching_);
    endJob(ended->job);
    runNext();
}

bool OpenFiles::attachSlice(Attaching& a, std::chrono::steady_clock::time_point until) {
    if (a.stage == 0) {
        a.pf->showLoaded();
        a.pd = makeNavigator(a.pf);
        a.files.store = a.pf->getPersons().get();
        a.files.misc = a.pf;
        a.stage = 1;
        if (std::chrono::steady_clock::now() >= until) return false;
    }
    if (a.stage == 1) {
        if (!a.pd->attachFile(a.files, until)) return false;
        a.stage = 2;
        if (std::chrono::steady_clock::now() >= until) return false;
    }
    // The load report goes to the report tab once the file is attached: attaching makes the
    // whole file current, which clears a report shown before.
    if (a.stage == 2) {
        if (a.report.lines && !a.pd->showReport(a.report.lines, a.report.name, until)) return false;
        a.stage = 3;
        if (std::chrono::steady_clock::now() >= until) return false;
    }
    joinEnd(a.pf, a.pd, a.job.show);
    if (a.job.menu && a.pf->data().getDroppedCount() == 0)
        rz_.showInfo2(
            String("File Load Completed"),
            String("File:\n" + PF::pathPieces(a.pf->getFileName()).toUtf8() + "was successfully loaded.\n"));
    return true;
}

void OpenFiles::newFile() {
    Cursor kept = rz_.getCursor();
    rz_.setCursor(Cursor(Cursor::WAIT_CURSOR));
    auto pf = make<PFFileWindow>(rz_);
    String name("(UN-NAMED " + std::to_string(++newfileseq_) + ")");
    pf->createNew(name);
    rz_.loadednames().push_back(name);
    join(pf, true);
    rz_.setCursor(kept);
}

void OpenFiles::applyTheme(AA* c) {
    AB* root = rz_.getRootPane();
    root->colorTree(c);
    root->fontTree(c);
    root->calcTree(c);
}

Ref<PD> OpenFiles::makeNavigator(const Ref<PFFileWindow>& pf) {
    auto pd = make<PD>(rz_.isViewOnly());
    rz_.cardArea()->add(pd, Constraint(pf->getFileName()));
    // The theme before the store's lines go in, so that the lists measure their rows in the
    // fonts they keep.
    applyTheme(pd.get());
    // The file window follows the navigator's current record and answers for its pending edits.
    WeakRef<PFFileWindow> window(pf);
    pd->setCurrentRecordHook([window](PA* r) {
        if (PFFileWindow* w = window.get()) w->setCurrentPerson(r);
    });
    pf->setNavigator(pd.get());
    return pd;
}

void OpenFiles::join(const Ref<PFFileWindow>& pf, bool show) {
    Ref<PD> pd = makeNavigator(pf);
    pd->setFile(pf->getPersons().get(), pf);
    joinEnd(pf, pd, show);
}

void OpenFiles::joinEnd(const Ref<PFFileWindow>& pf, const Ref<PD>& pd, bool show) {
    EA* sel = rz_.fileSelector();
    int kept = sel->getSelectedIndex();
    pflist_.push_back(pf);
    pdlist_.push_back(pd);
    rz_.fileJoined(*pf);
    // The theme once more over the navigator, for parts made while it was attached (nothing
    // else in the window changed): in the same fonts, no list measures its rows again.
    applyTheme(pd.get());
    if (AB* root = rz_.getRootPane(); root->windowCalc) root->windowCalc();
    invalidateTree(pd.get());
    sel->addItem(pf->getFileName());
    if (show)
        showFile(pf->getFileName());
    else
        sel->setSelectedIndex(kept);
    rz_.cardArea()->validate();
}

void OpenFiles::closeFileTidy(PFFileWindow* pf) {
    size_t i = 0;
    while (i < pflist_.size() && pflist_[i].get() != pf) i++;
    if (i == pflist_.size()) return;
    Ref<PFFileWindow> keep = pflist_[i];
    String name = pf->getFileName();
    PD* pd = i < pdlist_.size() ? pdlist_[i].get() : nullptr;
    AA* shown = rz_.cards()->getVisibleObject();
    if (shown && (shown == pd || shown == pf)) {
        rz_.cards()->show2(String(" "));
        rz_.cardArea()->repaintDirect();
    }
    if (i < pdlist_.size()) {
        Ref<PD> pd = pdlist_[i];
        rz_.cardArea()->remove(pd.get());
        pd->isCloseAllowed();
        pdlist_.erase(pdlist_.begin() + static_cast<long>(i));
    } else {
        rz_.cardArea()->remove(pf);
    }
    // A loaded store's blocks were made on the loader thread; they are freed there as well, so
    // that its next load takes them again: blocks freed on the event thread would stay on the
    // event thread's free lists, and every load and close would keep the store's size.
    if (Ref<PL> store = pf->data().persons; store && thread_) {
        pf->data().persons = nullptr;
        post([store = std::move(store)]() mutable {
            store->removeAllFastMode(nullptr);
            store->dispose();
            store = nullptr;
        });
    }
    pf->data().closeFile();
    std::vector<String>& names = rz_.loadednames();
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    pflist_.erase(pflist_.begin() + static_cast<long>(i));
    EA* sel = rz_.fileSelector();
    bool selected = rz_.selectorItem(sel->getSelectedIndex()) == name;
    int k = sel->index(name);
    if (k > 0) sel->removeItem(k);
    if (selected) sel->setSelectedIndex(0);
}

void OpenFiles::chooseFileItem(const String& command) {
    std::string c = command.isNull() ? std::string() : command.toUtf8();
    if (c.size() < 3 || c[1] != '=' || c.find_first_not_of("0123456789", 2) != std::string::npos ||
        c.size() > 11)
        return;
    long long i = std::stoll(c.substr(2));
    if (i >= static_cast<long long>(pflist_.size())) return;
    Ref<PFFileWindow> pf = pflist_[static_cast<size_t>(i)];
    Cursor kept = rz_.getCursor();
    rz_.setCursor(Cursor(Cursor::WAIT_CURSOR));
    if (c[0] == 'S')
        pf->save();
    else if (c[0] == 'A')
        pf->saveAs();
    else if (c[0] == 'C')
        pf->closeAsked(true);
    rz_.setCursor(kept);
}

bool OpenFiles::askAboutUnsaved() {
    for (size_t i = 0; i < pdlist_.size() && i < pflist_.size(); i++) {
        if (pdlist_[i]->changePending() &&
            rz_.showConfirm(String("Panel has Changes Pending"),
                            String("File " + pflist_[i]->getFileName().toUtf8() + "\nhas changes pending.\n" +
                                   "Go back and review the pending changes?")) != PM::NO)
            return false;
    }
    for (const auto& pf : pflist_) {
        pf->takeFields();
        Ref<PL> pl = pf->getPersons();
        if (!pl || !pl->isChanged()) continue;
        int a = rz_.showConfirm(String("File has Unsaved Changes"),
                                String("File " + pieces(pf->getFileName(), 60) + "\nhas unsaved changes.\n" +
                                       "Save the changes before closing the program?"));
        if (a == PM::YES) {
            pf->save();
            // A save that did not complete keeps the program open with the edits.
            if (pl->isChanged()) return false;
        } else if (a != PM::NO) {
            return false;
        }
    }
    return true;
}

void OpenFiles::shutDown() {
    if (busy()) {
        // The shut-down waits for the load in hand: it runs once the last job has ended.
        exitAsked_ = true;
        return;
    }
    if (!askAboutUnsaved()) return;
    FrameOptions& o = FrameSettings::options();
    if (o.confirmonexit && rz_.showConfirm(String("Confirm Program Close"),
                                           String("Are you sure you want to close this program?")) != PM::YES)
        return;
    if (o.savesetonexit) rz_.saveSettings(rz_.settingsPath());
    for (const auto& pf : pflist_) pf->data().closeFile();
    RunLog::line(std::string("Program Closing"));
    rz_.leave(0);
}

}  // namespace stirpola
