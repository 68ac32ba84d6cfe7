// app/entry/PE_quick_entry.cpp - PE: the window, its buttons and the records "Create" makes.
#include "app/entry/PE_quick_entry.h"

#include <vector>

#include "app/edit/record_edits.h"
#include "app/model/RB_qualified_date.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/frame_metrics.h"
#include "platform/event/event_queue.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/CB_filler.h"
#include "toolkit/core/LD_row_layout.h"
#include "toolkit/core/LE_column_layout.h"
#include "toolkit/text/CL_label.h"
#include "toolkit/util/BI_dot_formatter.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

using namespace vexomir;

namespace {

// Bit flags for the sides handed to setBorderDrops, combined with |: DROP_TOP | DROP_BOTTOM is 5.
// There is no flag for the fourth argument, which is false at each call here.
constexpr int DROP_TOP = 1, DROP_LEFT = 2, DROP_BOTTOM = 4;

// A zero makes no call at all, so the component keeps the border settings it was made with.
// addChoice and addDateRow call setBorderDrops on their choices directly, and there a zero does
// set all sides to false.
void drops(AA& c, int d) {
    if (d) c.setBorderDrops((d & DROP_TOP) != 0, (d & DROP_LEFT) != 0, (d & DROP_BOTTOM) != 0, false);
}

/// Calls f with each trimmed item of the text split at the delimiter: none for an empty text, an
/// empty item between two adjacent delimiters, none for a leading or a trailing one.
template <class F>
void eachItem(const CharArray& text, char16_t delim, F f) {
    if (text.isNull() || text.length() == 0) return;
    BO bo;
    bo.setDelimiter(delim);
    // Items reach the callback without the blanks typed round the delimiter: "Anna , Maria" split
    // at the comma gives "Anna" and "Maria".
    bo.setTrim(true);
    bo.setString(text);
    while (bo.hasNext()) f(bo.nextChars());
}

// Tells whether an optional field is worth storing. The null test has to come before the length
// test. Nothing is trimmed here, so a field holding just blanks counts as filled.
bool filled(const CharArray& c) {
    return !c.isNull() && c.length() > 0;
}

/// The date qualifier stored for a position of the short qualifier list: the same code up to
/// "on or after"; its last entry "unknown" is the full list's "unknown", not "range from".
int8_t qualifierCode(int position) {
    // The test goes by position and not by text, so "unknown" has to stay the last entry of the
    // short list. An entry added after it would take over the UNKNOWN code, and "unknown" would be
    // stored as its plain position.
    if (position == RB::getShortDescriptionList().length() - 1) return rec::code::datequal::UNKNOWN;
    return static_cast<int8_t>(position);
}

}  // namespace

// Returns a reference to a function-local static, so the one function serves for reading and for
// setting. The flag belongs to the process and not to a window: once runStandalone sets it,
// closing any PE ends the event loop.
bool& PE::standalone() {
    static bool on = false;
    return on;
}

int PE::runStandalone() {
    standalone() = true;
    // The window keeps just a weak reference to its store, so this local is what holds the new
    // store alive while the event loop runs.
    Ref<PL> store = make<PL>();
    Ref<PE> pe = make<PE>(store, nullptr, 0);
    // Blocks until quit is called, which windowClosing and the entry card's Return do in
    // stand-alone mode. The window is disposed of after that.
    EventQueue::getSystemEventQueue().run();
    pe->dispose();
    return 0;
}

void PE::windowClosing(WindowEvent& e) {
    ToolWindow::windowClosing(e);
    // A stand-alone run has no other window: closing this one ends it, as "Return" does.
    if (standalone()) EventQueue::getSystemEventQueue().quit();
}

PE::PE(const Ref<PL>& persons, PA* pa, int op) : ToolWindow(1, String(""), ToolClose::Dispose) {
    AA* content = rp()->getContentPane();
    lc_ = make<LC>(content);
    content->setLayoutManager(lc_);
    ca0_ = buildEntryPanel();
    content->add(ca0_, Constraint("1"));
    // These loops have to follow buildEntryPanel, which fills the four arrays. A Field, Row or
    // Choice added to the enums without a grid row would leave a null entry here, and again in
    // restart and setEditable.
    for (auto& f : fields_) f->setPendingAllowed(false);
    for (auto& d : dates_) d->setPendingAllowed(false);
    for (auto& t : times_) t->setPendingAllowed(false);
    for (auto& c : choices_) c->setPendingAllowed(false);
    notes_->getCI()->setPendingAllowed(false);
    hp0_ = buildHelpPanel();
    content->add(hp0_, Constraint("2"));
    // Writes to the fields, the choices, the message line and the buttons, so the entry panel must
    // be complete by now. Reset goes through the same method, which keeps a new window and a reset
    // one alike.
    restart(persons, pa, op);
    setResizable(false);
    finishFrame(true);
    // Centres the window across the screen, 10 from the top: a screen width of 1600 and a window
    // width of 900 give x = 350. It needs the window's width, hence its place after finishFrame.
    setLocation((FrameMetrics::screenWidth - getWidth()) / 2, 10);
    rp()->setDefaultFirstFocus(fields_[SURNAME].get());
    showCard("1");
    showLater();
}

// ---- building ----

void PE::cadd(const Ref<AA>& c, int col, int row, int width) {
    // The position is column, row and number of columns spanned. Labels stand in column 0, entries
    // in columns 1 to 3 and legends in column 4. ca2_ and its layout li_ must exist before the
    // first call.
    IntArray pos(3);
    pos[0] = col;
    pos[1] = row;
    pos[2] = width;
    ca2_->add(c, Constraint(pos));
}

Ref<CM> PE::getLab(const String& text) {
    Ref<CM> cm = make<CM>(text, CM::LEFT, CM::TOP);
    cm->setFontStyle(1);
    return cm;
}

Ref<CM> PE::getField() {
    Ref<CM> cm = make<CM>(CM::LEFT, CM::TOP);
    cm->setFontStyle(1);
    cm->setColourStyle(7);
    cm->setBorderStyle(1);
    cm->setBorder(AA::STANDARD);
    return cm;
}

// Makes a text field, files it under its Field index and places it in the grid. rowOrder_ takes a
// plain pointer, which stays good because fields_ holds the reference; replacing an entry of
// fields_ later would leave rowOrder_ pointing at the old control.
Ref<CG> PE::addEntry(Field f, int max, int col, int row, int width, int d) {
    Ref<CG> cg = make<CG>(max);
    drops(*cg, d);
    fields_[f] = cg;
    rowOrder_.push_back(cg.get());
    cadd(cg, col, row, width);
    return cg;
}

Ref<EA> PE::addChoice(Choice c, const StringArray& list, int col, int row, int d) {
    Ref<EA> ea = make<EA>(list);
    ea->setBorderDrops((d & DROP_TOP) != 0, (d & DROP_LEFT) != 0, (d & DROP_BOTTOM) != 0, false);
    choices_[c] = ea;
    rowOrder_.push_back(ea.get());
    cadd(ea, col, row, 1);
    return ea;
}

// Builds one date row: date, time and qualifier share a box over columns 1 and 2, and the
// narrative stands alone in column 3. firstDrops applies to the date field, otherDrops to the
// three controls after it.
void PE::addDateRow(Row r, Field narr, Choice qual, int row, int firstDrops, int otherDrops) {
    auto box = make<CA>(make<LD>(0, false));
    dates_[r] = make<EN>();
    times_[r] = make<EI>();
    choices_[qual] = make<EA>(RB::getShortDescriptionList());
    drops(*dates_[r], firstDrops);
    drops(*times_[r], otherDrops);
    choices_[qual]->setBorderDrops((otherDrops & DROP_TOP) != 0, (otherDrops & DROP_LEFT) != 0,
                                   (otherDrops & DROP_BOTTOM) != 0, false);
    box->add(dates_[r], Constraint("P"));
    box->add(times_[r], Constraint("P"));
    box->add(choices_[qual], Constraint("G"));
    // Added before addEntry appends the narrative, so that rowOrder_ follows the row from left to
    // right.
    rowOrder_.insert(rowOrder_.end(), {dates_[r].get(), times_[r].get(), choices_[qual].get()});
    cadd(box, 1, row, 2);
    addEntry(narr, MAXCHARS, 3, row, 1, otherDrops);
}

Ref<CA> PE::buildEntryPanel() {
    QP& qp = QP::getInstance();
    auto ca0 = make<CA>(make<LE>(FrameMetrics::GAP6, false));
    int g4 = FrameMetrics::GAP4;
    ca0->setBorder(String(""), AA::EMPTY, g4, g4, g4, g4);
    auto ca1 = make<CA>(make<LD>(FrameMetrics::GAP8, false));
    auto button = [this, &qp](int key, int action) {
        // The key letter is the character at index 1 of the catalogue entry, so an entry that is
        // not null needs at least two characters. A null entry gives a blank as the key.
        auto b = make<CP>(qp.atxt(qp.a[key]), action, qp.m[key].isNull() ? u' ' : qp.m[key][1], true);
        b->addActionReceiver(this);
        return b;
    };
    bCreate_ = button(28, CREATE);
    bReset_ = button(9, RESET);
    bReturn_ = button(24, RETURN);
    bHelp_ = button(27, HELP);
    ca1->add(make<CB>(), Constraint("G"));
    ca1->add(bCreate_, Constraint("P"));
    ca1->add(bReset_, Constraint("P"));
    ca1->add(bReturn_, Constraint("P"));
    ca1->add(make<CB>(), Constraint("G"));
    ca1->add(bHelp_, Constraint("P"));
    ca0->add(ca1, Constraint("P"));
    msg_ = getField();
    ca0->add(msg_, Constraint("P"));
    auto ca1a = make<CA>(make<LE>(0, false));
    li_ = make<LI>(0, 0, 0, 0, 0);
    ca2_ = make<CA>(li_);
    ca1a->add(ca2_, Constraint("P"));
    ca0->add(ca1a, Constraint("G"));

    // The grid rows in order: label, legend, and what the row holds.
    enum Kind { TEXT, NARROW, CHOICE_TEXT, DATE_ROW, SEX_ROW };
    // One line of the table below. The meaning of `item` depends on `kind`, and the switch casts
    // it to the matching enum without a check, so the two must be changed together.
    struct GridRow {
        const char* label;
        const char* legend;
        Kind kind;
        int item;   // the Field (TEXT, NARROW), the Choice (CHOICE_TEXT) or the Row (DATE_ROW)
        int drops;  // of the entry; of the date field in a date row
    };
    const int B = DROP_BOTTOM, T = DROP_TOP, L = DROP_LEFT;
    const char* comma = "  comma delimited";
    const char* single = "  single field";
    const char* dated = "  YYYY-MM-DD  hh:mm  +";
    const char* chosen = "  choice + optional text";
    // The place in this table is the grid row: "Surname(s)" is row 0 and "Date of Birth" row 5. A
    // line put in between moves the later ones down by itself, and also sets where its controls
    // come in the repaint order.
    const GridRow rows[] = {
        {"Surname(s)", comma, TEXT, SURNAME, B},
        {"Firstname(s)", comma, TEXT, FIRSTNAME, B},
        {"Title(s)", "  comma and '/' delimited", TEXT, TITLE, B},
        {"Appellation", single, TEXT, APPELL, 0},
        {"Male/Female", "  choice", SEX_ROW, SEX, T | B},
        {"Date of Birth", dated, DATE_ROW, BIRTH, 0},
        {"Birth Type", chosen, CHOICE_TEXT, BIRTHTYPE, T | L | B},
        {"Birth Weight", single, TEXT, BIRTHWEIGHT, 0},
        {"Date of Death", dated, DATE_ROW, DEATH, T},
        {"Death Type", chosen, CHOICE_TEXT, DEATHTYPE, T | L | B},
        {"Cause of Death", single, TEXT, DEATHCAUSE, 0},
        {"Date of Burial", dated, DATE_ROW, BURIAL, T},
        {"Burial Type", chosen, CHOICE_TEXT, BURIALTYPE, T | L | B},
        {"Education", comma, TEXT, SCHOOL, B},
        {"Occupation(s)", comma, TEXT, OCC, B},
        {"Nationality(s)", comma, TEXT, NAT, B},
        {"Religion(s)", comma, TEXT, RELIGION, 0},
        {"Height", single, NARROW, HEIGHT, T | B},
        {"Weight", single, NARROW, WEIGHT, B},
        {"Hair Colour", single, NARROW, HAIRCOLOUR, B},
        {"Eye Colour", single, NARROW, EYECOLOUR, B},
        {"Skin Colour", single, NARROW, SKINCOLOUR, B},
        {"Physical Desc.", single, TEXT, PHYSDESC, B},
        {"Medical Cond.", comma, TEXT, MEDCOND, B},
    };
    int r = 0;
    for (const GridRow& g : rows) {
        cadd(make<CL>(String(g.label)), 0, r, 1);
        cadd(getLab(String(g.legend)), 4, r, 1);
        switch (g.kind) {
            case TEXT:
                addEntry(static_cast<Field>(g.item), MAXCHARS, 1, r, 3, g.drops);
                break;
            case NARROW:
                addEntry(static_cast<Field>(g.item), MAXCHARS2, 1, r, 1, g.drops);
                break;
            case SEX_ROW:
                addChoice(SEX, PA::getSexList(), 1, r, g.drops);
                break;
            // The choice goes in column 1 with fixed top and bottom drops, while the table's drops
            // apply to the optional text beside it. Any Choice other than BIRTHTYPE and DEATHTYPE
            // is treated as the burial one, so a fourth kind needs its own case in both
            // selections.
            case CHOICE_TEXT: {
                Choice c = static_cast<Choice>(g.item);
                const StringArray& list = c == BIRTHTYPE   ? PA::getBirthTypeList()
                                          : c == DEATHTYPE ? PA::getDeathTypeList()
                                                           : PA::getBurialTypeList();
                addChoice(c, list, 1, r, T | B);
                Field other = c == BIRTHTYPE ? BIRTHTYPEOTHER : c == DEATHTYPE ? DEATHTYPEOTHER : BURIALTYPEOTHER;
                addEntry(other, MAXCHARS2, 2, r, 1, g.drops);
                break;
            }
            case DATE_ROW: {
                Row d = static_cast<Row>(g.item);
                Field narr = d == BIRTH ? DOBNARR : d == DEATH ? DODNARR : DOBURNARR;
                Choice qual = d == BIRTH ? DOBTYPE : d == DEATH ? DODTYPE : DOBURTYPE;
                // The date field takes the table's drops as they are and the controls to its right
                // add the left side. For "Date of Death" that is 1 for the date and 1 | 2 = 3 for
                // the time, qualifier and narrative.
                addDateRow(d, narr, qual, r, g.drops, g.drops | L);
                break;
            }
        }
        ++r;
    }

    // The notes row lies outside the grid, in a box of its own below it. uiCalc therefore has to
    // give its label and legend the grid's column widths, and repaintFields has to name the notes
    // editor separately.
    auto ca3 = make<CA>(make<LD>(0, false));
    cm1_ = make<CM>(qp.stxt(qp.g31), CM::LEFT, CM::TOP);
    ca3->add(cm1_, Constraint("P"));
    notes_ = make<ED>(2, nullptr);
    notes_->setEditable(true);
    ca3->add(notes_, Constraint("G"));
    cm2_ = getLab(String("  free-form"));
    ca3->add(cm2_, Constraint("P"));
    ca1a->add(ca3, Constraint("G"));
    return ca0;
}

// Builds the help card with an empty viewer; the text is put in at the first press of Help. Its
// button sends the same RETURN code as the one on the entry card, and actionSignalled tells them
// apart by source.
Ref<CA> PE::buildHelpPanel() {
    QP& qp = QP::getInstance();
    auto hp0 = make<CA>(make<LE>(FrameMetrics::GAP6, false));
    int g4 = FrameMetrics::GAP4;
    hp0->setBorder(String(""), AA::EMPTY, g4, g4, g4, g4);
    auto hp1 = make<CA>(make<LD>(FrameMetrics::GAP8, false));
    bReturn2_ = make<CP>(qp.atxt(qp.a[24]), RETURN, u'R', true);
    bReturn2_->addActionReceiver(this);
    hp1->add(make<CB>(), Constraint("G"));
    hp1->add(bReturn2_, Constraint("P"));
    hp0->add(hp1, Constraint("P"));
    ed_ = make<ED>(1, nullptr);
    CI* ci = ed_->getCI();
    ci->setHiliteAllowed(false);
    ci->setDrawRules(false);
    ci->setPendingAllowed(false);
    ci->setBuffered(true);
    // The viewer scrolls the help text: its length must not size the card, nor so the window,
    // which packs to its cards' largest preferred size at every theme walk (a list's pop-up).
    ci->setSizingLines(5);
    hp0->add(ed_, Constraint("G"));
    return hp0;
}

void PE::uiCalc() {
    // buildEntryPanel makes cm2_ last, after li_ and notes_, so once both labels exist everything
    // used below does too. An earlier call does nothing.
    if (!cm1_ || !cm2_) return;
    // Column widths and the row height are measured from sample texts at each call, so they follow
    // the font in use. The trailing X characters add some room beyond the text itself.
    int cellw = cm2_->getSizeFor(String("  YYYY-MM-DD, hh:mmXXX")).width;
    int cellh = cm2_->getSizeFor(String("Yy")).height;
    int first = cm1_->getSizeFor(String("Physical Desc.XX")).width;
    li_->updateSizes(cellw, cellh, 0, 0, first);
    Dimension tall = cm1_->getSizeFor(String("Physical Desc.XX"));
    cm1_->setPreferredSize(Dimension{first, tall.height});
    cm2_->setPreferredSize(Dimension{cellw, cellh});
    notes_->getCI()->setSizingLines(5);
    // Resizes a window that is displayable or already has a width. During construction, before
    // either holds, the size is left alone.
    if (isDisplayable() || getWidth() > 0) {
        Dimension d = rp()->getPreferredSize();
        setSize(d.width, d.height);
    }
}

// ---- state ----

void PE::restart(const Ref<PL>& persons, PA* pa, int op) {
    // Comes first because a successful Create has locked the controls, and because it enables the
    // sex choice too. Called after the code below, it would undo the fixed sex of a partner.
    setEditable(true);
    // Both the store and the related record are held loosely: the store by weak reference, the
    // record by its id, with 0 for none. Create and Reset look them up again, so either may
    // disappear while the window is open.
    persons_ = WeakRef<PL>(persons);
    paid_ = pa ? pa->iid : 0;
    op_ = op;
    bz_.reset();
    bz_.a("Quick Data Entry for New Person");
    PL* pl = persons.get();
    if (op == 0) {
        bz_.a(" (Standalone)");
    } else if (op == 1) {
        bz_.a(" (Partner of Person ").a(static_cast<int32_t>(paid_));
        if (pl && pa) {
            PA::getNameInitials2(*pl, pa, bz_);
            bz_.a(u' ');
            PA::getSurname2(*pl, pa, bz_);
        }
        bz_.a(u')');
    } else {
        bz_.a(op == 2 ? " (Partner in Couple " : " (Child of Couple ").a(static_cast<int32_t>(paid_));
        if (pl && pa) PA::getCoupleSurname2(*pl, paid_, bz_);
        bz_.a(u')');
    }
    setTitle(bz_.getString());
    bCreate_->setEnabled(true);
    bReturn_->setEnabled(true);
    showMessage(String("Enter details below.  Press \"Create\" when finished.  Press \"Help\" for guidance."));
    for (auto& f : fields_) f->setChars();
    for (auto& d : dates_) d->setChars();
    for (auto& t : times_) t->setChars();
    for (Choice q : {DOBTYPE, DODTYPE, DOBURTYPE}) choices_[q]->setSelectedIndex(1);
    for (Choice t : {BIRTHTYPE, DEATHTYPE, BURIALTYPE}) choices_[t]->setSelectedIndex(0);
    EA* sex = choices_[SEX].get();
    // Presets the sex and decides whether the user may change it. A disabled choice still counts:
    // createRecords reads its position like any other.
    auto set = [sex](bool enabled, int pos) {
        sex->setEnabled(enabled);
        sex->setSelectedIndex(pos);
    };
    // A new partner gets the sex opposite to the related person's: for a MALE person the choice is
    // fixed at FEMALE. If that sex is neither code, the choice stays open at position 0. A record
    // that is not of type D changes nothing here, and Create later refuses it through related.
    if (op == 1) {
        if (!pa) set(true, 0);
        else if (pa->type == u'D') {
            if (pa->type2 == rec::code::sex::MALE) set(false, rec::code::sex::FEMALE);
            else if (pa->type2 == rec::code::sex::FEMALE) set(false, rec::code::sex::MALE);
            else set(true, 0);
        }
    } else if (op == 2) {
        if (!pa) set(true, 0);
        else if (pa->type == u'E') {
            // The filled side of the couple decides the sex. With 41 in the male slot and 0 in the
            // female slot, the choice is fixed at FEMALE; with both at 0 the user chooses.
            int m = pa->peekIntValue(rec::couple::slot::MALE_PARTNER);
            int w = pa->peekIntValue(rec::couple::slot::FEMALE_PARTNER);
            if (m > 0 && w > 0) {
            } else if (m > 0) set(false, rec::code::sex::FEMALE);
            else if (w > 0) set(false, rec::code::sex::MALE);
            else set(true, 0);
        }
    } else {
        set(true, 0);
    }
    notes_->setText(String(""));
}

void PE::setEditable(bool b) {
    for (auto& f : fields_) f->setEditable(b);
    for (auto& d : dates_) d->setEditable(b);
    for (auto& t : times_) t->setEditable(b);
    notes_->setEditable(b);
    for (auto& c : choices_) c->setEnabled(b);
}

void PE::showMessage(const String& text) {
    msg_->setText(text);
    msg_->repaintDirect();
}

void PE::showCard(const char* name) {
    // Remembered so that beforeShow can tell which card is up: it sends the first focus to the
    // surname field just for card "1".
    card_ = String(name);
    lc_->show(card_);
}

void PE::repaintFields() {
    for (AA* c : rowOrder_) c->repaintDirect();
    // The whole editor: its scroll pane's portal shows the text area's colour below the text.
    notes_->repaintDirect();
}

void PE::beforeShow() {
    if (card_.toUtf8() == "1") rp()->setDefaultFirstFocus(fields_[SURNAME].get());
}

// ---- actions ----

void PE::actionSignalled(Object* source, int action) {
    if (action == CREATE) {
        // Switched off before any work, so that a second press cannot make the same person twice.
        // It stays off whatever the outcome, until restart switches it on again.
        bCreate_->setEnabled(false);
        bReturn_->setEnabled(true);
        if (!persons_.get()) {
            showMessage(String("Cannot create records, there is no database accessible"));
            return;
        }
        if (!createRecords()) {
            showMessage(String("Person not created. The related record of this entry is missing."));
            return;
        }
        // After success the entries stay visible but locked, showing what was stored. Reset clears
        // and unlocks them for the next person.
        setEditable(false);
        // reck_ counts the new records, the person included. One surname and a date of birth give
        // 1 + 1 + 2 = 4, since a dated row makes two event records.
        if (reck_ == 1) {
            showMessage(String("Person successfully created.  Person record only - no data entered for other records."));
        } else {
            bz_.reset();
            bz_.a("Person successfully created (").a(static_cast<int32_t>(reck_)).a(" records).");
            showMessage(bz_.getString());
        }
        repaintFields();
    } else if (action == RESET) {
        Ref<PL> pl = persons_.lock();
        Ref<PA> pa = pl && paid_ ? pl->get(paid_) : nullptr;
        // restart sets paid_ to 0 when it is given no record. Putting the old id back keeps the
        // window tied to the same record, so a later Reset can look it up again.
        int keepid = paid_;
        restart(pl, pa.get(), op_);
        if (!pa) paid_ = keepid;
        repaintFields();
        bCreate_->setEnabled(true);
        bReturn_->setEnabled(true);
    } else if (action == RETURN) {
        // On the help card Return just leads back to the entry card and to the control that had
        // the focus, if it still exists. From the entry card it closes the window.
        if (source == bReturn2_.get()) {
            showCard("1");
            if (AA* a = saveAA_.get()) a->requestFocus();
            return;
        }
        postClosing();
        if (standalone()) EventQueue::getSystemEventQueue().quit();
    } else if (action == HELP) {
        // Taken before the card changes, and held weakly, for the way back from the help card.
        saveAA_ = WeakRef<AA>(rp()->getPreviousFocussedRecord());
        // The help text is broken into lines once, at the first press, for the viewer's inner
        // width: a width of 700 with side insets of 4 each leaves 692. Later presses show the same
        // lines.
        if (!helpinit_) {
            CI* ci = ed_->getCI();
            BI bi;
            Insets in = ci->getInsets();
            bi.setAvailableWidth(ci->getWidth() - in.left - in.right);
            bi.setFont(ci->getFont());
            bi.setText(*getHelpText());
            bi.format();
            ed_->setChars(bi.getChars().get());
            helpinit_ = true;
            ++helpformats_;
        }
        showCard("2");
    }
}

// ---- the records ----

Ref<PA> PE::related(PL& pl) const {
    // Returns null for a stand-alone entry as well as for a record that is gone or of the wrong
    // type, so the caller has to look at op_ to tell these apart. Mode 1 wants a person (D), modes
    // 2 and 3 a couple (E).
    if (op_ == 0 || paid_ <= 0) return nullptr;
    Ref<PA> r = pl.get(paid_);
    if (!r) return nullptr;
    char16_t want = op_ == 1 ? u'D' : u'E';
    return r->type == want ? r : nullptr;
}

// Works in three stages: the checks, then all records and links inside the Hold block, then the
// announcements. A record is announced after its values and links are set, so a listener does not
// meet it half filled.
bool PE::createRecords() {
    namespace ps = rec::person::slot;
    namespace pu = rec::person::user;
    using Place = RecordEdits::Place;
    reck_ = 0;
    // A strong reference for the whole run, since persons_ alone would not keep the store alive
    // between the steps.
    Ref<PL> pl = persons_.lock();
    if (!pl) return false;
    // Every check before the first change: modes 1 to 3 need their related record.
    Ref<PA> rel = related(*pl);
    if (op_ != 0 && !rel) return false;

    RecordEdits edits(*pl, this);
    std::vector<Ref<PA>> added;  // in the order they are announced
    Ref<PA> p;
    bool more = false;  // a name, culture, career or event record was made
    bool linkedCouple = false;
    Ref<PA> partnered;  // mode 1: the related person's new couple
    {
        RecordEdits::Hold hold(edits);
        p = edits.create(u'D');
        if (!p) return false;
        ++reck_;
        added.push_back(p);
        // The list positions are stored as the codes themselves, so the order of these four lists
        // is part of the stored data. Reordering one would change the meaning of existing records.
        p->type2 = static_cast<int8_t>(choices_[SEX]->getSelectedIndex());
        p->type3 = static_cast<int8_t>(choices_[BIRTHTYPE]->getSelectedIndex());
        p->type4 = static_cast<int8_t>(choices_[DEATHTYPE]->getSelectedIndex());
        p->type5 = static_cast<int8_t>(choices_[BURIALTYPE]->getSelectedIndex());
        // Pairs each user line of the person with the field that supplies it. Fields left empty
        // write nothing, so the line keeps its initial state.
        const std::pair<int, Field> lines[] = {{pu::APPELLATION, APPELL},         {pu::BIRTH_WEIGHT, BIRTHWEIGHT},
                                               {pu::CAUSE_OF_DEATH, DEATHCAUSE},    {pu::OTHER_BIRTH_TYPE, BIRTHTYPEOTHER},
                                               {pu::OTHER_DEATH_TYPE, DEATHTYPEOTHER}, {pu::OTHER_BURIAL_TYPE, BURIALTYPEOTHER}};
        for (const auto& [line, f] : lines)
            if (CharArray t = fields_[f]->getChars(); filled(t)) p->user->set(line, t);
        Ref<BP> notes = notes_->getCharsBP();
        // editNotes is called just when there is a line to add, and the lines are copied one by
        // one into the person's own notes.
        if (notes && notes->size() > 0) {
            BP& n = p->editNotes();
            for (int i = 0; i < notes->size(); ++i) n.add(notes->get(i));
        }

        // One record per item, linked into the person's list, its text in `line`.
        auto item = [&](char16_t type, int slot, int line, const CharArray& text, int8_t type2, bool name) {
            // A record that cannot be made is skipped and the remaining items go on. Counting,
            // linking and announcing all come after this test, so reck_ and `added` stay in step.
            Ref<PA> r = edits.create(type);
            if (!r) return;
            ++reck_;
            more = true;
            r->type3 = rec::code::nameuse::YES;
            // Only name records get a group mask and a type2; career and culture records keep the
            // type2 they were created with.
            if (name) {
                r->type5 = rec::code::namegroupmask::DEFAULT;
                r->type2 = type2;
            }
            r->user->set(line, text);
            edits.link(*p, Place::ids(slot), *r);
            added.push_back(r);
        };
        // Makes one record for each comma item: "Smith, Jones" in the surname field gives two H
        // records in the person's SURNAMES list, in that order, and raises reck_ by 2.
        auto list = [&](Field f, char16_t type, int slot, int line, bool name) {
            eachItem(fields_[f]->getChars(), u',', [&](const CharArray& t) { item(type, slot, line, t, 0, name); });
        };
        list(SURNAME, u'H', ps::SURNAMES, rec::name::user::NAME, true);
        list(FIRSTNAME, u'G', ps::FORENAMES, rec::name::user::NAME, true);
        // The slash separates numbered positions and the comma separates titles within one.
        // "Dr,Prof/PhD" stores Dr and Prof with type2 1 and PhD with type2 2. An empty middle part
        // makes no record but still uses up a number, so in "Dr//PhD" the second title gets 3.
        int part = 0;
        eachItem(fields_[TITLE]->getChars(), u'/', [&](const CharArray& t) {
            int8_t pos = static_cast<int8_t>(++part);
            eachItem(t, u',', [&](const CharArray& i) { item(u'I', ps::TITLES, rec::name::user::NAME, i, pos, true); });
        });
        list(SCHOOL, u'L', ps::EDUCATIONS, rec::career::user::DESCRIPTION, false);
        list(OCC, u'M', ps::OCCUPATIONS, rec::career::user::ROLE, false);
        list(NAT, u'J', ps::NATIONALITIES, rec::culture::user::NAME, false);
        list(RELIGION, u'K', ps::RELIGIONS, rec::culture::user::NAME, false);

        struct EventRow {
            Row row;
            Choice qual;
            Field narr;
            int8_t type;
            const char* prefix;
            int slot;
        };
        const EventRow rows[] = {
            {BIRTH, DOBTYPE, DOBNARR, rec::code::eventtype::BIRTH, "Birth of ", ps::BIRTH_EVENT},
            {DEATH, DODTYPE, DODNARR, rec::code::eventtype::DEATH, "Death of ", ps::DEATH_EVENT},
            {BURIAL, DOBURTYPE, DOBURNARR, rec::code::eventtype::BURIAL, "Burial of ", ps::BURIAL_EVENT},
        };
        for (const EventRow& e : rows) {
            CharArray date = dates_[e.row]->getChars(), time = times_[e.row]->getChars();
            // A text of two characters or fewer counts as not entered. With neither date nor time
            // the whole row is passed over, its qualifier and narrative included.
            bool hasDate = date.length() > 2, hasTime = time.length() > 2;
            if (!hasDate && !hasTime) continue;
            Ref<PA> t = edits.create(u'T');
            if (!t) break;
            Ref<PA> o = edits.create(u'O');
            if (!o) break;
            // Counted together, once both the global event (T) and the person's private event (O)
            // exist.
            reck_ += 2;
            more = true;
            // Both events carry the row's whole date: the person's own event is what its tab,
            // the reports and the export read first, and the global event is shared.
            const int8_t qualifier = qualifierCode(choices_[e.qual]->getSelectedIndex());
            const CharArray narrative = fields_[e.narr]->getChars();
            for (PA* r : {t.get(), o.get()}) {
                RB& d = r->editSdp();
                // A row with just a time leaves the date unset, but its qualifier and narrative
                // are stored all the same.
                if (hasDate) d.date1 = date;
                d.date1type = qualifier;
                d.narrative1 = narrative;
            }
            t->type2 = e.type;
            // The event's name is put together from the person's surname and forenames, so the
            // name records must be made and linked before this loop runs.
            bz_.reset();
            bz_.a(e.prefix);
            PA::getSurname2(*pl, p.get(), bz_);
            bz_.a(", ");
            PA::getForenames2(*pl, p.get(), bz_);
            t->user->set(rec::globalevent::user::EVENT_NAME, bz_.getChars());
            o->type2 = e.type;
            o->type3 = rec::code::eventrole::SUBJECT;
            if (hasTime) {
                t->user->set(rec::globalevent::user::EVENT_TIME, time);
                o->user->set(rec::privateevent::user::EVENT_TIME, time);
            }
            // The chain runs from the person to the private event and on to the global one: `o`
            // points to `t`, and the person's list holds `o`.
            edits.link(*o, Place::forward(), *t);
            edits.link(*p, Place::ids(ps::PRIVATE_EVENTS), *o);
            // The special-event slot names the same event: one referrer entry is enough.
            p->setObjInt(e.slot, o->iid);
            added.push_back(o);
            added.push_back(t);
        }

        // The two arrays run in parallel, the field at an index supplying the line at the same
        // index. A new entry goes at the same place in both, and the loop bound of 6 below must
        // grow with them.
        const Field medical[] = {HEIGHT, WEIGHT, HAIRCOLOUR, EYECOLOUR, SKINCOLOUR, PHYSDESC};
        const int medline[] = {rec::medical::user::HEIGHT, rec::medical::user::WEIGHT, rec::medical::user::HAIR,
                               rec::medical::user::EYES,   rec::medical::user::SKIN,   rec::medical::user::DESCRIPTION};
        // One medical record serves all seven fields and is made if at least one of them has text,
        // the conditions field counting too.
        bool anyMedical = filled(fields_[MEDCOND]->getChars());
        for (Field f : medical) anyMedical = anyMedical || filled(fields_[f]->getChars());
        if (anyMedical) {
            Ref<PA> a = edits.create(u'a');
            if (a) {
                ++reck_;
                edits.link(*p, Place::holder(ps::MEDICAL), *a);
                added.push_back(a);
                for (int i = 0; i < 6; ++i)
                    if (CharArray t = fields_[medical[i]]->getChars(); filled(t)) a->user->set(medline[i], t);
                // The conditions are the medical record's list of conditions, one item a line.
                eachItem(fields_[MEDCOND]->getChars(), u',', [&](const CharArray& c) {
                    a->getObjLines(rec::medical::slot::CONDITIONS)->add(c);
                });
            }
        }

        if (op_ == 1) {
            Ref<PA> e = edits.create(u'E');
            if (e) {
                ++reck_;
                e->setObjInt(rec::couple::slot::PARTNER_LINK, 1);
                // The related person's sex picks the slots, and the new person takes the other
                // one: a MALE related person goes into MALE_PARTNER and the new person into
                // FEMALE_PARTNER.
                bool male = rel->type2 == rec::code::sex::MALE;
                edits.linkPartner(*rel, *e, male ? rec::couple::slot::MALE_PARTNER : rec::couple::slot::FEMALE_PARTNER);
                edits.linkPartner(*p, *e, male ? rec::couple::slot::FEMALE_PARTNER : rec::couple::slot::MALE_PARTNER);
                added.push_back(e);
                partnered = e;
            }
        } else if (op_ == 2) {
            // A slot value of 0 means free, and the male slot is tried first. A couple with 41 as
            // male partner and 0 as female partner gives FEMALE_PARTNER; -1 means that both are
            // taken.
            int slot = rel->peekIntValue(rec::couple::slot::MALE_PARTNER) == 0 ? rec::couple::slot::MALE_PARTNER
                       : rel->peekIntValue(rec::couple::slot::FEMALE_PARTNER) == 0
                           ? rec::couple::slot::FEMALE_PARTNER
                           : -1;
            if (slot >= 0) {
                linkedCouple = edits.linkPartner(*p, *rel, slot);
            } else {
                p->getObjIds(ps::COUPLES)->add(rel->iid);
                linkedCouple = true;
            }
        } else if (op_ == 3) {
            // linkChild hands back a further record for the parentage, which is counted and
            // announced like the others. A null result adds nothing.
            Ref<PA> f = edits.linkChild(*p, *rel, rec::code::parentage::NATURAL);
            if (f) {
                ++reck_;
                f->type3 = rec::code::nameuse::YES;
                added.push_back(f);
            }
        }
    }
    // The person was put in first and so is announced first. For an entry with just a surname the
    // calls are added for the person, added for the surname and then changed for the person.
    for (const Ref<PA>& r : added) edits.added(*r);
    // The related person has a new couple and stamp: the views that show it follow.
    if (partnered) edits.linked(*rel, *partnered);
    if (linkedCouple) edits.linked(*p, *rel);
    if (more) edits.changed(*p);
    return true;
}

}  // namespace stirpola
