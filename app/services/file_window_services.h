// app/services/file_window_services.h - what a file window's loading and saving ask of the frame: boxes, questions, file choice, progress, run log.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/model/run_log.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// Program-wide settings that loading and saving a data file read (the main frame's settings).
/// The frame sets them from its settings file; the command-line harness from its options.
struct FileSettings {
    /// Record id width: leading zeros of the statistics lines; set by a native file header,
    /// capped at 99 when a header is written. Default 6.
    static int& idlen();
    /// Size of the first read that recognises a file's format, in characters. Default 8192.
    static int& buffersize();
    /// Save native files inside a ZIP archive. Default true.
    static bool& compress();
    /// Ask nothing before saving as GEDCOM. Default false.
    static bool& fewermsgs();
    /// Product version written into a native file's header. Default the program's version.
    static vexomir::String& productVersion();
    /// Largest text a zipped data file may unpack to, in bytes; a larger one is refused as too
    /// large for memory. Default 1 GiB.
    static int64_t& maxUnzippedBytes();
};

/// One file chosen in a file dialog: its folder (ending with "/") and its name. An empty name
/// means that no file was chosen.
struct FileChoice {
    vexomir::String folder;
    vexomir::String name;
};

/// Everything a file window's data-file half shows or asks while it loads and saves: message
/// boxes, Yes/No/Cancel questions, the file dialog, the progress line, the wait cursor and the
/// navigator's pending edits. The frame implements it with real windows; this default answers
/// from what the caller queued and writes every box to the run log, so loading and saving run
/// without any window (tests, the command-line harness).
///
/// Not owned by the file window, which must not outlive it. Called on the thread that loads or
/// saves (the loader thread for a load); the frame's implementation passes window work to the
/// event thread.
class FileWindowServices {
public:
    static constexpr int YES = 0, NO = 1, CANCEL = 2, CLOSED = -1;

    virtual ~FileWindowServices() = default;

    /// A modal information box with an OK button. The default writes "title: text" with the
    /// text's line ends as " | " to the run log and keeps it in shown().
    virtual void showInfo(const vexomir::String& title, const vexomir::String& text);
    /// A modal Yes/No/Cancel question: YES, NO, CANCEL or CLOSED. The default logs it like a box
    /// and answers with the next queued answer, or defaultAnswer when none is queued.
    virtual int showConfirm(const vexomir::String& title, const vexomir::String& text);
    /// The file dialog, titled, opened on a folder, in save or load mode. The default gives the
    /// next queued choice, or no file.
    virtual FileChoice chooseFile(const vexomir::String& title, const vexomir::String& folder, bool save);
    /// The main frame's progress line: percent >= 0 shows it, below 0 clears it.
    virtual void updateProgress(int percent);
    /// The navigator of the file holds unconfirmed edits. Default false.
    virtual bool changePending();
    /// Shows the wait cursor (true) or restores the previous one (false).
    virtual void waitCursor(bool on);
    /// A file was saved under a new path: the main frame renames its open-file entry.
    virtual void renameFile(const vexomir::String& from, const vexomir::String& to);

    /// Answers and choices for the default implementation, used first in, first out.
    std::deque<int> answers;
    int defaultAnswer = YES;
    std::deque<FileChoice> choices;

    struct Shown {
        vexomir::String title;
        vexomir::String text;
        bool question = false;
    };
    /// Every box and question shown through the default implementation, in order.
    const std::vector<Shown>& shown() const { return shown_; }
    /// The progress values reported through the default implementation.
    const std::vector<int>& progress() const { return progress_; }

private:
    std::vector<Shown> shown_;
    std::vector<int> progress_;
};

}  // namespace stirpola
