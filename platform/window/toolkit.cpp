// platform/window/toolkit.cpp - screen, resolution, beep, the clipboard and print jobs.
#include "platform/window/toolkit.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <vector>
#include <cstdlib>
#include <fstream>

#include "platform/io/atomic_file_output.h"
#include "platform/window/print_dialog.h"
#include "platform/window/window_backend.h"

// Passes screen, beep and clipboard requests to the window backend on the event thread, and turns
// a print job into a temporary PDF that is handed to lp or copied to a chosen file.
// Toolkit::getPrintJob asks the print dialog first and carries its choices into a PrintJob. The
// job's end() then closes the document and sends it. The destructor removes the temporary file, so
// the job must live until end() has returned.
extern char** environ;

namespace vexomir {

namespace {
// Zero means that no resolution has been set, which sends getScreenResolution on to the
// environment.
std::atomic<int> gDpi{0};

// Gives back the result of f, run on the event thread. A caller already on that thread runs f
// directly, since it cannot wait for a call that it must run itself.
template <class T, class F>
T onEventThread(F f) {
    if (EventQueue::isDispatchThread()) return f();
    T out{};
    EventQueue::invokeAndWait([&] { out = f(); });
    return out;
}

// The spooler program's full path, or "" when none is on the PATH.
std::string findSpooler() {
    const char* path = std::getenv("PATH");
    std::string p = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // The test is <= so that the last entry is handled like the others: "/a:/b" has size 5, giving
    // start 0, then 3, then 6, which ends the loop.
    while (start <= p.size()) {
        size_t end = p.find(':', start);
        if (end == std::string::npos) end = p.size();
        std::string dir = p.substr(start, end - start);
        // An empty entry, which a shell would read as the current directory, is skipped.
        if (!dir.empty()) {
            std::string f = dir + "/lp";
            if (::access(f.c_str(), X_OK) == 0) return f;
        }
        start = end + 1;
    }
    return "";
}
}  // namespace

Dimension Toolkit::getScreenSize() {
    return onEventThread<Dimension>([] { return WindowBackend::get().getScreenSize(); });
}

int Toolkit::getScreenResolution() {
    int d = gDpi.load();
    if (d > 0) return d;
    if (const char* e = std::getenv("STIRPOLA_DPI")) {
        int v = std::atoi(e);
        // Text that is not a number becomes 0 in atoi and falls outside the range, so "abc" and
        // "20" both end at 96. A value given to setScreenResolution is not held to this range.
        if (v >= 24 && v <= 1200) return v;
    }
    return 96;
}

void Toolkit::setScreenResolution(int dpi) { gDpi = dpi > 0 ? dpi : 0; }

void Toolkit::beep() {
    EventQueue::invokeLater([] { WindowBackend::get().beep(); });
}

Clipboard& Clipboard::getSystemClipboard() {
    static Clipboard c;
    return c;
}

String Clipboard::getText() {
    try {
        String s = onEventThread<String>([] { return WindowBackend::get().getClipboardText(); });
        // Callers get an empty string, not null or an Error, when the backend has no text to give.
        return s.isNull() ? String("") : s;
    } catch (const Error&) {
        return String("");
    }
}

void Clipboard::setText(const String& s) {
    if (EventQueue::isDispatchThread())
        WindowBackend::get().setClipboardText(s);
    else
        EventQueue::invokeAndWait([&] { WindowBackend::get().setClipboardText(s); });
}

PrintJob::PrintJob(const String& title, double widthInches, double heightInches, int resolution)
    : title_(title.isNull() ? String("") : title) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/stirpola-print-XXXXXX.pdf";
    // mkstemps writes the chosen name over the X's in pattern, and 4 is the length of ".pdf",
    // which it must leave alone. The file now exists under a unique name, and the document is
    // opened by that path.
    int fd = ::mkstemps(pattern.data(), 4);
    if (fd < 0) throw IOError("print file cannot be made in the temporary folder");
    ::close(fd);
    tempPath_ = pattern;
    // The page size is in units of the resolution, with fractions cut off: 8.5 by 11 inches at 300
    // gives 2550 by 3300.
    doc_ = make<PageDocument>(String::fromUtf8(tempPath_), PageDocument::Kind::PDF, int(widthInches * resolution),
                              int(heightInches * resolution), resolution);
}

PrintJob::~PrintJob() {
    // An error must not leave a destructor, so a failed close is dropped and the file is still
    // removed.
    try {
        doc_->close();
    } catch (const Error&) {
    }
    if (!tempPath_.empty()) ::unlink(tempPath_.c_str());
}

bool PrintJob::isPrinterAvailable() { return !findSpooler().empty(); }

void PrintJob::end() {
    if (ended_) return;
    // Set before the work starts, so a second call does nothing even when the first one threw.
    ended_ = true;
    // The document has to be closed before its file is read back or given to the spooler.
    doc_->close();
    if (!outputFile_.isNull()) {
        std::ifstream in(tempPath_, std::ios::binary);
        if (!in) throw IOError("the printed pages cannot be read back");
        AtomicFileOutputStream out{File(outputFile_)};
        std::vector<char> buf(65536);
        while (in) {
            in.read(buf.data(), std::streamsize(buf.size()));
            // The last read is usually short and sets the end flag, yet its bytes count: 70000
            // bytes arrive as 65536 and then 4464.
            if (in.gcount() > 0) out.writeRaw(reinterpret_cast<const int8_t*>(buf.data()), int(in.gcount()));
        }
        // The loop ends both at the end of the file and on a read error. This tells them apart
        // before commit is reached.
        if (in.bad()) throw IOError("the printed pages cannot be read back");
        out.close();
        out.commit();
        return;
    }
    std::string lp = findSpooler();
    if (lp.empty()) throw IOError("no printer available");
    std::string title = title_.toUtf8();
    std::vector<std::string> args = {lp, "-t", title.empty() ? std::string("Stirpola") : title};
    if (!printer_.isNull() && printer_.length() > 0) {
        args.push_back("-d");
        args.push_back(printer_.toUtf8());
    }
    if (copies_ > 1) {
        args.push_back("-n");
        args.push_back(std::to_string(copies_));
    }
    // Ends the options, so the path after it is taken as a file name.
    args.push_back("--");
    args.push_back(tempPath_);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must not change from here until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, lp.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw IOError("the print spooler cannot be started");
    int status = 0;
    // A signal can interrupt the wait, which is then taken up again. Waiting also keeps end() from
    // returning while lp is still running.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw IOError("the print spooler refused the job");
}

Ref<PrintJob> Toolkit::getPrintJob(Window* owner, const String& title, Properties* props) {
    PrintChoices seed = PrintChoices::fromProperties(props);
    auto d = make<PrintDialog>(owner, title, seed);
    d->setVisible(true);
    bool ok = d->isApproved();
    // The answer and the choices are read before dispose. A cancelled dialog leaves props
    // untouched.
    PrintChoices c = d->getChoices();
    d->dispose();
    if (!ok) return nullptr;
    if (props) c.toProperties(*props);
    double w, h;
    c.pageInches(w, h);
    auto job = make<PrintJob>(title, w, h, 300);
    job->setCopies(c.copies);
    job->setPrinter(c.printer);
    if (c.toFile) job->setOutputFile(c.fileName);
    return job;
}

}  // namespace vexomir
