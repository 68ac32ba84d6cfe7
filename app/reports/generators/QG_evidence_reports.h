// app/reports/generators/QG_evidence_reports.h - QG, the report generator of the Evidence and Computer Files
// family (RPT5xx).
#pragma once
#include <cstdint>

#include "app/reports/generators/report_texts.h"

namespace stirpola {

/// The Evidence and Computer Files family: the standard lists over the global and the private
/// evidence records and the computer-file records, their groupings by coded values and
/// confidence, global evidence without an archive, computer files by exclusive status, file
/// suffix and file size, and the global evidence and computer files the selected person or
/// couple reaches through its evidence.
///
/// The file-size report looks at the media files through the platform's file layer without
/// opening them: a file name from a record resolves strictly inside the MEDIA folder of the
/// working folder (no "..", no absolute name, no symbolic link out of it) and only a regular
/// file counts; anything else is reported as a file that is not there. Lines are built in
/// 1024-character buffers. Ownership and threads as ReportFrame.
///
/// The bodies: catalogue and evidence reports (QG_evidence_reports.cpp), computer-file reports
/// (QG_computer_files.cpp).
class QG : public ReportTexts {
public:
    explicit QG(vexomir::Ref<vexomir::BH> lines);
    /// The 30 offered names of the 33-entry catalogue, built once.
    const vexomir::BE& getReportList() const override;

    /// "[id] " + user line 1, or "(none supplied)" (global and private evidence, computer files).
    void gevid1(PA& r);
    /// Evidence chains ending at a global evidence record without an archive: "[g] title Pr
    /// Evidence [p] <owner type> [owner]"; returns the lines written.
    int evidRef3(PA& owner, const vexomir::BB* evidence);
    /// Computer files of the global evidence cited by the owner's evidence: "[cf] file  Gl
    /// Evidence [g] title Pr Evidence [p] <owner type> [owner]"; returns the lines written.
    int cfRef3(PA& owner, const vexomir::BB* evidence);
    /// The characters after the last "." upper-cased (the whole name without a "."; empty for a
    /// name ending in ".").
    static vexomir::CharArray getSuffix(const vexomir::CharArray& name);
    /// The length of the media file a record names, or -1 when it is not a regular file inside
    /// the MEDIA folder of the working folder.
    static int64_t mediaFileLength(const vexomir::CharArray& name);

private:
    Writer summaryWriter() {
        return [this](PA& r) { gevid1(r); };
    }
    Writer refbyWriter() {
        return [this](PA& r) { refby1(r); };
    }
    Writer idWriter() {
        return [this](PA& r) { idText(r); };
    }
    /// The records of the type grouped by confidence ("Confidence: " + value), and by GEDCOM
    /// confidence.
    void byConfidence(int index, char16_t type);
    void byGedcomConfidence(int index, char16_t type);
    /// The file name of a computer-file record.
    static vexomir::CharArray fileName(const PA& r) {
        return userField(r, rec::computerfile::user::FILE_NAME);
    }
    static const ReportBody<QG> REPORTS[];
    void bySuffix(int index);
    void bySize(int index);
    void exclusiveEvidence(int index);
};

}  // namespace stirpola
