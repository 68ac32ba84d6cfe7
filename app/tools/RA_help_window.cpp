// app/tools/RA_help_window.cpp - the help, system message and user memo window.
#include "app/tools/RA_help_window.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"
#include "app/tools/tool_files.h"
#include "app/ui/PM_message_dialog.h"
#include "platform/io/file.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/util/BE_string_list.h"

namespace stirpola {

using namespace vexomir;

namespace {

// A list entry holds at most this many characters: the name's eight, two blanks and the title.
constexpr int kEntryRoom = 1024;

// Changes the ASCII letters a to z and leaves other bytes as they are, so multi-byte UTF-8
// characters survive.
std::string upper(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

bool endsWith(const std::string& s, const std::string& e) {
    // The size is compared first, because the unsigned subtraction would wrap round for a text
    // shorter than the ending.
    return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// The first line of a file as read (without its line end), or false when it cannot be read.
bool firstLine(const String& path, std::u16string& out, std::string& why) {
    File f(path);
    if (!f.isFile()) {
        why = "not a readable file";
        return false;
    }
    // Binary mode keeps carriage returns and 0x1A bytes as they stand on any platform, so they are
    // removed by hand below.
    std::ifstream in(f.getAbsolutePath().toUtf8(), std::ios::binary);
    if (!in) {
        why = "cannot be opened";
        return false;
    }
    std::string line;
    // An empty file is no failure: getline sets the end and fail bits but not bad, and the title
    // comes back empty.
    std::getline(in, line);
    if (in.bad()) {
        why = "read failure";
        return false;
    }
    // The end of the line is trimmed, then a UTF-8 byte order mark at its start, then the text is
    // converted. The bytes EF BB BF, "Intro" and a carriage return give "Intro".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() >= 3 && static_cast<unsigned char>(line[0]) == 0xEF &&
        static_cast<unsigned char>(line[1]) == 0xBB && static_cast<unsigned char>(line[2]) == 0xBF)
        line.erase(0, 3);
    out = String(line).str();
    // 0x1A is the old DOS end-of-file mark, which can follow the text directly in a file of a
    // single line.
    if (!out.empty() && out.back() == u'\u001A') out.pop_back();
    return true;
}

// Line order of the contents list: 16-bit code values from the left, a beginning before the
// longer line.
bool before(const std::u16string& a, const std::u16string& b) {
    return a < b;
}

}  // namespace

// Row type - 1 of the table, with no range check here: listsName() and checkedType() test for 1 to
// 3 before they call it.
const RA::Kind& RA::kind(int type) {
    static const Kind kinds[3] = {
        {"HELP", 5, 12, "HELP", ".HLP", "Help Contents List", "Stirpola Help"},
        {"MSG", 4, 12, "MSG", ".MSG", "Message Contents", "Stirpola System Messages"},
        {"USERMEMO", 5, 12, "USER", ".TXT", "User File Contents List", "Stirpola User Memo Files"},
    };
    return kinds[type - 1];
}

// Decides by length, beginning and ending, regardless of ASCII case. For type 1, "help0001.hlp"
// has 12 characters, the most allowed, and in capitals begins with "HELP" and ends with ".HLP", so
// it is listed.
bool RA::listsName(int type, const String& name) {
    if (type < 1 || type > 3 || name.isNull()) return false;
    const Kind& k = kind(type);
    size_t len = static_cast<size_t>(name.length());
    if (len < k.minLen || len > k.maxLen) return false;
    std::string u = upper(name.toUtf8());
    return u.rfind(k.begins, 0) == 0 && endsWith(u, k.ends);
}

// Called inside the base class initialiser, so a wrong type throws before kind() indexes its table
// and before any part of the window exists.
static int checkedType(int type) {
    if (type < 1 || type > 3) throw RuntimeError("Invalid Help type specified (not 1-3)");
    return type;
}

// The order matters. The buttons come first because both pages add them; primeFormatter() needs
// the document view for its font; setList() needs the list and its heading. The memo buttons and
// the Edit Mode box are made for type 3 alone and stay null otherwise, which is why other methods
// test type_ before they use them.
RA::RA(int type) : ToolWindow(1, String(kind(checkedType(type)).title), ToolClose::Dispose), type_(type) {
    con_ = rp()->getContentPane();
    lc_ = make<LC>(con_);
    con_->setLayoutManager(lc_);
    b1_view_ = catalogueButton(14, IT::SELECT, false);
    b1_print_ = catalogueButton(2, IT::PRINT, false);
    if (type_ == 3) {
        b1_add_ = button(String("Add User File"), IT::ADD, u'A', true);
        b1_delete_ = button(String("Delete User File"), IT::DELETE, u'D', false);
    }
    b1_close_ = button(String("Close"), IT::CLOSE, u'C', true);
    if (type_ == 3) {
        b2_apply_ = catalogueButton(8, IT::APPLY, false);
        b2_reset_ = catalogueButton(9, IT::RESET, false);
        b2_apply_->setPendingWhenEnabled(true);
        b2_reset_->setPendingWhenEnabled(true);
    }
    b2_prev_ = catalogueButton(23, IT::PREVIOUS, true);
    b2_next_ = catalogueButton(22, IT::NEXT, true);
    b2_return_ = catalogueButton(24, IT::RETURN, true);
    if (type_ == 3) {
        b2_edit_ = make<CT>(String("Edit Mode"), u' ');
        b2_edit_->addActionReceiver(this);
    }
    buildContentsPage();
    buildDocumentPage();
    rp()->trees();
    Dimension d = rp()->getPreferredSize();
    setSize(d.width, d.height);
    sizeFromScreen(2, 3, 0, 2, 3);
    centreOnScreen();
    primeFormatter();
    setList();
    b1_view_->setEnabled(false);
    b1_print_->setEnabled(false);
    finishFrame(false);
    lc_->forward(String("1"));
}

// The list was given this window as its receiver, so the window takes itself off before it goes.
RA::~RA() {
    if (pl_) pl_->removePersonReceiver(this);
}

// Ties a button to this window: the action code given here is what actionSignalled() switches on.
Ref<CP> RA::button(const String& caption, int action, char16_t mnemonic, bool enabled) {
    auto b = make<CP>(caption, action, mnemonic, enabled);
    b->setHiddenBorder(true);
    b->addActionReceiver(this);
    return b;
}

Ref<CP> RA::catalogueButton(int entry, int action, bool enabled) {
    QP& qp = QP::getInstance(String(""));
    // The button's key is the second character of the catalogue's entry. An entry that is null or
    // shorter than two characters gives a blank instead.
    const CharArray& m = qp.m[entry];
    return button(qp.atxt(qp.a[entry]), action, m.isNull() || m.length() < 2 ? u' ' : m[1], enabled);
}

void RA::buildContentsPage() {
    using FM = FrameMetrics;
    // This page becomes card "1": the list under its heading, and beside it a column with the
    // "Action" and "Window" groups.
    ea1a_ = make<CA>(make<LD>(FM::GAP4));
    ea1a_->setBorder(String(), AA::EMPTY, FM::GAP6, FM::GAP4, FM::GAP6, FM::GAP4);
    ea1b_ = make<CA>(make<LE>(0));
    cl1_ = make<CL>(String("Contents List"));
    pl_ = make<PB>(this, true, false);
    pl_->setMarkable(false);
    ea1b_->add(cl1_, Constraint("P"));
    ea1b_->add(pl_, Constraint("G"));
    ea1a_->add(ea1b_, Constraint("G"));
    ea1c_ = make<CA>(make<LE>(FM::GAP8));
    ea1e_ = make<CA>(make<LE>(FM::GAP12));
    ea1e_->setBorder(String("Action"), AA::EMPTY, FM::GAP16, FM::GAP8, FM::GAP12, FM::GAP8);
    ea1e_->add(b1_view_, Constraint("P"));
    ea1e_->add(b1_print_, Constraint("P"));
    if (type_ == 3) {
        ea1e_->add(b1_add_, Constraint("P"));
        ea1e_->add(b1_delete_, Constraint("P"));
    }
    ea1f_ = make<CA>(make<LE>(FM::GAP12));
    ea1f_->setBorder(String("Window"), AA::EMPTY, FM::GAP16, FM::GAP8, FM::GAP12, FM::GAP8);
    ea1f_->add(b1_close_, Constraint("P"));
    ea1c_->add(ea1e_, Constraint("P"));
    ea1c_->add(ea1f_, Constraint("P"));
    ea1c_->add(make<CB>(), Constraint("G"));
    ea1a_->add(ea1c_, Constraint("P"));
    // The name must match the one the constructor brings forward at its end.
    con_->add(ea1a_, Constraint("1"));
}

void RA::buildDocumentPage() {
    using FM = FrameMetrics;
    ea2a_ = make<CA>(make<LD>(FM::GAP4));
    ea2a_->setBorder(String(), AA::EMPTY, FM::GAP6, FM::GAP4, FM::GAP6, FM::GAP4);
    // Type 1 gets the viewer and the other types get the editor. The pointer not set here stays
    // null, so code that touches the document view has to branch on type_ in the same way.
    if (type_ == 1) {
        ej2_ = make<EJ>(true, String("Selected Document"));
        ea2a_->add(ej2_, Constraint("G"));
    } else {
        ed2_ = make<ED>(true, String("Selected Document"), 2, this);
        ea2a_->add(ed2_, Constraint("G"));
    }
    ea2c_ = make<CA>(make<LE>(FM::GAP6));
    ea2c_->setBorder(String("Action"), AA::EMPTY, FM::GAP12, FM::GAP8, FM::GAP12, FM::GAP8);
    if (type_ == 3) {
        ea2c_->add(b2_apply_, Constraint("P"));
        ea2c_->add(b2_reset_, Constraint("P"));
    }
    ea2c_->add(b2_prev_, Constraint("P"));
    ea2c_->add(b2_next_, Constraint("P"));
    ea2c_->add(b2_return_, Constraint("P"));
    if (type_ == 3) ea2c_->add(b2_edit_, Constraint("P"));
    ea2a_->add(ea2c_, Constraint("P"));
    // select() goes forward to this name and formattedOnView() compares with it, so all three must
    // agree.
    con_->add(ea2a_, Constraint("2"));
}

Font RA::documentFont() const {
    // Needs buildDocumentPage() to have run, since it reads the font from the view made there.
    return type_ == 1 ? ej2_->getCV()->getFont() : ed2_->getCI()->getFont();
}

void RA::primeFormatter() {
    // The text is a dummy. The run is made for the margins that its first line leaves in force in
    // bi_ for the documents formatted later.
    BE prime;
    prime.add(String(".lm 6 .rm -6"));
    prime.add(String(".np some dummy text (temp)"));
    bi_.setText(prime);
    // A width for this run alone; formatInto() sets the real one before each document.
    bi_.setAvailableWidth(100);
    bi_.setFont(documentFont());
    bi_.format();
}

void RA::beforeShow() {
    rp()->setDefaultFirstFocus(b1_view_.get());
}

bool RA::formattedOnView() const {
    // Memos are left out because the editor loads them as they are, without the formatter. The
    // range test keeps entryPath() from being asked for a row that the list does not have.
    return type_ != 3 && lc_ && lc_->getCurrentName() == String("2") && bsel_ >= 0 && bsel_ < pl_->dataSize();
}

void RA::uiCalc() {
    ToolWindow::uiCalc();
    // The formatter's margins in force were measured in the old font: primed again in the new.
    bi_ = BI();
    primeFormatter();
    // The document is not reformatted here but through a deferred call, which comes back to
    // invokeIP() with the value 2.
    if (formattedOnView()) rp()->invokeLater(this, 2);
}

void RA::invokeIP(int value) {
    // The value 2 is the one uiCalc() posts. Other values belong to the base class and must be
    // passed on.
    if (value != 2) {
        ToolWindow::invokeIP(value);
        return;
    }
    // A new font step: the lines were broken for the old font and would run past the page.
    if (!formattedOnView()) return;
    // The user may have left the page between the posting and this call, hence the second test of
    // formattedOnView() just above.
    formatInto(entryPath(bsel_), type_ == 1);
    repaintDocument();
}

// ---- the contents list ----

void RA::setList() {
    const Kind& k = kind(type_);
    std::vector<std::u16string> entries;
    cl1_->setText(String(k.heading));
    String folder = ToolFiles::folderPath(k.folder);
    // The result can be null; the loop condition tests for that, and the contents list then comes
    // out empty.
    Array<String> names = File(folder).list();
    for (int i = 0; !names.isNull() && i < names.length(); i++) {
        const String& name = names[i];
        std::string n = name.toUtf8();
        if (!listsName(type_, name)) continue;
        String path = ToolFiles::inside(k.folder, name);
        std::u16string title;
        // Preset for a null path, where the condition below stops before firstLine() could give a
        // reason of its own.
        std::string why = "outside its folder";
        if (path.isNull() || !firstLine(path, title, why)) {
            RunLog::line("Document file not listed: " + folder.toUtf8() + "/" + n + " (" + why + ")");
            continue;
        }
        // "HELP0001.HLP" with the first line "Intro" becomes "HELP0001  Intro". entryPath() finds
        // the file again from this text, so the eight characters and the two blanks must stay as
        // they are.
        std::u16string entry = name.str().substr(0, 8) + u"  ";
        // With a full eight-character name and the two blanks, 1024 - 10 leaves 1014 characters
        // for the title.
        size_t room = kEntryRoom - entry.size();
        if (title.size() > room) title.resize(room);  // a longer title is cut to the entry's room
        entry += title;
        // Merged at its place: after the equal ones already listed.
        auto at = std::upper_bound(entries.begin(), entries.end(), entry, before);
        entries.insert(at, entry);
    }
    BE list(static_cast<int>(entries.size()) + 1, 50);
    for (auto& e : entries) list.add(String(e));
    pl_->setListData(list);
    if (EL* bar = pl_->getEM()->getVerticalSlider()) bar->setPosition(0.0f);
    // The first row is chosen, or -1 for none when nothing was listed.
    pl_->setSelectedIndex(entries.empty() ? -1 : 0);
}

// Rebuilds the file's path from the text of row i, which must exist: "HELP0001  Intro" gives the
// stem "HELP0001" and the name "HELP0001.HLP". The result is null when ToolFiles::inside() gives
// no path.
String RA::entryPath(int i) const {
    const Kind& k = kind(type_);
    std::u16string e = pl_->get(i).str();
    std::u16string stem = e.substr(0, std::min<size_t>(8, e.size()));
    // A short name's entry holds its blanks within the first eight characters: up to them.
    size_t gap = e.find(u"  ");
    if (gap != std::u16string::npos && gap < stem.size()) stem = stem.substr(0, gap);
    String name(stem + String(k.ends).str());
    String path = ToolFiles::inside(k.folder, name);
    if (path.isNull() || File(path).isFile()) return path;
    // The name with the extension in capitals may differ in case from the file listed (the
    // folders' names are not case-sensitive here): the listed file of that name is the one.
    std::string want = upper(name.toUtf8());
    Array<String> names = File(ToolFiles::folderPath(k.folder)).list();
    for (int j = 0; !names.isNull() && j < names.length(); j++)
        if (upper(names[j].toUtf8()) == want) return ToolFiles::inside(k.folder, names[j]);
    // No listed file matches, so the path returned leads to no file. A caller must not take a path
    // that is not null as proof that the file exists.
    return path;
}

// Adds one entry without reading the folder again. It relies on the rows being in the order
// setList() gave them: a new "USER0002" entry between those of 0001 and 0003 lands at index 1.
void RA::mergeAndSelect(const String& entry) {
    std::vector<std::u16string> entries;
    for (int i = 0; i < pl_->dataSize(); i++) entries.push_back(pl_->get(i).str());
    auto at = std::upper_bound(entries.begin(), entries.end(), entry.str(), before);
    // Worked out before the insertion, which may move the vector's storage and make the iterator
    // invalid.
    int pos = static_cast<int>(at - entries.begin());
    entries.insert(at, entry.str());
    BE list(static_cast<int>(entries.size()) + 1, 50);
    for (auto& e : entries) list.add(String(e));
    pl_->setListData(list);
    pl_->setSelectedIndex(pos);
}

void RA::personSelected(const PJ& e) {
    if (e.getSource() != pl_.get()) return;
    // Keeps the window alive until the return, because its buttons are still used after select().
    Ref<Object> keep = selfRef();
    if (e.getCommand() == String("MC2")) select();
    bool on = e.getSelectedIndex() >= 0;
    b1_view_->setEnabled(on);
    b1_print_->setEnabled(on);
    if (type_ == 3) b1_delete_->setEnabled(on);
}

// ---- the document page ----

void RA::formatInto(const String& path, bool viewer) {
    // A null path is handed on as an empty string, so the formatter is not given a null one.
    bi_.readFile(path.isNull() ? String("") : path);
    AA* view = viewer ? static_cast<AA*>(ej2_->getCV()) : static_cast<AA*>(ed2_->getCI());
    Insets in = view->getInsets();
    // The room inside the view's insets. When it is under 100, two thirds of the window is taken
    // instead, but at least 400: a window 900 wide gives 600, and one 500 wide gives 400 because
    // 333 is too little.
    int width = view->getWidth() - in.left - in.right;
    // A page never laid out yet (printing from the contents page) still formats to a width.
    if (width < 100) width = std::max(getWidth() * 2 / 3, 400);
    // Width and font go in before format(), since the lines are broken to fit them.
    bi_.setAvailableWidth(width);
    bi_.setFont(view->getFont());
    bi_.format();
    if (viewer)
        ej2_->setCharsNoCopy(bi_.getCharsBP().get());
    else
        ed2_->setChars(bi_.getChars().get());
}

// Loads row bsel_ into the document view and does not change the card on view, which lets print()
// and deleteMemo() use it from the contents page. bsel_ must already be a valid row.
void RA::showDocument() {
    int n = pl_->dataSize();
    // Previous is off on the first row and Next on the last. With three rows, row 0 allows only
    // Next and row 2 only Previous.
    b2_prev_->setEnabled(bsel_ != 0);
    b2_next_->setEnabled(bsel_ < n - 1);
    String path = entryPath(bsel_);
    if (type_ == 1) {
        formatInto(path, true);
    } else if (type_ == 2) {
        formatInto(path, false);
    } else {
        memoPath_ = path;
        // False until the load has succeeded. applyMemo() relies on it to refuse to write a partly
        // read text over an existing file.
        memoRead_ = false;
        if (path.isNull() || !File(path).isFile()) {
            // With no file the page is empty and memoRead_ stays false. Apply can still create the
            // file, as long as there is a path and nothing exists there by then.
            ed2_->setChars();
        } else {
            memoRead_ = ed2_->loadFile(path) == nullptr;
            if (!memoRead_)
                RunLog::line("Memo file not read whole, it will not be saved over: " + path.toUtf8());
        }
    }
}

// Leaves no document tied to the page: the text goes, the editor's file is closed, and the memo's
// path and read state are reset.
void RA::clearDocument() {
    if (type_ == 1) {
        ej2_->setChars();
    } else {
        ed2_->setChars();
        ed2_->closeFile();
    }
    memoRead_ = false;
    memoPath_ = String();
}

Ref<BP> RA::shownLines() const {
    return type_ == 1 ? ej2_->getCharsBP() : ed2_->getCharsBP();
}

void RA::select() {
    int i = pl_->getSelectedIndex();
    if (i < 0 || pl_->dataSize() == 0) return;
    // bsel_ is the document on the page and is kept apart from the list's own selection, which
    // step() does not move. It is set first because showDocument() works from it.
    bsel_ = i;
    showDocument();
    lc_->forward(String("2"));
    con_->repaintDirect();
}

void RA::print() {
    int i = pl_->getSelectedIndex();
    if (i < 0) return;
    String title = pl_->get(i);
    bsel_ = i;
    // Printing fills the document page while the contents page stays in front, takes the lines
    // from there, and empties the page again at the end.
    showDocument();
    // Made at the first print and kept for later ones. Its two callbacks hold a plain pointer to
    // this window, so it must not be used after the window is gone.
    if (!ph_) {
        ph_ = make<PH>([this](const String& t, const String& text) { notice(t, text); });
        ph_->setQuestion([this](const String& t, const String& text) { return ask(t, text); });
    }
    AA* view = type_ == 1 ? static_cast<AA*>(ej2_->getCV()) : static_cast<AA*>(ed2_->getCI());
    Ref<BP> lines = shownLines();
    if (lines) ph_->print(this, title, *lines, view->getFont());
    clearDocument();
}

void RA::step(int by) {
    int n = pl_->dataSize();
    if (n == 0) return;
    // Stops at either end of the list, so bsel_ stays a valid row even if the call comes from
    // something other than the buttons.
    if (by < 0 && bsel_ <= 0) return;
    if (by > 0 && bsel_ >= n - 1) return;
    bsel_ += by;
    showDocument();
    repaintDocument();  // the contents page's heading is not on view
}

void RA::repaintDocument() {
    if (type_ == 1)
        ej2_->getPortal()->repaintDirect();
    else
        ed2_->getPortal()->repaintDirect();
}

void RA::goBack() {
    // Goes back only if there is a card to go back to. The document is emptied in either case.
    if (lc_->stackSize() > 0) lc_->backward();
    clearDocument();
    con_->repaintDirect();
}

void RA::actionSignalled(Object* source, int action) {
    // Keeps the window alive to the end of the call, whatever the action sets off.
    Ref<Object> keep = selfRef();
    switch (action) {
        case IT::SELECT:
            select();
            return;
        case IT::PRINT:
            print();
            return;
        case IT::ADD:
            if (type_ == 3) nwf();
            return;
        case IT::DELETE:
            if (type_ == 3) deleteMemo();
            return;
        case IT::CLOSE:
            postClosing();
            return;
        case IT::PREVIOUS:
            step(-1);
            return;
        case IT::NEXT:
            step(1);
            return;
        case IT::RETURN:
            goBack();
            return;
        case IT::APPLY:
            if (type_ == 3) applyMemo(true);
            return;
        case IT::RESET:
            if (type_ == 3) resetMemo();
            return;
        case IT::ESCAPE:
            if (type_ == 3) {
                // resetMemo() moves the focus to the record that had it before. Escape is pressed
                // inside a field, so the focus is noted here and given back to that field, if it
                // still exists and can take it.
                WeakRef<AA> focussed(rp()->getCurrentFocussedRecord());
                resetMemo();
                if (AA* f = focussed.get(); f && f->isFocusTraversable()) f->requestFocus();
            }
            return;
        default:
            // The Edit Mode box was made without an action code, so it is recognised by its
            // source. It is null for types 1 and 2.
            if (b2_edit_ && source == b2_edit_.get()) editModeChanged();
    }
}

void RA::genericSignalled(Object*, int code) {
    if (type_ != 3) return;
    // Both codes mean an edit in the memo. From here on Previous, Next and Return are off, so the
    // page cannot be left by them until the changes are applied or reset.
    if (code != IR::TEXT_CHANGED && code != IR::INDEX_VALUE_CHANGED) return;
    // The first edit gives the whole text area its look of unapplied changes, while the text
    // area itself draws only the row typed in.
    if (!b2_apply_->isEnabled()) ed2_->getCI()->repaintDirect();
    b2_apply_->setEnabled(true);
    b2_reset_->setEnabled(true);
    b2_prev_->setEnabled(false);
    b2_next_->setEnabled(false);
    b2_return_->setEnabled(false);
}

// ---- memos ----

void RA::afterApplyButtons() {
    // Undoes the state set by genericSignalled(), with the same rule for the first and last row as
    // in showDocument().
    b2_apply_->setEnabled(false);
    b2_reset_->setEnabled(false);
    b2_prev_->setEnabled(bsel_ != 0);
    b2_next_->setEnabled(bsel_ < pl_->dataSize() - 1);
    b2_return_->setEnabled(true);
}

void RA::nwf() {
    // One flag for each four-digit number, 0000 to 9999. The search below starts at 1, so 0000 is
    // never given out.
    bool taken[10000] = {};
    Array<String> names = File(ToolFiles::folderPath("USERMEMO")).list();
    for (int i = 0; !names.isNull() && i < names.length(); i++) {
        std::u16string n = names[i].str();
        // A shorter name has no characters at positions 4 to 7, where the digits are looked for.
        if (n.size() < 8) continue;
        int v = 0;
        bool digits = true;
        for (size_t k = 4; k < 8; k++) {
            if (n[k] < u'0' || n[k] > u'9') digits = false;
            v = v * 10 + (n[k] - u'0');
        }
        // v counts only if all four were digits. "USER0012.TXT" marks 12, and so does
        // "USER0012.BAK", because neither the beginning nor the extension is looked at.
        if (digits) taken[v] = true;
    }
    int number = 0;
    // Takes the lowest free number: with 1, 2 and 4 taken it stops at 3. A result of 0 means that
    // none is left.
    for (int v = 1; v <= 9999 && number == 0; v++)
        if (!taken[v]) number = v;
    if (number == 0) {
        showProblem(
            "Add User File",
            "Problem:\n\nCannot add a User Text File.\n\nReason:\n\nAll numbers from 0001 to 9999 are in "
            "use.\n\nSolution:\n\nDelete a User Text File that is no longer needed.\n");
        return;
    }
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04d", number);
    String name(std::string("USER") + digits + ".TXT");
    String path = ToolFiles::inside("USERMEMO", name);
    BP lines(1, 1);
    // This first line is the title that setList() would read. The entry merged below repeats it,
    // so the list looks the same when it is built again from the folder.
    lines.add(String(std::string("A New File ") + digits));
    std::string why =
        path.isNull() ? std::string("the memo folder cannot be reached") : ToolFiles::writeLines(path, lines);
    if (!why.empty()) {
        // The list stays true to the folder: no entry for a file that was not made.
        RunLog::line("User memo file not created: " + name.toUtf8() + " (" + why + ")");
        showProblem("Add User File", "Problem:\n\nCannot create User Text File " + name.toUtf8() +
                                         ".\n\nReason:\n\n" + why + "\n");
        return;
    }
    mergeAndSelect(String(std::string("USER") + digits + "  A New File " + digits));
    pl_->getPortal()->repaintDirect();
}

void RA::deleteMemo() {
    int i = pl_->getSelectedIndex();
    if (i < 0) return;
    std::u16string e = pl_->get(i).str();
    if (e.rfind(u"USER", 0) != 0) return;
    bsel_ = i;
    // Loads the memo so that its length can be tested. One that holds text is not deleted and
    // brings up message 149 instead.
    showDocument();
    if (ed2_->getLength() != 0) {
        showInfo(149, {});
        return;
    }
    String stem(e.substr(0, 8));
    if (showConfirm(148, {stem}) != PM::YES) return;  // only Yes deletes
    String path = entryPath(i);
    File f(path.isNull() ? String("") : path);
    // A file that has already gone counts as deleted, so its row is still removed. The row stays
    // when there is no path or the removal fails.
    if (path.isNull() || (f.exists() && !f.remove())) {
        showProblem("Delete User Text File",
                    "Problem:\n\nUser Text File " + stem.toUtf8() +
                        " could not be deleted.\n\nReason:\n\nThe file system refused "
                        "it.\n");
        return;
    }
    clearDocument();
    pl_->removeSelectedIndex();
    // Off until personSelected() reports a chosen row again.
    b1_view_->setEnabled(false);
    b1_print_->setEnabled(false);
    b1_delete_->setEnabled(false);
    pl_->requestFocus();
    pl_->getPortal()->repaintDirect();
}

bool RA::applyMemo(bool refocus) {
    // Noted before a message box can move the focus, and held weakly because the record may be
    // gone by the time it is used.
    WeakRef<AA> previous(rp()->getPreviousFocussedRecord());
    // An empty text means success from here on. The conditions are tried in order, so nothing is
    // written without a path or over a file that was not read whole.
    std::string why;
    if (memoPath_.isNull())
        why = "The memo has no file.";
    else if (!memoRead_ && File(memoPath_).exists())
        why = "The file could not be read whole when it was shown, so it is not written over.";
    else
        why = ToolFiles::writeLines(memoPath_, *ed2_->getCharsBP());
    if (!why.empty()) {
        showProblem("Apply", "Problem:\n\nThe changes were not saved to\n" +
                                 (memoPath_.isNull() ? std::string() : memoPath_.toUtf8()) +
                                 "\n\nReason:\n\n" + why + "\n");
        return false;  // the edits stay, with Apply and Reset
    }
    // File and editor now agree. Without this, a memo whose file did not exist when shown would be
    // refused at the second Apply, since the first one has created the file.
    memoRead_ = true;
    // Written: the text area leaves its look of unapplied changes, all of it at once.
    ed2_->setPending(false);
    ed2_->getCI()->repaintDirect();
    afterApplyButtons();
    // The Apply button asks for the focus to return; leaving Edit Mode and closing the window do
    // not.
    if (refocus)
        if (AA* p = previous.get(); p && p->isFocusTraversable()) p->requestFocus();
    return true;
}

void RA::resetMemo() {
    // Escape comes here too, even with nothing to undo. An enabled Reset button is the sign that
    // there are edits.
    if (!b2_reset_->isEnabled()) return;
    WeakRef<AA> previous(rp()->getPreviousFocussedRecord());
    // Reads the memo from its file again, which drops the edits.
    showDocument();
    afterApplyButtons();
    if (AA* p = previous.get(); p && p->isFocusTraversable()) p->requestFocus();
    repaintDocument();
}

void RA::editModeChanged() {
    // True only while the box is being ticked again below; a signal caused by that must not be
    // handled as a new switch to Edit Mode.
    if (inEditBox_) return;
    if (b2_edit_->isSelected()) {
        ed2_->getCI()->requestFocus();
        ed2_->setEditable(true);
        repaintDocument();
        return;
    }
    // An enabled Apply button stands for unapplied changes. Edit Mode is left only after they have
    // been saved, so a failed save also ticks the box again.
    if (b2_apply_->isEnabled()) {
        // Only Yes applies; No, Cancel and a box closed without an answer stay in Edit Mode.
        if (showConfirm(146, {}) != PM::YES || !applyMemo(false)) {
            inEditBox_ = true;
            b2_edit_->setSelected(true);
            inEditBox_ = false;
            return;
        }
    }
    // The text area and its portal change their look; the editor's titled border, which paints
    // no background of its own, is left as it is drawn.
    ed2_->setEditable(false);
    repaintDocument();
}

void RA::windowClosing(WindowEvent& e) {
    Ref<Object> keep = selfRef();
    if (type_ == 3 && b2_apply_->isEnabled()) {
        auto pm = make<PM>(static_cast<Window*>(this), true);
        int r =
            pm->showConfirm(String("Unapplied Changes"),
                            String("Confirmation:\n\nThe memo on view has changes that were not applied.\n\n"
                                   "Pressing 'Yes' applies them and closes the window.\n"
                                   "Pressing 'No' closes the window without them.\n"));
        pm->dispose();
        if (r == PM::YES) {
            // A failed save keeps the window open, so the edits are not lost with it.
            if (!applyMemo(false)) return;
        } else if (r != PM::NO) {
            return;  // Cancel, or the box closed: the window stays with its edits
        }
    }
    // Reached with nothing to save, after a successful save, or after No.
    ToolWindow::windowClosing(e);
}

int RA::showConfirm(int n, const std::vector<String>& args) {
    auto pm = make<PM>(static_cast<Window*>(this), true);
    // The number picks the message and args go with it, as deleteMemo() does with 148 and the
    // file's stem. Callers compare the answer with PM::YES, so any other answer counts as a
    // refusal.
    int r = pm->showConfirm(n, args);
    pm->dispose();
    return r;
}

void RA::showInfo(int n, const std::vector<String>& args) {
    auto pm = make<PM>(static_cast<Window*>(this), true);
    pm->showInfo(n, args);
    pm->dispose();
}

void RA::showProblem(const std::string& title, const std::string& text) {
    notice(String(title), String(text));
}

Ref<RA> RA::startAlone() {
    auto ra = make<RA>(1);
    ra->showLater();
    return ra;
}

}  // namespace stirpola
