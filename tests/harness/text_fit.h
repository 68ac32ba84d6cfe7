// tests/harness/text_fit.h - the text-fit check: text drawn by a component that does not
// scroll must lie inside the part of it that shows.
#pragma once

#include <string>
#include <vector>

#include "toolkit/core/AA_component.h"

namespace harness {

/// One text that runs past what shows of its component.
struct TextCut {
    std::string component;  // the class name and the path of classes from the root
    std::string text;
    int textLeft, textRight;  // in the component's coordinates
    int shownLeft, shownRight;
    int textBottom = 0, shownBottom = 0;  // the line box's bottom (baseline and descent) and what shows
    bool below = false;                   // cut at the bottom, not at a side
    int textTop = 0, shownTop = 0;        // the line box's top (baseline less ascent) and what shows
    bool above = false;                   // cut at the top (an accent on a capital)
};

/// Walks every showing component under root and paints the body and border of those whose text
/// never scrolls (labels and displays, buttons, check boxes and radio buttons, tab captions,
/// titled borders, list titles and table headers, and read-only entry fields, which display a
/// value) into a recording context; each string whose measured width runs past the part of the
/// component that shows (its bounds cut by every ancestor's inner area), or whose line box
/// (ascent above the baseline, descent below) runs below or above it, is listed, and so is every text of such a component
/// that a layout squeezed to no width or height. Editable entry fields, text areas and list or
/// table bodies scroll their text and are not looked at.
std::vector<TextCut> textCuts(vexomir::AA* root);

/// One string a component drew, in its coordinates.
struct DrawnText {
    std::string text;
    int left, right, baseline;
};

/// Every string c draws when painted whole (children included), in c's coordinates, with its
/// measured extent.
std::vector<DrawnText> drawnTexts(vexomir::AA* c);

/// Pairs of strings on the same baseline (within 2 pixels) whose extents overlap, as lines.
std::string overlaps(const std::vector<DrawnText>& texts);

/// The class name of c and the path of classes from the root ("AB/CA/P4/CM").
std::string pathOf(vexomir::AA* c);

/// The cuts as lines, one per text ("" when none), for a test's message.
std::string describe(const std::vector<TextCut>& cuts);

}  // namespace harness
