// toolkit/util/BV_word_wrap.cpp - word supply, line filling and cursor mapping of the word-wrap formatter.
#include "toolkit/util/BV_word_wrap.h"

#include <algorithm>

#include "toolkit/util/FB_static_services.h"

namespace vexomir {

// Flows words from a stack of input lines into output lines filled up to a pixel width. The owner
// sets input, font and width and then calls format, which draws words from nextWord, measures them
// with FB and gathers them in currline_; finishLine passes each completed line to tout_. row_ and
// col_ start as an input position and are overwritten with an output position once a word reaches
// the cursor.
BV::BV() : tin_(10, 10), inline_(0), tout_(make<BD>(100, 50)), currline_(1024) {}

void BV::takeLines(const BD& d, bool copy) {
    tin_.removeAll();
    // Lines are pushed last to first, so that pop gives them back in reading order.
    for (int i = d.size() - 1; i >= 0; i--) {
        const CharArray& line = d.get(i);
        int len = d.getLength(i);
        if (copy || line.length() != len)
            tin_.pushNoCopy(CharArray::of(line.data(), len));
        else
            tin_.pushNoCopy(line);
    }
    ink_ = tin_.size();
}

void BV::setCharsNoCopy(const BD& d) { takeLines(d, false); }

void BV::setChars(const BD& d) { takeLines(d, true); }

void BV::setText(const BE& list) {
    tin_.removeAll();
    for (int i = list.size() - 1; i >= 0; i--) tin_.pushNoCopy(list.get(i).toCharArray());
    ink_ = tin_.size();
}

void BV::setFont(const Font& font) {
    font_ = font;
    blankwidth_ = FB::getCharWidth(u' ', font);
}

void BV::finishLine() {
    tout_->addNoCopy(currline_.getChars());
    currline_.reset();
    currpos_ = 0;
    textplaced_ = false;
    blankreqd_ = false;
    blankreqd2_ = false;
}

BV::Step BV::nextWord(int& start, int& end) {
    if (!moretokens_) return Step::End;
    const char16_t* p = inline_.data();
    while (inpos_ < inlinelen_ && p[inpos_] == u' ') inpos_++;
    if (inpos_ >= inlinelen_) {
        if (tin_.size() == 0) {
            moretokens_ = false;
            return Step::End;
        }
        inline_ = tin_.pop();
        p = inline_.data();
        int e = inline_.length();
        while (e > 0 && p[e - 1] == u' ') e--;
        // Trailing blanks stay outside inlinelen_, so a line of blanks counts as empty, and the
        // skip of leading blanks below needs no bounds test because a word is sure to follow.
        inlinelen_ = e;
        inpos_ = 0;
        if (inlinelen_ == 0) {
            // The unfinished line goes out first, so the empty line lands after the paragraph it
            // ends.
            if (textplaced_) finishLine();
            tout_->addNoCopy(CharArray(0));
            if (paragraphonly_) terminate_ = true;
            return Step::Break;
        }
        while (p[inpos_] == u' ') inpos_++;
    }
    start = inpos_;
    while (inpos_ < inlinelen_ && p[inpos_] != u' ') inpos_++;
    end = inpos_;
    return Step::Word;
}

void BV::format(int skip) {
    // The clamp keeps the copying loop from popping an empty stack when skip exceeds the input.
    skip = std::clamp(skip, 0, tin_.size());
    tout_->removeAll();
    inline_ = CharArray(0);
    inlinelen_ = 0;
    inpos_ = 0;
    moretokens_ = true;
    currline_.reset();
    currpos_ = 0;
    textplaced_ = false;
    blankreqd_ = false;
    blankreqd2_ = false;
    terminate_ = false;
    cursorplaced_ = false;
    for (int i = 0; i < skip; i++) tout_->addNoCopy(tin_.pop());

    for (;;) {
        int s = 0, e = 0;
        Step step = nextWord(s, e);
        if (step == Step::End) break;
        if (step == Step::Break) {
            if (terminate_) break;
            continue;
        }
        int n = e - s;
        int w = FB::getCharsWidth(inline_, s, n, font_);
        // A word is preceded by one blank, or two after a full stop, colon or semicolon. With
        // currpos_ 50, a word of 30 and blanks of 4, a word after a full stop needs 50 + 30 + 4 +
        // 4 = 88.
        int needed = currpos_ + w + (blankreqd_ ? blankwidth_ : 0) + (blankreqd2_ ? blankwidth_ : 0);
        // textplaced_ lets an over-wide word go onto an empty line; without it an empty line would
        // be put out before the word.
        if (needed > maxwidth_ && textplaced_) {
            finishLine();
        } else {
            // A line may pass its usual capacity (a very long word or a very wide width): make room.
            currline_.ensureLengthFor(n + 2);
            if (blankreqd_) {
                currline_.b();
                currpos_ += blankwidth_;
            }
            if (blankreqd2_) {
                currline_.b();
                currpos_ += blankwidth_;
            }
        }
        currline_.ensureLengthFor(n);
        currline_.a(inline_, s, n);
        currpos_ += w;
        blankreqd_ = true;
        textplaced_ = true;
        // The word's line is the one popped last: with 5 input lines and 3 still stacked, it is
        // row 1, counted from 0.
        int inputRow = ink_ - tin_.size() - 1;
        if (!cursorplaced_ && inputRow == row_ && col_ <= inpos_) {
            // currline_ is not in tout_ yet, so the present size is the row it will get.
            row_ = tout_->size();
            // The cursor keeps its distance from the word's end: at column 10 in a word ending at
            // 12 it lands 2 characters before the end of currline_. A cursor in the blanks before
            // the word is held to the word's start.
            int d = std::min(inpos_ - col_, n);
            col_ = std::max(currline_.length() - d, 0);
            cursorplaced_ = true;
        }
        char16_t last = inline_.data()[e - 1];
        blankreqd2_ = last == u'.' || last == u':' || last == u';';
    }
    if (textplaced_) finishLine();
    // Only a single-paragraph run sets terminate_; the lines after its first blank line are still
    // stacked and pass through as they are.
    if (terminate_)
        while (tin_.size() > 0) tout_->addNoCopy(tin_.pop());
}

}  // namespace vexomir
