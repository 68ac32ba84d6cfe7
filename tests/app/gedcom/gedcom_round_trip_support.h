// tests/app/gedcom/gedcom_round_trip_support.h - a GEDCOM file imported into a new store, and a store exported to a file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/gedcom_loader.h"
#include "platform/io/file_streams.h"

namespace stirpola::testing_support {

/// A new store loaded from a GEDCOM file by the record reader, as a GEDCOM import loads it
/// (fast mode during the load, the run log silenced); the file must end with its trailer.
inline vexomir::Ref<PL> importGedcomFile(const std::string& path) {
    PlainGedcomWindow win;
    win.persons = vexomir::make<PL>();
    win.persons->setFastMode(true);
    win.persons->setFileName(vexomir::String::fromUtf8(path));
    RW rw;
    RW::setRunLogSink([](const vexomir::String&) {});
    GedcomPass pass = loadGedcomFile(rw, win, vexomir::String::fromUtf8(path));
    RW::setRunLogSink({});
    EXPECT_TRUE(pass.trlrFound) << path;
    win.persons->setFastMode(false);
    return win.persons;
}

/// The whole store exported as GEDCOM in UTF-8 to path; the header names the file shortName.
inline void exportGedcomFile(PL& pl, const std::string& path, const std::string& shortName) {
    auto out = vexomir::make<vexomir::OutputStreamWriter>(
        vexomir::make<vexomir::FileOutputStream>(vexomir::String::fromUtf8(path)), vexomir::String("UTF8"));
    RX rx;
    GedcomExportFile file;
    file.shortName = vexomir::String::fromUtf8(shortName);
    rx.setFiles(pl, file, *out);
    rx.writeGEDFile();
    out->close();
}

}  // namespace stirpola::testing_support
