// app/gedcom/gedcom_loader.h - reads every record of a GEDCOM file into a store through the record reader.
#pragma once
#include <functional>

#include "app/gedcom/RV_line_reader.h"
#include "app/gedcom/RW_record_reader.h"

namespace stirpola {

/// What the main pass of a GEDCOM load found.
struct GedcomPass {
    int charset = 0;        ///< header's character-set code (RV::DEFAULT .. RV::UTF8)
    bool trlrFound = false; ///< a TRLR record came
    int lines = 0;          ///< lines cut by the line reader
    int cutLines = 0;       ///< lines the line reader had to cut short
    GedcomLoadReport report; ///< the load report (loadGedcomFile; the caller's EofProcessing otherwise)
};

/// The GEDCOM half of a file window's load: rebinds the reader to the window's store (setPF),
/// reads the header pass and the main pass of the file at `path` with `rv`, and hands every
/// record, also the one read after the end of input, to the reader. The caller has bound the
/// reader with setFile, made the store (fast mode on, file name set) and calls EofProcessing
/// after its own trailer warning. `progress`, when set, gets the line reader's percentage after
/// each record. Fails with FileNotFoundError when the file cannot be opened; a failure of the
/// reader itself passes to the caller.
GedcomPass readGedcomRecords(RW& rw, GedcomFileWindow& window, RV& rv, const vexomir::String& path,
                             const std::function<void(int)>& progress = {});

/// setFile, readGedcomRecords and EofProcessing in one, for loads without a file window (tests,
/// the command-line harness): the window's store must exist already. The load report comes back
/// in the pass and is kept in the window (`report`, `reportName`).
GedcomPass loadGedcomFile(RW& rw, PlainGedcomWindow& window, const vexomir::String& path);

}  // namespace stirpola
