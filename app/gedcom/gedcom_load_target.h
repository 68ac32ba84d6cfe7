// app/gedcom/gedcom_load_target.h - what the GEDCOM record reader needs of the file window and navigator that a load fills.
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

/// The navigator of the file being loaded: the end of a load hands it the load report.
class GedcomReportHome {
public:
    virtual ~GedcomReportHome() = default;
    /// Shows the report lines themselves (not a copy) under the given name.
    virtual void setReport(vexomir::Ref<LoadReport> lines, const vexomir::String& name) = 0;
};

/// A window-free file window and navigator in one: holds a store, the "File Notes" lines and the
/// report last handed over. Used by tests and the command-line harness.
class PlainGedcomWindow : public GedcomFileWindow, public GedcomReportHome {
public:
    vexomir::Ref<PL> persons;
    vexomir::BP notes;
    bool notesLoaded = false;
    vexomir::Ref<LoadReport> report;
    vexomir::String reportName;

    vexomir::Ref<PL> getPersons() override { return persons; }
    vexomir::BP& fileNotes() override { return notes; }
    void fileNotesLoaded() override { notesLoaded = true; }
    void setReport(vexomir::Ref<LoadReport> lines, const vexomir::String& name) override {
        report = std::move(lines);
        reportName = name;
    }
};

}  // namespace stirpola
