// toolkit/composites/ED_notes_editor.cpp - the notes editor's arrangements, saved text, files and buttons.
#include "toolkit/composites/ED_notes_editor.h"

#include <algorithm>

#include "toolkit/composites/view_commands.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/line_ends.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
// The resolution is asked for once and kept in a function static, so spacings worked out later use
// the same figure. They are whole-number fractions: at 96, a twelfth is 8 and a twentieth is 4.
int dpi() {
    static const int d = FB::getScreenResolution();
    return d;
}

/// The lines of a string: LF, CR LF and CR each end one; a last line without an end counts
/// when it holds characters.
std::vector<std::u16string> stringLines(const String& s) {
    std::vector<std::u16string> lines;
    // A null string yields no line at all, not one empty line, so setText with a null string hands
    // setLines an empty vector, whereas setChars() hands it one empty line.
    if (s.isNull()) return lines;
    std::u16string t = line_ends::toLineFeeds(s).str();
    line_ends::forEachLine(t, [&](int first, int count) { lines.push_back(t.substr(first, count)); });
    return lines;
}
}  // namespace

// The saved text starts as one empty line, so it is defined before any text is set. Only types 3
// to 5 build the button row; for other types ea_ and the button references stay null, which is why
// later code tests a button before using it.
ED::ED(bool border, const String& title, int type, IR* i2) : type_(type), currtext_{std::u16string()} {
    setLayoutManager(make<LE>(0));
    ci_ = make<CI>();
    if (border) {
        setBorder(title, STANDARD);
        setBorderModifier(SMALLER);
    }
    if (type_ >= 3 && type_ <= 5) {
        ea_ = make<CA>(make<LD>(dpi() / 12));
        ea_->add(make<CB>(), "G");
        if (type_ == 3 || type_ == 4) {
            b_apply_ = addButton("Apply Changes", IT::APPLY, type_ == 3 ? u'P' : u'A');
            b_reset_ = addButton("Reset", IT::RESET, u'R');
            if (type_ == 3) {
                b_apply_->setPendingWhenEnabled(true);
                b_reset_->setPendingWhenEnabled(true);
            }
            if (type_ == 4) b_reflow_ = addButton("Reflow", IT::REFLOW, u'O');
            enableApplyReset(false);
        } else {
            // Made with IT::NOTHING, so the action code does not identify this button;
            // actionSignalled recognises it by comparing the source.
            b_logdt_ = addButton("Log Date/Time", IT::NOTHING, u'g');
        }
        ea_->add(make<CB>(), "G");
        ea_->setBorder(String(), border ? STANDARD : EMPTY, dpi() / 20, 0, dpi() / 20, 0);
        ea_->setBorderModifier(SIDES);
        add(ea_, "P");
    }
    // Both types start read-only; the difference lies in setEditable, which returns early for type
    // 1 only.
    if (type_ == 1 || type_ == 2) ci_->setEditable(false);
    em_ = make<EM>(ci_, false, true, EM::NEITHER);
    add(em_, "G");
    ci_->setDrawRules(true);
    setPaintBackground(false);
    ci_->addGenericReceiver(this);
    ci_->addGenericReceiver(i2);
}

// Needs ea_ to exist already. The button is held both by the row and by the member that takes the
// returned reference.
Ref<CP> ED::addButton(const char* text, int action, char16_t mnemonic) {
    auto b = make<CP>(String(text), action, mnemonic, true);
    b->addActionReceiver(this);
    ea_->add(b, "P");
    return b;
}

// ---- state ----

void ED::setEnabled(bool b) {
    AA::setEnabled(b);
    ci_->setEnabled(b);
}

void ED::setEditable(bool b) {
    if (type_ == 1) return;
    ci_->setEditable(b);
    // Copied after the area has changed state, so that a background the area changes with its
    // editability reaches the portal too.
    em_->getPortal()->setBackground(ci_->getBackground());
}

void ED::setGenericReceiverEnabled(bool b) {
    // The flag is kept here as well because genericSignalled consults it before enabling Apply and
    // Reset.
    i2enabled_ = b;
    ci_->setGenericReceiverEnabled(b);
}

void ED::enableApplyReset(bool b) {
    // Either button may be missing, so setLines, loadFile and cancelApplyReset can call this in
    // every arrangement.
    if (b_apply_) b_apply_->setEnabled(b);
    if (b_reset_) b_reset_->setEnabled(b);
}

void ED::cancelApplyReset() {
    enableApplyReset(false);
}

void ED::editAction(const String& cmd) {
    view_commands::edit(*ci_, cmd);
}

// ---- setting the text ----

template <class Get>
void ED::takeLines(int n, Get get) {
    std::vector<std::u16string> lines;
    // A negative count would turn into a huge size_t, so it is raised to 0; the loop then runs no
    // times and the text is set from no lines. All lines are copied before setLines touches the
    // area.
    lines.reserve(static_cast<size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i) lines.push_back(get(i));
    setLines(std::move(lines));
}

void ED::setLines(std::vector<std::u16string> lines) {
    // Signals are off while the text is replaced, so that a set from code is not taken by
    // genericSignalled for an edit and does not enable Apply and Reset.
    ci_->setGenericReceiverEnabled(false);
    changed_ = false;
    // The copy must come before the move in the next step; the other way round, Reset would
    // restore whatever the move left behind.
    currtext_ = lines;
    ci_->setLines(std::move(lines));
    // Every set forgets what was shown; showChars fills this in again after its own set.
    shown_.reset();
    ci_->setInsertAtEnd();
    currpos_ = ci_->getCurrentPos();
    enableApplyReset(false);
    ci_->setGenericReceiverEnabled(true);
}

namespace {
std::u16string lineOf(const CharArray& c, int n) {
    // The count is cut to the array's length: with 10 characters, a count of 4 gives the first 4
    // and a count of 25 gives all 10. A null array or a count of 0 or less gives an empty line.
    return c.isNull() || n <= 0 ? std::u16string() : std::u16string(c.data(), static_cast<size_t>(std::min(n, c.length())));
}
}  // namespace

void ED::setText(const String& s) {
    setLines(stringLines(s));
}

void ED::setText(const BE* list) {
    if (!list) {
        setChars();
        return;
    }
    // A null entry becomes an empty line instead of being skipped, so line numbers still match the
    // list's indexes.
    takeLines(list->size(), [&](int i) { return list->get(i).isNull() ? std::u16string() : list->get(i).str(); });
}

void ED::setChars() {
    setLines({std::u16string()});
}

void ED::setChars(const BD* doc) {
    if (!doc) {
        setChars();
        return;
    }
    takeLines(doc->size(), [&](int i) { return lineOf(doc->get(i), doc->getLength(i)); });
}

void ED::setChars(const LineListBase* list) {
    if (!list) {
        setChars();
        return;
    }
    takeLines(list->size(), [&](int i) { return lineOf(list->get(i), list->getLength(i)); });
}

void ED::showChars(const LineListBase* list) {
    setChars(list);
    // Must follow setChars, which clears shown_ through setLines. For a null list this remembers
    // one empty line.
    shown_ = currtext_;
}

bool ED::isAsShown() const {
    // Compares contents instead of keeping an edit flag, so undoing an edit makes it true again.
    // The first test also guards the dereference.
    return shown_ && ci_->lines() == *shown_;
}

// ---- appending ----

void ED::appendLines(const std::vector<std::u16string>& lines) {
    // The capacity asked for is at least 1, even when there are no lines to append.
    BP doc(std::max<int>(1, static_cast<int>(lines.size())));
    for (const std::u16string& l : lines) doc.add(CharArray::of(l.data(), static_cast<int>(l.size())));
    ci_->append(doc);
    // Only the new lines join the saved text, not the area's whole content, so typing not yet
    // applied stays unsaved. With "a" saved, "b" typed and "c" appended, the saved text is "a",
    // "c", and that is what Reset brings back.
    currtext_.insert(currtext_.end(), lines.begin(), lines.end());
}

void ED::append(const String& s) {
    if (s.isNull()) return;
    appendLines(stringLines(s));
}

void ED::append(const CharArray& c) {
    if (c.isNull()) return;
    // Goes in as a single line; unlike the String form, it is not split at line ends.
    appendLines({lineOf(c, c.length())});
}

void ED::append(const BE* list) {
    if (!list) return;
    std::vector<std::u16string> v;
    for (int i = 0; i < list->size(); ++i) v.push_back(list->get(i).isNull() ? std::u16string() : list->get(i).str());
    appendLines(v);
}

void ED::append(const BD* list) {
    if (!list) return;
    std::vector<std::u16string> v;
    for (int i = 0; i < list->size(); ++i) v.push_back(lineOf(list->get(i), list->getLength(i)));
    appendLines(v);
}

void ED::append(const LineListBase* list) {
    if (!list) return;
    std::vector<std::u16string> v;
    for (int i = 0; i < list->size(); ++i) v.push_back(lineOf(list->get(i), list->getLength(i)));
    appendLines(v);
}

// ---- files ----

std::shared_ptr<Error> ED::loadFile(const String& name) {
    // Returns before anything changes, so the text, the saved text and the file name all stay.
    if (name.isNull() || name.isEmpty()) return nullptr;
    ci_->setGenericReceiverEnabled(false);
    std::shared_ptr<Error> err = ci_->read(name);
    // A name whose file was not read whole is not kept: saving must not overwrite it.
    filename_ = err ? String("") : name;
    changed_ = false;
    currtext_ = ci_->lines();
    shown_.reset();
    // Position and view go back to their starting values, unlike setLines, which leaves the
    // insertion point at the end.
    currpos_ = AN();
    ci_->setCurrentPos(currpos_);
    ci_->setInsertXY({0, 0});
    enableApplyReset(false);
    ci_->setGenericReceiverEnabled(true);
    return err;
}

std::shared_ptr<Error> ED::saveFile() {
    // Saving changes neither currtext_ nor changed_, so Reset still goes back to the text last
    // set, loaded or applied.
    return view_commands::save(*ci_, filename_);
}

std::shared_ptr<Error> ED::saveFileAs(const String& name) {
    return view_commands::saveAs(*ci_, name);
}

// ---- receivers ----

void ED::genericSignalled(Object*, int) {
    // Neither argument is looked at: whatever signal arrives from the area enables the buttons, if
    // there are any.
    if (i2enabled_ && b_apply_) enableApplyReset(true);
}

void ED::refocus(AA* previous) {
    if (previous && previous->isFocusTraversable()) previous->requestFocus();
}

void ED::actionSignalled(Object* source, int action) {
    // Keeps the panel alive to the end of the call, since the calls below may run code that lets
    // go of it.
    Ref<Object> keep = selfRef();
    if (action == IT::APPLY) {
        // Noted before anything else can move the focus, and held weakly because that component
        // may go away in the meantime; refocus accepts null.
        WeakRef<AA> previous(getPreviousFocussed());
        // Set only here, so hasBeenChanged tells of an apply since the last set or load, not of
        // typing.
        changed_ = true;
        currtext_ = ci_->lines();
        currpos_ = ci_->getCurrentPos();
        ci_->setPending(false);
        refocus(previous.get());
        enableApplyReset(false);
        em_->repaintDirect();
    } else if (action == IT::RESET) {
        WeakRef<AA> previous(getPreviousFocussed());
        // Signals stay on during this set, so it can enable the buttons through genericSignalled;
        // disabling them afterwards settles their state.
        ci_->setLines(currtext_);
        ci_->setPending(false);
        refocus(previous.get());
        enableApplyReset(false);
        em_->repaintDirect();
    } else if (action == IT::REFLOW) {
        WeakRef<AA> previous(getPreviousFocussed());
        ci_->reflow();
        // The saved text is left alone, so Reset can take the reflow back and Apply can keep it.
        if (b_apply_) enableApplyReset(true);
        refocus(previous.get());
        em_->repaintDirect();
    } else if (b_logdt_ && source == b_logdt_.get()) {
        // The stamp goes straight to the area and not through appendLines, so it does not join the
        // saved text. Without a root pane nothing is logged.
        if (AB* ab = getABOrNull()) ci_->append(ab->getDateTimeStamp());
    }
}

}  // namespace vexomir
