// app/templates/template_support.cpp - reading the template list, entry copies and packed-entry tokens.
#include "app/templates/template_support.h"

#include "app/model/PC_record_constants.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"

namespace stirpola::templates {

using namespace vexomir;

// Helpers for entry forms laid out on a cell grid, and for reading the stored texts behind them.
// One half builds captions, places components and sizes the grid. The other half narrows step by
// step: a record gives its list, the list gives a copy of one entry, a packed entry gives its
// tokens, and a token can give a list position. The text readers take a null text as an empty one,
// so results can be passed on without checks. No state is kept between calls.
Ref<CM> label(const char* text) {
    Ref<CM> cm = make<CM>(String(text), AA::LEFT, AA::TOP);
    cm->setFontStyle(1);
    return cm;
}

void place(AA& parent, const Ref<AA>& c, int col, int row, int width) {
    IntArray pos(3);
    pos[0] = col;
    pos[1] = row;
    pos[2] = width;
    parent.add(c, Constraint(pos));
}

void sizeGrid(AA& form, LI& li, const char* cellSample, int divisor, const char* captionSample) {
    AB* ab = form.getABOrNull();
    if (!ab) return;
    // The field and the caption made here are measured and never added to the form.
    Ref<CG> sample = make<CG>();
    ab->trees(sample.get());
    Ref<CM> lab = label("");
    ab->trees(lab.get());
    // The division is between integers and drops the fraction: a sample 125 wide with divisor 12
    // gives cells of 10. The divisor must not be zero.
    li.updateSizes(sample->getSizeFor(String(cellSample)).width / divisor, sample->getSizeFor(String("Xy")).height, 0,
                   0, lab->getSizeFor(String(captionSample)).width);
}

Ref<BP> peekTemplate(const PA* record) {
    // The slot number belongs to the global evidence layout, so the type is tested before the slot
    // is read.
    if (!record || record->type != PC::GLOBALEVIDENCE) return nullptr;
    return record->peekLines(rec::globalevidence::slot::TRANSCRIPTION);
}

CharArray entryAt(const BP* list, int i) {
    if (!list || i < 0 || i >= list->size()) return CharArray(0);
    const CharArray& c = list->at(i);
    if (c.isNull()) return CharArray(0);
    CharArray copy(c.length());
    for (int k = 0; k < c.length(); ++k) copy[k] = c[k];
    return copy;
}

bool sameText(const CharArray& a, const CharArray& b) {
    int la = a.isNull() ? 0 : a.length();
    int lb = b.isNull() ? 0 : b.length();
    if (la != lb) return false;
    for (int k = 0; k < la; ++k)
        if (a[k] != b[k]) return false;
    return true;
}

CharArray trimmed(const CharArray& c) {
    int n = c.isNull() ? 0 : c.length();
    int from = 0, to = n;
    while (from < to && c[from] <= 32) ++from;
    while (to > from && c[to - 1] <= 32) --to;
    CharArray out(to - from);
    for (int k = from; k < to; ++k) out[k - from] = c[k];
    return out;
}

std::vector<CharArray> packedTokens(const CharArray& entry, int atLeast, int restInLast) {
    std::vector<CharArray> out;
    int n = entry.isNull() ? 0 : entry.length();
    int p = (n > 0 && entry[0] == u'/') ? 1 : 0;
    auto piece = [&](int from, int to) {
        CharArray c(to - from);
        for (int k = from; k < to; ++k) c[k - from] = entry[k];
        out.push_back(c);
    };
    // "/a//b/" gives "a", "" and "b": p starts at 1, each piece ends before the next "/", and
    // after the final "/" p equals n, so no empty token follows. With restInLast 1, "/a/b/c" gives
    // "a" and "b/c".
    while (p < n) {
        if (restInLast >= 0 && static_cast<int>(out.size()) == restInLast) {
            // The last field takes the rest, "/" included; a rest of slashes alone is the
            // closing "/" of an added row's placeholder ("/////") and reads as empty.
            int q = p;
            while (q < n && entry[q] == u'/') ++q;
            if (q == n) p = n;
            piece(p, n);
            p = n;
            break;
        }
        int q = p;
        while (q < n && entry[q] != u'/') ++q;
        piece(p, q);
        p = q + 1;
    }
    while (static_cast<int>(out.size()) < atLeast) out.push_back(CharArray(0));
    return out;
}

int positionToken(const CharArray& token, int bad) {
    int n = token.isNull() ? 0 : token.length();
    // The empty tokens packedTokens adds as padding therefore read as position 0, not as bad.
    if (n == 0) return 0;
    int v = 0;
    for (int k = 0; k < n; ++k) {
        if (token[k] < u'0' || token[k] > u'9') return bad;
        // v is at most 99999999 before this step, so the result is at most 999999999 and fits an
        // int. Later digits are dropped but still checked above, so a letter at the end of a long
        // number gives bad.
        if (v < 100000000) v = v * 10 + (token[k] - u'0');  // a longer number stays past every list
    }
    return v;
}

}  // namespace stirpola::templates
