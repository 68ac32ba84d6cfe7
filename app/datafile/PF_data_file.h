// app/datafile/PF_data_file.h - PF, the file window of one open file: its data-file half (loading, saving, header and trailer).
#pragma once
#include <cstdint>

#include "app/services/file_window_services.h"
#include "app/gedcom/RW_record_reader.h"
#include "app/gedcom/gedcom_load_target.h"
#include "app/model/PL_record_store.h"
#include "platform/io/byte_streams.h"
#include "platform/io/text_reader.h"
#include "platform/io/text_writer.h"

namespace stirpola {

class MediaStep;
class RX;

/// The records of a file by kind, as the file window's statistics show them: persons (type
/// "D"), couples ("E") and every other record.
struct RecordCounts {
    int persons = 0, couples = 0, others = 0;
    int total() const { return persons + couples + others; }
    /// Counts one record of the type.
    void add(char16_t type) { ++(type == u'D' ? persons : type == u'E' ? couples : others); }
    /// The store's records now, from the counts it keeps of each type (nothing is walked).
    static RecordCounts of(const PL& store);
    bool operator==(const RecordCounts&) const = default;
};

/// What a load of a data file hands back: its status (PF's status texts), the new store (null
/// when none was made), the "File Notes" lines, the statistics line written to the run log and,
/// after a GEDCOM load, the load report (no lines after a native load). The objects are the data
/// half's own, shared, not copies.
struct LoadedFile {
    String status;
    Ref<PL> persons;
    Ref<BP> notes;
    String statistics;
    GedcomLoadReport report;
};

/// The data-file half of the file window of one open file: it recognises a file's format, loads
/// it into a new record store, and saves the store back as a native file (plain or inside a ZIP
/// archive). Every box, question, file dialog and progress report goes through the services it
/// is given, which must outlive it. The file's description, originator and notes are plain data
/// here (`desc`, `orig`, `notes`, `notesind`); the window half shows them in its fields.
///
/// The outcome of the last load or save is the status text: "OK", "OUTOFMEMORY", "ERROR WHILE
/// FILE LOADING", "NO FILE", "READONLY", "GEDCOMSAMENAME", "ERROR WHILE FILE SAVING",
/// "SAVE ERROR" or "NOT SAVED" (a save as that stopped at a question). A file whose name ends
/// ".ged" is saved as GEDCOM through the window's GEDCOM writer `rx`, never inside a ZIP
/// archive; a GEDCOM file is loaded through the GEDCOM record reader (see setRW).
///
/// A load runs on the loader thread while the window is not shown; saving and closing on the
/// event thread; nothing is locked. The window owns its store (`persons`), null before a load
/// and after closeFile.
class PF : public vexomir::Object, public GedcomFileWindow {
public:
    explicit PF(FileWindowServices& services);
    ~PF() override;
    const char* className() const override { return "PF"; }

    // ---- loading ----
    /// Loads the file at the path into a new store; the outcome is getFileStatus() and what it
    /// returns. A handled failure leaves the store empty, out of fast mode and unchanged.
    LoadedFile loadFile(const String& path);
    /// The store's count of records refused while loading (ids in use).
    int getDroppedCount() const;
    const String& getFileStatus() const { return status; }

    /// Binds the GEDCOM record reader that the frame keeps for the run; a GEDCOM load without
    /// one makes its own.
    void setRW(Ref<RW> reader) { rw = std::move(reader); }
    Ref<RW> rw;

    // GedcomFileWindow: what the GEDCOM reader sees of the window.
    Ref<PL> getPersons() override { return persons; }
    BP& fileNotes() override;

    // ---- saving ----
    /// Saves the store to `current`; ask: question before overwriting an existing file. The
    /// previous file is replaced only once the new one is wholly on disk. `editedAs`: the path
    /// the question about pending edits names, the file they were made in (`current` when
    /// null; Save As gives the name the file had before it took the new one).
    void saveFile(bool ask, const String& editedAs = String());
    /// Empty name: asks for one in the file dialog; otherwise saves under the given name.
    void saveFileAs(const String& name);
    /// Stops using the store and disposes it.
    void closeFile();

    // ---- header and trailer ----
    void writeFileHeader(vexomir::Writer& w);
    void readFileHeader(const BP& lines);
    void writeFileTrailer(vexomir::Writer& w, int count);
    void readFileTrailer(const BP& lines);

    // ---- helpers shared with the window half ----
    /// The path cut into pieces of 60 characters, each followed by "\n".
    static String pathPieces(const String& path);
    /// The window's path cut into pieces of 60 characters.
    vexomir::Array<String> getFileNameAsArray() const { return getFileNameAsArray(current); }
    static vexomir::Array<String> getFileNameAsArray(const String& path);
    /// True for an acceptable data file name (".per" or ".ged"); otherwise tells why.
    bool validateFilename(const String& name);

    // ---- state (the window half reads and shows these) ----
    String current{""};
    String status{"OK"};
    Ref<PL> persons;
    /// The window's GEDCOM writer: made on the first GEDCOM save and kept for later ones.
    Ref<RX> rx;
    /// The window's media step, which both kinds of save run first: each temporary picture a
    /// saved record names (a GEDCOM load's, in MEDIA/TEMP, which the close deletes unless a saved
    /// native file names it) is moved into
    /// MEDIA under a permanent name and the record renamed. The GEDCOM writer uses this one.
    Ref<MediaStep> media;
    String enc{""};
    bool ansel = false;
    bool typenat = false;
    bool typeg55 = false;
    char16_t rectype = 0;
    int estimated = 0;
    int ftcount = -1;
    String gedinfile{""};
    int64_t loadduration = 0;
    int perk = 0, couk = 0, othk = 0;
    /// The records the last save that completed wrote (a native file's trailer holds their
    /// total); for a GEDCOM save, the store's records then.
    RecordCounts saved;
    String savedir;
    String loaddir;
    /// The path field, the "As Loaded" and "As Saved" statistics lines.
    String fname{""};
    String ci1{""};
    String ci2{""};
    /// The last statistics line written to the run log by a load.
    String statistics{""};

    // Header data.
    int encoding = 0;
    int inputversion = 0;
    bool crossfileflag = false;
    int maxlinelen = 0;
    int64_t counter = 0;
    String lastupdate{""};
    String generator{""};
    String desc{""};
    String orig{""};
    Ref<BP> notes;
    int16_t notesind = 0;

private:
    void load(const String& path);
    void readDataFile(const String& path);
    void loadNative(const String& path, vexomir::Ref<vexomir::Reader> reader, int64_t expected);
    void loadGedcom(const String& path);
    void progressStep(int percent);
    void endLoad();
    void emptyStore();
    void cVnotes(vexomir::Writer& w, BZ& prefix, const BP& lines);
    /// Opens the file's bytes: the first entry of its archive when zipped, else the file.
    vexomir::Ref<vexomir::InputStream> openData(const String& path, bool zipped, int64_t* size);
    /// Writes the header, every record and the trailer; the records written, by kind.
    RecordCounts writeNative(vexomir::Writer& w);
    /// The store as a GEDCOM file through the window's writer (made on first use).
    void writeGedcom(vexomir::Writer& w);
    String counts(const char* caption, const RecordCounts& c);
    /// The box that names the temporary pictures the save's media step could not move.
    void mediaRefusedBox(bool gedcom);

    FileWindowServices& services_;
    BZ bz_{1024};
    int threshold_ = 0;
    int lastLine_ = 0;  // line number of the record in hand, for the error box
    bool errorShown_ = false;  // the load's error already has its box
    int reports_ = 0;
    GedcomLoadReport report_;  // the last GEDCOM load's, until loadFile hands it back
};

}  // namespace stirpola
