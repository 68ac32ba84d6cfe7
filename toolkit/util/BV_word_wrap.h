// toolkit/util/BV_word_wrap.h - BV, the formatter that flows a text document into lines of a pixel width.
#pragma once
#include "platform/gfx/font.h"
#include "platform/lang/lang_object.h"
#include "toolkit/util/BD_text_document.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace vexomir {

/// Refills the words of a text into lines no wider than an available width in a font. Words are
/// runs of chars between blanks (U+0020 only); consecutive non-blank input lines form one
/// paragraph, and a blank input line is a paragraph break that reappears as an empty line. A word
/// wider than the width stands alone on its line. While it works it follows one input position,
/// the cursor, and reports where it lands in the output.
///
/// Made once by its owner and reused; each run consumes its input, which must be given again.
/// Widths come from FB (a null font measures 0). Used on its owner's thread.
class BV {
public:
    BV();

    /// The input becomes d's lines, first line read first, as d's own arrays (cut to each line's
    /// length where an array holds spare room).
    void setCharsNoCopy(const BD& d);
    /// The same with copies of the lines.
    void setChars(const BD& d);
    /// The input becomes the chars of each string of list.
    void setText(const BE& list);
    void setAvailableWidth(int pixels) { maxwidth_ = pixels; }
    /// Sets the font and measures its blank.
    void setFont(const Font& font);
    /// When on, a run ends at the first paragraph break and copies the rest unchanged.
    void setSingleParagraph(bool on) { paragraphonly_ = on; }
    /// d becomes the output document; every run clears it (its receivers hear of it) and fills it.
    void setDirectOutput(const Ref<BD>& d) { tout_ = d; }
    /// The cursor's input row and column.
    void setRow(int r) { row_ = r; }
    void setCol(int c) { col_ = c; }
    /// The cursor after a run, in output terms when a word reached it, else as given.
    int getRow() const { return row_; }
    int getCol() const { return col_; }
    /// Formats the input, copying its first `skip` lines unchanged.
    void format(int skip);
    void format() { format(0); }
    /// A copy of the output.
    Ref<BD> getChars() const { return tout_->getBD(); }

private:
    enum class Step { Word, Break, End };
    Step nextWord(int& start, int& end);
    void finishLine();
    void takeLines(const BD& d, bool copy);

    Font font_;
    BD tin_;  // input stack: the next line to read on top
    bool moretokens_ = true;
    CharArray inline_;
    int inlinelen_ = 0;
    int inpos_ = 0;
    int ink_ = 0;
    Ref<BD> tout_;
    BZ currline_;
    int currpos_ = 0;
    bool textplaced_ = false;
    int maxwidth_ = 0;
    bool blankreqd_ = false;
    bool blankreqd2_ = false;
    int blankwidth_ = 0;
    bool paragraphonly_ = false;
    bool terminate_ = false;
    bool cursorplaced_ = false;
    int row_ = 0;
    int col_ = 0;
};

}  // namespace vexomir
