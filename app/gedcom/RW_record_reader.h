// app/gedcom/RW_record_reader.h - RW, the GEDCOM record reader: turns the records of a GEDCOM file into records of a store.
#pragma once
#include <functional>
#include <memory>

#include "app/gedcom/gedcom_load_target.h"
#include "platform/lang/lang_object.h"
#include "toolkit/util/BP_line_list.h"

namespace stirpola {

class GedcomLoad;

/// The GEDCOM record reader. The loader binds it to the file window being loaded (setFile, then
/// setPF once the window's new store exists), hands it every record of the file in order
/// (processGEDRecord), asks wasTRLRFound and ends with EofProcessing. Everything the file says
/// that the reader does not take in becomes a line of the store's load report: a bad record or
/// line never ends a load early without such a line.
///
/// The records it makes belong to the store; the lines it is handed belong to the caller and
/// may be reused after the call. In fast mode (every load) records are made and linked without
/// record events. The reader owns the state of its load (`GedcomLoad`, gedcom_load.h).
///
/// One load at a time, on the loader thread; nothing is locked and the reader is not re-entrant.
class RW : public vexomir::Object {
public:
    /// A reader in fast mode.
    RW();
    explicit RW(bool fast);
    ~RW() override;
    const char* className() const override { return "RW"; }

    /// Binds the reader to a file window and the window's current store (which may be absent),
    /// and resets all load state; starts the load report in that store when there is one. The
    /// window is not owned; it may be null (no notes).
    void setFile(GedcomFileWindow* pf, bool fast);
    /// Rebinds to the window's current store (made by the loader after setFile) and restarts the
    /// load report there; fast flag and load state stay.
    void setPF(GedcomFileWindow* pf);
    /// Reads one record (line 0 at level 0); an empty list is ignored. The lines' tags are
    /// upper-cased in place.
    void processGEDRecord(vexomir::BP& lines);
    /// True once a TRLR record was read since the last setFile.
    bool wasTRLRFound() const;
    /// True once the header read names the program's own export as the file's maker.
    bool isOwnFile() const;
    /// End of the load: completes family event descriptions, closes the load report with the
    /// record counts and hands it back (no lines without a store or a file name). The load's
    /// tables (cross-references, places, status texts, families and sources to complete) are
    /// given back: records read after it, without a setFile, start from empty tables.
    GedcomLoadReport EofProcessing();

    /// Replaces the run log sink (statistics and unknown record types; tests and the command
    /// line); empty restores standard output.
    static void setRunLogSink(std::function<void(const vexomir::String&)> sink);

private:
    std::unique_ptr<GedcomLoad> load_;
};

}  // namespace stirpola
