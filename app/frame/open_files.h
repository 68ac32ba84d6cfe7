// app/frame/open_files.h - OpenFiles: the main frame's open data files, their load jobs on the loader thread,
// closing and shut-down.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "app/gedcom/gedcom_load_target.h"
#include "app/navigator/PD_navigator.h"
#include "platform/lang/lang_string.h"
#include "platform/sys/thread.h"

namespace stirpola {

class RZ;
class PFFileWindow;

/// The open files of the main frame, index-parallel with the selector's entries after
/// "(None Selected)": each open file is one file window, shown as a card of the frame's card
/// area named by the file's path: the file's navigator, whose last tab holds the file window.
///
/// One load job per file: the checks and the new file window are made on the event thread; the
/// file is read into a store that no window sees yet on the one long-lived worker thread "L"
/// (joined when the program ends); its boxes are asked on the event thread while "L" waits, its
/// progress goes to the frame's progress line; the store is attached (in slices of about 25 ms,
/// the window painting between them), the lists and the selector filled and the success box
/// shown back on the event thread. A closed file's store is freed on "L", where its blocks were
/// made. The event thread never waits on "L". Jobs run one after the other, in the order asked.
///
/// Owned by the main frame, which it must not outlive; every call on the event thread.
class OpenFiles {
public:
    explicit OpenFiles(RZ& rz);
    ~OpenFiles();
    OpenFiles(const OpenFiles&) = delete;
    OpenFiles& operator=(const OpenFiles&) = delete;

    /// The checks before a load: refuses a file already open (bringing it to the front when
    /// `show`), a missing or unreadable one; asks about a read-only one. True to go on.
    bool checkFile(const vexomir::String& path, bool show);
    /// Queues the load of the path; `show` selects and shows the file once loaded; `menu`
    /// (File > "Load...") adds the success box. `then` runs on the event thread when the job
    /// has ended, loaded or not.
    void load(const vexomir::String& path, bool show, bool menu, std::function<void()> then = {});
    /// File > "New": an empty file named "(UN-NAMED n)", n counting the run's new files from 1,
    /// shown and selected at once; it gets a path when it is first saved.
    void newFile();
    /// Loads the remembered files one after the other (each without moving the selection),
    /// then runs `then`.
    void loadRemembered(std::function<void()> then);
    /// True while File > "Load..." has a job queued or running (a second one does nothing).
    bool menuLoadRunning() const { return menuLoads_ > 0; }
    /// True while any load job is queued or running.
    bool busy() const { return running_ || !jobs_.empty(); }

    /// Closes an open file: its card, its lists' entries, its remembered name; releases its
    /// store. A window that is not open is ignored.
    void closeFileTidy(PFFileWindow* pf);
    /// A chosen item of File > "Save" ("S=i"), "Save As" ("A=i") or "Close" ("C=i"): i is the
    /// file's index in the open files. A stale or damaged command does nothing.
    void chooseFileItem(const vexomir::String& command);
    /// The main frame's shut-down with every question about pending and unsaved work; ends the
    /// program unless a question stops it. Asked for during a load, it waits for the load's end.
    void shutDown();

    const std::vector<vexomir::Ref<PFFileWindow>>& files() const { return pflist_; }
    const std::vector<vexomir::Ref<PD>>& navigators() const { return pdlist_; }
    /// The open file with the exact path, or null.
    PFFileWindow* find(const vexomir::String& path) const;

private:
    struct Job {
        vexomir::String path;
        bool show = false, menu = false;
        std::function<void()> then;
    };
    void runNext();
    void startJob(Job job);
    /// A loaded file being attached, a slice at a time.
    struct Attaching {
        Job job;
        vexomir::Ref<PFFileWindow> pf;
        GedcomLoadReport report;
        vexomir::Ref<PD> pd;
        PD::FileAttach files;
        int stage = 0;  ///< 0 the navigator to make, 1 the store being attached, 2 the load report, 3 the rest
    };
    void finishJob(Job job, vexomir::Ref<PFFileWindow> pf, GedcomLoadReport report);
    /// The next slice of the attach in hand; the job ends with the last one.
    void attachMore();
    /// A loaded file joins the open files until `until`: its navigator, card, the store
    /// attached, selector entry, load report and success box. True once done.
    bool attachSlice(Attaching& a, std::chrono::steady_clock::time_point until);
    /// The window's theme over c's subtree: colours, fonts, then the calculation walk.
    void applyTheme(vexomir::AA* c);
    /// The navigator of an open file's window, in the theme, a card of the card area, followed
    /// by the window.
    vexomir::Ref<PD> makeNavigator(const vexomir::Ref<PFFileWindow>& pf);
    /// An open file's window joins the lists at once: its navigator attached to its store.
    void join(const vexomir::Ref<PFFileWindow>& pf, bool show);
    /// The attached navigator joins the open files: the lists, the theme, the selector's entry;
    /// `show` shows and selects it, else the selection stays.
    void joinEnd(const vexomir::Ref<PFFileWindow>& pf, const vexomir::Ref<PD>& pd, bool show);
    void endJob(const Job& job);
    void worker();
    /// Queues a piece of work for the worker "L".
    void post(std::function<void()> work);
    void showFile(const vexomir::String& name);
    bool askAboutUnsaved();

    RZ& rz_;
    std::vector<vexomir::Ref<PFFileWindow>> pflist_;
    /// The navigators of the open files, index-parallel with pflist_: each is the file's card and
    /// holds the file window as its last tab.
    std::vector<vexomir::Ref<PD>> pdlist_;
    std::deque<Job> jobs_;
    std::unique_ptr<Attaching> attaching_;
    bool running_ = false;
    int menuLoads_ = 0;
    int newfileseq_ = 0;
    bool exitAsked_ = false;

    // The worker "L": its pending pieces of work, in order, and the stop request.
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> work_;
    bool stop_ = false;
    vexomir::Ref<vexomir::Thread> thread_;
};

}  // namespace stirpola
