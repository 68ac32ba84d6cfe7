// tests/harness/list_room.cpp - the room check over a component tree.
#include "tests/harness/list_room.h"

#include <climits>
#include <sstream>

#include "tests/harness/text_fit.h"
#include "toolkit/controls/CR_arrow_button.h"
#include "toolkit/controls/EL_scroll_bar.h"
#include "toolkit/core/IG_scrollable.h"
#include "toolkit/text/row_list.h"
#include "toolkit/text/text_rows_view.h"

namespace harness {

using namespace vexomir;

namespace {

// Hidden components, those left out of the layout and those without area are skipped. As walk()
// returns on them, nothing below them is checked either.
bool laidOut(AA* c) { return c->isVisible() && !c->doNotLayout() && c->getWidth() > 0 && c->getHeight() > 0; }

// The rows a list holds (its last row's index, plus one).
int rowsOf(AA* list) {
    // A y far below the content lands on the last row. Half of INT_MAX leaves room for sums on the
    // way without overflow. A component that is no RowList counts as holding 0 rows, so it never
    // seems to have one more to show.
    auto* l = dynamic_cast<RowList*>(list);
    return l ? l->yToRow(INT_MAX / 2) + 1 : 0;
}

// The rows a viewport (the list's parent) shows whole of rows `rowHeight` high inside the list's
// top and bottom insets, against the rows it is sized for; with `whole`, a viewport that shows a
// part of one more row under its whole rows where the list holds one more (its last row cut).
void rows(AA* list, int sizing, int rowHeight, bool whole, std::vector<Shortfall>& found) {
    AA* portal = list->getParent();
    // Without a parent there is no viewport to measure, and a row height of 0 would divide by zero
    // below.
    if (!portal || rowHeight <= 0) return;
    Insets in = list->getInsets();
    int want = sizing > 0 ? sizing : 1;
    // The viewport's height counts less the list's own insets. With a height of 100, insets of 2
    // and 2 and rows of 16, room is 96: six whole rows and no rest.
    int room = portal->getHeight() - in.top - in.bottom;
    int shown = room / rowHeight;
    if (shown < want) {
        std::ostringstream o;
        o << "shows " << shown << " whole rows of " << rowHeight << " px in " << portal->getHeight()
          << " px, sized for " << want;
        // Too few rows hides the check for a cut row, so a list gives at most one shortfall.
        found.push_back({pathOf(list), o.str()});
    } else if (whole && room % rowHeight != 0 && rowsOf(list) > shown) {
        // A rest alone is no shortfall: 100 px for rows of 16 shows six and leaves 4 px, which is
        // reported only if the list holds a seventh row to be cut there.
        std::ostringstream o;
        o << "shows " << shown << " whole rows of " << rowHeight << " px and " << room % rowHeight
          << " px of the next in " << portal->getHeight() << " px";
        found.push_back({pathOf(list), o.str()});
    }
}

void arrows(EL& bar, std::vector<Shortfall>& found) {
    for (CR* a : {bar.towardsHomeArrow(), bar.awayFromHomeArrow()}) {
        if (!a) continue;
        Dimension p = a->getPreferredSize();
        // The longer side gives the direction; a square bar is taken as horizontal.
        bool vertical = bar.getHeight() > bar.getWidth();
        int have = vertical ? a->getHeight() : a->getWidth(), need = vertical ? p.height : p.width;
        if (have < need) {
            std::ostringstream o;
            o << "scroll arrow " << have << " px long, drawn for " << need;
            found.push_back({pathOf(&bar), o.str()});
            // One short arrow is enough to report the bar, so the second is not looked at.
            return;
        }
    }
}

void boxes(AA* c, std::vector<Shortfall>& found) {
    Insets in = c->getInsets();
    // The inner area is in c's own coordinates, the same ones its children's bounds use.
    Rectangle inner{in.left, in.top, c->getWidth() - in.left - in.right, c->getHeight() - in.top - in.bottom};
    std::vector<AA*> kids;
    for (int i = 0; i < c->getComponentCount(); i++) {
        AA* k = c->getComponent(i).get();
        // Scrolled content may be larger than its portal, so it takes no part in either check,
        // running past the edge or overlapping.
        if (!laidOut(k) || dynamic_cast<IG*>(k)) continue;
        Rectangle b = k->getBounds();
        // Cutting a child by the inner area changes it just when it sticks out: a child at 90,10
        // of 20x20 in an area of 100x50 from 0,0 is cut to 10x20.
        if (b.intersection(inner) != b) {
            std::ostringstream o;
            o << "at " << b.x << "," << b.y << " " << b.width << "x" << b.height << " runs past its container's "
              << inner.x << "," << inner.y << " " << inner.width << "x" << inner.height;
            found.push_back({pathOf(k), o.str()});
        }
        // The child is compared with its earlier siblings only, so each overlapping pair is
        // reported once, under the later child.
        for (AA* other : kids) {
            if (!b.intersects(other->getBounds())) continue;
            std::ostringstream o;
            o << "overlaps " << other->className() << " (" << b.x << "," << b.y << " " << b.width << "x" << b.height
              << " and " << other->getX() << "," << other->getY() << " " << other->getWidth() << "x"
              << other->getHeight() << ")";
            found.push_back({pathOf(k), o.str()});
        }
        kids.push_back(k);
    }
}

void walk(AA* c, std::vector<Shortfall>& found) {
    if (!laidOut(c)) return;
    // A list must not end in a cut row; a text view may, so it passes false below.
    if (auto* list = dynamic_cast<RowList*>(c)) rows(c, list->getSizingLines(), list->getRowHeight(), true, found);
    if (auto* text = dynamic_cast<TextRowsView*>(c))
        rows(c, text->getSizingLines(), text->getRowHeight(), false, found);
    if (auto* bar = dynamic_cast<EL*>(c)) arrows(*bar, found);
    boxes(c, found);
    for (int i = 0; i < c->getComponentCount(); i++) walk(c->getComponent(i).get(), found);
}

}  // namespace

std::vector<Shortfall> roomShortfalls(AA* root) {
    std::vector<Shortfall> found;
    if (root) {
        // Layout must be up to date first, as the checks read the actual bounds.
        root->validate();
        walk(root, found);
    }
    return found;
}

std::string describe(const std::vector<Shortfall>& found) {
    std::ostringstream o;
    for (const Shortfall& s : found) o << s.component << ": " << s.what << "\n";
    return o.str();
}

}  // namespace harness
