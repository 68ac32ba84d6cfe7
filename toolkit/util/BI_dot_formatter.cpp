// toolkit/util/BI_dot_formatter.cpp - tokens, commands, lists, margins and rules of the dot-command formatter.
#include "toolkit/util/BI_dot_formatter.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/lang/lang_rules.h"
#include "toolkit/util/FA_file_reader.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {

// Fills words from a stack of input lines into output lines of a pixel width, obeying dot commands
// met between the words. format() resets the run state, then format1() takes tokens from
// getNextToken() and hands each to processCommand() or placeWord(). The line being built is
// currline_, with its pixel width in currpos_; outputAndReset() moves it to tout_ and indents the
// next. Left margins are counted in blanks and right margins in pixels. Open lists live in four
// stacks that grow and shrink together, plus a negated entry on leftmargin_.
enum Command { NE, NL, IP, NP, SP, HR, CE, LM, RM, PE, IB, KP };
// Same order as the enum: getCommandIndex() returns a position in this table and processCommand()
// switches on it as an enum value.
const char* const kCommands[] = {"NE", "NL", "IP", "NP", "SP", "HR", "CE", "LM", "RM", "PE", "IB", "KP"};

/// A number argument: every char a decimal digit (any script); the value, saturated at the
/// largest int. False for an empty or non-digit text.
bool numberValue(const CharArray& a, int& value) {
    if (a.isNull() || a.length() == 0) return false;
    int64_t v = 0;
    for (char16_t c : a) {
        if (!lang::isDigit(c)) return false;
        // Clamping after each digit keeps the next v * 10 far inside 64 bits, however many digits
        // follow.
        v = std::min<int64_t>(v * 10 + lang::digit(c, 10), INT_MAX);
    }
    // Written only on success, so a caller's preset value survives a false return.
    value = static_cast<int>(v);
    return true;
}

/// A signed change: '+' or '-' then digits or nothing (0). False otherwise.
bool signedChange(const CharArray& a, char16_t sign, int& value) {
    if (a.length() == 0 || a[0] != sign) return false;
    // A bare sign is a change of 0, so ".lm +" pushes the present margin again, to be popped later
    // by a plain ".lm".
    if (a.length() == 1) {
        value = 0;
        return true;
    }
    return numberValue(a.copyOfRange(1, a.length()), value);
}

bool isText(const CharArray& a, const char* s) {
    int n = static_cast<int>(std::char_traits<char>::length(s));
    if (a.length() != n) return false;
    for (int i = 0; i < n; i++)
        if (a[i] != static_cast<char16_t>(s[i])) return false;
    return true;
}

}  // namespace

BI::BI() : tin_(10, 10), inline_(0), tout_(make<BD>(100, 50)), currline_(2048), bz_(2048) {
    // Both margin stacks get a bottom entry that the margin commands keep, so peek() has a value
    // even before a width is set.
    leftmargin_.push(0);
    rightmargin_.push(0);
    for (auto& a : args_) a = CharArray(0);
}

// ---- input and output ----

std::shared_ptr<Error> BI::readFile(const String& path) {
    BD doc(100, 100);
    FA reader(path.isNull() ? String("") : path);
    std::shared_ptr<Error> error = reader.read(doc);
    int n = doc.size();
    if (n > 0) {
        int last = doc.getLength(n - 1);
        if (last > 0 && doc.get(n - 1)[last - 1] == u'\x1A') doc.set(n - 1, doc.get(n - 1), last - 1);
    }
    takeLines(doc, false);
    return error;
}

void BI::takeLines(const BD& d, bool copy) {
    tin_.removeAll();
    // Pushed last line first, so that pop() hands the lines out in reading order.
    for (int i = d.size() - 1; i >= 0; i--) {
        const CharArray& line = d.get(i);
        int len = d.getLength(i);
        // A line whose used length differs from its array is cut to size even when no copy was
        // asked for, because trimInputLine() goes by the array's own length. This also makes the
        // shortening of the last line in readFile() take effect.
        if (copy || line.length() != len)
            tin_.pushNoCopy(CharArray::of(line.data(), len));
        else
            tin_.pushNoCopy(line);
    }
}

void BI::setCharsNoCopy(const BD& d) { takeLines(d, false); }

void BI::setChars(const BD& d) { takeLines(d, true); }

void BI::setText(const BE& list) {
    tin_.removeAll();
    for (int i = list.size() - 1; i >= 0; i--) tin_.pushNoCopy(list.get(i).toCharArray());
}

Ref<BH> BI::getCharsBH() const {
    auto out = make<BH>(tout_->size());
    for (int i = 0; i < tout_->size(); i++) out->add(CharArray::of(tout_->get(i).data(), tout_->getLength(i)));
    return out;
}

Ref<BP> BI::getCharsBP() const {
    auto out = make<BP>(tout_->size());
    for (int i = 0; i < tout_->size(); i++) out->add(CharArray::of(tout_->get(i).data(), tout_->getLength(i)));
    return out;
}

void BI::setAvailableWidth(int width) {
    maxwidth_ = width;
    if (rightmargin_.size() == 0) {
        rightmargin_.push(width);
        return;
    }
    // The whole stack moves by the change at its bottom: with 500 and 450 stacked, a new width of
    // 600 gives 600 and 550. On the first call the bottom is 0, so the change is the width itself.
    int delta = lang::wrapSub(width, rightmargin_.get(0));
    for (int i = 0; i < rightmargin_.size(); i++) rightmargin_.set(i, lang::wrapAdd(rightmargin_.get(i), delta));
}

void BI::setFont(const Font& font) {
    font_ = font;
    blankwidth_ = FB::getCharWidth(u' ', font);
}

int BI::width(const CharArray& a) const { return FB::getCharsWidth(a, font_); }

int BI::width(char16_t c) const { return FB::getCharWidth(c, font_); }

// Letters repeat after 26 items: index 25 gives Z and 26 gives A again.
char16_t BI::getUpperCaseAlpha(int n) { return static_cast<char16_t>(u'A' + lang::floorMod(n, 26)); }

char16_t BI::getLowerCaseAlpha(int n) { return static_cast<char16_t>(u'a' + lang::floorMod(n, 26)); }

// List margins are stored negated, so the sign is dropped to get the number of blanks.
int BI::marginTop() const { return std::abs(leftmargin_.peek()); }

// ---- the main loop ----

void BI::format(int n) {
    n = std::clamp(n, 0, tin_.size());
    tout_->removeAll();
    inline_ = CharArray(0);
    inlinelen_ = 0;
    inpos_ = 0;
    currpos_ = 0;
    moretokens_ = true;
    blankreqd_ = false;
    blankreqd2_ = false;
    seekingargs_ = false;
    terminate_ = false;
    // Every run starts on a clean line at the margin in force, so a reused formatter formats a
    // second text as it formatted the first.
    insertblanks_ = -1;
    indentLine();
    for (int i = 0; i < n; i++) tout_->addNoCopy(tin_.pop());
    format1();
    // The last line has no following word to push it out, so it is sent here. textplaced_ tells a
    // line with content from one holding only its indent.
    if (textplaced_) {
        tout_->addNoCopy(currline_.getChars());
        currline_.reset();
        textplaced_ = false;
    }
    if (terminate_)
        while (tin_.size() > 0) tout_->addNoCopy(tin_.pop());
}

void BI::format1() {
    for (;;) {
        CharArray token;
        // The blanks asked for by ".ib" go straight to placeWord(), since getNextToken() would
        // skip them. They get the usual separators as well: ".ib 3" between two words a and b
        // leaves five blanks if they share a line.
        if (insertblanks_ >= 0) {
            token = CharArray(insertblanks_);
            token.fill(u' ');
            insertblanks_ = -1;
        } else {
            token = getNextToken();
            // Outside getArgs() an empty token means the input is used up; a blank line arrives as
            // ".kp" instead.
            if (token.length() == 0) return;
            int index = getCommandIndex(token);
            if (index >= 0) {
                processCommand(index);
                if (terminate_) return;
                continue;
            }
        }
        placeWord(token);
    }
}

int BI::trimInputLine() {
    const char16_t* p = inline_.data();
    int len = inline_.length();
    int s = 0;
    while (s < len && p[s] == u' ') s++;
    int e = len - 1;
    while (e >= s && p[e] == u' ') e--;
    int n = e - s + 1;
    // The length is measured from the start of the line, leading blanks included: for "  ab " the
    // result is 2 but inlinelen_ becomes 4. A blank line leaves the 0 set by the caller.
    if (n > 0) inlinelen_ = e + 1;
    return n;
}

CharArray BI::getNextToken() {
    if (!moretokens_) return CharArray(0);
    // Remembers where this argument's search began, so getArgs() can go back if the token turns
    // out to be a command.
    if (seekingargs_) argnote_ = inpos_;
    for (;;) {
        const char16_t* p = inline_.data();
        while (inpos_ < inlinelen_ && p[inpos_] == u' ') inpos_++;
        if (inpos_ < inlinelen_) {
            int start = inpos_;
            while (inpos_ < inlinelen_ && p[inpos_] != u' ') inpos_++;
            return CharArray::of(p + start, inpos_ - start);
        }
        if (tin_.size() == 0) {
            moretokens_ = false;
            return CharArray(0);
        }
        // Tested before the pop, so the next line stays on the stack for the main loop.
        if (seekingargs_) return CharArray(0);  // arguments never continue on the next line
        inline_ = tin_.pop();
        inpos_ = 0;
        inlinelen_ = 0;
        if (trimInputLine() == 0) return String(".kp").toCharArray();  // a blank line
    }
}

int BI::getCommandIndex(const CharArray& token) {
    // A three-char token such as ".xx" that matches no command also ends in -1 and is set as an
    // ordinary word.
    if (token.length() != 3 || token[0] != u'.') return -1;
    char16_t a = lang::toUpper(token[1]);
    char16_t b = lang::toUpper(token[2]);
    for (int i = 0; i < 12; i++)
        if (a == kCommands[i][0] && b == kCommands[i][1]) return i;
    return -1;
}

void BI::getArgs(int n) {
    // Arguments not given must read as empty, not as those of the previous command.
    for (auto& a : args_) a = CharArray(0);
    seekingargs_ = true;
    for (int i = 0; i < n; i++) {
        CharArray t = getNextToken();
        if (t.length() == 0) break;
        if (getCommandIndex(t) >= 0) {
            inpos_ = argnote_;  // read again as the next token
            break;
        }
        args_[i] = t;
    }
    seekingargs_ = false;
}

void BI::processCommand(int index) {
    switch (index) {
        case NE:
            // Has no effect of its own, but being a command it ends an argument list: in ".sp 1
            // .ne 2" the 2 is set as text.
            break;
        case NL:
            // Without placed text nothing is sent, so repeated ".nl" commands produce no empty
            // lines.
            if (textplaced_) outputAndReset();
            break;
        case IP:
            if (parastyle_.size() > 0) startItem();
            break;
        case NP:
        case KP:
            if (textplaced_) outputAndReset();
            tout_->addNoCopy(CharArray(0));
            if (index == KP && paragraphonly_) terminate_ = true;
            break;
        case SP:
            getArgs(2);
            openOrCloseList();
            break;
        case HR:
            getArgs(1);
            rule();
            break;
        case CE:
            // Skips whatever is left of the current input line.
            inpos_ = inlinelen_;
            break;
        case LM:
            getArgs(1);
            leftMargin();
            break;
        case RM:
            getArgs(1);
            rightMargin();
            break;
        case PE:
            getArgs(1);
            if (parastyle_.size() > 0) ppfx_.set(args_[0].clone());
            break;
        case IB: {
            getArgs(1);
            int count = 1;
            if (!numberValue(args_[0], count)) count = 1;
            insertblanks_ = count;
            break;
        }
        default:
            break;
    }
}

// ---- lines and words ----

void BI::room(int n) {
    currline_.ensureLengthFor(n);
}

void BI::indentLine() {
    currline_.reset();
    textplaced_ = false;
    int m = marginTop();
    room(m);
    currline_.a(u' ', m);
    // The margin is in blanks and currpos_ in pixels: 6 blanks of 4 pixels give 24.
    currpos_ = blankwidth_ * m;
}

void BI::outputAndReset() {
    tout_->addNoCopy(currline_.getChars());
    indentLine();
    // The first word on a new line follows the indent directly, without a separating blank.
    blankreqd_ = false;
}

void BI::placeWord(const CharArray& word) {
    int w = width(word);
    // With currpos_ 100, a word of 30 and a blank of 4, the line needs 134, or 138 after a word
    // ending in '.', ':' or ';'. A line that comes out exactly at the right margin still fits.
    int needed = currpos_ + w + (blankreqd_ ? blankwidth_ : 0) + (blankreqd_ && blankreqd2_ ? blankwidth_ : 0);
    if (needed > rightmargin_.peek()) {
        outputAndReset();
        blankreqd2_ = false;
    } else {
        room(2);
        if (blankreqd_) {
            currline_.b();
            currpos_ += blankwidth_;
            if (blankreqd2_) {
                currline_.b();
                currpos_ += blankwidth_;
            }
        }
    }
    // Words, blank inserts and rules longer than the line's usual capacity make room for themselves.
    room(word.length());
    currline_.a(word);
    currpos_ += w;
    blankreqd_ = true;
    textplaced_ = true;
    // The word can be empty, from ".ib 0", so its last char is read only when there is one.
    char16_t last = word.length() > 0 ? word[word.length() - 1] : u' ';
    blankreqd2_ = last == u'.' || last == u':' || last == u';';
}

// ---- lists ----

void BI::openOrCloseList() {
    const CharArray& first = args_[0];
    if (first.length() > 0) {
        int style = 0, indent = 0, start = 0;
        int value = 0;
        if (isText(first, "-")) {
            style = 1;
            indent = 4;
        } else if (isText(first, ".")) {
            style = 2;
            indent = 4;
        } else if (numberValue(first, value)) {
            style = 3;
            start = value;
            int k = first.length();
            // The hanging indent must hold the label and the two blanks after it. For "10" with
            // digits of 8 pixels and dot and blank of 4, span is 16 + 4 + 8 = 28 and the indent 7
            // blanks.
            int span = k * width(u'9') + width(u'.') + 2 * blankwidth_;
            // Without a measurable blank the indent is counted in chars: digits, '.', two blanks.
            indent = blankwidth_ > 0 ? span / blankwidth_ : k + 3;
        } else if (first.length() == 1 && lang::isLetter(first[0])) {
            char16_t c = first[0];
            if (lang::isLowerCase(c)) {
                style = 4;
                // Letters outside a to z have no place in the label alphabet, so their list starts
                // at the first letter.
                start = (c >= u'a' && c <= u'z') ? c - u'a' : 0;
            } else if (lang::isUpperCase(c)) {
                style = 5;
                start = (c >= u'A' && c <= u'Z') ? c - u'A' : 0;
            }
            indent = 6;
        }
        // An argument that names no style opens nothing, and the stacks stay in step.
        if (style != 0) {
            ppfx_.push(CharArray(0));
            parastyle_.push(style);
            paralines_.push(1);
            // Stored one below the start because startItem() adds 1 before it makes a label: ".sp
            // 3" stores 2 and its first item reads "3.".
            paraindex_.push(lang::wrapSub(start, 1));
            // The minus sign marks the entry as a list's. Inside a list at -10, a dash list adds 4
            // and pushes -14.
            leftmargin_.push(-(marginTop() + indent));
        }
    } else if (parastyle_.size() > 0) {
        ppfx_.pop();
        parastyle_.pop();
        paralines_.pop();
        paraindex_.pop();
        int j = leftmargin_.size() - 1;
        while (j > 0 && leftmargin_.get(j) >= 0) j--;
        if (j > 0 && leftmargin_.get(j) < 0)
            while (leftmargin_.size() > j) leftmargin_.pop();
    }
    int lines = 0;
    // Without a count, a new list keeps the 1 pushed above, one empty line before each item.
    if (numberValue(args_[1], lines) && parastyle_.size() > 0) paralines_.set(lines);
}

void BI::startItem() {
    // The list's own margin comes off while the label is set at the enclosing one; a stack that
    // holds only its bottom entry (".lm <<" inside the list) keeps it.
    bool popped = leftmargin_.size() > 1;
    // Taken off before the line is started, because indentLine() indents to whatever margin is on
    // top.
    int listMargin = popped ? leftmargin_.pop() : leftmargin_.peek();
    if (textplaced_)
        outputAndReset();
    else
        indentLine();
    for (int i = 0; i < paralines_.peek(); i++) tout_->addNoCopy(CharArray(0));

    int prefixLen = ppfx_.getLength(ppfx_.size() - 1);
    CharArray prefix = CharArray::of(ppfx_.peek().data(), prefixLen);
    bz_.reset();
    // Beyond the prefix, the longest label is an int of at most 11 chars and a dot, which fits in
    // 16.
    bz_.ensureLengthFor(prefixLen + 16);
    bz_.a(prefix);
    int next = lang::wrapAdd(paraindex_.peek(), 1);
    switch (parastyle_.peek()) {
        case 1:
            bz_.a(u'-');
            break;
        case 2:
            bz_.a(u'.');
            break;
        case 3:
            paraindex_.set(next);
            bz_.a(next).a(u'.');
            break;
        case 4:
            paraindex_.set(next);
            bz_.a(getLowerCaseAlpha(next)).a(u')');
            break;
        case 5:
            paraindex_.set(next);
            bz_.a(getUpperCaseAlpha(next)).a(u')');
            break;
        default:
            break;
    }
    CharArray label = bz_.getChars();
    room(label.length());
    currline_.a(label);
    currpos_ += width(label);
    textplaced_ = true;
    blankreqd_ = true;
    // Asks for two blanks between the label and the item's first word, the same two counted in a
    // number list's indent.
    blankreqd2_ = true;
    // Back on the stack only now: the label's line keeps the outer margin, while lines wrapped
    // from it start at the list's margin, which makes the label hang.
    if (popped) leftmargin_.push(listMargin);
}

// ---- margins and rules ----

void BI::leftMargin() {
    const CharArray& a = args_[0];
    int n = 0;
    if (a.length() == 0) {
        // A plain ".lm" undoes only an ordinary margin; a list's negative entry and the bottom
        // entry stay.
        if (leftmargin_.size() >= 2 && leftmargin_.peek() >= 0) leftmargin_.pop();
    } else if (isText(a, "<")) {
        // Pops up to and including the nearest list margin: 0, -4, 8, 12 becomes 0. Without a list
        // margin it stops at the bottom entry.
        while (leftmargin_.size() > 1)
            if (leftmargin_.pop() < 0) break;
    } else if (isText(a, "<<")) {
        leftmargin_.removeAll();
        leftmargin_.push(0);
    } else if (signedChange(a, u'+', n)) {
        leftmargin_.push(static_cast<int>(std::min<int64_t>(static_cast<int64_t>(marginTop()) + n, INT_MAX)));
    } else if (signedChange(a, u'-', n)) {
        leftmargin_.push(std::max(marginTop() - n, 0));
    } else if (numberValue(a, n)) {
        leftmargin_.push(n);
    }
    // A line that already has text keeps its indent, and the new margin counts from the next line.
    // An empty one is indented again at once.
    if (!textplaced_) indentLine();
}

void BI::rightMargin() {
    const CharArray& a = args_[0];
    int n = 0;
    int top = rightmargin_.peek();
    if (a.length() == 0) {
        if (rightmargin_.size() >= 2) rightmargin_.pop();
    } else if (signedChange(a, u'+', n)) {
        // The change is given in blanks and turned into pixels: from 500, ".rm -5" with a 4-pixel
        // blank gives 480. Increases stop at the available width and decreases at 0.
        int64_t v = static_cast<int64_t>(top) + static_cast<int64_t>(blankwidth_) * n;
        rightmargin_.push(static_cast<int>(std::min<int64_t>(v, maxwidth_)));
    } else if (signedChange(a, u'-', n)) {
        int64_t v = static_cast<int64_t>(top) - static_cast<int64_t>(blankwidth_) * n;
        rightmargin_.push(static_cast<int>(std::max<int64_t>(v, 0)));
    }
}

void BI::rule() {
    int levels = 0;
    if (!numberValue(args_[0], levels)) levels = 0;
    // Each level goes one entry down the margin stack, so ".hr 1" starts at the margin below the
    // top one. Too large a number ends at the bottom entry.
    int at = leftmargin_.size() - 1 - levels;
    int m = std::abs(leftmargin_.get(std::max(at, 0)));
    if (textplaced_) outputAndReset();
    currline_.reset();
    room(m);
    currline_.a(u' ', m);
    int underscore = width(u'_');
    // Without a measurable underscore no rule length can be worked out: the rule is left empty.
    int count = underscore > 0 ? static_cast<int>((static_cast<int64_t>(rightmargin_.peek()) -
                                                   static_cast<int64_t>(blankwidth_) * m) / underscore)
                               : 0;
    if (count > 0) {
        room(count);
        currline_.a(u'_', count);
    }
    outputAndReset();
}

}  // namespace vexomir
