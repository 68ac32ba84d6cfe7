// app/templates/template_support.h - what the transcription templates share: reading the template list
// without making it, entry copies, the receiver scope guard and the packed-entry tokens.
#pragma once
#include <functional>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/record_slots.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/util/BP_line_list.h"

namespace vexomir {
class CM;
}  // namespace vexomir

namespace stirpola::templates {

/// Longest text an entry field of a template holds.
inline constexpr int ENTRY_MAX = 100;

/// A caption of the templates: a label in font style 1 (the plain application font).
vexomir::Ref<vexomir::CM> label(const char* text);

/// Sizes a template's cell grid in the theme of `form`'s window, with no space between cells:
/// the cell width is what an entry field needs for `cellSample` divided by `divisor` (rounded
/// toward zero), the line height what it needs for "Xy", the caption column what a caption
/// needs for `captionSample`. Nothing outside a window.
void sizeGrid(vexomir::AA& form, vexomir::LI& li, const char* cellSample, int divisor, const char* captionSample);

/// Adds c to a cell-grid container at (column, row, width in cells).
void place(vexomir::AA& parent, const vexomir::Ref<vexomir::AA>& c, int col, int row, int width);

/// The template list of a global evidence record as it stands (null when the record is null,
/// not a global evidence record, or the slot holds no list). Never makes the slot.
vexomir::Ref<vexomir::BP> peekTemplate(const PA* record);

/// A copy of entry i of `list`; an empty text when the list is null or too short.
vexomir::CharArray entryAt(const vexomir::BP* list, int i);

/// Character-for-character equality; a null text equals an empty one.
bool sameText(const vexomir::CharArray& a, const vexomir::CharArray& b);

/// The text without leading and trailing characters of code 32 or less (a fresh array).
vexomir::CharArray trimmed(const vexomir::CharArray& c);

/// The "/"-separated tokens of a packed entry: one leading "/" is skipped, an empty text
/// between two "/" is an empty token, nothing follows a final "/". When `restInLast` is
/// given, token `restInLast` takes the whole rest of the entry, "/" included, so a last field
/// that holds a "/" reads back whole. The result is padded with empty tokens to `atLeast`.
std::vector<vexomir::CharArray> packedTokens(const vexomir::CharArray& entry, int atLeast, int restInLast = -1);

/// A stored position token read as a list position: an empty token is 0, digits their number
/// (a number of any length stays below 10^9, past the end of every list), anything else (a
/// sign, letters) `bad`.
int positionToken(const vexomir::CharArray& token, int bad);

/// Switches a form's input reporting off for a load or save and, when the work ends (also when
/// it fails), back to what the host last asked for: a failure never leaves the host deaf.
class QuietInputs {
public:
    QuietInputs(std::function<void(bool)> set, bool restore) : set_(std::move(set)), restore_(restore) {
        set_(false);
    }
    ~QuietInputs() { set_(restore_); }
    QuietInputs(const QuietInputs&) = delete;
    QuietInputs& operator=(const QuietInputs&) = delete;

private:
    std::function<void(bool)> set_;
    bool restore_;
};

}  // namespace stirpola::templates
