// platform/window/file_dialog.cpp - the file dialog: scripted answers, the desktop chooser, our own chooser.
#include "platform/window/file_dialog.h"

#include "platform/window/child_process.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

namespace vexomir {

namespace {
// Obtains a file choice in one of three ways, tried in this order by setVisible(true): a queued
// scripted answer, an outside chooser program, or a list and name field drawn here. Each route
// records its outcome through finish(), so the caller reads directory_ and file_ the same way
// afterwards. In the drawn chooser readFolder() fills entries_ from folder_, the key and mouse
// handlers change selected_ and name_, and accept() or cancel() stores the outcome before hiding
// the dialog. gScriptM guards the script queue and the chooser path, which file dialogs share.
std::mutex gScriptM;
std::deque<std::pair<String, String>> gScripted;
std::string gChooserProgram;

// Our own chooser's rows of entries.
constexpr int ROWS = 14;

// The layout of our own chooser, in pixels, for its text size: 440 x 330 at the 12-pixel size it
// was drawn for, every measure growing with the text.
struct Layout {
    int w, h, row, headY, listX, listY, listW, fieldY, fieldH, btnY, btnH, okX, cancelX, btnW, pad;
    explicit Layout(const Font& f) {
        const int size = std::max(f.isNull() ? 12 : f.getSize(), 1);
        // Multiplies before dividing so that integer division loses less than a pixel: at size 18,
        // at(440) is 440 * 18 / 12 = 660.
        auto at = [size](int px) { return px * size / 12; };
        w = at(440);
        h = at(330);
        row = at(16);
        listX = at(8);
        listY = at(28);
        headY = listY - at(8);
        listW = w - 2 * listX;
        fieldH = at(20);
        // Built from the rounded row height, not from at(224), so the field stays below the last
        // row at sizes that don't divide evenly. At size 13 a row is 17 pixels and the list 14 *
        // 17 = 238.
        fieldY = listY + ROWS * row + at(10);
        btnH = at(22);
        btnY = fieldY + fieldH + at(10);
        btnW = at(80);
        // At size 12 this puts the first button at 264..344 and Cancel at 352..432, leaving 8
        // pixels between them and at the right edge.
        okX = w - at(176);
        cancelX = w - at(88);
        pad = at(4);
    }
};

// An empty path becomes "/"; a path that already ends in a slash is unchanged.
std::string withSlash(std::string s) {
    if (s.empty() || s.back() != '/') s += '/';
    return s;
}

}  // namespace

FileDialog::FileDialog(Window* owner, const String& title, int mode) : Dialog(owner, title, true) {
    // mode_ has no initial value of its own, so the constructor must set it.
    setMode(mode);
    setResizable(false);
    setBackground(Color::white);
}

void FileDialog::scriptNextAnswer(const String& dir, const String& file) {
    std::lock_guard<std::mutex> lk(gScriptM);
    gScripted.emplace_back(dir, file);
}

void FileDialog::clearScriptedAnswers() {
    std::lock_guard<std::mutex> lk(gScriptM);
    gScripted.clear();
}

void FileDialog::setDesktopChooserProgram(const std::string& path) {
    std::lock_guard<std::mutex> lk(gScriptM);
    gChooserProgram = path;
}

// Gives the starting folder with forward slashes and a final slash. A null or empty directory_
// means the process's current folder, and if that can't be read the result is "/".
std::string FileDialog::folderPath() const {
    std::string d = directory_.isNull() ? std::string() : directory_.toUtf8();
    std::error_code ec;
    if (d.empty()) d = std::filesystem::current_path(ec).string();
    std::replace(d.begin(), d.end(), '\\', '/');
    return withSlash(d);
}

// Each option and its value form one list element, so spaces or quotes in the title or path need
// no escaping.
std::vector<std::string> FileDialog::desktopChooserArguments() const {
    std::vector<std::string> a = {"--file-selection", "--title=" + getTitle().toUtf8()};
    if (mode_ == SAVE) {
        a.push_back("--save");
        a.push_back("--confirm-overwrite");
    }
    std::string name = file_.isNull() ? std::string() : file_.toUtf8();
    // With no proposed name the value ends in the folder's slash, as in "--filename=/home/", and
    // so names just the starting folder.
    a.push_back("--filename=" + folderPath() + name);
    return a;
}

void FileDialog::setVisible(bool b) {
    if (!b) {
        Dialog::setVisible(false);
        return;
    }
    {
        std::unique_lock<std::mutex> lk(gScriptM);
        if (!gScripted.empty()) {
            // Copies the pair out before pop_front() destroys the queued one.
            auto [dir, file] = gScripted.front();
            gScripted.pop_front();
            lk.unlock();
            finish(dir, file);
            return;
        }
    }
    std::string program;
    {
        // Takes a copy under the lock, because the chooser may run for a long time and the lock
        // must not be held meanwhile.
        std::lock_guard<std::mutex> lk(gScriptM);
        program = gChooserProgram;
    }
    // The display check applies to the search for zenity alone; a program set explicitly is also
    // run without a display.
    if (program.empty() && !WindowBackend::isHeadless()) program = detail::findOnPath("zenity");
    if (!program.empty() && runDesktopChooser(program)) return;
    runOwnChooser();
}

// Returns true once an outcome is recorded, cancelling included, and false when the program could
// not do its job, which makes setVisible() show the drawn chooser.
bool FileDialog::runDesktopChooser(const std::string& program) {
    std::vector<std::string> args = desktopChooserArguments();
    args.insert(args.begin(), program);
    std::string out;
    int status = -1;
    if (EventQueue::isDispatchThread()) {
        // The chooser runs on a helper thread while this thread keeps serving events.
        std::atomic<bool> done{false};
        std::thread t([&] {
            // No timeout is passed: the user may take as long as they like. status and out belong
            // to the helper thread until join() returns.
            status = detail::runCapturing(args, out);
            // Must be set before the wake-up event is posted, so that the loop finds the condition
            // true when that event makes it look again.
            done = true;
            EventQueue::invokeLater([] {});  // wakes the loop
        });
        EventQueue::getSystemEventQueue().runUntil([&] { return done.load(); });
        t.join();
    } else {
        status = detail::runCapturing(args, out);
    }
    // Exit status 0 is a choice and 1 is the user's Cancel. Anything else, such as -1 for a
    // program that didn't start, counts as a failed chooser.
    if (status != 0 && status != 1) return false;  // not usable: our own chooser takes over
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    if (status == 1 || out.empty()) {
        // Cancel keeps the folder the dialog was given; passing a null directory_ leaves it null.
        finish(directory_, String());
        return true;
    }
    size_t slash = out.rfind('/');
    if (slash == std::string::npos) {
        finish(String::fromUtf8(folderPath()), String::fromUtf8(out));
    } else {
        // Splits after the last slash: "/home/a/b.txt" gives "/home/a/" and "b.txt".
        finish(String::fromUtf8(out.substr(0, slash + 1)), String::fromUtf8(out.substr(slash + 1)));
    }
    return true;
}

// The one place where an outcome is stored. A null dir keeps the previous folder, and a null file
// stands for Cancel.
void FileDialog::finish(const String& dir, const String& file) {
    if (!dir.isNull()) directory_ = String::fromUtf8(withSlash(dir.toUtf8()));
    file_ = file;
}

void FileDialog::runOwnChooser() {
    folder_ = folderPath();
    name_ = file_.isNull() ? std::u16string() : file_.str();
    readFolder();
    Rectangle around{0, 0, 0, 0};
    if (getOwner()) {
        around = getOwner()->getBounds();
    } else {
        // The backend is asked for the screen size on the event thread alone; other threads centre
        // the dialog on an assumed 1280 x 1024 screen.
        Dimension screen = EventQueue::isDispatchThread() ? WindowBackend::get().getScreenSize() : Dimension{1280, 1024};
        around = {0, 0, screen.width, screen.height};
    }
    Layout l(getFont());
    int x = around.x + (around.width - l.w) / 2, y = around.y + (around.height - l.h) / 2;
    // Clamped so that an owner smaller than the dialog, or near the top left edge, can't push the
    // dialog to negative coordinates.
    setBounds(std::max(0, x), std::max(0, y), l.w, l.h);
    // Calls the base version by name, since this class's own setVisible(true) would start the
    // choice of routes again.
    Dialog::setVisible(true);
}

// Rebuilds the list for folder_. A folder that can't be read gives no error: the list then holds
// what was read so far, plus ".." unless at the root. name_ is left alone, so a proposed name
// survives moving between folders.
void FileDialog::readFolder() {
    entries_.clear();
    std::vector<Entry> folders, files;
    std::error_code ec;
    String dir = String::fromUtf8(folder_);
    for (auto it = std::filesystem::directory_iterator(folder_, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        String name = String::fromUtf8(it->path().filename().string());
        // A separate error code, so that one entry whose type can't be read doesn't end the whole
        // listing; it is treated as a file.
        std::error_code ec2;
        if (it->is_directory(ec2)) {
            folders.push_back({name, true});
        } else if (!filter_ || filter_->accept(dir, name)) {
            files.push_back({name, false});
        }
    }
    // Compares UTF-16 code units, so "Z" sorts before "a".
    auto byName = [](const Entry& a, const Entry& b) { return a.name.str() < b.name.str(); };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);
    if (folder_ != "/") entries_.push_back({String(".."), true});
    entries_.insert(entries_.end(), folders.begin(), folders.end());
    entries_.insert(entries_.end(), files.begin(), files.end());
    selected_ = -1;
    top_ = 0;
    repaint();
}

// Opens the folder at this index, or accepts the file. folder_ must keep its final slash here,
// since accept() and the next step down append names directly to it.
void FileDialog::activate(int index) {
    if (index < 0 || index >= int(entries_.size())) return;
    const Entry& e = entries_[size_t(index)];
    if (!e.folder) {
        name_ = e.name.str();
        accept();
        return;
    }
    if (e.name == String("..")) {
        // Drops the final slash, then cuts after the one before it: "/home/user/" becomes
        // "/home/", and "/home/" becomes "/".
        std::string f = folder_.substr(0, folder_.size() - 1);
        size_t slash = f.rfind('/');
        folder_ = slash == std::string::npos ? std::string("/") : f.substr(0, slash + 1);
    } else {
        folder_ += e.name.toUtf8() + "/";
    }
    // Comes last because it clears entries_, which e refers into.
    readFolder();
}

void FileDialog::accept() {
    String name(name_);
    std::string n = name.toUtf8();
    // A name that is empty or ends in a slash has no file part, so the dialog beeps and stays
    // open.
    if (n.empty() || n.back() == '/') {
        WindowBackend::get().beep();
        return;
    }
    // A name typed with a folder part is taken relative to the shown folder.
    std::string full = n.front() == '/' ? n : folder_ + n;
    size_t slash = full.rfind('/');
    std::string dir = full.substr(0, slash + 1), file = full.substr(slash + 1);
    std::error_code ec;
    // Opening needs an existing regular file; a typed folder name is entered instead. Saving skips
    // this test, as the file need not exist yet.
    if (mode_ == LOAD && !std::filesystem::is_regular_file(full, ec)) {
        if (std::filesystem::is_directory(full, ec)) {
            folder_ = withSlash(full);
            name_.clear();
            readFolder();
            return;
        }
        WindowBackend::get().beep();
        return;
    }
    // Stored before hiding, because hiding releases the caller waiting in the modal show, which
    // may read the result at once.
    finish(String::fromUtf8(dir), String::fromUtf8(file));
    setVisible(false);
}

void FileDialog::cancel() {
    // Unlike a cancel in the desktop chooser, this records the folder the user had moved to.
    finish(String::fromUtf8(folder_), String());
    setVisible(false);
}

String FileDialog::headingFor(const String& folder, const Font& f, int width) {
    FontMetrics fm(f);
    std::u16string_view s = folder.view();
    if (fm.stringWidth(folder) <= width) return folder;
    const std::u16string dots = u"...";
    // May be negative for a very narrow width; the loop then stops at once and the heading is just
    // "...".
    const int room = width - fm.stringWidth(String(dots));
    // The longest end that fits, never starting inside a surrogate pair.
    size_t from = s.size();
    int w = 0;
    while (from > 0) {
        size_t next = from - 1;
        if (next > 0 && s[next] >= 0xDC00 && s[next] < 0xE000 && s[next - 1] >= 0xD800 && s[next - 1] < 0xDC00) --next;
        int add = fm.stringWidth(String(std::u16string(s.substr(next, from - next))));
        if (w + add > room) break;
        w += add;
        from = next;
    }
    // Start at a folder boundary when one lies in the first third of what fits.
    size_t slash = s.find(u'/', from);
    // Moving the start forward only shortens the text, so it still fits. If 30 units fit, a slash
    // 9 in is used (27 < 30) but one 10 in is not. The folder's final slash is excluded, as it
    // would leave just ".../".
    if (slash != std::u16string_view::npos && slash < s.size() - 1 && (slash - from) * 3 < s.size() - from) from = slash;
    return String(dots + std::u16string(s.substr(from)));
}

void FileDialog::paint(Graphics& g) {
    const Font f = getFont();
    const Layout l(f);
    g.setFont(f);
    FontMetrics fm(f);
    g.setColor(Color::black);
    g.drawString(headingFor(String::fromUtf8(folder_), f, l.listW), l.listX, l.headY);
    g.drawRect(l.listX, l.listY, l.listW, ROWS * l.row);
    for (int i = 0; i < ROWS && top_ + i < int(entries_.size()); i++) {
        const Entry& e = entries_[size_t(top_ + i)];
        // processMouseEvent() inverts this formula to find the clicked row, so the two must change
        // together.
        int y = l.listY + 1 + i * l.row;
        if (top_ + i == selected_) {
            g.setColor(Color(0, 0, 128));
            g.fillRect(l.listX + 1, y, l.listW - 1, l.row);
            g.setColor(Color::white);
        } else {
            g.setColor(Color::black);
        }
        g.drawString(e.folder ? String::fromUtf8(e.name.toUtf8() + "/") : e.name, l.listX + l.pad, y + fm.getAscent() + 1);
    }
    g.setColor(Color::black);
    g.drawRect(l.listX, l.fieldY, l.listW, l.fieldH);
    String name(name_);
    int base = l.fieldY + (l.fieldH + fm.getAscent() - fm.getDescent()) / 2;
    g.drawString(name, l.listX + l.pad, base);
    // The caret sits after the last character, since the name is edited at its end only.
    int caret = l.listX + l.pad + fm.stringWidth(name);
    g.drawLine(caret, l.fieldY + 3, caret, l.fieldY + l.fieldH - 3);
    const char* labels[2] = {mode_ == SAVE ? "Save" : "Open", "Cancel"};
    int xs[2] = {l.okX, l.cancelX};
    for (int i = 0; i < 2; i++) {
        g.setColor(SystemColor::control);
        g.fillRect(xs[i], l.btnY, l.btnW, l.btnH);
        g.setColor(Color::black);
        g.drawRect(xs[i], l.btnY, l.btnW, l.btnH);
        String label(labels[i]);
        g.drawString(label, xs[i] + (l.btnW - fm.stringWidth(label)) / 2,
                     l.btnY + (l.btnH + fm.getAscent() - fm.getDescent()) / 2);
    }
}

void FileDialog::processKeyEvent(KeyEvent& e) {
    Dialog::processKeyEvent(e);
    if (e.isConsumed() || !isVisible()) return;
    int n = int(entries_.size());
    if (e.getID() == KeyEvent::KEY_PRESSED) {
        switch (e.getKeyCode()) {
            case KeyEvent::VK_UP:
            case KeyEvent::VK_DOWN: {
                int d = e.getKeyCode() == KeyEvent::VK_UP ? -1 : 1;
                if (n == 0) return;
                // The first press of either arrow selects the top entry; later ones stop at the
                // ends of the list.
                selected_ = std::clamp(selected_ < 0 ? 0 : selected_ + d, 0, n - 1);
                if (selected_ < top_) top_ = selected_;
                // Scrolls just far enough to show the selection: moving to entry 14 with top_ at 0
                // makes top_ 1.
                if (selected_ >= top_ + ROWS) top_ = selected_ - ROWS + 1;
                // Passing over a folder keeps the name, so a name to save under isn't lost while
                // browsing.
                if (!entries_[size_t(selected_)].folder) name_ = entries_[size_t(selected_)].name.str();
                repaint();
                break;
            }
            case KeyEvent::VK_ENTER:
                if (selected_ >= 0 && entries_[size_t(selected_)].folder)
                    activate(selected_);
                else
                    accept();
                break;
            case KeyEvent::VK_ESCAPE:
                cancel();
                break;
            default:
                return;
        }
        e.consume();
    } else if (e.getID() == KeyEvent::KEY_TYPED) {
        char16_t c = e.getKeyChar();
        if (c == 8) {
            if (!name_.empty()) name_.pop_back();
        } else if (c >= 32 && c != 127 && c != KeyEvent::CHAR_UNDEFINED) {
            name_ += c;
            // Drops the selection so that Enter accepts the typed name instead of opening a folder
            // selected earlier.
            selected_ = -1;
        } else {
            // Other control characters, such as those typed by Enter and Escape, are left
            // unconsumed; the key press has already handled those keys.
            return;
        }
        repaint();
        e.consume();
    }
}

void FileDialog::processMouseEvent(MouseEvent& e) {
    Dialog::processMouseEvent(e);
    if (!isVisible() || e.getID() != MouseEvent::MOUSE_PRESSED) return;
    const Layout l(getFont());
    int x = e.getX(), y = e.getY();
    if (y >= l.btnY && y < l.btnY + l.btnH) {
        if (x >= l.okX && x < l.okX + l.btnW) {
            accept();
        } else if (x >= l.cancelX && x < l.cancelX + l.btnW) {
            cancel();
        }
        return;
    }
    if (x > l.listX && x < l.listX + l.listW && y > l.listY && y < l.listY + ROWS * l.row) {
        // At size 12 a click at y = 60 gives (60 - 28 - 1) / 16 = 1, the second visible row.
        int i = top_ + (y - l.listY - 1) / l.row;
        if (i >= int(entries_.size())) return;
        // The row must already be selected by the first click. After a folder opens selected_ is
        // -1, so a further quick click there selects an entry without opening it.
        if (e.getClickCount() >= 2 && i == selected_) {
            activate(i);
            return;
        }
        selected_ = i;
        if (!entries_[size_t(i)].folder) name_ = entries_[size_t(i)].name.str();
        repaint();
    }
}

void FileDialog::processWindowEvent(WindowEvent& e) {
    Dialog::processWindowEvent(e);
    // The close box counts as Cancel, so file_ doesn't keep the proposed name as if it had been
    // chosen.
    if (e.getID() == WindowEvent::WINDOW_CLOSING && isVisible()) cancel();
}

}  // namespace vexomir
