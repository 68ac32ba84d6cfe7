// toolkit/composites/EF_two_list_chooser.cpp - the chooser's columns, button rules and list changes.
#include "toolkit/composites/EF_two_list_chooser.h"

#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/util/FB_static_services.h"

namespace vexomir {

namespace {
// Asked for once and then kept. The gaps are whole-number fractions of it: at 96, an eighth is 12
// and a sixteenth is 6.
int dpi() {
    static const int d = FB::getScreenResolution();
    return d;
}
}  // namespace

EF::EF(const String& available, const String& assigned, bool moves) {
    setLayoutManager(make<LD>(dpi() / 8));
    String t1 = available.isNull() ? String("Available") : available;
    String t2 = assigned.isNull() ? String("Assigned") : assigned;

    ca1_ = make<CA>(make<LE>(dpi() / 16));
    add(ca1_, "G");
    ce1_ = make<CE>();
    em1_ = make<EM>(ce1_, false, true, EM::NEITHER);
    if (!t1.isEmpty()) ca1_->setBorder(t1, EMPTY);
    ce1_->setSizingLines(4);
    ca1_->add(em1_, "G");
    cg1_ = make<CG>();
    // The field is listened to in two ways: its generic signals lead to fieldChanged, and its
    // actions, registered at the end of the constructor, bring ENTER to actionSignalled.
    cg1_->addGenericReceiver(this);
    ca1_->add(cg1_, "P");

    ca2_ = make<CA>(make<LE>(dpi() / 6));
    add(ca2_, "P");
    ca2_->add(make<CB>(), "G");
    b_inc_ = addButton("Include >", IT::INCLUDE, u'N');
    b_exc_ = addButton("Exclude >", IT::EXCLUDE, u'X');
    // The two move buttons are made together or not at all, so testing b_up_ alone is enough in
    // itemSelectedAssigned.
    if (moves) {
        b_up_ = addButton("Move up >", IT::MOVEUP, u' ');
        b_down_ = addButton("Move down >", IT::MOVEDOWN, u' ');
    }
    ca2_->add(make<CB>(), "G");
    b_add_ = addButton("Add >", IT::ADD, u' ');

    ca3_ = make<CA>(make<LE>(0));
    ca3_->setPaintBackground(false);
    add(ca3_, "G");
    cd3_ = make<CD>();
    em3_ = make<EM>(cd3_, false, true, EM::NEITHER);
    if (!t2.isEmpty()) ca3_->setBorder(t2, EMPTY);
    cd3_->setSizingLines(6);
    ca3_->add(em3_, "G");

    cg1_->addActionReceiver(this);
    // The lists are connected only once the buttons exist, because the rules they trigger use
    // b_inc_ and b_exc_ without a null test.
    ce1_->addGenericReceiver(this);
    cd3_->addGenericReceiver(this);
}

Ref<CP> EF::addButton(const char* text, int action, char16_t mnemonic) {
    auto b = make<CP>(String(text), action, mnemonic, false);
    b->addActionReceiver(this);
    ca2_->add(b, "P");
    return b;
}

// ---- lists ----

void EF::setFixedList(const Array<String>& items) {
    if (items.isNull())
        ce1_->setListData();
    else
        ce1_->setListData(items);
}

void EF::setComposedList(const LineListBase* lines) {
    if (!lines) {
        cd3_->setListData();
        return;
    }
    cd3_->removeAll();
    for (int i = 0; i < lines->size(); ++i) cd3_->add(lines->get(i));
}

Ref<BH> EF::getComposedList() const {
    // The capacity is at least 1 even for an empty assigned list. The caller gets a new list
    // object, so adding to it or removing from it does not change the rows shown.
    auto h = make<BH>(std::max(1, cd3_->getDataSize()));
    for (int i = 0; i < cd3_->getDataSize(); ++i) h->add(cd3_->get(i));
    return h;
}

void EF::reset() {
    ce1_->setSelectedIndex(-1);
    cg1_->setChars();
    // Only the left column is repainted, as nothing in the assigned list has changed.
    em1_->getPortal()->repaintDirect();
    cg1_->repaintDirect();
}

void EF::repaintAll() {
    em1_->getPortal()->repaintDirect();
    em3_->getPortal()->repaintDirect();
    cg1_->repaintDirect();
    for (CP* b : {b_inc_.get(), b_exc_.get(), b_add_.get(), b_up_.get(), b_down_.get()})
        if (b) b->repaintDirect();
}

void EF::sendTextEvent() {
    // A receiver may let go of the chooser while it is being told, so a reference is held until
    // the sending ends.
    Ref<Object> keep = selfRef();
    gl_.send([this](IR& r) { r.genericSignalled(this, IR::TEXT_CHANGED); });
}

// ---- button rules ----

void EF::itemSelectedAvailable() {
    // A negative index from cd3_ means the text is not assigned yet. The selection is tested
    // first, so no value is fetched when nothing is selected. With "A" selected and "A" already
    // assigned, Include is off.
    bool on = ce1_->getSelectedIndex() >= 0 && cd3_->index(String::fromChars(ce1_->getSelectedValue())) < 0;
    b_inc_->setEnabled(on);
}

void EF::itemSelectedAssigned() {
    int i = cd3_->getSelectedIndex();
    b_exc_->setEnabled(i >= 0);
    if (!b_up_) return;
    // With three rows, row 0 allows only down, row 1 both and row 2 only up. A single row allows
    // neither, and with no selection Exclude goes off as well.
    bool some = i >= 0 && cd3_->getDataSize() > 1;
    b_up_->setEnabled(some && i > 0);
    b_down_->setEnabled(some && i < cd3_->getDataSize() - 1);
}

void EF::fieldChanged() {
    // The same duplicate rule as for Include, applied to the typed text; an empty field never
    // enables Add.
    b_add_->setEnabled(cg1_->getLength() > 0 && cd3_->index(cg1_->getText()) < 0);
}

void EF::listSignal(int code, bool available) {
    bool selected = available ? ce1_->getSelectedIndex() >= 0 : cd3_->getSelectedIndex() >= 0;
    auto rule = [&] {
        if (available)
            itemSelectedAvailable();
        else
            itemSelectedAssigned();
    };
    CP* button = available ? b_inc_.get() : b_exc_.get();
    switch (code) {
        case IR::INDEX_VALUE_CHANGED:
            // Runs without a selection too, since that is how the buttons go off when the
            // selection is cleared.
            rule();
            break;
        case IR::MOUSE_CLICKED1:
            if (selected) rule();
            break;
        case IR::MOUSE_CLICKED2:
            if (selected) {
                // The button's state is brought up to date before the click. The action handler
                // checks the selection and duplicates again, so the click cannot assign a text
                // twice.
                rule();
                button->doClick();
            }
            break;
        case IR::SET_ACTIVE:
            if (selected) button->doClick();
            break;
        default:
            break;
    }
}

void EF::genericSignalled(Object* source, int code) {
    Ref<Object> keep = selfRef();
    // For the field the code is ignored: any signal from it re-evaluates Add.
    if (source == cg1_.get())
        fieldChanged();
    else if (source == ce1_.get())
        listSignal(code, true);
    else if (source == cd3_.get())
        listSignal(code, false);
}

// ---- actions ----

void EF::insertAssigned(const String& s) {
    // Callers must have checked that the text is not assigned yet. The returned row is selected,
    // so Exclude and the moves then apply to the new entry.
    int i = cd3_->mergeAndNote(s);
    cd3_->setSelectedIndex(i);
    em3_->getPortal()->repaintDirect();
}

void EF::actionSignalled(Object* source, int action) {
    // sendTextEvent holds the chooser only while it sends; this reference covers the steps after
    // it, such as the button updates and the focus request.
    Ref<Object> keep = selfRef();
    switch (action) {
        case IT::INCLUDE: {
            // The conditions are checked here again and do not rely on the button being disabled,
            // as the action may come by another way.
            if (ce1_->getSelectedIndex() < 0) return;
            String s = String::fromChars(ce1_->getSelectedValue());
            if (cd3_->index(s) >= 0) return;
            insertAssigned(s);
            b_inc_->setEnabled(false);
            sendTextEvent();
            break;
        }
        case IT::EXCLUDE: {
            int i = cd3_->getSelectedIndex();
            if (i < 0) return;
            // The text is read before the removal; afterwards row i would be another entry or
            // none.
            String s = String::fromChars(cd3_->get(i));
            cd3_->remove(i);
            em3_->getPortal()->repaintDirect();
            b_exc_->setEnabled(false);
            sendTextEvent();
            // The field's text may just have stopped being a duplicate: with "x" in the field and
            // "x" excluded, Add becomes possible without any typing.
            if (s == cg1_->getText()) b_add_->setEnabled(true);
            break;
        }
        case IT::MOVEUP: {
            int i = cd3_->getSelectedIndex();
            // Row 0 has nothing above it, and a chooser without move buttons ignores the action.
            if (!b_up_ || i < 1) return;
            cd3_->swap(i, i - 1);
            sendTextEvent();
            // Read again, because the swap or a receiver may have changed the selection. With
            // three rows and a move from row 1, a selection now at 0 turns Up off and, as 0 is
            // less than 2, Down on.
            int s = cd3_->getSelectedIndex();
            if (s == 0) b_up_->setEnabled(false);
            if (s < cd3_->getDataSize() - 1) b_down_->setEnabled(true);
            cd3_->repaintRow(i);
            cd3_->repaintRow(i - 1);
            break;
        }
        case IT::MOVEDOWN: {
            int i = cd3_->getSelectedIndex();
            // The last row cannot go down; this also covers a list of one row.
            if (!b_down_ || i < 0 || i >= cd3_->getDataSize() - 1) return;
            cd3_->swap(i, i + 1);
            sendTextEvent();
            // The mirror of the upward case: with three rows and a move from row 1, a selection
            // now at 2 turns Up on and Down off.
            int s = cd3_->getSelectedIndex();
            if (s > 0) b_up_->setEnabled(true);
            if (s == cd3_->getDataSize() - 1) b_down_->setEnabled(false);
            cd3_->repaintRow(i);
            cd3_->repaintRow(i + 1);
            break;
        }
        case IT::ENTER:
            // Enter counts only from the field and only while Add is enabled; it then falls
            // through and does exactly what Add does.
            if (source != cg1_.get() || !b_add_->isEnabled()) return;
            [[fallthrough]];
        case IT::ADD: {
            String s = cg1_->getText();
            if (s.isEmpty() || cd3_->index(s) >= 0) return;
            insertAssigned(s);
            // The text stays in the field but is now assigned, so Add would only make a duplicate.
            b_add_->setEnabled(false);
            sendTextEvent();
            // The focus goes back to the field after the receivers have been told, ready for the
            // next entry.
            cg1_->requestFocus();
            break;
        }
        default:
            break;
    }
}

}  // namespace vexomir
