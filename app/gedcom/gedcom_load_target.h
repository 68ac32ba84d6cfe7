// app/gedcom/gedcom_load_target.h - what the GEDCOM record reader needs of the file window that a load fills, and the load report it hands back.
#pragma once
#include "app/model/PL_record_store.h"
#include "app/model/load_report.h"
#include "platform/lang/lang_string.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

/// The file window being loaded, as the GEDCOM record reader sees it: its record store and its
/// "File Notes" text. The file window implements it (or hands the reader an adapter); tests and
/// the command-line harness use PlainGedcomWindow. Not owned by the reader; it must outlive the
/// binding. Called on the loader thread only.
class GedcomFileWindow {
public:
    virtual ~GedcomFileWindow() = default;
    /// The window's record store; null before the window's load has made one.
    virtual vexomir::Ref<PL> getPersons() = 0;
    /// The "File Notes" text, one element per line; the reader appends discarded and
    /// unrecognised records and the header note to it.
    virtual vexomir::BP& fileNotes() = 0;
    /// Called when the header has been read: what the reader added to "File Notes" is not an
    /// edit of the user's (switches off the notes area's Apply and Reset).
    virtual void fileNotesLoaded() {}
};

/// The load report that the end of a GEDCOM load hands back: the lines themselves (the store's
/// `loaderr`, not a copy) and the name they are shown under (the file's name without folder and
/// extension). No lines when the store has no file name.
struct GedcomLoadReport {
    vexomir::Ref<LoadReport> lines;
    vexomir::String name;
};

/// A window-free file window: holds a store, the "File Notes" lines and the report of the last
/// load (loadGedcomFile). Used by tests and the command-line harness.
class PlainGedcomWindow : public GedcomFileWindow {
public:
    vexomir::Ref<PL> persons;
    vexomir::BP notes;
    bool notesLoaded = false;
    vexomir::Ref<LoadReport> report;
    vexomir::String reportName;

    vexomir::Ref<PL> getPersons() override { return persons; }
    vexomir::BP& fileNotes() override { return notes; }
    void fileNotesLoaded() override { notesLoaded = true; }
};

}  // namespace stirpola
