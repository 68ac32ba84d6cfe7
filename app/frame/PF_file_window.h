// app/frame/PF_file_window.h - PFFileWindow: the window half of the file window PF of one open file (fields,
// statistics, buttons).
#pragma once

#include "app/datafile/PF_data_file.h"
#include "app/model/PK_record_listener.h"
#include "app/services/file_window_services.h"
#include "app/tools/QV_image_gallery.h"
#include "platform/window/cursor.h"
#include "toolkit/controls/CP_push_button.h"
#include "toolkit/controls/CT_check_box.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IT_action_receiver.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CI_text_area.h"
#include "toolkit/composites/ED_notes_editor.h"

namespace stirpola {

class RZ;
class PD;
class PT;

/// The panel of one open data file: its name, description, originator and notes, the file
/// statistics (as loaded, as saved, now) and the buttons that save, save as, close it. It owns
/// the data-file half `PF` (app/datafile), which holds the store and does the loading and
/// saving; this panel is that half's services: boxes and questions go to the main frame's
/// message boxes on the event thread (asked from the loader thread "L", they are shown there
/// while "L" waits), the file dialog likewise, progress to the main frame's progress line.
///
/// Made on the event thread by the main frame's load (OpenFiles); only `data().loadFile` runs
/// on "L", before the panel is shown (what it returns, with the GEDCOM load report, goes back
/// to the event thread with the job). Everything else is on the event thread. The main frame
/// outlives the panel; the navigator is held weakly.
class PFFileWindow : public vexomir::CA,
                     public vexomir::IT,
                     public PK,
                     public PL::CountWatcher,
                     public FileWindowServices {
public:
    static constexpr int SAVE = 46, SAVEAS = 47, CLOSE = 48, BACKUP = 58, OPEN = 44;

    explicit PFFileWindow(RZ& rz);
    ~PFFileWindow() override;
    const char* className() const override { return "PFFileWindow"; }

    PF& data() { return *pf_; }
    const String& getFileName() const { return pf_->current; }
    Ref<PL> getPersons() const { return pf_->persons; }

    /// A new, empty file of that name: an empty store, with this window its first record
    /// listener; the statistics columns keep their headings until records come.
    void createNew(const String& name);
    /// Fills the fields and the "As Loaded" column from the data half after a load.
    void showLoaded();
    /// The navigator of the same file (null: none); its pending edits are asked before a save
    /// or a close.
    void setNavigator(PD* pd);
    /// The navigator's current record changed (a person, a couple or none): kept as the record
    /// that the gallery and tree windows opened from here start with, and handed to the tree
    /// window of this file when one is open.
    /// The gallery opened from here (if any) follows it.
    void setCurrentPerson(PA* r);
    /// "Open Tree Chart": makes the file's tree window at the first use (view-only, registered
    /// with the main frame, attached to this file's store, showing the current record, default
    /// size, centred), then brings it to the front and shows it.
    void openTreeChart();
    /// The file's tree window; null when none is open.
    PT* treeWindow() const;
    vexomir::CP* treeChartButton() const { return treeButton_.get(); }
    /// Closes the file's tree window, if one is open (when the file closes).
    void closeTreeWindow();
    /// Takes a tree window reopened at start for this file as the file's tree window: attached
    /// to the store, showing the current record. False (the window left as it is) when the file
    /// has a tree window already.
    bool adoptTreeWindow(const vexomir::Ref<PT>& tree);
    /// The "Open Image Gallery" button: the file's one gallery, made at the first press (and
    /// again after it was closed), brought to the front and shown.
    void openGallery();
    /// The file's gallery, or null.
    QV* gallery() const { return gallery_.get(); }
    vexomir::CP* galleryButton() const { return galleryButton_.get(); }
    /// The id of the navigator's current record, 0 for none.
    int currentPersonId() const { return currper_; }
    /// The "Current" column from the store's records as they are now, with the time now.
    void refreshCurrent();
    /// Saves the file (the "Save" button); the fields go into the file's header first.
    void save();
    void saveAs();
    /// The close sequence of the "Close" button (and of File > "Close", `fromMenu`, whose
    /// questions name "the file" without the word): pending edits, unsaved changes, the final
    /// confirmation; then the main frame closes the file. Cancel, a closed box or a save that
    /// did not complete keeps the file open with its edits. True when it was closed.
    bool closeAsked(bool fromMenu = false);

    vexomir::CG* descField() const { return desc_.get(); }
    vexomir::CG* origField() const { return orig_.get(); }
    /// The statistics columns: 0 labels, 1 "As Loaded", 2 "As Saved", 3 "Current".
    /// Its lines joined by "\n".
    String column(int i) const;
    vexomir::CI* statistics(int i) const { return ci_[i].get(); }
    vexomir::CG* fileNameField() const { return fname_.get(); }
    bool crossFile() const { return pf_->crossfileflag; }
    vexomir::ED* notesEditor() const { return notes_.get(); }
    vexomir::CT* crossFileBox() const { return crossfile_.get(); }

    void actionSignalled(vexomir::Object* source, int action) override;
    /// The file's store took in or let go of a record, with a record event or without one (a
    /// record an editor makes in fast mode): the "Current" column shows the store's counts by
    /// type ("D" persons, "E" couples, any other) and the time of this change. The window is
    /// the store's record listener too, and its record events need nothing more: every record
    /// added or deleted reaches this.
    void recordCountChanged(PL& store) override;

    // FileWindowServices, for the data half.
    void showInfo(const String& title, const String& text) override;
    int showConfirm(const String& title, const String& text) override;
    FileChoice chooseFile(const String& title, const String& folder, bool save) override;
    void updateProgress(int percent) override;
    /// The navigator's record tabs hold unconfirmed edits.
    bool changePending() override;
    void waitCursor(bool on) override;
    /// The file was saved under a new name: the main frame's lists and every window that
    /// names the file (its tree window, its gallery) follow.
    void renameFile(const String& from, const String& to) override;

    /// Takes an edited description or originator into the file's header: a change to save.
    void takeFields();

private:
    void build();
    /// Column i (1 to 3) with the time stamp and the counts; a null stamp: its heading alone.
    void showColumn(int i, const String& stamp, const RecordCounts& counts = RecordCounts());
    void showFileName();
    /// The store's counts now (none without a store).
    RecordCounts storeCounts() const;
    String timeStamp() const;
    /// Makes the window the listener and the count watcher of its store.
    void watch(PL& store);

    RZ& rz_;
    Ref<PF> pf_;
    Ref<vexomir::CG> fname_, desc_, orig_;
    Ref<vexomir::ED> notes_;
    Ref<vexomir::CI> ci_[4];
    Ref<vexomir::CT> crossfile_;
    vexomir::Cursor kept_;
    vexomir::WeakRef<PD> pd_;
    int currper_ = 0;
    // The file's tree window: made by openTreeChart, closed with the file (it must not outlive
    // the store it reads).
    Ref<PT> tree_;
    Ref<vexomir::CP> treeButton_;
    Ref<vexomir::CP> galleryButton_;
    Ref<QV> gallery_;
};

}  // namespace stirpola
