// toolkit/composites/ED_notes_editor.cpp - the notes editor's arrangements, saved text, line breaking, files and
// buttons.
#include "toolkit/composites/ED_notes_editor.h"

#include <algorithm>
#include <climits>

#include "toolkit/composites/view_commands.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/line_ends.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
int dpi() {
    static const int d = FB::getScreenResolution();
    return d;
}

/// The lines of a string: LF, CR LF and CR each end one; a last line without an end counts
/// when it holds characters.
Ref<BD> stringLines(const String& s) {
    auto d = make<BD>();
    if (s.isNull()) return d;
    std::u16string t = line_ends::toLineFeeds(s).str();
    line_ends::forEachLine(t, [&](int first, int count) { d->add(CharArray::of(t.data() + first, count)); });
    return d;
}
}  // namespace

ED::ED(bool border, const String& title, int type, IR* i2)
    : type_(type), currtext_(make<BD>()) {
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
            b_logdt_ = addButton("Log Date/Time", IT::NOTHING, u'g');
        }
        ea_->add(make<CB>(), "G");
        ea_->setBorder(String(), border ? STANDARD : EMPTY, dpi() / 20, 0, dpi() / 20, 0);
        ea_->setBorderModifier(SIDES);
        add(ea_, "P");
    }
    if (type_ == 1 || type_ == 2) ci_->setEditable(false);
    em_ = make<EM>(ci_, false, true, EM::NEITHER);
    add(em_, "G");
    ci_->setDrawRules(true);
    setPaintBackground(false);
    ci_->addGenericReceiver(this);
    ci_->addGenericReceiver(i2);
}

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
    em_->getPortal()->setBackground(ci_->getBackground());
}

void ED::setGenericReceiverEnabled(bool b) {
    i2enabled_ = b;
    ci_->setGenericReceiverEnabled(b);
}

void ED::enableApplyReset(bool b) {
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

void ED::split(const CharArray& line, int w, const Font& f, BD& out) {
    FontMetrics fm = FB::getFM(f);
    int start = 0, n = line.length();
    const char16_t* c = line.data();
    std::vector<int> prefix;  // prefix[k]: width of the first k characters from start
    while (start < n) {
        prefix.assign(1, 0);
        for (int k = start; k < n; ++k)
            prefix.push_back(prefix.back() + (fm.isNull() ? 0 : fm.charWidth(c[k])));
        int len = n - start;
        if (prefix[static_cast<size_t>(len)] <= w) break;
        int found = -1;
        for (int i = len - 1; i >= 1 && found < 0; --i)
            if (c[start + i] <= u' ' && prefix[static_cast<size_t>(i)] <= w) found = i;
        for (int i = len - 1; i >= 1 && found < 0; --i)
            if (prefix[static_cast<size_t>(i)] <= w) found = i;
        if (found < 0) break;
        out.add(CharArray::of(c + start, found + 1));
        start += found + 1;
    }
    if (start < n) out.add(CharArray::of(c + start, n - start));
}

template <class Get>
bool ED::takeLines(int n, Get get) {
    ci_->setGenericReceiverEnabled(false);
    changed_ = false;
    currtext_ = make<BD>(std::max(1, n));
    Insets in = ci_->getInsets();
    int w = ci_->getWidth() - in.left - in.right;
    if (w <= 0) w = INT_MAX;
    Font f = ci_->getFont();
    bool broken = false;
    for (int i = 0; i < n; ++i) {
        CharArray line = get(i);
        if (f.isNull() || FB::getCharsWidth(line, f) <= w) {
            currtext_->add(line);
        } else {
            split(line, w, f, *currtext_);
            broken = true;
        }
    }
    finishSet();
    return broken;
}

void ED::finishSet() {
    ci_->setChars(*currtext_);
    shown_ = nullptr;
    ci_->setInsertAtEnd();
    currpos_ = AN(ci_->getCurrentPos().row, ci_->getInsertPos());
    enableApplyReset(false);
    ci_->setGenericReceiverEnabled(true);
}

void ED::setText(const String& s) {
    Ref<BD> lines = stringLines(s);
    takeLines(lines->size(), [&](int i) { return CharArray::of(lines->get(i).data(), lines->getLength(i)); });
}

void ED::setText(const BE* list) {
    if (!list) {
        setChars();
        return;
    }
    takeLines(list->size(), [&](int i) { return list->get(i).toCharArray(); });
}

void ED::setChars() {
    ci_->setGenericReceiverEnabled(false);
    changed_ = false;
    ci_->setText();
    currtext_ = ci_->getCharsBD();
    shown_ = nullptr;
    ci_->setInsertAtEnd();
    currpos_ = AN(ci_->getCurrentPos().row, ci_->getInsertPos());
    enableApplyReset(false);
    ci_->setGenericReceiverEnabled(true);
}

void ED::setChars(BD* doc) {
    if (!doc) {
        setChars();
        return;
    }
    if (takeLines(doc->size(), [&](int i) { return CharArray::of(doc->get(i).data(), doc->getLength(i)); })) {
        doc->removeAll();
        for (int i = 0; i < currtext_->size(); ++i)
            doc->add(currtext_->get(i), 0, currtext_->getLength(i) - 1);
    }
}

template <class List>
void ED::setLines(List* list) {
    if (!list) {
        setChars();
        return;
    }
    if (takeLines(list->size(), [&](int i) { return list->get(i); })) {
        list->removeAll();
        for (int i = 0; i < currtext_->size(); ++i)
            list->add(CharArray::of(currtext_->get(i).data(), currtext_->getLength(i)));
    }
}

void ED::setChars(BH* list) {
    setLines(list);
}

void ED::setChars(BP* list) {
    setLines(list);
}

void ED::showChars(const LineListBase* list) {
    // As setChars, but the list is only read: its broken lines are never handed back to it.
    if (list)
        takeLines(list->size(), [&](int i) { return list->get(i); });
    else
        setChars();
    shown_ = ci_->getCharsBD();
}

bool ED::isAsShown() const {
    if (!shown_) return false;
    const BD& now = ci_->document();
    if (now.size() != shown_->size()) return false;
    for (int i = 0; i < now.size(); ++i) {
        int n = now.getLength(i);
        if (n != shown_->getLength(i)) return false;
        if (n > 0 && !std::equal(now.get(i).data(), now.get(i).data() + n, shown_->get(i).data())) return false;
    }
    return true;
}

// ---- appending ----

void ED::appendDoc(const BD& lines) {
    Insets in = ci_->getInsets();
    int w = ci_->getWidth() - in.left - in.right;
    Font f = ci_->getFont();
    BD doc(std::max(1, lines.size()));
    for (int i = 0; i < lines.size(); ++i) {
        CharArray line = CharArray::of(lines.get(i).data(), lines.getLength(i));
        if (w <= 0 || f.isNull() || FB::getCharsWidth(line, f) <= w)
            doc.add(line);
        else
            split(line, w, f, doc);
    }
    ci_->append(doc);
    for (int i = 0; i < doc.size(); ++i) currtext_->add(doc.get(i), 0, doc.getLength(i) - 1);
}

void ED::append(const String& s) {
    if (s.isNull()) return;
    appendDoc(*stringLines(s));
}

void ED::append(const CharArray& c) {
    if (c.isNull()) return;
    BD d(1);
    d.add(c);
    appendDoc(d);
}

void ED::append(const BE* list) {
    if (!list) return;
    BD d(std::max(1, list->size()));
    for (int i = 0; i < list->size(); ++i) d.add(list->get(i).toCharArray());
    appendDoc(d);
}

void ED::append(const BD* list) {
    if (list) appendDoc(*list);
}

void ED::append(const LineListBase* list) {
    if (!list) return;
    BD d(std::max(1, list->size()));
    for (int i = 0; i < list->size(); ++i) d.add(list->get(i));
    appendDoc(d);
}

// ---- files ----

std::shared_ptr<Error> ED::loadFile(const String& name) {
    if (name.isNull() || name.isEmpty()) return nullptr;
    ci_->setGenericReceiverEnabled(false);
    std::shared_ptr<Error> err = ci_->read(name);
    // A name whose file was not read whole is not kept: saving must not overwrite it.
    filename_ = err ? String("") : name;
    changed_ = false;
    currtext_ = ci_->getCharsBD();
    shown_ = nullptr;
    currpos_ = AN();
    ci_->setCurrentPos(currpos_);
    ci_->setInsertXY({0, 0});
    enableApplyReset(false);
    ci_->setGenericReceiverEnabled(true);
    return err;
}

std::shared_ptr<Error> ED::saveFile() {
    return view_commands::save(*ci_, filename_);
}

std::shared_ptr<Error> ED::saveFileAs(const String& name) {
    return view_commands::saveAs(*ci_, name);
}

// ---- receivers ----

void ED::genericSignalled(Object*, int) {
    if (i2enabled_ && b_apply_) enableApplyReset(true);
}

void ED::refocus(AA* previous) {
    if (previous && previous->isFocusTraversable()) previous->requestFocus();
}

void ED::actionSignalled(Object* source, int action) {
    Ref<Object> keep = selfRef();
    if (action == IT::APPLY) {
        WeakRef<AA> previous(getPreviousFocussed());
        changed_ = true;
        currtext_ = ci_->getCharsBD();
        currpos_ = ci_->getCurrentPos();
        ci_->setPending(false);
        refocus(previous.get());
        enableApplyReset(false);
        em_->repaintDirect();
    } else if (action == IT::RESET) {
        WeakRef<AA> previous(getPreviousFocussed());
        ci_->setChars(*currtext_);
        ci_->setPending(false);
        refocus(previous.get());
        enableApplyReset(false);
        em_->repaintDirect();
    } else if (action == IT::REFLOW) {
        WeakRef<AA> previous(getPreviousFocussed());
        ci_->reflow();
        if (b_apply_) enableApplyReset(true);
        refocus(previous.get());
        em_->repaintDirect();
    } else if (b_logdt_ && source == b_logdt_.get()) {
        if (AB* ab = getABOrNull()) ci_->append(ab->getDateTimeStamp());
    }
}

}  // namespace vexomir
