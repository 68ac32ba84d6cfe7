// platform/window/print_dialog.cpp - the print dialog of our own, its choices and their Properties keys.
#include "platform/window/print_dialog.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <sstream>

#include "platform/lang/lang_rules.h"
#include "platform/window/child_process.h"

namespace vexomir {

namespace {
// Lets the user set printer, copies, paper, orientation and an output file, and converts these
// choices to and from string properties. setVisible(true) either takes a queued scripted answer or
// looks up the printers and shows a drawn form. Key and mouse handlers edit choices_ directly,
// mostly through change(), and close() checks that there is somewhere to print before it sets
// approved_ and hides the dialog. Callers must therefore look at approved_ before using the
// choices, since edits remain in choices_ after Cancel too.
std::mutex gScriptM;
std::deque<std::function<bool(PrintChoices&)>> gScripted;

// These strings are both the stored property values and the text shown. Their order must match
// kPaperInches, and NPAPERS must equal the length of both.
const char* const kPapers[] = {"letter", "legal", "executive", "a4", "a5"};
// Portrait width and height in inches; the last two are converted from millimetres, so a4 is about
// 8.27 x 11.69.
const double kPaperInches[][2] = {{8.5, 11}, {8.5, 14}, {7.25, 10.5}, {210 / 25.4, 297 / 25.4}, {148 / 25.4, 210 / 25.4}};
constexpr int NPAPERS = 5;
constexpr int MAX_COPIES = 999;

// Layout: rows of label and value, then the buttons.
constexpr int W = 400, ROWS = 6, ROW_H = 26, TOP = 12, LABEL_X = 12, VALUE_X = 130, VALUE_W = W - VALUE_X - 12;
// With six rows the buttons start at 12 + 6 * 26 + 12 = 180, which makes the dialog 180 + 22 + 12
// = 214 pixels high.
constexpr int BTN_Y = TOP + ROWS * ROW_H + 12, BTN_W = 80, BTN_H = 22, OK_X = W - 176, CANCEL_X = W - 88;
constexpr int H = BTN_Y + BTN_H + 12;
// The order is that of the label and value arrays in paint(), and row_ holds these numbers. A new
// row needs ROWS and both arrays changed as well.
enum Row { PRINTER, COPIES, PAPER, ORIENTATION, TO_FILE, FILE_NAME };

int paperIndex(const String& s) {
    for (int i = 0; i < NPAPERS; ++i)
        if (s == String(kPapers[i])) return i;
    return -1;
}
}  // namespace

// Unusable values never fail the whole read: each falls back on its own, and a null p gives the
// defaults.
PrintChoices PrintChoices::fromProperties(const Properties* p) {
    PrintChoices c;
    if (!p) return c;
    c.printer = p->getProperty("awt.print.printer", "");
    try {
        // Out-of-range numbers are pulled in, so "0" gives 1 and "5000" gives 999; text that isn't
        // a number gives 1 below.
        c.copies = std::clamp(lang::parseInt(p->getProperty("awt.print.numCopies", "1")), 1, MAX_COPIES);
    } catch (const Error&) {
        c.copies = 1;
    }
    String paper = p->getProperty("awt.print.paperSize", "letter");
    // An unknown paper name is ignored, leaving the default in place.
    if (paperIndex(paper) >= 0) c.paper = paper;
    if (p->getProperty("awt.print.orientation", "") == String("landscape")) c.orientation = "landscape";
    c.toFile = p->getProperty("awt.print.destination", "") == String("file");
    c.fileName = p->getProperty("awt.print.fileName", "");
    return c;
}

void PrintChoices::toProperties(Properties& p) const {
    // A null printer is written as "", the same value fromProperties() uses for a missing one.
    p.setProperty("awt.print.printer", printer.isNull() ? String("") : printer);
    p.setProperty("awt.print.numCopies", String::fromUtf8(std::to_string(copies)));
    p.setProperty("awt.print.paperSize", paper);
    p.setProperty("awt.print.orientation", orientation);
    p.setProperty("awt.print.destination", toFile ? String("file") : String("printer"));
    p.setProperty("awt.print.fileName", fileName.isNull() ? String("") : fileName);
}

void PrintChoices::pageInches(double& w, double& h) const {
    // An unknown paper counts as letter, index 0; landscape then swaps the sides, giving 11 x 8.5.
    int i = std::max(0, paperIndex(paper));
    w = kPaperInches[i][0];
    h = kPaperInches[i][1];
    if (orientation == String("landscape")) std::swap(w, h);
}

PrintDialog::PrintDialog(Window* owner, const String& title, const PrintChoices& seed)
    : Dialog(owner, title, true), choices_(seed) {
    setResizable(false);
    setBackground(Color::white);
}

void PrintDialog::scriptNextAnswer(std::function<bool(PrintChoices&)> answer) {
    std::lock_guard<std::mutex> lk(gScriptM);
    gScripted.push_back(std::move(answer));
}

void PrintDialog::clearScriptedAnswers() {
    std::lock_guard<std::mutex> lk(gScriptM);
    gScripted.clear();
}

// Takes the first word of each line as a printer name, so "office accepting requests" gives
// "office". Blank lines and repeated names are dropped, and the order is kept because the first
// name serves as the fallback printer.
std::vector<String> PrintDialog::parsePrinterList(const std::string& out) {
    std::vector<String> names;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        String n = String::fromUtf8(first);
        if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    }
    return names;
}

std::vector<String> PrintDialog::findPrinters() {
    std::string lpstat = detail::findOnPath("lpstat");
    if (lpstat.empty()) return {};
    std::string out;
    // Waits at most three seconds, since this runs before the dialog appears. A timeout or a
    // failed lpstat is treated like having no printers.
    if (detail::runCapturing({lpstat, "-a"}, out, 3000) != 0) return {};
    return parsePrinterList(out);
}

void PrintDialog::setVisible(bool b) {
    if (!b) {
        Dialog::setVisible(false);
        return;
    }
    std::function<bool(PrintChoices&)> answer;
    {
        std::lock_guard<std::mutex> lk(gScriptM);
        if (!gScripted.empty()) {
            // Moved out so that it runs after the lock is released; an answer may then queue
            // another one without deadlock.
            answer = std::move(gScripted.front());
            gScripted.pop_front();
        }
    }
    if (answer) {
        // The answer edits a copy, so the changes are dropped when it returns false.
        PrintChoices c = choices_;
        approved_ = answer(c);
        if (approved_) choices_ = c;
        return;
    }
    printers_ = findPrinters();
    // Without a printer the choices stay as they were: the dialog shows "(no printer)", and OK
    // goes through only once printing to a file is chosen.
    if (printers_.empty()) {
        choices_.printer = "";
    } else if (std::find(printers_.begin(), printers_.end(), choices_.printer) == printers_.end()) {
        // A remembered printer that is no longer listed is replaced by the first one found.
        choices_.printer = printers_.front();
    }
    // Reset for each show, so an approval from an earlier one can't carry over.
    approved_ = false;
    row_ = 0;
    Rectangle around{0, 0, 1280, 1024};
    // A hidden owner is ignored and the dialog centred on an assumed 1280 x 1024 screen, at 440,
    // 405.
    if (getOwner() && getOwner()->isVisible()) around = getOwner()->getBounds();
    setBounds(std::max(0, around.x + (around.width - W) / 2), std::max(0, around.y + (around.height - H) / 2), W, H);
    Dialog::setVisible(true);
}

// Steps one row's value by dir, which is -1 or 1. Printer and paper wrap around, copies stop at 1
// and 999, and the two-way rows flip whichever way dir points. The file name has no steps.
void PrintDialog::change(int row, int dir) {
    switch (row) {
        case PRINTER: {
            if (printers_.empty()) break;
            auto it = std::find(printers_.begin(), printers_.end(), choices_.printer);
            int i = it == printers_.end() ? 0 : int(it - printers_.begin());
            // Adding the size keeps the remainder from going negative: with 3 printers, stepping
            // back from 0 gives (0 - 1 + 3) % 3 = 2.
            choices_.printer = printers_[size_t((i + dir + int(printers_.size())) % int(printers_.size()))];
            break;
        }
        case COPIES: choices_.copies = std::clamp(choices_.copies + dir, 1, MAX_COPIES); break;
        case PAPER: choices_.paper = kPapers[(std::max(0, paperIndex(choices_.paper)) + dir + NPAPERS) % NPAPERS]; break;
        case ORIENTATION:
            choices_.orientation = choices_.orientation == String("landscape") ? "portrait" : "landscape";
            break;
        case TO_FILE: choices_.toFile = !choices_.toFile; break;
        default: break;
    }
    repaint();
}

void PrintDialog::close(bool ok) {
    // OK is refused when printing to a file without a name, or to a printer when none was found.
    // Cancel always passes.
    if (ok && ((choices_.toFile && choices_.fileName.length() == 0) || (!choices_.toFile && printers_.empty()))) {
        WindowBackend::get().beep();  // nowhere to print to
        return;
    }
    // Set before hiding, as hiding lets the waiting caller go on and read it.
    approved_ = ok;
    setVisible(false);
}

void PrintDialog::paint(Graphics& g) {
    Font f("Dialog", Font::PLAIN, 12);
    g.setFont(f);
    FontMetrics fm(f);
    const char* labels[ROWS] = {"Printer", "Copies", "Paper", "Orientation", "Print to file", "File name"};
    String values[ROWS] = {
        printers_.empty() ? String("(no printer)") : choices_.printer,
        String::fromUtf8(std::to_string(choices_.copies)),
        choices_.paper,
        choices_.orientation,
        String(choices_.toFile ? "[x]" : "[ ]"),
        choices_.fileName,
    };
    for (int i = 0; i < ROWS; ++i) {
        int y = TOP + i * ROW_H, base = y + (ROW_H + fm.getAscent() - fm.getDescent()) / 2;
        g.setColor(Color::black);
        g.drawString(labels[i], LABEL_X, base);
        if (i == row_) {
            g.setColor(Color(0, 0, 128));
            g.drawRect(VALUE_X - 2, y + 2, VALUE_W, ROW_H - 4);
        }
        // The file name is greyed while output goes to a printer, though it is kept and can still
        // be edited.
        g.setColor(i == FILE_NAME && !choices_.toFile ? Color::gray : Color::black);
        g.drawString(values[i], VALUE_X + 2, base);
    }
    const char* btn[2] = {"OK", "Cancel"};
    int xs[2] = {OK_X, CANCEL_X};
    for (int i = 0; i < 2; ++i) {
        g.setColor(SystemColor::control);
        g.fillRect(xs[i], BTN_Y, BTN_W, BTN_H);
        g.setColor(Color::black);
        g.drawRect(xs[i], BTN_Y, BTN_W, BTN_H);
        String l(btn[i]);
        g.drawString(l, xs[i] + (BTN_W - fm.stringWidth(l)) / 2, BTN_Y + (BTN_H + fm.getAscent() - fm.getDescent()) / 2);
    }
}

void PrintDialog::processKeyEvent(KeyEvent& e) {
    Dialog::processKeyEvent(e);
    if (e.isConsumed() || !isVisible()) return;
    if (e.getID() == KeyEvent::KEY_PRESSED) {
        switch (e.getKeyCode()) {
            // Adding ROWS - 1 steps back without a negative remainder, so Up from row 0 goes to
            // row 5.
            case KeyEvent::VK_UP: row_ = (row_ + ROWS - 1) % ROWS; repaint(); break;
            case KeyEvent::VK_DOWN: row_ = (row_ + 1) % ROWS; repaint(); break;
            case KeyEvent::VK_LEFT: change(row_, -1); break;
            case KeyEvent::VK_RIGHT: change(row_, 1); break;
            case KeyEvent::VK_ENTER: close(true); break;
            case KeyEvent::VK_ESCAPE: close(false); break;
            default: return;
        }
        e.consume();
        return;
    }
    if (e.getID() != KeyEvent::KEY_TYPED) return;
    char16_t c = e.getKeyChar();
    if (row_ == TO_FILE && c == u' ') {
        change(TO_FILE, 1);
    } else if (row_ == COPIES && c >= u'0' && c <= u'9') {
        // Digits are appended to the current number: 1 then "2" gives 12, and 123 then "4" gives
        // 1234, held at 999. The initial 1 is not replaced by the first digit.
        int64_t v = int64_t(choices_.copies) * 10 + (c - u'0');
        choices_.copies = int(std::clamp<int64_t>(v, 1, MAX_COPIES));
    } else if (row_ == COPIES && c == 8) {
        // Removes the last digit, 12 to 1, but never goes below one copy.
        choices_.copies = std::max(1, choices_.copies / 10);
    } else if (row_ == FILE_NAME && c == 8) {
        std::u16string s = choices_.fileName.str();
        if (!s.empty()) s.pop_back();
        choices_.fileName = String(s);
    } else if (row_ == FILE_NAME && c >= 32 && c != 127 && c != KeyEvent::CHAR_UNDEFINED) {
        choices_.fileName = String(choices_.fileName.str() + c);
        // Typing a name switches output to the file, so the user needn't tick the other row first.
        choices_.toFile = true;
    } else {
        return;
    }
    repaint();
    e.consume();
}

void PrintDialog::processMouseEvent(MouseEvent& e) {
    Dialog::processMouseEvent(e);
    if (!isVisible() || e.getID() != MouseEvent::MOUSE_PRESSED) return;
    int x = e.getX(), y = e.getY();
    if (y >= BTN_Y && y < BTN_Y + BTN_H) {
        if (x >= OK_X && x < OK_X + BTN_W) close(true);
        if (x >= CANCEL_X && x < CANCEL_X + BTN_W) close(false);
        // Clicks in the button strip end here, even between the buttons.
        return;
    }
    // A click anywhere on a row, its label as well as its value, chooses the row and steps its
    // value on (the file name takes typing): a click beside the value never goes unanswered.
    if (y >= TOP && y < TOP + ROWS * ROW_H && x >= 0 && x < W) {
        // A click at y = 70 gives (70 - 12) / 26 = 2, the paper row.
        row_ = (y - TOP) / ROW_H;
        // change() has no left or right here: a click always steps forward, and wrapping makes
        // each printer and paper reachable.
        if (row_ != FILE_NAME) change(row_, 1);
        repaint();
    }
}

void PrintDialog::processWindowEvent(WindowEvent& e) {
    Dialog::processWindowEvent(e);
    // The close box acts as Cancel; the visibility test keeps a late event from closing twice.
    if (e.getID() == WindowEvent::WINDOW_CLOSING && isVisible()) close(false);
}

}  // namespace vexomir
