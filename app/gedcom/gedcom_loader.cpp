// app/gedcom/gedcom_loader.cpp - reads every record of a GEDCOM file into a store through the record reader.
#include "app/gedcom/gedcom_loader.h"

#include "app/gedcom/gedcom_file_input.h"
#include "app/model/shared_texts.h"

namespace stirpola {

GedcomPass readGedcomRecords(RW& rw, GedcomFileWindow& window, RV& rv, const vexomir::String& path,
                             const std::function<void(int)>& progress) {
    GedcomPass pass;
    rw.setPF(&window);
    GedcomFileInput in(rv);
    pass.charset = in.open(path);
    if (in.charsetNote().length() > 0 && window.getPersons() && window.getPersons()->loaderr)
        window.getPersons()->loaderr->add(in.charsetNote());
    for (;;) {
        bool last = in.eof();
        rw.processGEDRecord(in.next());
        // The program's own export writes the blanks a text ends in as they are held.
        rv.keepEndBlanks(rw.isOwnFile());
        if (progress) progress(rv.getPerCent());
        if (last) break;
    }
    pass.trlrFound = rw.wasTRLRFound();
    pass.lines = rv.getLineNumber();
    pass.cutLines = rv.getCutLineCount();
    if (pass.cutLines > 0 && window.getPersons() && window.getPersons()->loaderr) {
        // The line reader cuts lines longer than it delivers; the load report says so.
        window.getPersons()->loaderr->add(
            vexomir::String(std::string("LINES CUT SHORT BY THE LINE READER: ") + std::to_string(pass.cutLines)));
        const vexomir::BP& cut = rv.getCutLines();
        for (int i = 0; i < cut.size(); ++i) window.getPersons()->loaderr->add(cut.get(i));
    }
    return pass;
}

GedcomPass loadGedcomFile(RW& rw, PlainGedcomWindow& window, const vexomir::String& path) {
    rw.setFile(&window, true);
    // The records' texts that repeat are made once, for this load.
    SharedTexts::Scope shared;
    RV rv;
    GedcomPass pass = readGedcomRecords(rw, window, rv, path);
    pass.report = rw.EofProcessing();
    window.report = pass.report.lines;
    window.reportName = pass.report.name;
    return pass;
}

}  // namespace stirpola
