// app/forms/PI_record_detail_form.cpp - the record detail form's frame: building, sizing, loading, saving,
// field states and receivers.
#include "app/forms/PI_record_detail_form.h"

#include <algorithm>

#include "app/forms/form_settings.h"
#include "app/services/QP_text_catalogue.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/core/AB_root_pane.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/text/ES_position_field.h"

namespace stirpola {

using namespace vexomir;

/// A receiver as the form keeps it: a receiver that is an Object is known dead once its token
/// is; any other is trusted to outlive the form (as the widgets' receiver lists trust it).
PI::Held PI::hold(IR* r) {
    // The third member records whether the receiver is an Object at all. Without it, an expired
    // token could not be told from a receiver that never had one.
    Object* o = r ? dynamic_cast<Object*>(r) : nullptr;
    return Held{r, WeakRef<Object>(o), o != nullptr};
}

// Gives the receiver, or null when there is none or when it was an Object that has since died.
// Callers go through this before they use a pointer kept from earlier.
IR* PI::Held::live() const {
    return r && (!object || obj.get()) ? r : nullptr;
}

namespace {

/// Switches the change signals of a form's input widgets off for a load and, when the load ends
/// (also when it fails halfway), back to what the host last asked for, then attaches the form's
/// change receiver again: a failed load never leaves the host deaf to later edits.
class QuietLoad {
public:
    QuietLoad(PI& form, IR* r, bool notifying) : form_(form), r_(r), notifying_(notifying) {}
    // This runs on every way out of a load, including the early returns and exceptions. The
    // signals go back to the host's last setting, not simply to on, and a null receiver is ignored
    // by addGenericReceiver.
    ~QuietLoad() {
        form_.setInputSignals(notifying_);
        form_.addGenericReceiver(r_);
    }
    QuietLoad(const QuietLoad&) = delete;
    QuietLoad& operator=(const QuietLoad&) = delete;

private:
    PI& form_;
    IR* r_;
    bool notifying_;
};

}  // namespace

// Indexed by month number from 1 to 12, so entry 0 is a filler. February stands at 28, and a leap
// day is not counted here.
const int PI::DAYS[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

PI::PI(Layout layout, IR* receiver) : PI(layout, false, String(""), receiver) {}

// The receiver is only remembered here; it is attached to the input cells at the end of the first
// load. A null or empty title with a border asked for gives a border without a title.
PI::PI(Layout layout, bool border, const String& title, IR* receiver)
    : border_(border), brdtitle_(title), txtlis_(hold(receiver)), format_(layout) {
    if (border_ && !title.isNull() && title.length() > 0)
        setBorder(title, STANDARD, FormSettings::gap(16), FormSettings::gap(6), FormSettings::gap(8),
                  FormSettings::gap(6));
    else if (border_)
        setBorder(String(""), STANDARD, FormSettings::gap(8), FormSettings::gap(6), FormSettings::gap(8),
                  FormSettings::gap(6));
    else
        setBorder(EMPTY);
    // The layout manager starts with zero sizes, and uiCalc gives it the real ones through
    // updateSizes.
    li_ = make<LI>(0, 0, 0, 0, 0);
    setLayoutManager(li_);
    // The empty record exists from the start, so a load before the first sizing has one.
    Sizing s;
    // For an unknown layout pempty_ stays null; loadInfo then returns without showing anything,
    // while uiCalc and saveInfo raise the error.
    if (sizing(format_, s)) {
        pempty_ = make<PA>(s.kind);
        pempty_->setId(0);
    }
}

PI::~PI() {
    // The store holds a plain pointer to this form and has to drop it before the form goes.
    // persons_ is weak, so a store that died first is skipped.
    if (PL* pl = persons_.get()) pl->removePersonReceiver(this);
}

// Null when no store was given or when it has died since, so callers test the result before using
// it.
PL* PI::store() const {
    return persons_.get();
}

// Logs the error with the layout's number and then throws, so nothing after a call to this method
// runs.
void PI::failFormat() {
    QP& qp = QP::getInstance();
    bz_.reset();
    bz_.a(qp.stxt(qp.PI)).a(qp.stxt(qp.g2));
    String text = bz_.getString();
    log(text, static_cast<int64_t>(format_));
    throw StateError(text.toUtf8());
}

void PI::cadd(const Ref<AA>& c, int col, int row, int width) {
    IntArray pos(3);
    pos[0] = col;
    pos[1] = row;
    pos[2] = width;
    add(c, Constraint(pos));
}

// ---- building ----

void PI::ensureBuilt() {
    if (init_) return;
    // This comes before build sets init_, so a refusal outside a window leaves the form unbuilt
    // and a later call can still build it.
    requireWindow();
    build();
}

void PI::requireWindow() {
    // The layout takes its fonts and sizes from the window's theme: built outside a window it
    // would come out unthemed and collapse later.
    if (getABOrNull()) return;
    const char* text = "No instance of AB found";
    log(String("Panel PI ") + String(text));
    throw StateError(text);
}

void PI::build() {
    // Set at the start because the addGenericReceiver call at the end of this method only reaches
    // the widgets once init_ is true; before that it would just park the receiver again.
    init_ = true;
    QP& qp = QP::getInstance();
    for (const Cell& cell : cells(format_)) {
        Ref<AA> w;
        switch (cell.kind) {
            case LABEL:
                w = getlab(String(cell.text));
                break;
            case LABEL_RIGHT:
                w = getlab(String(cell.text), RIGHT);
                break;
            case LABEL_DATE:
                w = getlab(qp.stxt(qp.g16), RIGHT);
                break;
            case DISPLAY: {
                Ref<CM> cm = getField();
                // A negative font means that the cell keeps the style getField or the widget
                // itself sets.
                if (cell.font >= 0) cm->setFontStyle(cell.font);
                w = cm;
                break;
            }
            case ENTRY: {
                Ref<CG> cg = make<CG>(ENTRY_MAX);
                if (cell.font >= 0) cg->setFontStyle(cell.font);
                w = cg;
                break;
            }
            case DATE:
                w = make<EN>();
                break;
            case TIME:
                w = make<EI>();
                break;
            case LATITUDE:
            case LONGITUDE:
                w = make<ES>(PartsField::OVERALL, cell.kind == LATITUDE ? ES::LATITUDE : ES::LONGITUDE);
                break;
            case COMBO: {
                Ref<EA> ea = make<EA>(cell.list());
                ea->setPendingAllowed((cell.flags & NO_PENDING) == 0);
                if (cell.flags & MULTI) {
                    ea->setMultiMode(true);
                    // A combo with several choices asks this form for the text to show, which
                    // getDisplayValue builds from the chosen indexes.
                    ea->setDisplayValueProvider(this);
                }
                // DROPS_ARROW is tested before the bits because it is a value of its own and not a
                // set of sides; any other negative value leaves the border as it is.
                if (cell.drops == DROPS_ARROW)
                    ea->setBorderDrops(true);
                else if (cell.drops >= 0)
                    ea->setBorderDrops((cell.drops & DROP_TOP) != 0, (cell.drops & DROP_LEFT) != 0,
                                       (cell.drops & DROP_BOTTOM) != 0, (cell.drops & DROP_RIGHT) != 0);
                w = ea;
                break;
            }
        }
        if (cell.kind != COMBO && cell.drops >= 0)
            w->setBorderDrops((cell.drops & DROP_TOP) != 0, (cell.drops & DROP_LEFT) != 0,
                              (cell.drops & DROP_BOTTOM) != 0, (cell.drops & DROP_RIGHT) != 0);
        // Only cells with a field can be reached through widget() later; a plain label is owned by
        // the panel and needs no entry.
        if (cell.field != NONE) w_[static_cast<size_t>(cell.field)] = w;
        cadd(w, cell.col, cell.row, cell.width);
    }
    trees(this);
    for (const Cell& cell : cells(format_)) {
        AA* w = widget(cell.field);
        if (!w) continue;
        // Combos are closed by disabling them and other widgets by making them read-only, the same
        // split that setEditable uses.
        if (cell.flags & (FIXED | NEVER_EDIT)) {
            if (cell.kind == COMBO)
                w->setEnabled(false);
            else
                w->setEditable(false);
        }
        // The form listens to these cells itself, so that an edited surname can refresh its
        // Soundex code.
        if (cell.flags & SELF) {
            if (CG* cg = entry(cell.field)) {
                cg->addGenericReceiver(this);
                cg->addActionReceiver(this);
            }
        }
    }
    // A receiver added before the cells existed was parked in gl_. Now that they exist it is
    // attached to them, and one that has died in the meantime comes back as null and is ignored.
    IR* remembered = gl_.live();
    gl_ = Held{};
    addGenericReceiver(remembered);
}

// ---- sizing ----

void PI::uiCalc() {
    Sizing s;
    if (!sizing(format_, s)) failFormat();
    QP& qp = QP::getInstance();
    AB* ab = getAB();
    // The sample field and label are never added to the form. They go through the window's trees
    // call and serve only to measure texts.
    Ref<CG> sample = make<CG>(ENTRY_MAX);
    ab->trees(sample.get());
    Ref<CM> lab = getlab(String(""));
    ab->trees(lab.get());
    int cellh = sample->getSizeFor(String("Xy")).height;
    pempty_ = make<PA>(s.kind);
    labxw_ = lab->getSizeFor(s.label ? String(s.label) : qp.stxt(qp.g12)).width;
    // The sample is the least width: a label of the layout wider than it in the theme's font
    // ("Date Narrative  " against "  YYYY-MM-DD  ") widens the column instead of being cut.
    for (const Cell& cell : cells(format_)) {
        // Only labels in column 0 share this width. For example, a sample 90 wide and a label 104
        // wide give a column of 104, while a narrower label changes nothing.
        if (cell.col != 0 || (cell.kind != LABEL && cell.kind != LABEL_RIGHT && cell.kind != LABEL_DATE))
            continue;
        String text = cell.kind == LABEL_DATE ? qp.stxt(qp.g16) : String(cell.text);
        labxw_ = std::max(labxw_, lab->getSizeFor(text).width);
    }
    minxref_ = sample->getSizeFor(String(s.value)).width;
    pempty_->setId(0);
    li_->updateSizes(minxref_, cellh, 0, 0, labxw_);
    // A size taken from the old cells (a host's row sized beneath the form) is forgotten.
    invalidate();
}

// ---- loading, saving, repainting ----

void PI::loadInfo(const Ref<PL>& store, const Ref<PA>& record) {
    // The first load builds the layout: refused outside a window before anything changes.
    if (!init_ && validFormat()) requireWindow();
    IR* host = txtlis_.live();
    // With a host present, this also builds the layout on the first load, because
    // removeGenericReceiver calls ensureBuilt.
    removeGenericReceiver(host);
    // Every receiver is off while the cells are filled, not only the form's own: a host that
    // added further receivers hears no edit that nobody made.
    QuietLoad quiet(*this, host, notifying_);
    PL* old = persons_.get();
    // Loading from the same store again keeps the existing registration; a change of store leaves
    // the old one before joining the new, so the form is registered with one store at a time.
    if (old != store.get()) {
        if (old) old->removePersonReceiver(this);
        persons_ = WeakRef<PL>(store);
        if (store) store->addPersonReceiver(this);
    }
    // A null record shows the empty one, which clears the cells by the same path as any other
    // load.
    pa_ = record ? record : pempty_;
    // Texts kept whole belong to the record that was on show, and must not be saved into the next
    // one.
    for (CharArray& w : whole_) w = CharArray();
    if (!validFormat() || !pa_) return;
    ensureBuilt();
    // This has to follow ensureBuilt, since setInputSignals does nothing before the widgets exist.
    setInputSignals(false);
    loadLayout();
    // The cells as filled become the baseline that saveInfo compares with, so this has to come
    // after the whole layout is loaded.
    rememberShown();
}

void PI::showPlace(int gone) {
    const bool placed = format_ == Layout::Marriage || format_ == Layout::Birth || format_ == Layout::Death ||
                        format_ == Layout::Burial;
    // Only these four layouts show an event's place in name1, and the empty record has no place to
    // renew.
    if (!placed || !init_ || !pa_ || pa_ == pempty_) return;
    IR* host = txtlis_.live();
    removeGenericReceiver(host);
    QuietLoad quiet(*this, host, notifying_);
    setInputSignals(false);
    Ref<PA> global = lookUp(pa_->fwdiid);
    // As a load shows it: the address that is going shows as none.
    if (global && gone != 0 && global->fwdiid == gone) global = nullptr;
    // The place shown anew is the record's own value unless the user has changed a cell (the
    // next save then writes the form as it stands).
    bool untouched = !shown_.changed(inputWidgets());
    showEntry(name1, eventLocation(global.get()));
    if (untouched) rememberShown();
    if (CG* cg = entry(name1)) cg->repaintDirect();
}

Ref<PA> PI::saveInfo(const Ref<PA>& record) {
    if (!record) return nullptr;
    if (!validFormat()) failFormat();
    // Nothing was shown yet: the cells hold no record's values, so writing them would only
    // overwrite the record with blanks.
    if (!pa_) return nullptr;
    ensureBuilt();
    // Nothing typed or chosen since the load: the record keeps its slots as they are.
    Ref<PA> written = shown_.changed(inputWidgets()) ? saveLayout(record) : nullptr;
    // The pending marks are cleared and the baseline renewed even when nothing was written, so a
    // second save without edits in between returns null.
    setPending(false);
    repaintFields();
    rememberShown();
    return written;
}

std::vector<AA*> PI::inputWidgets() {
    std::vector<AA*> v;
    // The couple summary offers no input, so its list is empty, as it is for an unbuilt or unknown
    // layout.
    if (!init_ || format_ == Layout::PersonCouple || !validFormat()) return v;
    eachInput([&](const Cell& cell) { v.push_back(widget(cell.field)); });
    return v;
}

void PI::rememberShown() {
    shown_.take(inputWidgets());
}

void PI::repaintFields() {
    if (!validFormat()) failFormat();
    // The medical layout is built here if need be; any other layout that is not built yet has
    // nothing to repaint.
    if (format_ == Layout::Medical) ensureBuilt();
    if (!init_) return;
    for (const Cell& cell : cells(format_)) {
        if (cell.flags & NO_REPAINT) continue;
        // Fixed labels do not change with the record, so they are skipped unless their cell is
        // flagged REPAINT.
        if ((cell.kind == LABEL || cell.kind == LABEL_RIGHT || cell.kind == LABEL_DATE) &&
            !(cell.flags & REPAINT))
            continue;
        if (EA* ea = combo(cell.field))
            ea->repaintAll();
        else if (AA* w = widget(cell.field))
            w->repaintDirect();
    }
}

void PI::loadLayout() {
    switch (format_) {
        case Layout::Person:
            loadPerson();
            break;
        case Layout::Couple:
            loadCouple();
            break;
        case Layout::PersonCouple:
            loadCoupleSummary();
            break;
        case Layout::Forename:
            loadForename();
            break;
        case Layout::Career:
            loadCareer();
            break;
        case Layout::PrivateAddress:
            loadPrivateAddress();
            break;
        case Layout::Culture:
            loadCulture();
            break;
        case Layout::PrivateEvent:
            loadPrivateEvent();
            break;
        case Layout::GlobalEvidence:
            loadGlobalEvidence();
            break;
        case Layout::Marriage:
            loadMarriage();
            break;
        case Layout::PrivateEvidence:
            loadPrivateEvidence();
            break;
        case Layout::Parentage:
            loadParentage();
            break;
        case Layout::GlobalAddress:
            loadGlobalAddress();
            break;
        case Layout::GlobalEvent:
            loadGlobalEvent();
            break;
        case Layout::Archive:
            loadArchive();
            break;
        case Layout::Group:
            loadGroup();
            break;
        case Layout::Birth:
        case Layout::Death:
        case Layout::Burial:
            // The three layouts share one loader, which looks up the cells and the person's type
            // field for format_.
            loadSpecialEvent();
            break;
        case Layout::Surname:
            loadSurname();
            break;
        case Layout::Title:
            loadTitle();
            break;
        case Layout::Medical:
            loadMedical();
            break;
        default:
            break;
    }
}

Ref<PA> PI::saveLayout(const Ref<PA>& record) {
    PA& r = *record;
    // Most branches return the record they were given. Marriage returns whatever saveMarriage
    // decides, and the birth, death and burial layouts return null when no matching person was on
    // show.
    switch (format_) {
        case Layout::Person:
            savePerson(r);
            break;
        case Layout::Couple:
            saveCouple(r);
            break;
        case Layout::Forename:
            saveForename(r);
            break;
        case Layout::Career:
            saveCareer(r);
            break;
        case Layout::PrivateAddress:
            savePrivateAddress(r);
            break;
        case Layout::Culture:
            saveCulture(r);
            break;
        case Layout::PrivateEvent:
            savePrivateEvent(r);
            break;
        case Layout::GlobalEvidence:
            saveGlobalEvidence(r);
            break;
        case Layout::Marriage:
            return saveMarriage(r);
        case Layout::PrivateEvidence:
            savePrivateEvidence(r);
            break;
        case Layout::Parentage:
            saveParentage(r);
            break;
        case Layout::GlobalAddress:
            saveGlobalAddress(r);
            break;
        case Layout::GlobalEvent:
            saveGlobalEvent(r);
            break;
        case Layout::Archive:
            saveArchive(r);
            break;
        case Layout::Group:
            saveGroup(r);
            break;
        case Layout::Birth:
        case Layout::Death:
        case Layout::Burial:
            return saveSpecialEvent(r) ? record : nullptr;
        case Layout::Surname:
            saveSurname(r);
            break;
        case Layout::Title:
            saveTitle(r);
            break;
        case Layout::Medical:
            saveMedical(r);
            break;
        default:
            // The couple summary ends up here, having nothing to save.
            return nullptr;
    }
    return record;
}

// ---- field states and receivers ----

template <class F>
void PI::eachInput(F&& fn) {
    // Visits the cells flagged INPUT that have a widget, in the order of the layout's table.
    // Callbacks may therefore use widget(cell.field) without testing for null.
    for (const Cell& cell : cells(format_))
        if ((cell.flags & INPUT) && widget(cell.field)) fn(cell);
}

void PI::setEditable(bool b) {
    // Kept even when the method returns early, because the record states read it again on later
    // loads.
    viewonly_ = !b;
    if (format_ == Layout::PersonCouple || !validFormat()) return;
    ensureBuilt();
    eachInput([&](const Cell& cell) {
        bool on = (cell.flags & NEVER_EDIT) ? false : b;
        AA* w = widget(cell.field);
        if (cell.kind == COMBO || (cell.flags & BY_ENABLE))
            w->setEnabled(on);
        else
            w->setEditable(on);
    });
    // This comes last: the loop has just opened or closed the input cells alike, and the rules of
    // the record on show may have to close some of them again.
    applyRecordState();
}

void PI::applyRecordState() {
    if (!init_) return;
    switch (format_) {
        case Layout::Marriage:
            applyMarriageState();
            return;
        case Layout::Group:
            // A private group's type, name and purpose are its global group's: shown, never saved.
            applyGroupState();
            return;
        case Layout::Birth:
        case Layout::Death:
        case Layout::Burial:
            applySpecialEventState();
            return;
        default:
            return;
    }
}

void PI::setPending(bool b) {
    if (format_ == Layout::PersonCouple || !validFormat()) return;
    ensureBuilt();
    eachInput([&](const Cell& cell) {
        if (!(cell.flags & NO_PENDING)) widget(cell.field)->setPending(b);
    });
}

namespace {
// Casts the widget to the class that build made for its kind, without a check at run time, so the
// two switches have to agree. Kinds that take no input are passed over.
template <class Fn>
void onReceiverOf(AA* w, PI::Kind kind, Fn&& fn) {
    switch (kind) {
        case PI::ENTRY:
            fn(static_cast<CG*>(w));
            break;
        case PI::DATE:
            fn(static_cast<EN*>(w));
            break;
        case PI::COMBO:
            fn(static_cast<EA*>(w));
            break;
        case PI::TIME:
            fn(static_cast<EI*>(w));
            break;
        case PI::LATITUDE:
        case PI::LONGITUDE:
            fn(static_cast<ES*>(w));
            break;
        default:
            break;
    }
}
}  // namespace

void PI::addGenericReceiver(IR* r) {
    if (!r) return;
    // Before the build there are no widgets to attach to. gl_ has room for one receiver, so a
    // later call replaces an earlier one.
    if (!init_) {
        gl_ = hold(r);
        return;
    }
    // A receiver that died may have left its address to a new one: forget the dead first.
    std::erase_if(registered_, [](const Held& e) { return !e.live(); });
    auto held = std::find_if(registered_.begin(), registered_.end(), [&](const Held& e) { return e.r == r; });
    // A receiver already in the list is not added again, or it would hear each edit twice.
    if (format_ != Layout::PersonCouple && validFormat() && held == registered_.end()) {
        registered_.push_back(hold(r));
        eachInput([&](const Cell& cell) {
            onReceiverOf(widget(cell.field), cell.kind, [&](auto* w) { w->addGenericReceiver(r); });
        });
    }
    gl_ = Held{};
}

void PI::removeGenericReceiver(IR* r) {
    if (!r || format_ == Layout::PersonCouple || !validFormat()) return;
    // Building moves a receiver parked in gl_ into the list, so one added before the build is
    // found and removed here as well.
    ensureBuilt();
    auto at = std::find_if(registered_.begin(), registered_.end(), [&](const Held& e) { return e.r == r; });
    if (at == registered_.end()) return;
    registered_.erase(at);
    eachInput([&](const Cell& cell) {
        onReceiverOf(widget(cell.field), cell.kind, [&](auto* w) { w->removeGenericReceiver(r); });
    });
}

void PI::setGenericReceiverEnabled(bool b) {
    if (format_ == Layout::PersonCouple || !validFormat()) return;
    ensureBuilt();
    // notifying_ keeps what the host asked for. setInputSignals leaves it alone, which lets a load
    // silence the cells and then restore this value.
    notifying_ = b;
    setInputSignals(b);
}

void PI::setInputSignals(bool b) {
    if (!init_) return;
    eachInput([&](const Cell& cell) {
        onReceiverOf(widget(cell.field), cell.kind, [&](auto* w) { w->setGenericReceiverEnabled(b); });
    });
}

// ---- labels, display fields, name groups ----

Ref<CM> PI::getlab(const String& text, int align) {
    Ref<CM> cm = make<CM>(text, align, TOP);
    cm->setFontStyle(1);
    return cm;
}

Ref<CM> PI::getField() {
    Ref<CM> cm = make<CM>(LEFT, TOP);
    cm->setFontStyle(1);
    cm->setColourStyle(7);
    cm->setBorderStyle(1);
    cm->setBorder(STANDARD);
    return cm;
}

void PI::setNameGrouping(const PA& r) {
    EA* ea = combo(ngrp);
    if (!ea) return;
    // The combo holds several choices at once, so those of the previous record have to go first.
    ea->clearSelection();
    bool any = false;
    // Bit k of type5 stands for the entry at index k. A value of 5 has bits 0 and 2 set, so index
    // 2 is chosen and then index 0; bits above 5 are ignored.
    for (int k = 5; k >= 0; --k) {
        if (r.type5 & (1 << k)) {
            ea->setSelectedIndex(k);
            any = true;
        }
    }
    // A record in no group counts as "default"; the record itself is left as it is (a save
    // stores the group).
    if (!any) ea->setSelectedIndex(rec::code::namegroup::DEFAULT);
}

int PI::getNameGrouping() {
    EA* ea = combo(ngrp);
    if (!ea) return rec::code::namegroupmask::DEFAULT;
    Ref<BB> chosen = ea->getSelectedIndexes();
    int sum = 0;
    // The reverse of setNameGrouping: indexes 0 and 2 give 1 + 4 = 5.
    for (int i = 0; i < chosen->size(); ++i) sum |= 1 << chosen->get(i);
    // With nothing chosen, the default group is also selected in the cell, so the form shows what
    // the save stores.
    if (sum == 0) {
        ea->clearSelection();
        ea->setSelectedIndex(rec::code::namegroup::DEFAULT);
        return rec::code::namegroupmask::DEFAULT;
    }
    return sum;
}

CharArray PI::displayValue(const BB& chosen) {
    // Sorting works in place, so it is done on a copy and the combo's own list keeps its order.
    Ref<BB> sorted = chosen.clone();
    sorted->sort();
    BJ b;
    for (int i = 0; i < sorted->size(); ++i) {
        if (i > 0) b.append(" + ");
        int k = sorted->get(i);
        // Index 0 is shown by name and the others by their position counted from 1, so the indexes
        // 2 and 0 come out as "default + 3".
        if (k == 0)
            b.append("default");
        else
            b.append(k + 1);
    }
    return b.getChars();
}

CharArray PI::getDisplayValue(const Array<CharArray>&, const BB& chosen) {
    return displayValue(chosen);
}

void PI::genericSignalled(Object* source, int) {
    if (format_ == Layout::Surname && source && source == widget(name1)) refreshSoundex();
}

void PI::actionSignalled(Object* source, int) {
    if (format_ == Layout::Surname && source && source == widget(name1)) refreshSoundex();
}

void PI::refreshSoundex() {
    CG* cg = entry(name1);
    CM* cm = display(sndx);
    if (!cg || !cm) return;
    // Taken from the cell and not from the record, so the code follows the name while it is being
    // typed.
    cm->setChars(PA::getSoundex(cg->getChars()));
    cm->repaintDirect();
}

void PI::heard(const PJ&) {
    // Record events never reload the form, whoever sent them: its host does.
}

// ---- typed widget access and cell helpers ----

CG* PI::entry(Field f) const {
    // Gives null when the layout lacks the cell or when its widget is of another class. The
    // helpers below rely on this to pass over cells that a layout does not have.
    return dynamic_cast<CG*>(widget(f));
}
CM* PI::display(Field f) const {
    return dynamic_cast<CM*>(widget(f));
}
EA* PI::combo(Field f) const {
    return dynamic_cast<EA*>(widget(f));
}
EN* PI::date(Field f) const {
    return dynamic_cast<EN*>(widget(f));
}
EI* PI::timeField(Field f) const {
    return dynamic_cast<EI*>(widget(f));
}
ES* PI::position(Field f) const {
    return dynamic_cast<ES*>(widget(f));
}

Ref<PA> PI::lookUp(int id) const {
    PL* pl = store();
    // The id 0 means no link and is not looked up; without a store every id gives null.
    return pl && id != 0 ? pl->get(id) : nullptr;
}

CharArray PI::line(const PA& r, int i) {
    // A missing list, an index out of range and a null text all read as empty, so callers never
    // get null from here.
    if (!r.user || i < 0 || i >= r.user->size()) return CharArray(0);
    const CharArray& c = r.user->at(i);
    return c.isNull() ? CharArray(0) : c;
}

void PI::setLine(PA& r, int i, const CharArray& text) {
    if (!r.user) return;
    // The list grows to reach the line: index 6 asks for at least 7 elements, with zerochar given
    // as the filler.
    if (i >= r.user->size()) r.user->setMinimumElements(i + 1, PA::zerochar());
    r.user->setNoCopy(i, text);
}

void PI::showEntry(Field f, const CharArray& text) {
    CG* cg = entry(f);
    if (!cg) return;
    size_t k = static_cast<size_t>(f);
    int n = text.lengthOrZero();
    // A text of exactly ENTRY_MAX characters still fits. Only a longer one is cut for the cell,
    // with a full copy kept so that a save does not lose the rest.
    if (n > ENTRY_MAX) {
        whole_[k] = text.clone();
        cg->setChars(text.copyOf(ENTRY_MAX));
        log(String("Panel PI: a text of ") + String::valueOf(n) +
            String(" characters is longer than its field; it is shown cut and kept whole"));
    } else {
        // A copy left from an earlier, longer text is dropped, so it can no longer be saved in
        // place of this one.
        whole_[k] = CharArray();
        cg->setChars(text.isNull() ? CharArray(0) : text.clone());
    }
}

CharArray PI::keptWhole(Field f) const {
    CG* cg = entry(f);
    const CharArray& whole = whole_[static_cast<size_t>(f)];
    if (!cg || whole.isNull()) return CharArray();
    CharArray shown = cg->getChars();
    // The full text counts only while the cell shows its first ENTRY_MAX characters unchanged;
    // after an edit the cell's own text is saved. The comparison stays within whole, because only
    // texts longer than ENTRY_MAX are kept.
    if (shown.length() == ENTRY_MAX && std::equal(shown.begin(), shown.end(), whole.begin()))
        return whole.clone();
    return CharArray();
}

CharArray PI::savedEntry(Field f) {
    CG* cg = entry(f);
    if (!cg) return CharArray(0);
    CharArray whole = keptWhole(f);
    return whole.isNull() ? cg->trimAndGetChars() : whole;
}

void PI::showText(Field f, const CharArray& text) {
    if (CM* cm = display(f)) cm->setChars(text.isNull() ? CharArray(0) : text);
}

void PI::showBuilt(Field f, const CharArray& text) {
    // A text of BUFFER characters or more is replaced by the notice as a whole, not cut.
    if (text.lengthOrZero() >= BUFFER)
        showText(f, String("(too long to show: more than 511 characters)").toCharArray());
    else
        showText(f, text);
}

void PI::choose(Field f, int index) {
    if (EA* ea = combo(f)) ea->setSelectedIndex(index);
}

int PI::chosen(Field f) const {
    EA* ea = combo(f);
    // A layout without the combo gives 0, the same as the first entry, so callers need no test of
    // their own.
    return ea ? ea->getSelectedIndex() : 0;
}

}  // namespace stirpola
