// toolkit/util/BI_dot_formatter.h - BI, the formatter of dot-command markup into lines of a pixel width.
#pragma once
#include <memory>

#include "platform/lang/lang_errors.h"
#include "platform/gfx/font.h"
#include "platform/lang/lang_object.h"
#include "toolkit/util/BB_int_list.h"
#include "toolkit/util/BD_text_document.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BH_observable_line_list.h"
#include "toolkit/util/BP_line_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace vexomir {

/// Turns text in the dot-command markup (".lm 6", ".sp 1", ".ip", ".hr", a blank line as a
/// paragraph break, ...) into ragged-right lines that fit a width in pixels for a font: words
/// are filled into lines, margins are set in blanks, lists get hanging labels, rules are drawn
/// with underscores. Commands are the twelve three-char tokens ".ne" ".nl" ".ip" ".np" ".sp"
/// ".hr" ".ce" ".lm" ".rm" ".pe" ".ib" ".kp", in any case.
///
/// Made once and reusable: margins, open lists, mode, font and width carry over between runs;
/// each run starts on a clean line indented to the margin in force, and consumes its input,
/// which is loaded again before each format. Widths come from FB (a null font measures 0).
/// Holds no window and no reference to its caller; used on one thread.
class BI {
public:
    BI();

    /// Reads a UTF-8 file (a null path is the empty path) as the input, first line read first; a
    /// final U+001A is dropped. Returns the read error, or null; lines read before an error stay
    /// as input.
    std::shared_ptr<Error> readFile(const String& path);
    /// The input becomes d's lines (d's own arrays, which the run consumes).
    void setCharsNoCopy(const BD& d);
    /// The input becomes copies of d's lines.
    void setChars(const BD& d);
    /// The input becomes the chars of each string.
    void setText(const BE& list);
    /// Copies of the output lines.
    Ref<BD> getChars() const { return tout_->getBD(); }
    Ref<BH> getCharsBH() const;
    Ref<BP> getCharsBP() const;
    /// Sets the width; the right margins keep their distance from it.
    void setAvailableWidth(int width);
    void setFont(const Font& font);
    /// When on, formatting ends at the first paragraph break and copies the rest unchanged.
    void setSingleParagraph(bool on) { paragraphonly_ = on; }
    /// d becomes the output; each run clears it and writes into it.
    void setDirectOutput(const Ref<BD>& d) { tout_ = d; }
    void format() { format(0); }
    /// Formats the whole input, its first n lines copied unchanged.
    void format(int n);

private:
    void format1();
    CharArray getNextToken();
    int trimInputLine();
    int width(const CharArray& a) const;
    int width(char16_t c) const;
    static int getCommandIndex(const CharArray& token);
    void processCommand(int index);
    void getArgs(int n);
    void outputAndReset();
    void indentLine();
    void placeWord(const CharArray& word);
    void room(int n);
    void openOrCloseList();
    void startItem();
    void leftMargin();
    void rightMargin();
    void rule();
    void takeLines(const BD& d, bool copy);
    static char16_t getUpperCaseAlpha(int n);
    static char16_t getLowerCaseAlpha(int n);
    int marginTop() const;

    Font font_;
    BD tin_;  // input stack: the next line to read on top
    bool moretokens_ = true;
    CharArray inline_;
    int inlinelen_ = 0;
    int inpos_ = 0;
    Ref<BD> tout_;
    BZ currline_;
    int currpos_ = 0;
    bool textplaced_ = false;
    int maxwidth_ = 0;
    bool blankreqd_ = false;
    bool blankreqd2_ = false;
    int blankwidth_ = 0;
    BD ppfx_;  // label prefix of each open list
    int insertblanks_ = -1;
    bool paragraphonly_ = false;
    bool terminate_ = false;
    CharArray args_[3];
    int argnote_ = 0;
    bool seekingargs_ = false;
    BB parastyle_;   // 1 dash, 2 dot, 3 number, 4 lower-case letter, 5 upper-case letter
    BB paralines_;   // empty lines before each item
    BB paraindex_;   // number or letter index of the last item
    BB leftmargin_;  // in blanks; a list's entry is negated; bottom entry 0
    BB rightmargin_; // in pixels from the left edge; bottom entry the width
    BZ bz_;
};

}  // namespace vexomir
