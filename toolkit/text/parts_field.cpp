// toolkit/text/parts_field.cpp - the shared text, focus moves and clicks of the date, time and co-ordinate
// fields.
#include "toolkit/text/parts_field.h"

#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/colour_styles.h"

namespace vexomir {

PartsField::PartsField(int style, char16_t delim) : style_(static_cast<uint8_t>(style)), delim_(delim) {
    setLayoutManager(make<LD>(0));
    bo_.setDelimiter(delim);
}

void PartsField::addPart(const Ref<CG>& cg, const char* constraint) {
    cg->setHorizontalAlignment(AA::RIGHT);
    parts_.push_back(cg);
    add(cg, constraint);
}

void PartsField::addSeparator(const Ref<CM>& cm) {
    cm->setFontStyle(1);
    cm->setBorderStyle(1);
    seps_.push_back(cm);
    // Holds the index of the part just added, which is where a click on this separator will go; a
    // separator therefore needs a part before it.
    sepafter_.push_back(static_cast<int>(parts_.size()) - 1);
    add(cm, "P");
}

void PartsField::addFiller() {
    filler_ = make<CA>();
    add(filler_, "G");
}

void PartsField::finish() {
    if (style_ == OVERALL) {
        setBorder(String(), STANDARD, 0, 0, 0, 1);
        for (auto& p : parts_) p->setBorder(NONE);
    }
    // Without an order set beforehand, the text follows the order in which the parts were added. A
    // part added after finish() would be missing from the text and its signals would not be heard.
    if (textorder_.empty())
        for (size_t i = 0; i < parts_.size(); ++i) textorder_.push_back(static_cast<int>(i));
    for (auto& p : parts_) p->addGenericReceiver(this);
    addMouseListener(this);
    addFocusListener(this);
}

// ---- text ----

String PartsField::getText() {
    return String::fromChars(getChars());
}

CharArray PartsField::getChars() {
    bj_.reset();
    for (size_t i = 0; i < textorder_.size(); ++i) {
        if (i > 0) bj_.append(delim_);
        bj_.append(parts_[static_cast<size_t>(textorder_[i])]->getChars());
    }
    return bj_.getChars();
}

int PartsField::getLength() const {
    int n = 0;
    // Delimiters are not counted: the date 2024-05-01 has length 8, while getText() gives 10
    // characters.
    for (auto& p : parts_) n += p->getLength();
    return n;
}

void PartsField::setChars(const CharArray& c) {
    fillParts(c);
    // A part given a text is no longer pending; while the parts are silenced the field does not
    // hear them, so the separators and the filler follow here.
    followPending();
}

void PartsField::fillParts(const CharArray& c) {
    if (c.isNull() || c.length() == 0) {
        for (int i : textorder_) parts_[static_cast<size_t>(i)]->setChars();
        return;
    }
    bo_.setString(c);  // a leading delimiter is skipped
    size_t first = 0;
    // The splitter skips a leading delimiter, so the first part is cleared by hand and filling
    // starts at the second. For a date, "-05-01" leaves the year empty and sets month 05 and day
    // 01; otherwise 05 would land in the year.
    if (c[0] == delim_) {
        parts_[static_cast<size_t>(textorder_[0])]->setChars();
        first = 1;
    }
    for (size_t i = first; i < textorder_.size(); ++i) {
        CG* p = parts_[static_cast<size_t>(textorder_[i])].get();
        // Parts left over when the text runs out are cleared, so "2024-05" empties the day instead
        // of keeping the old one; pieces beyond the last part are ignored.
        if (bo_.hasNext())
            p->setCharsNoCopy(bo_.nextChars());
        else
            p->setChars();
    }
}

// ---- state shared with the parts ----

void PartsField::setEditable(bool b) {
    Ref<IH> ih = getIH();
    for (int i = 0; i < getComponentCount(); ++i) {
        AA* c = getComponent(i).get();
        if (auto* cg = dynamic_cast<CG*>(c)) {
            cg->setEditable(b);
        } else if (auto* cm = dynamic_cast<CM*>(c)) {
            cm->setColourStyle(b ? 8 : 7);
            if (ih) cm->uiColors(*ih);
        }
    }
    // Comes after the loop because the filler may take its colour from the first part, whose look
    // may just have changed.
    if (filler_) filler_->setBackground(fillerColour());
}

void PartsField::setPending(bool b) {
    for (auto& p : parts_) p->setPending(b);
    followPending();
}

bool PartsField::isPending() {
    for (auto& p : parts_)
        if (p->isPending()) return true;
    return false;
}

void PartsField::setPendingAllowed(bool b) {
    for (auto& p : parts_) p->setPendingAllowed(b);
    pendingallowed_ = b;
    followPending();
}

void PartsField::followPending() {
    bool on = pendingallowed_ && isPending();
    // This runs on every text change of a part, so it stops here unless the look really flips,
    // which saves repainting the separators at each keystroke.
    if (on == pendinglook_) return;
    pendinglook_ = on;
    if (style_ != OVERALL) return;
    // The separators the parts' background reaches, and the filler, show the field's state
    // with the parts: the whole field reads as edited, as an entry field does.
    for (size_t i = 0; i < seps_.size() && (!matchfirst_ || i == 0); ++i) {
        seps_[i]->setPendingAllowed(on);
        seps_[i]->setPending(on);
        seps_[i]->repaintDirect();
    }
    if (filler_) {
        filler_->setBackground(fillerColour());
        filler_->repaintDirect();
    }
}

Color PartsField::fillerColour() const {
    Ref<IH> ih = getIH();
    return pendinglook_ && ih ? notedColour(*ih) : parts_[0]->getBackground();
}

void PartsField::matchBackground(bool onlyFirst) {
    // Remembered for followPending(), which must restyle the same separators as are coloured here.
    matchfirst_ = onlyFirst;
    if (style_ != OVERALL) return;
    Color bg = parts_[0]->getBackground();
    for (size_t i = 0; i < seps_.size() && (!onlyFirst || i == 0); ++i) seps_[i]->setBackground(bg);
    if (filler_) filler_->setBackground(fillerColour());
}

// ---- moving between parts ----

int PartsField::partIndex(Object* source) const {
    for (size_t i = 0; i < parts_.size(); ++i)
        if (parts_[i].get() == source) return static_cast<int>(i);
    return -1;
}

void PartsField::goTo(CG* cg, int key) {
    // Moving the focus can run listeners that release the part, so it is held until the key has
    // been handled.
    Ref<Object> keep = cg->selfRef();
    cg->requestFocus();
    // A made-up HOME or END press lets the part place its own cursor at its start or end, with no
    // modifier that would extend a selection.
    KeyEvent e(WeakRef<Object>(cg), KeyEvent::KEY_PRESSED, 0, 0, key, KeyEvent::CHAR_UNDEFINED);
    cg->keyPressed(e);
}

void PartsField::genericSignalled(Object* source, int code) {
    int i = partIndex(source);
    if (i < 0) return;
    int last = static_cast<int>(parts_.size()) - 1;
    switch (code) {
        case IR::TEXT_CHANGED:
            // A part edited marks the whole field: every part shows the edit with it.
            if (parts_[static_cast<size_t>(i)]->isPending())
                for (auto& p : parts_) p->setPending(true);
            followPending();
            // Comes last, so that receivers told from here find the pending state already spread
            // over the parts and separators.
            partTextChanged();
            break;
        case IR::MAX_CHARS_REACHED:
            // maxmoves_ limits only this automatic move, not the cursor exits below; the test
            // against last keeps i + 1 inside the list.
            if (i < maxmoves_ && i < last) goTo(parts_[static_cast<size_t>(i + 1)].get(), KeyEvent::VK_HOME);
            break;
        case IR::CURSOR_EXIT_RIGHT:
            if (i < last) goTo(parts_[static_cast<size_t>(i + 1)].get(), KeyEvent::VK_HOME);
            break;
        case IR::CURSOR_EXIT_LEFT:
            if (i > 0) goTo(parts_[static_cast<size_t>(i - 1)].get(), KeyEvent::VK_END);
            break;
        default:
            break;
    }
}

void PartsField::focusGained(FocusEvent&) {
    parts_[0]->requestFocus();
}

void PartsField::mousePressed(MouseEvent& e) {
    // The event is in the field's coordinates and contains() takes the child's own: x = 50 over a
    // child at x = 40 is tested as 10.
    auto inside = [&e](AA* c) { return c->contains(e.getX() - c->getX(), e.getY() - c->getY()); };
    if (filler_ && inside(filler_.get())) {
        goTo(parts_.back().get(), KeyEvent::VK_END);
        return;
    }
    // The comparison uses k before it is lowered, so the body sees the last index down to 0 and an
    // empty list is skipped.
    for (size_t k = seps_.size(); k-- > 0;) {
        if (inside(seps_[k].get())) {
            goTo(parts_[static_cast<size_t>(sepafter_[k])].get(), KeyEvent::VK_END);
            return;
        }
    }
}

}  // namespace vexomir
