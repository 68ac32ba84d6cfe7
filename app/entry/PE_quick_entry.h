// app/entry/PE_quick_entry.h - PE, the person quick data entry window: one form for a new person and its records.
#pragma once

#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "app/tools/tool_window.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/core/LI_labelled_form_layout.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"
#include "toolkit/text/EI_time_field.h"
#include "toolkit/text/EN_date_field.h"
#include "toolkit/util/BE_string_list.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola {

/// The person quick data entry window: a frame with two cards, "1" the data entry panel (buttons
/// "Create", "Reset", "Return", "Help...", the message area, a grid of 24 entry rows and the notes
/// row) and "2" the help panel with the formatted help text. "Create" makes, in one go, a new
/// person with the names, titles, education, occupations, nationalities, religions, birth, death
/// and burial events and the medical record the entries call for (`createRecords`), then the form
/// turns read-only until "Reset". An event row (a date or a time typed) makes the person's private
/// event and its global event, both holding the row's date with its qualifier and narrative, and
/// its time.
///
/// Modes (`op`): 0 a person on their own; 1 a partner of the person `pa` (a new couple); 2 a
/// partner in the couple `pa`; 3 a child of the couple `pa` (a new parentage). The navigator
/// uses mode 0.
///
/// Records: the store is held weakly (the window may outlive its file: "Create" then answers
/// that there is no database) and the related record by id, looked up at "Create". Every record
/// is made and linked through the edit service in one held step and announced afterwards:
/// RECORD_ADDED for the person, each name, title, culture and career record in entry order, for
/// each event row the private then the global event, the medical record, the relation record
/// (mode 1 the couple, mode 3 the parentage; mode 2 RECORD_LINKED person and couple), and last
/// RECORD_CHANGED for the person when a name, culture, career or event record was made. Every
/// check comes before the first change: a refused "Create" makes nothing and leaves the store's
/// changed flag alone.
///
/// Closing: "Return" on the entry panel and the close control hide and dispose the window;
/// whoever keeps it shows it again after `restart`. In a stand-alone run "Return" also leaves
/// the event loop. Event thread only.
class PE : public ToolWindow, public vexomir::IT {
public:
    const char* className() const override { return "PE"; }
    static constexpr int MAXCHARS = 100, MAXCHARS2 = 50;
    static constexpr int CREATE = 61, RESET = 68, RETURN = 39, HELP = 70;

    /// Builds the window on the store (may be null), related record and mode, then `restart`s
    /// it and posts the deferred show.
    PE(const vexomir::Ref<PL>& persons, PA* pa, int op);

    /// A fresh empty, editable form for a new person in the mode; the title follows the mode.
    void restart(const vexomir::Ref<PL>& persons, PA* pa, int op);
    /// Entry, date and time fields and the notes editor editable or read-only; choices enabled
    /// or disabled; the buttons stay as they are.
    void setEditable(bool b);
    /// Makes the records of the entries (see the class comment); false when nothing was made
    /// (no store, or a related record that is missing or of the wrong type for the mode).
    bool createRecords();
    /// The number of records the last `createRecords` made.
    int recordCount() const { return reck_; }
    /// The help text lines in the formatter's dot-command markup, built on the first call.
    const vexomir::Ref<vexomir::BE>& getHelpText();

    void actionSignalled(vexomir::Object* source, int action) override;
    void windowClosing(vexomir::WindowEvent& e) override;
    void uiCalc() override;
    /// Repaints every entry control and the notes editor's text at once (the direct repaint).
    void repaintFields();

    /// Set by the stand-alone start: "Return" then ends the run.
    static bool& standalone();
    /// The stand-alone start (`stirpola --quick-entry`): an empty store that is never saved,
    /// mode 0, the event loop until "Return" or the close control; returns the exit code 0.
    static int runStandalone();

    // ---- for tests and the stand-alone start ----
    enum Field {
        SURNAME, FIRSTNAME, TITLE, APPELL, DOBNARR, BIRTHTYPEOTHER, BIRTHWEIGHT, DODNARR, DEATHTYPEOTHER,
        DEATHCAUSE, DOBURNARR, BURIALTYPEOTHER, SCHOOL, OCC, NAT, RELIGION, HEIGHT, WEIGHT, HAIRCOLOUR,
        EYECOLOUR, SKINCOLOUR, PHYSDESC, MEDCOND, FIELD_COUNT
    };
    enum Choice { SEX, DOBTYPE, BIRTHTYPE, DODTYPE, DEATHTYPE, DOBURTYPE, BURIALTYPE, CHOICE_COUNT };
    enum Row { BIRTH, DEATH, BURIAL };
    vexomir::CG* entry(Field f) const { return fields_[f].get(); }
    vexomir::EA* choice(Choice c) const { return choices_[c].get(); }
    vexomir::EN* dateField(Row r) const { return dates_[r].get(); }
    vexomir::EI* timeField(Row r) const { return times_[r].get(); }
    vexomir::ED* notesEditor() const { return notes_.get(); }
    vexomir::ED* helpViewer() const { return ed_.get(); }
    vexomir::CM* messageArea() const { return msg_.get(); }
    vexomir::CP* createButton() const { return bCreate_.get(); }
    vexomir::CP* resetButton() const { return bReset_.get(); }
    vexomir::CP* returnButton() const { return bReturn_.get(); }
    vexomir::CP* helpButton() const { return bHelp_.get(); }
    vexomir::CP* helpReturnButton() const { return bReturn2_.get(); }
    /// The card shown: "1" entry, "2" help.
    vexomir::String shownCard() const { return card_; }
    /// How often the help text was formatted (once per window).
    int helpFormats() const { return helpformats_; }

protected:
    void beforeShow() override;

private:
    vexomir::Ref<vexomir::CA> buildEntryPanel();
    vexomir::Ref<vexomir::CA> buildHelpPanel();
    void cadd(const vexomir::Ref<vexomir::AA>& c, int col, int row, int width);
    vexomir::Ref<vexomir::CM> getLab(const vexomir::String& text);
    vexomir::Ref<vexomir::CM> getField();
    vexomir::Ref<vexomir::CG> addEntry(Field f, int max, int col, int row, int width, int drops);
    vexomir::Ref<vexomir::EA> addChoice(Choice c, const StringArray& list, int col, int row, int drops);
    void addDateRow(Row r, Field narr, Choice qual, int row, int firstDrops, int otherDrops);
    void showMessage(const vexomir::String& text);
    void showCard(const char* name);
    /// The related record when it fits the mode, else null (mode 0 always null).
    vexomir::Ref<PA> related(PL& pl) const;

    vexomir::WeakRef<PL> persons_;
    int paid_ = 0;  // the related record, by id
    int op_ = 0;
    int reck_ = 0;
    vexomir::Ref<vexomir::CA> con_, ca0_, ca2_, hp0_;
    vexomir::Ref<vexomir::LC> lc_;
    vexomir::Ref<vexomir::LI> li_;
    vexomir::Ref<vexomir::CP> bCreate_, bReset_, bReturn_, bHelp_, bReturn2_;
    vexomir::Ref<vexomir::CM> msg_, cm1_, cm2_;
    vexomir::Ref<vexomir::CG> fields_[FIELD_COUNT];
    vexomir::Ref<vexomir::EA> choices_[CHOICE_COUNT];
    vexomir::Ref<vexomir::EN> dates_[3];
    vexomir::Ref<vexomir::EI> times_[3];
    vexomir::Ref<vexomir::ED> notes_, ed_;
    std::vector<vexomir::AA*> rowOrder_;  // every entry control, in row order (owned above)
    vexomir::Ref<vexomir::BE> helpbe_;
    bool helpinit_ = false;
    int helpformats_ = 0;
    vexomir::WeakRef<vexomir::AA> saveAA_;
    vexomir::String card_{"1"};
    vexomir::BZ bz_{512};
};

}  // namespace stirpola
