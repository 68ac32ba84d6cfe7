// app/forms/PI_record_detail_form.h - PI, the record detail form: one record shown as labelled cells in one
// of 22 layouts.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PC_record_constants.h"
#include "app/model/PK_record_listener.h"
#include "app/model/PL_record_store.h"
#include "app/ui/shown_values.h"
#include "toolkit/core/AA_component.h"
#include "toolkit/core/I9_display_value_provider.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/util/BZ_fixed_buffer.h"
#include "toolkit/util/IR_generic_receiver.h"

namespace vexomir {
class CG;
class CM;
class EA;
class EI;
class EN;
class ES;
}  // namespace vexomir

namespace stirpola {

/// The record detail form: the panel of labelled cells that a record editor embeds to show one
/// record, let the user change its editable values and write them back. Made for one layout
/// (Layout, fixed for its life); the layout's widgets are built on first need from the
/// layout's table of cells (PI_cell_tables.cpp), which also drives editability, pending marks,
/// receivers and repainting; each layout's load and save are code (one file per layout group).
///
/// What a host must know (the contract, also in docs/ARCHITECTURE.md):
/// - Put the form in a panel that is inside a window before the first loadInfo: building and
///   sizing apply the window's theme.
/// - loadInfo(store, record) shows a record (null: the layout's empty record). It never changes
///   the record shown nor any record of the store: slots are read without being made, and a
///   name record without a name group shows "default" without being given one. No receiver
///   hears the cells being filled (the constructor's receiver is detached and every input
///   widget's signals are off); both are restored afterwards even when the load fails (the
///   failure then reaches the host).
/// - saveInfo(record) writes the layout's editable values into `record` and returns the record
///   it changed (layout 10 changes the couple that refers to the marriage event, not the event;
///   layouts 17-19 change the person given only when it is the person whose values they show;
///   null when nothing was written). It neither stamps the record nor sends RECORD_CHANGED nor
///   marks the file changed: the host does that, through the edit service. saveInfo before any
///   loadInfo, or with no record, writes nothing.
/// - Texts are copied in and saved as fresh arrays; a stored text longer than an entry field's
///   100 characters is shown cut, kept whole, and written back whole unless the user changed
///   the field. A display text that does not fit the form's 512-character buffer is not shown
///   cut: the cell says so.
/// - The form registers itself as record listener of the store of the last load and ignores
///   every record event: the host reloads it.
/// - A receiver is held once per widget however often it is added, so a host that is both the
///   constructor's receiver and adds itself hears each change once.
///
/// Ownership: the form owns its widgets and its empty record; it holds the store weakly and the
/// shown record while it shows it; receivers are held weakly. Event thread only.
class PI : public vexomir::AA,
           public PC,
           public PK,
           public vexomir::IR,
           public vexomir::IT,
           public vexomir::I9 {
public:
    /// The widget fields every layout draws from; a layout builds only those its cells name.
    // clang-format off
    enum Field : int8_t {
        NONE = -1,
        lab0, lab1, lab1a, lab2, id, parid,
        ea1, ea2, ea3, ea4, ea5,
        other1, other2, other3, other4, other5,
        name1, name2, name3, name4, name5, title, shortdesc, fulldesc,
        sdate1, sdate2, edate1, edate2,
        sdate1type, sdate2type, edate1type, edate2type,
        snarrative1, snarrative2, enarrative1, enarrative2,
        time, exc, confi, gconfi, exclab,
        esname, eknownas, enarr, etitle, enationality, ereligion, eeducation, eoccupation, eaddress, esex,
        maleid, malename, malefnames, maledob, femaleid, femalename, femalefnames, femaledob, nchild,
        nuse, ngrp, nknownas, surref, assoc, prefix, mononame, sndx,
        sarchid, condition, condother, security, secother, prstatus, prweight,
        endreason, name3lati, name3long, name3utm, name3mapother, cg1, cg2,
        FIELD_COUNT
    };
    // clang-format on
    /// The layouts, one per kind of record shown; the number is the layout's in the run log
    /// ("Panel PI unrecognised Format: N"). A number outside 1-22 cast to a Layout makes a form
    /// that loads nothing and fails its sizing, saving and repainting.
    enum class Layout : int {
        Person = 1,       ///< a person's summary
        Couple,           ///< a couple
        PersonCouple,     ///< one of a person's couples, shown only (built by a load)
        Forename,
        Career,           ///< education and occupation
        PrivateAddress,
        Culture,          ///< nationality and religion
        PrivateEvent,
        GlobalEvidence,
        Marriage,         ///< a couple's marriage event; saves the couple's end reason
        PrivateEvidence,
        Parentage,
        GlobalAddress,
        GlobalEvent,
        Archive,
        Group,            ///< a global or a private group
        Birth,            ///< Birth, Death and Burial: a special event and its person's values
        Death,
        Burial,
        Surname,
        Title,
        Medical,
    };
    /// The layout of special event kind 1 (birth), 2 (death) or 3 (burial).
    static constexpr Layout specialEvent(int kind) {
        return kind == 1 ? Layout::Birth : kind == 2 ? Layout::Death : Layout::Burial;
    }
    /// Longest display text a layout builds (the form's two scratch buffers).
    static constexpr int BUFFER = 512;
    /// Longest text an entry field holds.
    static constexpr int ENTRY_MAX = 100;

    /// No frame, empty title.
    PI(Layout layout, vexomir::IR* receiver);
    /// A titled frame when `border` and a non-empty title, an untitled frame for `border` alone,
    /// else an empty border. Builds no widget.
    PI(Layout layout, bool border, const vexomir::String& title, vexomir::IR* receiver);
    /// Leaves the store's listeners.
    ~PI() override;
    const char* className() const override { return "PI"; }

    // ---- the frame ----
    /// Shows `record` of `store` (null record: the empty record; null store: no lookups, and the
    /// registration with the old store ends). A layout number outside 1-22 loads nothing.
    void loadInfo(const vexomir::Ref<PL>& store, const vexomir::Ref<PA>& record);
    /// The marriage (layout 10) and the birth, death and burial layouts: the Location cell shows
    /// the place of the shown event's global event again from the store and is repainted; every
    /// other cell, a typed value too, stays as it is and no receiver hears it. `gone`: the id of
    /// an address whose RECORD_DELETED is being sent, shown as no place. Nothing for the other
    /// layouts, or before a load.
    void showPlace(int gone = 0);
    /// Writes the editable values into `record`, then clears the pending marks and repaints.
    /// While every input cell still shows what the last load (or save) put there, nothing is
    /// written and the result is null: an Apply of other boxes of the editor leaves the record's
    /// slots as they are (no date made "--", no choice made a slot).
    /// Returns the record written (see the class comment). Fails with StateError("Panel PI
    /// unrecognised Format:") for a layout number outside 1-22, after logging it.
    vexomir::Ref<PA> saveInfo(const vexomir::Ref<PA>& record);
    /// Repaints every value cell of the layout at once (builds nothing). Fails as saveInfo for a
    /// bad layout number.
    void repaintFields();
    /// Sizes the grid from the layout's samples in the current theme; fails as saveInfo for a
    /// bad layout number.
    void uiCalc() override;
    /// Adds c to the grid at (column, row, width).
    void cadd(const vexomir::Ref<AA>& c, int col, int row, int width);

    // ---- field states and receivers ----
    void setEditable(bool b) override;
    /// The cells whose state follows the record shown as well as the mode, set from both: the
    /// marriage's end reason and its text (open only for a marriage of a couple), a group's type,
    /// name and purpose (open only for a global group) and the person cells of the birth, death
    /// and burial layouts (open only while they show a person). The one place that decides them:
    /// every load and setEditable (a theme walk's too) end with it, so a walk leaves them as the
    /// load made them.
    void applyRecordState();
    void setPending(bool b) override;
    /// Registers r with the layout's input widgets once (remembered until the build when the
    /// layout is not built; a later one replaces it). Null does nothing.
    void addGenericReceiver(vexomir::IR* r);
    void removeGenericReceiver(vexomir::IR* r);
    void setGenericReceiverEnabled(bool b);
    /// Switches the input widgets' change signals without recording it (loads use it).
    void setInputSignals(bool b);
    int getPreferredHeight() { return getPreferredSize().height; }

    // ---- name groups, labels, display values ----
    /// Selects in ngrp the groups of the record's type5 (bits 5 down to 0); none set selects
    /// "default". The record is not changed.
    void setNameGrouping(const PA& r);
    /// The bit set of the groups chosen in ngrp; nothing chosen gives 1 and chooses "default".
    int getNameGrouping();
    vexomir::CharArray getDisplayValue(const vexomir::Array<vexomir::CharArray>& rows,
                                       const vexomir::BB& chosen) override;
    /// The text ngrp shows for chosen indexes: ascending, " + " between, 0 as "default", k as k+1.
    static vexomir::CharArray displayValue(const vexomir::BB& chosen);
    static vexomir::Ref<vexomir::CM> getlab(const vexomir::String& text, int align = AA::LEFT);
    static vexomir::Ref<vexomir::CM> getField();
    /// Layout 20: the Soundex display follows the surname field (any code).
    void genericSignalled(vexomir::Object* source, int code) override;
    void actionSignalled(vexomir::Object* source, int action) override;

    // ---- record events: all ignored (the host reloads the form) ----
    void personAdded(const PJ& e) override { heard(e); }
    void personChanged(const PJ& e) override { heard(e); }
    void personDeleted(const PJ& e) override { heard(e); }
    void personLinked(const PJ& e) override { heard(e); }
    void personUnLinked(const PJ& e) override { heard(e); }

    // ---- date and age helpers (read records, never change them) ----
    /// "0", "not determined", "not applicable" or the span from the birth to the event.
    static vexomir::CharArray ageAtEvent(PL& store, const PA& event);
    /// The span from `earlier` to `later` in years, months, weeks and days; "0" when none.
    static vexomir::CharArray diff(const vexomir::CharArray& later, const vexomir::CharArray& earlier);
    /// -1, 0 or 1 by plain character order, a prefix first.
    static int compare(const vexomir::CharArray& a, const vexomir::CharArray& b);
    /// Days of a month (0 outside 1-12), February of leap years 29.
    static int days(int year, int month);
    /// "21st Mar 1850" from "1850-03-21", as far as the text has parts; empty for empty.
    static vexomir::CharArray getFormattedDate(const vexomir::CharArray& date);
    /// A record's first start date, or its forward record's when its own is empty.
    static vexomir::CharArray effectiveStartDate(PL& store, const PA& r);
    static const int DAYS[13];

    // ---- for hosts and tests ----
    Layout getLayout() const { return format_; }
    bool isBuilt() const { return init_; }
    bool isViewOnly() const { return viewonly_; }
    /// The widget of a field; null when the layout has none (or is not built).
    AA* widget(Field f) const {
        return f >= 0 && f < FIELD_COUNT ? w_[static_cast<size_t>(f)].get() : nullptr;
    }
    vexomir::CG* entry(Field f) const;
    vexomir::CM* display(Field f) const;
    vexomir::EA* combo(Field f) const;
    vexomir::EN* date(Field f) const;
    vexomir::EI* timeField(Field f) const;
    vexomir::ES* position(Field f) const;
    /// The record shown (the empty record when none was given); null before the first load.
    const vexomir::Ref<PA>& shownRecord() const { return pa_; }
    const vexomir::Ref<PA>& emptyRecord() const { return pempty_; }
    int labelWidth() const { return labxw_; }
    int valueWidth() const { return minxref_; }

    // ---- the cell tables (PI_cell_tables.cpp) ----
    enum Kind : int8_t {
        LABEL,
        LABEL_RIGHT,
        LABEL_DATE,
        DISPLAY,
        ENTRY,
        DATE,
        COMBO,
        TIME,
        LATITUDE,
        LONGITUDE
    };
    /// Drops of a cell: a mask of the sides not drawn, or one of these.
    static constexpr int DROP_TOP = 1, DROP_LEFT = 2, DROP_BOTTOM = 4, DROP_RIGHT = 8;
    static constexpr int DROPS_DEFAULT = -1, DROPS_ARROW = -2;
    /// Flags of a cell.
    enum : uint16_t {
        INPUT = 1,         ///< takes part in setEditable, setPending and the receiver operations
        BY_ENABLE = 2,     ///< setEditable switches it with setEnabled
        NEVER_EDIT = 4,    ///< read-only from the build; setEditable leaves it so (still INPUT otherwise)
        FIXED = 8,         ///< read-only from the build; takes part in nothing
        MULTI = 16,        ///< multi-mode combo box whose text the form composes
        SELF = 32,         ///< the form hears it (generic and action receiver)
        NO_PENDING = 64,   ///< shows no pending mark (a combo box: pending not allowed)
        REPAINT = 128,     ///< a kept label that repaintFields repaints too
        NO_REPAINT = 256,  ///< a value cell that repaintFields leaves alone
    };
    struct Cell {
        Field field;  // NONE for a label the form does not keep
        Kind kind;
        const char* text;              // a label's text
        const StringArray& (*list)();  // a combo box's value list
        int col, row, width;
        int drops;
        int font;  // -1 the widget's default
        uint16_t flags;
    };
    /// The cells of a layout in build order; empty for a layout number outside 1-22.
    static const std::vector<Cell>& cells(Layout layout);
    /// The record kind, label sample and value sample of a layout; false outside 1-22.
    struct Sizing {
        char16_t kind;
        const char* label;  // null: the catalogue's "  YYYY-MM-DD  "
        const char* value;
    };
    static bool sizing(Layout layout, Sizing& out);
    /// An entry field and the user line (or, for a combo box, the int slot) it shows and saves.
    struct LineCell {
        Field field;
        int index;
    };

private:
    void build();
    void ensureBuilt();
    /// Fails (logged) with "No instance of AB found" while the form is in no window.
    void requireWindow();
    [[noreturn]] void failFormat();
    bool validFormat() const { return format_ >= Layout::Person && format_ <= Layout::Medical; }
    template <class F>
    void eachInput(F&& fn);
    /// The input cells' widgets, in the table's order.
    std::vector<AA*> inputWidgets();
    /// Remembers what the cells show now, as the record's own values.
    void rememberShown();
    void heard(const PJ& e);
    PL* store() const;

    // ---- per-layout load and save steps (one file per layout group) ----
    void loadLayout();
    vexomir::Ref<PA> saveLayout(const vexomir::Ref<PA>& record);
    void loadPerson();
    void savePerson(PA& r);
    void loadCoupleSummary();
    void loadCouple();
    void saveCouple(PA& r);
    void loadMarriage();
    vexomir::Ref<PA> saveMarriage(PA& r);
    void loadForename();
    void saveForename(PA& r);
    void loadSurname();
    void saveSurname(PA& r);
    void loadTitle();
    void saveTitle(PA& r);
    void loadCareer();
    void saveCareer(PA& r);
    void loadCulture();
    void saveCulture(PA& r);
    void loadPrivateEvent();
    void savePrivateEvent(PA& r);
    void loadGlobalEvent();
    void saveGlobalEvent(PA& r);
    void loadSpecialEvent();
    /// Writes the person cells into `r` when `r` is the person they show; false otherwise.
    bool saveSpecialEvent(PA& r);
    /// Where a global event took place: its address's description, else the address's first
    /// line, else nothing (also for no event or a missing address).
    vexomir::CharArray eventLocation(const PA* global) const;
    void loadPrivateAddress();
    void savePrivateAddress(PA& r);
    void loadGlobalAddress();
    void saveGlobalAddress(PA& r);
    void loadArchive();
    void saveArchive(PA& r);
    void loadParentage();
    void saveParentage(PA& r);
    void loadGlobalEvidence();
    void saveGlobalEvidence(PA& r);
    void loadPrivateEvidence();
    void savePrivateEvidence(PA& r);
    void loadGroup();
    void saveGroup(PA& r);
    /// Layout 16: type, its text, name and purpose editable only for a global group shown
    /// outside the view-only state; the exclusiveness row only for a global group.
    void applyGroupState();
    /// Layout 10: the end reason and its text editable only for a marriage of a couple outside
    /// the view-only state.
    void applyMarriageState();
    /// Layouts 17-19: the person cells editable only while they show a person, outside the
    /// view-only state.
    void applySpecialEventState();

    void loadMedical();
    void saveMedical(PA& r);
    /// A record of the store by id; null for 0, no store or an id the store does not hold.
    vexomir::Ref<PA> lookUp(int id) const;
    /// Layout 8's age cell from the store and the record shown.
    void showAge(Field f);
    /// Each entry field shows its user line of r; each saves into it trimmed.
    void showLines(const PA& r, std::span<const LineCell> cells);
    void saveLines(PA& r, std::span<const LineCell> cells);
    void loadDates(const RB& start, const RB& end);
    void saveDates(PA& r);
    /// A new qualified date from the start (or end) date's six cells.
    RB shownDate(bool start);
    void refreshSoundex();

    // ---- cell helpers ----
    /// An entry field shows a copy of `text` (its first 100 characters; a longer text is kept
    /// whole for the save).
    void showEntry(Field f, const vexomir::CharArray& text);
    /// The trimmed text of an entry field as a fresh array, or the whole stored text while the
    /// field still shows its untouched first 100 characters.
    vexomir::CharArray savedEntry(Field f);
    /// The whole stored text of an entry field while it shows that text's untouched first 100
    /// characters; null otherwise.
    vexomir::CharArray keptWhole(Field f) const;
    void showText(Field f, const vexomir::CharArray& text);
    /// Shows a text built in a scratch buffer, or a note that it was too long to show.
    void showBuilt(Field f, const vexomir::CharArray& text);
    void choose(Field f, int index);
    int chosen(Field f) const;
    /// User line i of r, or an empty text when r has none.
    static vexomir::CharArray line(const PA& r, int i);
    static void setLine(PA& r, int i, const vexomir::CharArray& text);

    vexomir::Ref<vexomir::LI> li_;
    bool init_ = false;
    vexomir::WeakRef<PL> persons_;
    vexomir::Ref<PA> pa_;
    bool border_;
    vexomir::String brdtitle_;
    struct Held {
        vexomir::IR* r = nullptr;
        vexomir::WeakRef<vexomir::Object> obj;
        bool object = false;
        /// The receiver, or null once it has died.
        vexomir::IR* live() const;
    };
    static Held hold(vexomir::IR* r);
    Held txtlis_;
    Layout format_;
    bool viewonly_ = false;
    bool notifying_ = true;  // what the host last asked of setGenericReceiverEnabled
    vexomir::BZ bz_{BUFFER}, bz2_{BUFFER};
    vexomir::Ref<PA> pempty_;
    Held gl_;
    std::vector<Held> registered_;  // receivers the input widgets hold (each once)
    int minxref_ = 0, labxw_ = 0;
    int personShown_ = 0;  // layouts 17-19: the person whose values the cells show, 0 none
    std::array<vexomir::Ref<AA>, FIELD_COUNT> w_;
    std::array<vexomir::CharArray, FIELD_COUNT> whole_;  // stored texts longer than their field
    ShownValues shown_;  // what the cells showed after the last load or save
};

}  // namespace stirpola
