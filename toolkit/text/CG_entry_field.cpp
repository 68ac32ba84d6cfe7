// toolkit/text/CG_entry_field.cpp - the entry field's text, editing, clipboard and signals.
#include "toolkit/text/CG_entry_field.h"

#include <algorithm>
#include <cstring>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/FB_static_services.h"
#include "toolkit/core/IC_user_clipboard.h"

namespace vexomir {

namespace {
constexpr int kMaxChars = 32767;
bool isBlankOrBelow(char16_t c) {
    return c <= u' ';
}
/// The array of every field that holds no text yet: held as shared (shared_), as a caller's
/// array given to setCharsNoCopy is, so that every edit copies it first and nothing writes it;
/// a field left empty, as many cells of a long table are, costs no array of its own.
const CharArray& blank() {
    static const CharArray b(16);
    return b;
}
}  // namespace

CG::CG() : CG(kMaxChars) {}

CG::CG(int maxchars) : text_(blank()), maxchars_(std::clamp(maxchars, 0, kMaxChars)), keeptab_(0) {
    shared_ = true;
    setBorder(STANDARD);
    addFocusListener(this);
    addKeyListener(this);
    enableEvents(AWTEvent::MOUSE_EVENT_MASK | AWTEvent::MOUSE_MOTION_EVENT_MASK);
}

void CG::checkAddable(AA*) {
    throw RuntimeError("CG cannot have children");
}

// ---- configuration ----

void CG::setNumericOnly(bool on, bool question) {
    numonly_ = on;
    allowqm_ = on && question;
    if (on && checkNumeric(text_, numchars_) != 0) {
        numchars_ = 0;
        insertpos_ = 0;
        changed();
    }
}

void CG::setMaximumChars(int n) {
    maxchars_ = std::clamp(n, 0, kMaxChars);
    if (numchars_ > maxchars_) setChars(CharArray::of(text_.data(), maxchars_));
}

void CG::setAllowedCharacters(const CharArray& chars) {
    allowed_ = chars.isNull() ? CharArray() : chars.clone();
}

void CG::sendGeneric(int code) {
    if (!i2enabled_) return;
    Ref<Object> keep = selfRef();  // a receiver may remove the field from its window
    gl_.send([this, code](IR& r) { r.genericSignalled(this, code); });
}

void CG::sendEnterSignalled() {
    Ref<Object> keep = selfRef();
    al_.send([this](IT& r) { r.actionSignalled(this, IT::ENTER); });
}

// ---- text access ----

String CG::getText() const {
    return String::fromChars(text_, 0, numchars_);
}

CharArray CG::getChars() const {
    return CharArray::of(text_.data(), numchars_);
}

CharArray CG::getCharsTrimmed() const {
    int s = 0, e = numchars_ - 1;
    while (s <= e && isBlankOrBelow(text_[s])) ++s;
    while (e >= s && isBlankOrBelow(text_[e])) --e;
    return CharArray::of(text_.data() + s, e - s + 1);
}

bool CG::isTrimmed() const {
    return numchars_ == 0 || (!isBlankOrBelow(text_[0]) && !isBlankOrBelow(text_[numchars_ - 1]));
}

String CG::getTextTrimmed() const {
    return String::fromChars(getCharsTrimmed());
}

CharArray CG::trimAndGetChars() {
    CharArray kept = getCharsTrimmed();
    if (kept.length() != numchars_) {
        unshare();
        std::copy(kept.begin(), kept.end(), text_.data());
        numchars_ = kept.length();
        resetPositions();
        pending_ = 0;
        sendTextEvent();
    }
    return kept.clone();
}

int CG::getValue() const {
    if (!numonly_) return -1;
    for (int i = 0; i < numchars_; ++i) {
        char16_t c = text_[i];
        // "?" where allowed, and anything pasted past the typing filter, is no number.
        if (c < u'0' || c > u'9') return -1;
    }
    return AA::parseInt(getChars(), 0, numchars_ - 1);
}

void CG::setText(const String& s) {
    setCharsImpl(s.isNull() ? CharArray() : s.toCharArray(), false);
}

void CG::setCharsImpl(const CharArray& c, bool nocopy) {
    if (c.isNull()) {
        numchars_ = 0;
    } else {
        int len = std::min(c.length(), maxchars_);
        if (nocopy && c.length() <= maxchars_) {
            text_ = c;
            shared_ = true;
        } else if (len == 0) {
            // Nothing to copy: the array stays (a shared one is copied before an edit).
        } else {
            if (shared_ || text_.length() < len) text_ = CharArray(std::max(len, 16));
            shared_ = false;
            std::copy(c.data(), c.data() + len, text_.data());
        }
        numchars_ = len;
    }
    if (numonly_ && checkNumeric(text_, numchars_) != 0) numchars_ = 0;
    resetPositions();
    sendTextEvent();
}

void CG::resetPositions() {
    insertpos_ = numchars_;
    scrollpos_ = 0;
    scrollable_ = false;
    pending_ = -1;
    changed();
}

void CG::changed() {
    tab_ = IntArray();
    caw_ = -1;
    hilite_ = false;
    histartpos_ = -1;
}

bool CG::showCaretColumn() {
    if (!editable_ || numchars_ == 0 || getWidth() <= 0) return false;
    const IntArray& t = tab();
    int width = origin().w - 1;  // the caret's column stays inside the text width
    int before = scrollpos_;
    if (insertpos_ < scrollpos_) scrollpos_ = std::max(0, insertpos_);
    auto offset = [&] { return scrollpos_ > 0 ? t[scrollpos_ - 1] : 0; };
    int x = insertpos_ > 0 ? t[insertpos_ - 1] : 0;
    while (scrollpos_ < insertpos_ && x - offset() > width) ++scrollpos_;
    if (scrollpos_ == before) return false;
    scrollable_ = true;
    return true;
}

bool CG::markPending(int at) {
    bool was = showsPending();
    pending_ = at;
    return was != showsPending();
}

void CG::setPending(bool on) {
    bool was = showsPending();
    pending_ = on ? 0 : -1;
    repaintWhenLookChanges(was, showsPending());
}

void CG::setPendingAllowed(bool b) {
    bool was = showsPending();
    pendingallowed_ = b;
    repaintWhenLookChanges(was, showsPending());
}

void CG::unshare() {
    if (!shared_) return;
    text_ = text_.copyOf(std::max(text_.length(), 16));
    shared_ = false;
}

void CG::clampScroll() {
    int last = std::max(0, numchars_ - 1);
    if (scrollpos_ > last) scrollpos_ = last;
}

int CG::checkNumeric(const CharArray& c, int n) {
    if (!numonly_) return 0;
    for (int i = 0; i < n; ++i) {
        char16_t ch = c[i];
        if ((ch >= u'0' && ch <= u'9') || (allowqm_ && ch == u'?')) continue;
        doBeep();
        return -(i + 1);
    }
    return 0;
}

// ---- editing ----

void CG::insertChar(char16_t c) {
    if (numchars_ >= maxchars_) {
        doBeep();
        return;
    }
    if (numchars_ >= text_.length()) {
        text_ = text_.copyOf(std::min(text_.length() + 10, maxchars_));
        shared_ = false;
    }
    unshare();
    char16_t* d = text_.data();
    std::memmove(d + insertpos_ + 1, d + insertpos_,
                 sizeof(char16_t) * static_cast<size_t>(numchars_ - insertpos_));
    d[insertpos_] = c;
    ++numchars_;
    bool whole = markPending(insertpos_);
    ++insertpos_;
    changed();
    sendTextEvent();
    if (numchars_ == maxchars_) sendMaxCharsReached();
    if (showCaretColumn()) whole = true;
    repaintFrom(whole ? -1 : insertpos_ - 1);
}

void CG::insertChars(const CharArray& c, int offset, int count) {
    if (static_cast<int64_t>(numchars_) + count >= maxchars_) {
        doBeep();
        count = maxchars_ - numchars_;
    }
    if (count <= 0 || c.isNull()) return;
    offset = std::clamp(offset, 0, c.length());
    count = std::min(count, c.length() - offset);
    if (count <= 0) return;
    if (text_.length() < numchars_ + count) {
        text_ = text_.copyOf(numchars_ + count + 10);
        shared_ = false;
    }
    unshare();
    char16_t* d = text_.data();
    int at = insertpos_;
    std::memmove(d + at + count, d + at, sizeof(char16_t) * static_cast<size_t>(numchars_ - at));
    const char16_t* s = c.data() + offset;
    for (int i = 0; i < count; ++i) d[at + i] = lang::isControl(s[i]) ? u' ' : s[i];
    numchars_ += count;
    bool whole = markPending(at);
    insertpos_ += count;
    changed();
    sendTextEvent();
    if (numchars_ == maxchars_) sendMaxCharsReached();
    if (showCaretColumn()) whole = true;
    // From the first inserted character: the inserted text itself must show.
    repaintFrom(whole ? -1 : at);
}

void CG::deletePrevChar() {
    if (insertpos_ == 0) return;
    deleteChars(insertpos_ - 1, 1);
}

void CG::deleteNextChar() {
    if (insertpos_ >= numchars_) return;
    deleteChars(insertpos_, 1);
}

void CG::deleteChars(int start, int count) {
    if (numchars_ == 0) return;
    start = std::clamp(start, 0, numchars_ - 1);
    count = std::clamp(count, 0, numchars_ - start);
    unshare();
    char16_t* d = text_.data();
    std::memmove(d + start, d + start + count,
                 sizeof(char16_t) * static_cast<size_t>(numchars_ - start - count));
    numchars_ -= count;
    insertpos_ = start;
    bool whole = markPending(start);
    changed();
    int before = scrollpos_;
    clampScroll();
    sendTextEvent();
    if (scrollpos_ != before || whole)
        repaintDirect();
    else
        repaintFrom(insertpos_);
}

void CG::deleteSelection() {
    if (editable_ && hilite_) deleteChars(histartpos_, hiendpos_ - histartpos_ + 1);
}

void CG::copy() {
    if (!hilite_) return;
    int n = std::max(0, hiendpos_ - histartpos_ + 1);
    String s = String::fromChars(text_, std::max(histartpos_, 0), n);
    if (IC* uc = getUserClipboard())
        uc->setUserClipboardText(s);
    else
        FB::setClipboardContents(s);
}

void CG::cut() {
    if (!editable_) return;
    copy();
    deleteSelection();
    repaintDirect();
}

void CG::insert() {
    if (!editable_) return;
    String s = FB::getClipboardContents();
    CharArray a = s.isNull() ? CharArray(0) : s.toCharArray();
    insertChars(a, 0, a.length());
}

void CG::paste() {
    if (!editable_) return;
    deleteSelection();
    insert();
    repaintDirect();
}

void CG::paste(char16_t c) {
    if (!editable_) return;
    deleteSelection();
    insertChar(c);
    repaintDirect();
}

}  // namespace vexomir
