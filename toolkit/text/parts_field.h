// toolkit/text/parts_field.h - PartsField, what the date, time and co-ordinate fields share.
#pragma once

#include <vector>

#include "platform/event/listeners.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/util/BJ_char_buffer.h"
#include "toolkit/util/BO_tokenizer.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {

/// A row of entry fields (the parts) with display fields (the separators) after some of them
/// and an optional filler taking the rest of the row, read and written as one text whose parts
/// are joined by one delimiter. Owns its parts, separators and filler; hears its parts as their
/// generic receiver and its own focus and mouse events (a press beside the parts sends the
/// focus to the end of the part before the separator pressed, or of the last part for the
/// filler). Focus moves between parts go to the start or end of a part through its own Home or
/// End handling. Event thread only.
class PartsField : public AA, public IR, public FocusListener, public MouseListener {
public:
    static constexpr int OVERALL = 1, INDIVIDUAL = 2;

    bool isFocusTraversable() override { return isEnabled(); }
    /// Parts take it; separators get colour style 8 (editable) or 7 and their colours again;
    /// the filler takes the first part's background.
    void setEditable(bool b) override;
    /// The parts take it. A part the user edits marks every part, and while the parts are
    /// pending the whole field (separators and filler too) shows the pending colour.
    void setPending(bool b) override;
    /// True when any part is pending.
    bool isPending() override;
    /// The parts and separators take their fonts themselves.
    void uiFonts(IH&) override {}
    void setPendingAllowed(bool b);

    /// The parts' texts, in text order, joined by the delimiter.
    String getText();
    CharArray getChars();
    /// The sum of the parts' lengths.
    int getLength() const;
    /// Null or empty empties every part. A leading delimiter empties the first part in text
    /// order and gives the tokens after it to the others; otherwise the tokens go to the parts
    /// in text order. Each part takes its token as its own rules allow (cut to its maximum; a
    /// numeric part refusing a character is left empty); a missing token empties its part;
    /// further tokens are ignored. The parts are no longer pending, nor the field's look.
    void setChars(const CharArray& c);
    void setChars() { setChars(CharArray()); }
    void setText(const String& s) { setChars(s.isNull() ? CharArray() : s.toCharArray()); }
    void setText() { setChars(); }

    void genericSignalled(Object* source, int code) override;
    void focusGained(FocusEvent&) override;
    void mousePressed(MouseEvent& e) override;

    /// Part i in row order (0 first).
    CG* part(int i) const { return parts_.at(static_cast<size_t>(i)).get(); }
    CM* separator(int i) const { return seps_.at(static_cast<size_t>(i)).get(); }
    AA* filler() const { return filler_.get(); }
    int getStyle() const { return style_; }

protected:
    /// style as 8 bits; delim joins and splits the text.
    PartsField(int style, char16_t delim);
    /// Adds a part with its row constraint ("P" preferred width, "G" the free width).
    void addPart(const Ref<CG>& cg, const char* constraint = "P");
    /// Adds a separator (preferred width) after the part added last.
    void addSeparator(const Ref<CM>& cm);
    /// Adds the filler, an empty panel taking the free width.
    void addFiller();
    /// Applies the border style (OVERALL: own STANDARD border 0, 0, 0, 1, parts without) and
    /// hears the parts; called once every child is in.
    void finish();
    /// The order of the parts in the text (row order unless set).
    void setTextOrder(std::vector<int> order) { textorder_ = std::move(order); }
    /// Full parts before this index move the focus on (MAX_CHARS_REACHED).
    void setMaxMoves(int n) { maxmoves_ = n; }
    /// A part sent TEXT_CHANGED (the date field forwards it).
    virtual void partTextChanged() {}
    /// Calls a part operation on every part (receivers passed on to the parts).
    template <class A>
    void eachPart(void (CG::*op)(A), A a) {
        for (auto& p : parts_) (p.get()->*op)(a);
    }
    /// Moves the focus to the start (Home) or the end (End) of a part.
    static void goTo(CG* cg, int key);
    /// Background of the first part to the separators (all, or only the first when onlyFirst)
    /// and the filler, with style OVERALL.
    void matchBackground(bool onlyFirst);
    std::vector<Ref<CG>> parts_;
    std::vector<Ref<CM>> seps_;
    std::vector<int> sepafter_;  // row-order index of the part before each separator
    Ref<AA> filler_;

private:
    int partIndex(Object* source) const;
    void fillParts(const CharArray& c);
    /// While a part is pending (and pending marks are allowed) the separators that match the
    /// parts and the filler show the pending colour too; back to the parts' background after.
    void followPending();
    Color fillerColour() const;
    bool pendingallowed_ = true, pendinglook_ = false, matchfirst_ = false;
    uint8_t style_;
    char16_t delim_;
    std::vector<int> textorder_;
    int maxmoves_ = 0;
    BO bo_;
    BJ bj_;
};

}  // namespace vexomir
