// toolkit/composites/EM_scroll_pane.cpp - the scroll pane's construction, borders, margins, searching and sorting.
#include "toolkit/composites/EM_scroll_pane.h"

#include <cstring>

#include "toolkit/core/IG_scrollable.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"

namespace vexomir {

// Builds the bar with Sort and Find first, then the scroll bars, then the portal holding the
// child, and last a corner panel. The pane adds itself as receiver to the buttons and the field,
// so their signals come back through actionSignalled and genericSignalled. Parts that the
// arguments leave out stay null, which is why later methods test cp1_, cg_, hor_ and ver_.
EM::EM(const Ref<AA>& child, bool horizontal, bool vertical, int mode) {
    // Null and non-IG children fail alike, before any part is made; search() relies on this and
    // uses its cast to IG without a test.
    if (!child || !dynamic_cast<IG*>(child.get())) throw RuntimeError("Child must implement interface IG");
    child_ = child;
    lg_ = make<LG>();
    setLayoutManager(lg_);
    if (mode > 0) {
        ca1_ = make<CA>(make<LD>(0));
        add(ca1_, "S");
        if (mode == SORT || mode == BOTH) {
            cp1_ = make<CP>(String("Sort"), IT::SORT, u' ', false);
            cp1_->setBorderDrops(true, true, false, false);
            cp1_->setSizingText(String("Sort..."));
            cp1_->addActionReceiver(this);
            ca1_->add(cp1_, "P");
        }
        if (mode == SEARCH || mode == BOTH) {
            cg_ = make<CG>();
            cg_->setBorderDrops(true, true, false, true);
            ca1_->add(cg_, "G");
            cg_->addActionReceiver(this);
            cg_->addGenericReceiver(this);
            cg_->setPendingAllowed(false);
            cp2_ = make<CP>(String("Find"), IT::SEARCH, u' ', false);
            cp2_->setBorderDrops(true, false, false, false);
            ca1_->add(cp2_, "P");
            cp2_->addActionReceiver(this);
            cp2first_ = false;
        }
    }
    if (horizontal) {
        hor_ = make<EL>(HORIZONTAL);
        add(hor_, "H");
    }
    if (vertical) {
        ver_ = make<EL>(VERTICAL);
        add(ver_, "V");
    }
    setBorder(STANDARD);
    // With a vertical bar the pane drops its right border, with a horizontal one its bottom
    // border; the bar keeps its long edges and drops the ones at its two ends.
    if (hor_ && ver_) {
        dropBorders(false, false, true, true);
        ver_->setBorderDrops(true, false, true, false);
        hor_->setBorderDrops(false, true, false, true);
    } else if (ver_) {
        dropBorders(false, false, false, true);
        ver_->setBorderDrops(true, false, true, false);
    } else if (hor_) {
        dropBorders(false, false, true, false);
        hor_->setBorderDrops(false, true, false, true);
    }
    la_ = make<LA>(hor_ && ver_ ? LA::BOTH : hor_ ? LA::HORI : ver_ ? LA::VERT : LA::NONE);
    portal_ = make<CA>(la_);
    add(portal_, "P");
    portal_->add(child_);
    if (auto* owned = dynamic_cast<IX*>(child_.get())) owned->setOwner(this);
    if (hor_) {
        hor_->setSlave(child_.get());
        hor_->setPortal(portal_.get());
    }
    if (ver_) {
        ver_->setSlave(child_.get());
        ver_->setPortal(portal_.get());
    }
    corner_ = make<CA>();
    add(corner_, "C");
    setPaintBackground(false);
}

// ---- sorting ----

void EM::setSorter(IU* sorter) {
    iu_ = sorter;
    // Only a sorter that is also an Object can be watched by a weak reference; iuIsObject_ records
    // which kind it is, so that actionSignalled can tell a dead sorter from one that cannot be
    // watched.
    auto* life = dynamic_cast<Object*>(sorter);
    iuIsObject_ = life != nullptr;
    iuLife_ = life ? WeakRef<Object>(life) : WeakRef<Object>();
    if (cp1_) cp1_->setText(String(sorter ? "Sort..." : "Sort"), u' ');
}

void EM::setSortEnabled(bool b) {
    if (cp1_) cp1_->setEnabled(b);
}

// Content that is not Sortable is left as it is, without an error.
void EM::sort() {
    if (auto* s = dynamic_cast<Sortable*>(child_.get())) {
        s->sort();
        child_->repaintDirect();
    }
}

void EM::sort(int order, int first, int last) {
    if (auto* s = dynamic_cast<Sortable*>(child_.get())) {
        s->sort(order, first, last);
        child_->repaintDirect();
    }
}

void EM::sort(int order, int first, int last, int firstRow, int lastRow) {
    if (auto* s = dynamic_cast<Sortable*>(child_.get())) {
        s->sort(order, first, last, firstRow, lastRow);
        child_->repaintDirect();
    }
}

// ---- borders and margins ----

void EM::setNoBorderTop(bool b) {
    // With a horizontal bar the bottom border stays dropped, as the constructor set it. With only
    // a vertical bar setNoBorderBottom may have changed it, so its current state is passed on.
    if (hor_ && ver_)
        dropBorders(b, false, true, true);
    else if (ver_)
        dropBorders(b, false, getBorderDropBottom(), true);
    else if (hor_)
        dropBorders(b, false, true, false);
}

// The four drops are set in one call, so the top is read first and handed back unchanged. With a
// horizontal bar the pane's own bottom border is already dropped, and b goes to the bar's bottom
// edge instead.
void EM::setNoBorderBottom(bool b) {
    bool top = getBorderDropTop();
    if (hor_ && ver_) {
        dropBorders(top, false, true, true);
        hor_->setBorderDrops(false, true, b, true);
    } else if (ver_) {
        dropBorders(top, false, b, true);
    } else if (hor_) {
        dropBorders(top, false, true, false);
        hor_->setBorderDrops(false, true, b, true);
    }
}

void EM::uiCalc() {
    // The match is on the exact class name, and a child reporting another name keeps its border.
    std::string name = child_->className();
    if (name == "CD" || name == "CE")
        child_->setBorder(String(), EMPTY, 2, 0, 2, 0);
    else if (name == "CI" || name == "CV")
        child_->setBorder(String(), EMPTY, 2, 2, 2, 2);
}

// ---- searching ----

void EM::resetSearch() {
    if (!cg_) return;
    cg_->setChars();
    cp2_->setText(String("Find"), u' ');
    cg_->repaintDirect();
    cp2_->setEnabled(false);
    cp2first_ = false;
    if (auto* ig = dynamic_cast<IG*>(child_.get())) ig->resetSearch(0, 0);
}

// cp2first_ is true while the text has changed and has not yet been searched for. Typing "a" sets
// it and enables "Find"; going on to "ab" changes nothing; a hit clears it and shows "Next";
// typing "abc" then counts as a new search and brings "Find" back.
void EM::genericSignalled(Object* source, int) {
    if (!cg_ || source != cg_.get()) return;
    bool empty = cg_->getLength() == 0;
    if (!cp2first_) {
        cp2_->setText(String("Find"), u' ');
        cp2first_ = !empty;
        cp2_->setEnabled(!empty);
        cp2_->repaintDirect();
        if (std::strcmp(child_->className(), "CV") == 0)
            if (auto* ig = dynamic_cast<IG*>(child_.get())) ig->resetSearch(0, 0);
    } else if (empty) {
        cp2first_ = false;
        cp2_->setEnabled(false);
        cp2_->repaintDirect();
    }
}

void EM::actionSignalled(Object* source, int) {
    if (cp1_ && source == cp1_.get()) {
        // A sorter that has died counts as none.
        bool sorter = iu_ && (!iuIsObject_ || iuLife_.alive());
        if (sorter)
            iu_->sortSignalled(this);
        else
            sort();
        return;
    }
    if ((cp2_ && source == cp2_.get()) || (cg_ && source == cg_.get())) search();
}

void EM::search() {
    if (cg_->getLength() == 0) {
        cp2first_ = false;
        cp2_->setEnabled(false);
        cp2_->repaintDirect();
        return;
    }
    auto* ig = dynamic_cast<IG*>(child_.get());
    int i = ig->searchFor(cg_->getChars());
    if (i == -1) {
        // A miss holds the button off only until the text changes: the next change makes the
        // text a new search again ("Find", enabled), whether the miss came first or after hits.
        cp2first_ = false;
        cp2_->setEnabled(false);
        cp2_->repaintDirect();
        return;
    }
    ig->positionTo(i);
    // Only the first hit after a change has a label to switch; later hits find "Next" already
    // there.
    if (cp2first_) {
        cp2first_ = false;
        cp2_->setText(String("Next"), u' ');
        cp2_->repaintDirect();
    }
}

}  // namespace vexomir
