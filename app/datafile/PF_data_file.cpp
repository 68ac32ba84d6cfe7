// app/datafile/PF_data_file.cpp - PF's data-file half: format recognition, native loading, saving, header and trailer.
#include "app/datafile/PF_data_file.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <thread>
#include <utility>

#include "app/datafile/PA_native_lines.h"
#include "app/datafile/native_record_reader.h"
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/media_step.h"
#include "app/gedcom/gedcom_loader.h"
#include "app/model/shared_texts.h"
#include "app/version.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "platform/io/zip_archive.h"
#include "platform/lang/lang_rules.h"
#include "platform/sys/system.h"
#include "toolkit/util/BO_tokenizer.h"

namespace stirpola {

using namespace vexomir;

namespace {

// The status that load and saveFile set before their work and replace on failure. saveFileAs
// compares against it to decide whether the new name sticks.
const char* const OK = "OK";

/// An archive entry's bytes, refused once they pass the limit (a small archive can unpack to far
/// more than memory holds) or the size the archive declares for the entry (then the archive is
/// damaged): reading stops there, before the rest is inflated.
class BoundedInputStream : public InputStream {
public:
    // A negative `declared` means the archive gives no size for the entry; the damage check is
    // then off and `limit` alone applies.
    BoundedInputStream(Ref<InputStream> in, int64_t limit, int64_t declared)
        : in_(std::move(in)), limit_(limit), declared_(declared) {}
    // Counts after the inner read, so the call that throws has already filled part of `dst`. The
    // declared size is tested first, so an archive that breaks both bounds is reported as damaged
    // and not as too large. With 100 bytes declared, reads of 60 and 40 pass (the total equals the
    // bound), while 60 and 60 throw on the second call.
    int readRaw(int8_t* dst, int len) override {
        int got = in_->readRaw(dst, len);
        if (got > 0) {
            total_ += got;
            if (declared_ >= 0 && total_ > declared_)
                throw ZipError("the archive is damaged: its file unpacks to more than the " +
                               std::to_string(declared_) + " bytes it declares");
            if (total_ > limit_)
                throw ZipError("the file is too large: it unpacks to more than " + std::to_string(limit_) +
                               " bytes");
        }
        return got;
    }
    void close() override { in_->close(); }

private:
    Ref<InputStream> in_;
    int64_t limit_;
    int64_t declared_;
    int64_t total_ = 0;
};

// Read from the steady clock, so a change of the system time during a load cannot distort the
// duration. The value has a meaning only as a difference between two calls.
int64_t nowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t memoryInUse() {
    return Runtime::totalMemory() - Runtime::freeMemory();
}

/// Reads up to 4 bytes; the count read. Never fails: a file that cannot be read gives 0.
int signature(const Ref<InputStream>& in, uint8_t sig[4]) {
    // Cleared first, so bytes that a short file does not have read as zero and leadingNonZero
    // stops at them.
    sig[0] = sig[1] = sig[2] = sig[3] = 0;
    int n = 0;
    try {
        int8_t buf[4];
        // A stream may hand over fewer bytes than asked for, so reading goes on until four are
        // there or the stream gives nothing more.
        while (n < 4) {
            int got = in->readRaw(buf + n, 4 - n);
            if (got <= 0) break;
            n += got;
        }
        for (int i = 0; i < n; i++) sig[i] = static_cast<uint8_t>(buf[i]);
    } catch (const Error&) {
    }
    return n;
}

// Counts the bytes before the first zero: 50 4B 03 04 gives 4, 41 00 30 00 gives 1, and 00 41
// gives 0. The last two show why the 16-bit tests in readDataFile use the count of bytes read
// instead.
int leadingNonZero(const uint8_t sig[4]) {
    int n = 0;
    while (n < 4 && sig[n] != 0) n++;
    return n;
}

String str(const char* s) {
    return String(s);
}

bool isUtf8(const String& e) {
    return e == String("UTF8");
}

/// Skips a byte-order mark read as characters: one in UTF-8, three in a single-byte encoding.
void skipMark(Reader& r, const String& encoding) {
    if (isUtf8(encoding)) {
        // The decoder hands the mark over as U+FEFF; keep anything else.
        r.skip(1);
    } else {
        r.skip(3);
    }
}

// Turns a null string into an empty array, so the header writer can pass texts that were never
// set.
CharArray text(const String& s) {
    return s.isNull() ? CharArray(0) : s.toCharArray();
}

}  // namespace

// The record layouts are installed here, before a load can ask for them; doing it again for a
// further PF is harmless. The default folder ends in a slash because saveFile and saveFileAs join
// folder and file name without adding one. `services` is held by reference and must outlive this
// object.
PF::PF(FileWindowServices& services) : services_(services) {
    PANativeLines::install();
    String base = System::getProperty(String("user.dir"), String("."));
    savedir = String((base.toUtf8() + "/DATA/").c_str());
    loaddir = savedir;
    notes = make<BP>(4, 10);
    media = make<MediaStep>();
}

PF::~PF() = default;

// Breaks a path into lines of 60 UTF-16 units for the message boxes, each ended by a line feed:
// 130 units give lines of 60, 60 and 10. Callers therefore append their next sentence directly
// after it.
String PF::pathPieces(const String& path) {
    std::u16string out;
    // The conditional yields a temporary string, and binding it to the const reference keeps it
    // alive to the end of the method.
    const std::u16string& p = path.isNull() ? std::u16string() : path.str();
    for (size_t i = 0; i < p.size(); i += 60) {
        out += p.substr(i, 60);
        out += u'\n';
    }
    // An empty path still gives one line end, so the text that follows it in a box starts on a
    // line of its own.
    if (p.empty()) out += u'\n';
    return String(out);
}

// The same cut as pathPieces, without line ends. Adding 59 before dividing rounds up: 60 units
// give one piece, 61 give two. A null or empty path gives an array of length 0, where pathPieces
// gives one empty line.
Array<String> PF::getFileNameAsArray(const String& path) {
    const std::u16string& p = path.isNull() ? std::u16string() : path.str();
    int n = static_cast<int>((p.size() + 59) / 60);
    Array<String> a(n);
    for (int i = 0; i < n; i++) a[i] = String(p.substr(static_cast<size_t>(i) * 60, 60));
    return a;
}

// Zero while there is no store, that is before the first load and after closeFile.
int PF::getDroppedCount() const {
    return persons ? persons->getDroppedCount() : 0;
}

// ---------------------------------------------------------------- loading

LoadedFile PF::loadFile(const String& path) {
    // Cleared because only the GEDCOM path fills the report; without this a native load would
    // return the report of an earlier import.
    report_ = {};
    load(path);
    // The exchange moves the report out to the caller and leaves an empty one behind, so it is
    // handed over once.
    return {status, persons, notes, statistics, std::exchange(report_, {})};
}

// Runs one load from start to end and turns its exceptions into a status and a message box, so
// callers look at `status` rather than catch. `current` changes at once, but `fname` only after
// success. Every way out has to switch the wait cursor off again.
void PF::load(const String& path) {
    services_.waitCursor(true);
    // Collecting before the first memory reading, and again before the second one, keeps garbage
    // out of the growth figure.
    Runtime::gc();
    current = path;
    File file(path);
    int64_t length = file.length();
    std::string stats = "File Statistics: " + std::to_string(length);
    int64_t mem0 = memoryInUse();
    int64_t t0 = nowMillis();
    status = String(OK);
    try {
        // The inner try turns a failed C++ allocation into OutOfMemoryError, so that it shares one
        // handler with the refusal openData raises for an archive entry over the size limit. That
        // handler stands before the general one, which would otherwise show a different box and
        // status.
        try {
            readDataFile(current);
        } catch (const std::bad_alloc&) {
            throw OutOfMemoryError("Not enough memory available");
        }
    } catch (const OutOfMemoryError& e) {
        emptyStore();
        services_.showInfo(str("Load Requested File"),
                           String(("Error: The requested file:\n" + pathPieces(path).toUtf8() +
                                   "cannot be loaded.\n" + "Not enough memory available.\n")
                                      .c_str()));
        status = String("OUTOFMEMORY");
        services_.waitCursor(false);
        return;
    } catch (const std::exception& e) {
        // Drops whatever was read before the failure, so no half-loaded file stays in the store.
        emptyStore();
        // Errors of the platform library carry a class name for the log; other standard exceptions
        // are logged under the plain word "Error".
        const Error* err = dynamic_cast<const Error*>(&e);
        RunLog::error(std::string(err ? err->className() : "Error") + ": " + e.what());
        // One box per error: a refusal that showed its own box says no more; the line number only
        // once a line was read.
        if (!errorShown_) {
            std::string box = "Error while loading file:\n" + pathPieces(path).toUtf8();
            if (lastLine_ > 0) box += "File Line Number: " + std::to_string(lastLine_) + "\n";
            if (*e.what()) box += std::string("Error was: ") + e.what() + "\n";
            services_.showInfo(str("Load Requested File"), String::fromUtf8(box));
        }
        status = String("ERROR WHILE FILE LOADING");
        services_.waitCursor(false);
        return;
    }
    Runtime::gc();
    persons->setFileName(path);
    loadduration = nowMillis() - t0;
    if (loadduration < 0) loadduration = 0;
    int64_t growth = memoryInUse() - mem0;
    // The statistics line holds, in this order: file length, milliseconds, memory growth, growth
    // per file byte, then the record total, growth per record and milliseconds per record. The
    // ratios are whole-number divisions, so 2500000 bytes of growth for a file of 1000000 show as
    // 2. A zero length gives 0, and a store without records gives "?" instead of a division by
    // zero.
    stats += " " + std::to_string(loadduration) + " " + std::to_string(growth) + " " +
             std::to_string(length > 0 ? growth / length : 0);
    fname = path;
    RecordCounts loaded = RecordCounts::of(*persons);
    perk = loaded.persons;
    couk = loaded.couples;
    othk = loaded.others;
    ci1 = counts("As Loaded", loaded);
    int total = perk + couk + othk;
    stats += " " + std::to_string(total) + " " + (total ? std::to_string(growth / total) : std::string("?")) +
             " " + (total ? std::to_string(loadduration / total) : std::string("?"));
    statistics = String::fromUtf8(stats);
    RunLog::line(stats);
    services_.waitCursor(false);
}

RecordCounts RecordCounts::of(const PL& store) {
    RecordCounts c;
    c.persons = store.sizeForIndex(u'D');
    c.couples = store.sizeForIndex(u'E');
    // Found by subtraction, so a record of any type other than D or E lands here: 100 records with
    // 60 of D and 30 of E leave 10.
    c.others = store.getRecordCount() - c.persons - c.couples;
    return c;
}

// Builds the caption, the store's date and time, the three counts and their total, padded to the
// id width. load uses it for "As Loaded" and saveFile for "As Saved".
String PF::counts(const char* caption, const RecordCounts& c) {
    int w = FileSettings::idlen();
    // The id width comes from the file's header (up to 99): four counts of it must fit.
    BZ b(128 + 4 * std::max(w, 11));
    b.a(caption).b().a(persons ? persons->getDateTime() : CharArray(0)).b();
    b.a(static_cast<int32_t>(c.persons), w).a(static_cast<int32_t>(c.couples), w).a(static_cast<int32_t>(c.others), w).b();
    b.a(static_cast<int32_t>(c.total()), w);
    return b.getString();
}

// Empties the store after a failed load. When the failure came before the new store was made, as
// with an unrecognised format, it is the previously held store that is emptied.
void PF::emptyStore() {
    // A first load can fail before there is a store at all.
    if (!persons) return;
    persons->removeAllFastMode(this);
    persons->setFastMode(false);
    // Cleared after the removal, so that emptying the store does not leave it marked as changed.
    persons->setChanged(false);
    Runtime::gc();
}

// Opens the file from its beginning on every call; readDataFile calls it anew for the signature of
// an archive's content, for the format test and for the native load. For an archive the stream is
// that of the first entry, and later entries are not looked at.
Ref<InputStream> PF::openData(const String& path, bool zipped, int64_t* size) {
    auto file = make<FileInputStream>(File(path));
    // The length on disk is a first answer; for an archive that declares the unpacked size, that
    // size replaces it further down, since the reader measures its progress in unpacked bytes.
    if (size) *size = File(path).length();
    if (!zipped) return file;
    auto zis = make<ZipInputStream>(file);
    Ref<ZipEntry> entry = zis->getNextEntry();
    // An archive without a readable first entry fails here with its own message, before anything
    // uses the null entry.
    if (!entry) throw ZipError("the archive is damaged or cut short: it holds no file that can be read");
    int64_t limit = FileSettings::maxUnzippedBytes();
    // Refuses by the declared size before a byte is unpacked. An entry of unknown size has a
    // negative number and passes here; BoundedInputStream then applies the limit while it is read.
    if (entry->size > limit)
        throw OutOfMemoryError("the unzipped file would be " + std::to_string(entry->size) + " bytes");
    if (size && entry->size >= 0) *size = entry->size;
    return make<BoundedInputStream>(zis, limit, entry->size);
}

// Finds the format in stages: the first bytes tell archive, byte-order mark and 16-bit encoding;
// then a buffer of decoded characters tells native from GEDCOM; then the file is opened again for
// the real load. Refusals are thrown to load. Those that have shown a box of their own set
// errorShown_ first, so that load does not show a second one.
void PF::readDataFile(const String& path) {
    enc = String("");
    ansel = false;
    lastLine_ = 0;
    errorShown_ = false;
    uint8_t sig[4];
    int got;
    {
        // A file that cannot be opened is passed over at this stage and counts as having no
        // signature. The later open for the format test is not guarded, so its error reaches load
        // with its own message.
        Ref<InputStream> in;
        try {
            in = make<FileInputStream>(File(path));
        } catch (const Error&) {
        }
        sig[0] = sig[1] = sig[2] = sig[3] = 0;
        got = in ? signature(in, sig) : 0;
        if (in) in->close();
    }
    int n = leadingNonZero(sig);
    bool zipped = false;
    // 50 4B, the letters "PK", opens a ZIP archive. The signature is then taken again from the
    // unpacked entry, since the mark and the encoding belong to the content.
    if (n >= 2 && sig[0] == 0x50 && sig[1] == 0x4B) {
        zipped = true;
        got = 0;
        try {
            // A failure here is swallowed and leaves a zero signature; the same open is repeated
            // for the format test, where the error passes on to load.
            got = signature(openData(path, true, nullptr), sig);
        } catch (const Error&) {
            sig[0] = sig[1] = sig[2] = sig[3] = 0;
        }
        // Adds to the archive's own count, so n can reach 8 and no longer describes `sig` alone.
        // The mark test below stays correct because it also compares the three bytes themselves.
        n += leadingNonZero(sig);
    }
    bool mark = n >= 3 && sig[0] == 0xEF && sig[1] == 0xBB && sig[2] == 0xBF;
    // The 16-bit patterns are tested on the bytes actually read: counting only leading non-zero
    // bytes would never see a 16-bit file without a byte-order mark.
    if (!mark && got >= 2) {
        // The first two rows are the UTF-16 byte-order marks. The others are an "A" (41) or a "0"
        // (30) in either byte order, the first characters of a native and of a GEDCOM file. A
        // GEDCOM file in little-endian UTF-16 without a mark begins 30 00 and so matches the last
        // row.
        static const struct {
            uint8_t a, b;
            const char* enc;
        } patterns[] = {{0xFE, 0xFF, "Unicode"},    {0xFF, 0xFE, "Unicode"},
                        {0x00, 0x41, "UnicodeBig"}, {0x41, 0x00, "UnicodeLittle"},
                        {0x00, 0x30, "UnicodeBig"}, {0x30, 0x00, "UnicodeLittle"}};
        for (const auto& p : patterns) {
            if (sig[0] == p.a && sig[1] == p.b) {
                enc = String(p.enc);
                break;
            }
        }
    }
    // One setting sizes the sample for the format test; a value of zero or less falls back to 8192
    // characters.
    int buffersize = FileSettings::buffersize() > 0 ? FileSettings::buffersize() : 8192;
    CharArray buffer(buffersize);
    int m = 0;
    String firstEncoding;
    {
        // When no 16-bit pattern matched, the reader is left to its default encoding. That is
        // enough for the format test, which looks at plain ASCII characters.
        Ref<InputStreamReader> r = enc.isEmpty()
                                       ? make<InputStreamReader>(openData(path, zipped, nullptr))
                                       : make<InputStreamReader>(openData(path, zipped, nullptr), enc);
        // The default differs between systems, and skipMark has to know whether the mark was
        // decoded as one character or as three.
        firstEncoding = r->getEncoding();
        if (mark) skipMark(*r, firstEncoding);
        // Reads may come back short, so the loop runs until the buffer is full or the input ends.
        // From here on `m`, not the buffer's length, says how much is valid.
        while (m < buffersize) {
            int k = r->read(buffer, m, buffersize - m);
            if (k <= 0) break;
            m += k;
        }
        r->close();
    }
    typenat = typeg55 = false;
    // A native file opens with its header record: "A" for a main line, then the type letter "A".
    if (m >= 2 && buffer[0] == u'A' && buffer[1] == u'A') {
        typenat = true;
        // A non-empty `enc` at this point means that a 16-bit pattern matched, which native files
        // may not use.
        if (!enc.isEmpty()) {
            services_.showInfo(str("Stirpola  Incompatibility"),
                               String::fromUtf8("Inappropriate file encoding found (" + enc.toUtf8() +
                                                ").\n" + "Native Stirpola files must be UTF8.\n"));
            errorShown_ = true;
            throw IOError("Native Stirpola files must be UTF8");
        }
        // The format test may have used the system's default encoding; the native load that
        // follows is fixed to UTF-8.
        enc = String("UTF8");
    }
    // Six characters is the length of "0 HEAD", the shortest start that can match. The second word
    // is upper-cased before the test, so "0 head" is accepted too.
    if (!typenat && m >= 6) {
        BO bo;
        bo.setDelimiter(u' ');
        // Cut to the characters read, so the unused tail of the buffer does not reach the
        // tokenizer.
        bo.setString(buffer.copyOf(m));
        String t1 = bo.next();
        String t2 = bo.nextUpper();
        if (t1 == String("0") && t2 == String("HEAD")) typeg55 = true;
    }
    if (!typenat && !typeg55 && m > 0 && buffer[0] == u'<') {
        services_.showInfo(str("Stirpola  Unsupported Format"),
                           String::fromUtf8("The XML file format of\n" + pathPieces(path).toUtf8() +
                                            "is not supported.\n"));
        errorShown_ = true;
        throw IOError("XML file format not supported");
    }
    // Nothing was decoded although the file is there. This stands before the general refusal, so
    // an empty file is called empty and not unrecognised.
    if (m == 0 && File(path).exists()) {
        services_.showInfo(str("Load Requested File"),
                           String::fromUtf8("Error: The file\n" + pathPieces(path).toUtf8() + "is empty.\n"));
        errorShown_ = true;
        throw IOError("The file is empty");
    }
    if (!typenat && !typeg55) {
        services_.showInfo(str("Stirpola  Unrecognised Format"),
                           String::fromUtf8("The file format of\n" + pathPieces(path).toUtf8() +
                                            "is not recognised.\n"));
        errorShown_ = true;
        throw IOError("File format not recognised");
    }
    if (typeg55) {
        // Remembered for saveFile, which refuses to write a GEDCOM export over the file it was
        // imported from.
        gedinfile = path;
        // loadGedcom is given the path and not a stream, so it has no way to reach the content of
        // an archive. No box was shown, so load shows this message in its own.
        if (zipped) throw IOError("GEDCOM files inside a ZIP archive are not read");
        loadGedcom(path);
        return;
    }
    int64_t expected = 0;
    Ref<InputStream> data = openData(path, zipped, &expected);
    auto reader = make<InputStreamReader>(data, enc);
    // This reader starts at the beginning of the file again, so the mark skipped for the format
    // test has to be skipped a second time.
    if (mark) skipMark(*reader, reader->getEncoding());
    loadNative(path, reader, expected);
}

// Loads in a fixed order: header, new store, records and trailer, the check of the counts, then
// endLoad. The header comes first because it holds the estimate that sizes the store and the id
// width.
void PF::loadNative(const String& path, Ref<Reader> reader, int64_t expected) {
    NativeRecordReader rv(reader, expected);
    // The records' texts that repeat are made once, for this load.
    SharedTexts::Scope shared;
    threshold_ = 0;
    reports_ = 0;
    // Defaults for a file without header or trailer: no estimate, and -1 for a trailer that has
    // not been seen, which the check after the loop looks for.
    estimated = 0;
    ftcount = -1;
    const NativeLines* rec = rv.nextLines();
    // Set before the header is parsed, and before each record in the loop, so that an error box
    // can name the place where reading stopped.
    lastLine_ = rv.getRecordLineNumber();
    bool header = rec && rec->size() > 0 && rec->get(0).size() >= 2 && rec->get(0)[1] == u'A';
    if (header) readFileHeader(*rec->toBP());
    // A third more than the estimate, plus 1000: an estimate of 30000 gives 41000. The product is
    // formed in 64 bits because the header reader lets estimates up to 2000000000 through, and
    // four times that overflows an int.
    int64_t capacity = static_cast<int64_t>(estimated < 0 ? 0 : estimated) * 4 / 3 + 1000;
    // A damaged header must not make the store reserve more than a large file could fill.
    if (capacity > PL::kMostBuckets) capacity = PL::kMostBuckets;
    persons = make<PL>(static_cast<int>(capacity));
    // Fast mode stays on for the whole load; endLoad turns it off.
    persons->setFastMode(true);
    persons->setFileName(path);
    persons->resetDroppedCount();
    int count = 0;
    // A first record that is not a header is a record like any other.
    if (header) rec = rv.nextLines();
    while (rec) {
        lastLine_ = rv.getRecordLineNumber();
        // A block whose first line is shorter than two characters has no type letter and is passed
        // over.
        if (rec->size() > 0 && rec->get(0).size() >= 2) {
            rectype = rec->get(0)[1];
            // The trailer does not end the loop: records after it are still read, and the count of
            // a later trailer replaces that of an earlier one.
            if (rectype == u'z') {
                readFileTrailer(*rec->toBP());
            } else {
                // Limits progress reports to one in 252 records: the numbers 0 to 250 pass, 251
                // reports, and the count starts again at 0.
                int noted = count++;
                if (noted > 250) {
                    progressStep(rv.getPerCent());
                    count = 0;
                }
                // The result is not looked at: the store counts the records it did not create, and
                // endLoad reports that number.
                PANativeLines::createFastMode(*persons, this, rectype, *rec);
            }
        }
        rec = rv.nextLines();
    }
    rv.close();
    // With dropped records the count cannot be expected to match, and endLoad warns about them
    // anyway, so these two checks are left out. Both only warn; the records that were read stay
    // loaded.
    if (persons->getDroppedCount() == 0) {
        if (ftcount < 0) {
            services_.showInfo(
                str("File Load - Trailer Record"),
                String::fromUtf8("Warning: The file trailer record for file\n" + pathPieces(path).toUtf8() +
                                 "was not found.\n" + "The file may be damaged or incomplete.\n"));
        } else if (persons->getRecordCount() != ftcount) {
            services_.showInfo(
                str("File Load - Record Count"),
                String::fromUtf8("Warning: The record count for file\n" + pathPieces(path).toUtf8() + "was " +
                                 std::to_string(persons->getRecordCount()) + " and not " +
                                 std::to_string(ftcount) + " as expected.\n" +
                                 "The file may be damaged or incomplete.\n"));
        }
    }
    endLoad();
}

// Makes the list on first use, so callers can add to it without testing for null.
BP& PF::fileNotes() {
    if (!notes) notes = make<BP>();
    return *notes;
}

// Imports a GEDCOM file into a new store through the reader `rw`, which is made on the first
// import and reused later. Errors pass to load; a missing end record only leads to a warning.
void PF::loadGedcom(const String& path) {
    int64_t length = File(path).length();
    // GEDCOM files run about 16 to 90 bytes a record (commonly 40 to 60): room for one record in
    // 32 bytes holds most files without growing and reserves far less than one in 14 did (the
    // store grows when a denser file needs more).
    int64_t capacity = length / 32 + 1000;
    if (capacity > PL::kMostBuckets) capacity = PL::kMostBuckets;
    persons = make<PL>(static_cast<int>(capacity));
    persons->setFastMode(true);
    persons->setFileName(path);
    persons->resetDroppedCount();
    if (!rw) {
        rw = make<RW>(true);
        rw->setFile(this, true);
    }
    threshold_ = 0;
    reports_ = 0;
    RV rv;
    // The records' texts that repeat are made once, for this load (its end too).
    SharedTexts::Scope shared;
    GedcomPass pass = readGedcomRecords(*rw, *this, rv, path, [this](int p) { progressStep(p); });
    lastLine_ = pass.lines;
    if (!pass.trlrFound) {
        services_.showInfo(str("Stirpola  Incomplete Gedcom File"),
                           String::fromUtf8("Warning: The file\n" + pathPieces(path).toUtf8() +
                                            "did not contain the expected TRLR record.\n" +
                                            "The file may be incomplete.\n"));
    }
    // Runs after the last record and before endLoad, so the store is still in fast mode during it.
    // Its report is what loadFile returns.
    report_ = rw->EofProcessing();
    endLoad();
}

// The common end of both loaders: warns about records that were not created, then takes the store
// out of fast mode. The changed mark is cleared last, so a freshly loaded file does not count as
// edited.
void PF::endLoad() {
    int dropped = persons->getDroppedCount();
    if (dropped > 0) {
        Runtime::gc();
        services_.showInfo(
            str("File Load - Records Not Created"),
            String::fromUtf8("Warning:\n" + std::to_string(dropped) + " record(s) not created.\n" +
                             "The database may contain broken links.\n" +
                             "Any attempt to edit data may cause\n" + "further corruption.\n"));
    }
    persons->setFastMode(false);
    persons->setChanged(false);
}

// Passes progress on in steps of at least 5 %. After a call with 0 the next threshold is 5, so 3
// is ignored; a call with 12 is reported as 12 and moves the threshold to 15. Both loaders must
// set threshold_ back to 0 first.
void PF::progressStep(int p) {
    // The readers' estimates can pass the whole near the end (a GEDCOM file cut short reads more
    // pieces than its length promised): never more than 100 %.
    if (p > 100) p = 100;
    if (p < threshold_) return;
    while (threshold_ <= p) threshold_ += 5;
    services_.updateProgress(p);
    std::this_thread::yield();
    // Every sixth report also frees memory, so long loads collect now and then without paying for
    // it at each step.
    if (++reports_ % 6 == 0) Runtime::gc();
}

// ---------------------------------------------------------------- header and trailer

void PF::writeFileHeader(Writer& w) {
    // One buffer shared with writeFileTrailer; the reset drops whatever an earlier, perhaps
    // failed, save left in it.
    BZ& bz = bz_;
    bz.reset();
    // Ten characters in fixed places come first, and readFileHeader reads them by position.
    // Version 105, id width 10, no cross-file flag, 250 records and a counter of 7 give
    // "AA01051000//0/250/7/0". A change to the order or width of a field here has to be made there
    // as well.
    bz.a(u"AA").a(u'0').a(static_cast<int32_t>(PA::currentversion), 3);
    // The field has two digits. The cap changes the shared setting itself, not just the number
    // written, so header and program keep the same width.
    if (FileSettings::idlen() > 99) FileSettings::idlen() = 99;
    bz.a(static_cast<int32_t>(FileSettings::idlen()), 2);
    bz.a(crossfileflag ? u'1' : u'0').a(u'0').slash().slash();
    maxlinelen = 0;
    // The record count here serves the next load as an estimate for sizing the store; the count
    // that load checks is the trailer's.
    bz.a(static_cast<int32_t>(maxlinelen))
        .slash()
        .a(static_cast<int32_t>(persons ? persons->getRecordCount() : 0));
    bz.slash().a(static_cast<int64_t>(counter)).slash().a(u'0');
    bz.writeLineAndReset(w);
    // Four "BD" lines follow: stamp, description, origin and generator. The reader tells them
    // apart by position alone, so an empty one is still written; leaving it out would shift the
    // later ones into the wrong fields.
    bz.a(u"BD").a(persons ? persons->getStamp() : CharArray(0));
    bz.writeLineAndReset(w);
    bz.a(u"BD");
    // Escapes line ends, so a description of several lines stays one line of the file and the
    // positions hold.
    PANativeLines::appendText(bz, text(desc));
    bz.writeLineAndReset(w);
    bz.a(u"BD");
    PANativeLines::appendText(bz, text(orig));
    bz.writeLineAndReset(w);
    bz.a(u"BD").a(productTitle()).b();
    PANativeLines::appendText(bz, text(FileSettings::productVersion()));
    bz.writeLineAndReset(w);
    // Leaves the prefix in the buffer for cVnotes to pick up. When there are no notes it is never
    // written, and the reset at the end discards it.
    bz.a(u"BE");
    if (notes) cVnotes(w, bz, *notes);
    bz.reset();
}

// Writes the notes under the prefix standing in the buffer: first a line with notesind, then one
// line per note. With "BE", a notesind of 3 and two notes this gives "BE/3/", "BEfirst" and
// "BEsecond". An empty list writes nothing, so its notesind is not stored and reads back as 0.
void PF::cVnotes(Writer& w, BZ& prefix, const BP& lines) {
    if (lines.size() == 0) return;
    // The prefix is taken out before the reset, because the same buffer then builds each line.
    CharArray p = prefix.getChars();
    prefix.reset();
    prefix.a(p).slash().a(static_cast<int32_t>(notesind)).slash();
    prefix.writeLineAndReset(w);
    for (int i = 0; i < lines.size(); i++) {
        prefix.a(p);
        PANativeLines::appendText(prefix, lines.get(i));
        prefix.writeLineAndReset(w);
    }
}

namespace {

/// Reading the header is lenient: a number that does not parse reads as 0.
int64_t lenientLong(const CharArray& a) {
    if (a.length() == 0) return 0;
    try {
        return lang::parseLong(String::fromChars(a));
    } catch (const Error&) {
        return 0;
    }
}

// A place past the end of the line or without a digit counts as 0, so a short or damaged header
// still gives numbers.
int digitAt(const CharArray& line, int pos) {
    if (pos >= line.length()) return 0;
    char16_t c = line[pos];
    return c >= u'0' && c <= u'9' ? c - u'0' : 0;
}

// Tells a written 0 from a missing digit, which digitAt does not.
bool isDigitAt(const CharArray& line, int pos) {
    return pos < line.length() && line[pos] >= u'0' && line[pos] <= u'9';
}

// False beyond the last line, so it can serve as a loop condition without a separate bounds test.
bool letterIs(const BP& lines, int i, char16_t c) {
    if (i >= lines.size()) return false;
    CharArray l = lines.get(i);
    return l.length() >= 2 && l[1] == c;
}

String fromPos2(const CharArray& line) {
    return String::fromChars(PANativeLines::getChars(line));
}

}  // namespace

// Takes apart what writeFileHeader writes, and accepts less: missing fields read as 0 and missing
// lines are passed over. It fills this object and also sets the program-wide id width.
void PF::readFileHeader(const BP& lines) {
    if (lines.size() == 0) return;
    CharArray line = lines.get(0);
    encoding = digitAt(line, 2);
    // Three separate digits: "105" gives 1 * 100 + 0 * 10 + 5.
    inputversion = digitAt(line, 3) * 100 + digitAt(line, 4) * 10 + digitAt(line, 5);
    {
        BZ v(32);
        v.a(u"File Version: ").a(static_cast<int32_t>(inputversion), 3);
        RunLog::line(v.getString());
    }
    // Both digits must be there; otherwise the width already set stays in force rather than
    // becoming 0.
    if (isDigitAt(line, 6) && isDigitAt(line, 7))
        FileSettings::idlen() = digitAt(line, 6) * 10 + digitAt(line, 7);
    crossfileflag = digitAt(line, 8) == 1;
    if (line.length() > 10) {
        BO bo;
        // Position 10 is the slash after the fixed part. The empty field between the two slashes
        // is skipped, and the line length, record count and counter follow.
        bo.setString(line, 10);
        bo.skip(1);
        maxlinelen = static_cast<int>(lenientLong(bo.nextChars()));
        int64_t est = lenientLong(bo.nextChars());
        // Held between 0 and 2000000000, so that the value fits an int whatever the header says.
        estimated = est < 0 ? 0 : est > 2000000000 ? 2000000000 : static_cast<int>(est);
        counter = lenientLong(bo.nextChars());
    }
    // Overwritten before the D lines are looked at, so a header without them does not keep the
    // texts of the file loaded before.
    lastupdate = String("");
    generator = String("");
    desc = String("");
    orig = String("");
    // `next` is the first line not yet used. With two D lines it ends at 3, and the search for
    // notes starts there.
    int next = 1;
    if (letterIs(lines, 1, u'D')) {
        lastupdate = fromPos2(lines.get(1));
        next = 2;
        if (letterIs(lines, 2, u'D')) {
            desc = fromPos2(lines.get(2));
            next = 3;
        }
        if (letterIs(lines, 3, u'D')) {
            orig = fromPos2(lines.get(3));
            next = 4;
        }
        if (letterIs(lines, 4, u'D')) {
            if (lines.get(4).length() > 2) generator = fromPos2(lines.get(4));
            next = 5;
        }
    }
    notes = make<BP>(4, 10);
    notesind = 0;
    bool first = true;
    for (int i = next; letterIs(lines, i, u'E'); i++) {
        CharArray l = lines.get(i);
        // The first E line carries notesind between slashes and not a note, as cVnotes writes it.
        if (first) {
            first = false;
            BO bo;
            bo.setString(l);
            bo.skip(1);
            int64_t v = lenientLong(bo.nextChars());
            // Clamped before narrowing to 16 bits: 40000 becomes 32767 instead of wrapping to a
            // negative number.
            notesind = static_cast<int16_t>(v < 0 ? 0 : v > 32767 ? 32767 : v);
            continue;
        }
        notes->addNoCopy(PANativeLines::getChars(l));
    }
}

// `count` must be the number of records really written, because the next load compares it with
// what it reads. For 250 records the line is "Az/250/0".
void PF::writeFileTrailer(Writer& w, int count) {
    bz_.reset();
    bz_.a(u"Az/").a(static_cast<int32_t>(count)).slash().a(u'0');
    bz_.writeLineAndReset(w);
}

void PF::readFileTrailer(const BP& lines) {
    if (lines.size() == 0) return;
    BO bo;
    bo.setString(lines.get(0), 2);
    // Starting at the slash behind "Az", the first field is the count. One that does not parse
    // gives 0, which still counts as a trailer found and leads to the warning about the record
    // count.
    ftcount = static_cast<int>(lenientLong(bo.nextChars()));
}

// ---------------------------------------------------------------- saving

bool PF::validateFilename(const String& name) {
    // No name means nothing was chosen, so there is no box; the refusals below each show one.
    if (name.isNull() || name.isEmpty()) return false;
    String title("Stirpola  Save As");
    int n = name.length();
    // Five characters are the least that can hold a one-letter name, a dot and a three-letter
    // extension, as in "a.per". This also keeps the index n - 4 below from going negative.
    if (n < 5) {
        services_.showInfo(title,
                           String::fromUtf8("The specified file name " + name.toUtf8() + " is too short.\n"));
        return false;
    }
    if (name.charAt(n - 4) != u'.') {
        services_.showInfo(title,
                           String::fromUtf8("The specified file name " + name.toUtf8() + " is invalid.\n" +
                                            "A valid filename extension is required.\n"));
        return false;
    }
    String ext = name.substring(n - 4);
    std::string lower;
    // Lowers ASCII letters only and leaves the other bytes of the UTF-8 text alone, so ".GED"
    // passes as ".ged".
    for (char c : ext.toUtf8()) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == ".per" || lower == ".ged") return true;
    services_.showInfo(title,
                       String::fromUtf8("The specified file type " + ext.toUtf8() + " is not supported.\n"));
    return false;
}

namespace {

// The extension alone decides the format of a save, without regard to letter case.
bool endsWithGed(const String& path) {
    std::string s = path.toUtf8();
    if (s.size() < 4) return false;
    std::string e = s.substr(s.size() - 4);
    for (char& c : e) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return e == ".ged";
}

// A path holding the placeholder text anywhere counts as not yet named, and saveFile then asks for
// a name.
bool unnamed(const String& path) {
    return path.isNull() || path.isEmpty() || path.toUtf8().find("(UN-NAMED") != std::string::npos;
}

/// Why the file cannot be written, as the second part of the save error ("is marked readonly."
/// for a file whose own permission bits refuse it), or empty when it can: the writers' one check
/// (WriteTarget) in the save's words.
std::string whyNotWritable(const File& f) {
    WriteTarget t = WriteTarget::of(f);
    if (!t.refused()) return {};
    if (t.readonly) return "is marked readonly.\n";
    return "cannot be saved: " + t.why + ".\n";
}

}  // namespace

// Asks its questions first, then writes, then finishes the file. Several early returns, such as a
// declined overwrite, leave `status` as it was, so a caller that needs the outcome must set it
// beforehand, as saveFileAs does.
void PF::saveFile(bool ask, const String& editedAs) {
    if (services_.changePending()) {
        // During a "Save As" `current` already holds the new name, so the caller passes the old
        // one for the question about pending changes.
        const String& edited = editedAs.isNull() ? current : editedAs;
        int a = services_.showConfirm(
            str("File Save - Pending Changes"),
            String::fromUtf8("There are pending changes for file\n" + pathPieces(edited).toUtf8() +
                             "Do you want to review these?\n" +
                             "(Unconfirmed changes may not be included in save.)\n"));
        // Any answer but "no" stops the save: the user wants to look at the changes first or has
        // closed the box.
        if (a != FileWindowServices::NO) return;
    }
    if (unnamed(current)) {
        FileChoice c = services_.chooseFile(str("Save File - As Yet Un-named File"), savedir, true);
        if (c.name.isNull() || c.name.isEmpty()) {
            services_.showInfo(str("File Selection"), str("Warning:\nNo File selected. No action taken.\n"));
            status = String("NO FILE");
            return;
        }
        if (!validateFilename(c.name)) return;
        // Joined without a separator, so the chosen folder has to end in one.
        current = String::fromUtf8(c.folder.toUtf8() + c.name.toUtf8());
        savedir = c.folder;
        if (persons) persons->setFileName(current);
        fname = current;
    }
    File file(current);
    if (file.existsForWriting() && ask) {
        int a =
            services_.showConfirm(str("File Save - Existing File"),
                                  String::fromUtf8("Warning: The file\n" + pathPieces(current).toUtf8() +
                                                   "already exists.\n" + "Do you wish to overwrite it?\n"));
        if (a != FileWindowServices::YES) return;
    }
    // Checked before the output is opened, so a refused target is reported without any writing.
    std::string refused = whyNotWritable(file);
    if (!refused.empty()) {
        services_.showInfo(str("File Save"),
                           String::fromUtf8("Error: The file\n" + pathPieces(current).toUtf8() + refused +
                                            "The file save was abandoned.\n"));
        status = String("READONLY");
        return;
    }
    bool gedcom = endsWithGed(current);
    if (gedcom) {
        // The same file on disk, however it is named ("./../dir/same.ged", a link); a name that
        // differs only in letter case is a new file (see File::writePath).
        if (current == gedinfile || (!gedinfile.isEmpty() && file.isSameFileForWriting(File(gedinfile)))) {
            services_.showInfo(
                str("File Save"),
                String::fromUtf8("Error: The file\n" + pathPieces(current).toUtf8() +
                                 "was loaded as a Gedcom file.\n" +
                                 "It cannot be saved as a gedcom file with " + "the same name.\n"));
            status = String("GEDCOMSAMENAME");
            return;
        }
        if (!FileSettings::fewermsgs()) {
            int a = services_.showConfirm(
                str("File Save - in Gedcom format"),
                String::fromUtf8("Warning: The file\n" + pathPieces(current).toUtf8() +
                                 "will be saved in strict Gedcom 5.5 format.\n" +
                                 "Consequently, some data may be omitted from the saved file.\n" +
                                 "(For full data retention, save as a Stirpola .per file).\n" + "\n" +
                                 "Do you want to proceed with the file save?\n"));
            if (a != FileWindowServices::YES) return;
        }
    }
    // Set before the work; the failure branches below replace it.
    status = String(OK);
    // Declared outside the try, because the failure box and the finishing step below need to know
    // how far the save came.
    Ref<AtomicFileOutputStream> out;
    Ref<Writer> writer;
    bool written = false;
    RecordCounts wrote;
    // Every failure leaves the target as it was: the new content goes to a file beside it, which
    // replaces the target only once it is whole. The box says so in the same words whichever
    // format failed, and at whichever point.
    bool existed = file.existsForWriting();
    // A device or a fifo is written straight into: what reached it before a failure stays there.
    const WriteTarget target = WriteTarget::of(file);
    // Captures `out` by reference, so it sees whether the output had been opened when the failure
    // happened; the wording about the target's state depends on that.
    auto failureBox = [&](const std::exception& e) {
        std::string box = "Error while saving file:\n" + pathPieces(current).toUtf8();
        if (*e.what()) box += std::string("Error was: ") + e.what() + "\n";
        box += std::string(target.afterFailure(out != nullptr, existed)) + "\n";
        services_.showInfo(str("Save Requested File"), String::fromUtf8(box));
    };
    try {
        out = make<AtomicFileOutputStream>(file);
        for (const std::string& gone : out->removedLeftovers())
            RunLog::line("Removed the leftover of an interrupted save: " + gone);
        Ref<OutputStream> bytes = out;
        // GEDCOM output is never zipped: other programs could not read it.
        if (FileSettings::compress() && !gedcom) {
            auto zip = make<ZipOutputStream>(out);
            // The one entry carries the file's own name; openData reads the first entry whatever
            // it is called.
            zip->putNextEntry(file.getName());
            bytes = zip;
        } else {
            bytes = make<BufferedOutputStream>(out, 8192);
        }
        // UTF-8 is required here: loading refuses a native file in a 16-bit encoding.
        writer = make<BufferedWriter>(make<OutputStreamWriter>(bytes, String("UTF8")), 65536);
        if (gedcom)
            writeGedcom(*writer);
        else
            wrote = writeNative(*writer);
        // Reached only when the whole content was handed over; the step below commits or aborts by
        // this flag.
        written = true;
    } catch (const std::exception& e) {
        // There is no return in this handler: control has to go on to the next block, which closes
        // the writer and aborts the output.
        const Error* err = dynamic_cast<const Error*>(&e);
        RunLog::error(std::string(err ? err->className() : "Error") + ": " + e.what());
        failureBox(e);
        Runtime::gc();
        status = String("ERROR WHILE FILE SAVING");
    }
    try {
        // Closing comes before the commit because the writer, and the zip stream under it, still
        // hold data. Committing first would put an incomplete file in place of the target.
        if (writer) writer->close();
        if (out) {
            if (written)
                out->commit();
            else
                out->abort();
        }
    } catch (const std::exception& e) {
        if (out) out->abort();
        RunLog::line(std::string("Error while saving file:"));
        RunLog::line(current);
        RunLog::line(std::string(e.what()));
        const Error* err = dynamic_cast<const Error*>(&e);
        RunLog::error(std::string(err ? err->className() : "Error") + ": " + e.what());
        // When writing had already failed, the box was shown and the status set above, so a second
        // error while closing is only logged.
        if (written) {
            // Finishing the file failed (a full disk while the last of a zipped file is flushed):
            // the user is told why, and the previous file is still there.
            failureBox(e);
            status = String("SAVE ERROR");
        }
        return;
    }
    if (!written) return;
    // The saved native file names every picture its records name, those left in MEDIA/TEMP too:
    // the close keeps them.
    if (persons && !gedcom) persons->keepNamedMedia();
    if (!media->refused().empty()) mediaRefusedBox(gedcom);
    // The GEDCOM writer returns no counts, so the store's are shown; a native save shows what was
    // really written.
    saved = gedcom && persons ? RecordCounts::of(*persons) : wrote;
    ci2 = counts("As Saved", saved);
    // Media records renamed by a GEDCOM export are changes the native file does not hold yet.
    if (persons && !(gedcom && media->renamed() > 0)) persons->setChanged(false);
}

void PF::mediaRefusedBox(bool gedcom) {
    // At most 20 names are listed, so the box stays readable: with 23 refused files it shows 20
    // and "and 3 more."
    constexpr size_t SHOWN = 20;
    const std::vector<std::string>& refused = media->refused();
    std::string names;
    for (size_t i = 0; i < refused.size() && i < SHOWN; ++i) names += refused[i] + "\n";
    if (refused.size() > SHOWN) names += "and " + std::to_string(refused.size() - SHOWN) + " more.\n";
    std::string text = "Warning: These media files could not be copied into the media folder\n";
    if (gedcom)
        text += "and the saved Gedcom file still names them in the temporary media folder,\n"
                "where the pictures this window's import wrote are deleted when the file is closed\n"
                "unless a saved data file names them:\n" +
                names;
    else
        text += "and the saved file still names them in the temporary media folder,\n"
                "where they are kept when the file is closed:\n" +
                names;
    text += "The run log says why.\n";
    services_.showInfo(str("File Save - Media Files"), String::fromUtf8(text));
}

void PF::writeGedcom(Writer& w) {
    // The error goes to saveFile's handler, which aborts the output and leaves a regular target
    // file as it was.
    if (!persons) throw StateError("no record store to save");
    // The export object is made on the first GEDCOM save and kept; it shares the media step, whose
    // refusals and renames saveFile asks about afterwards.
    if (!rx) {
        rx = make<RX>();
        rx->setMedia(media);
    }
    GedcomExportFile info;
    info.shortName = File(current).getName();
    info.description = desc;
    info.fileVersion = inputversion;
    // Store, file details and writer are handed over again for every save, since the writer
    // belongs to this one file.
    rx->setFiles(*persons, info, w);
    rx->writeGEDFile();
}

RecordCounts PF::writeNative(Writer& w) {
    // Every computer-file record is written, so every temporary picture is given its permanent
    // name first: MEDIA/TEMP holds the pictures of a GEDCOM load until its close.
    media->begin();
    if (persons) media->moveAll(*persons, this);
    writeFileHeader(w);
    // What the trailer counts, by kind: the window's "As Saved" once the file is whole.
    RecordCounts written;
    if (persons) {
        // Writing in order of id gives the same sequence for the same records, whatever order the
        // store keeps them in.
        IntArray ids = persons->keysToSortedIntArray();
        BZ line(1024);
        for (int i = 0; i < ids.length(); i++) {
            Ref<PA> r = persons->get(ids[i]);
            // An id without a record is passed over and not counted, so the trailer still matches
            // the lines in the file.
            if (!r) continue;
            PANativeLines::writeRecord(*r, w, line);
            written.add(r->type);
        }
    }
    writeFileTrailer(w, written.total());
    return written;
}

// Takes the new name provisionally, saves, and puts the old name back unless the save completed.
// An empty argument asks the user for the name; a name that is passed in is used without
// validateFilename.
void PF::saveFileAs(const String& name) {
    String remembered = current;
    if (name.isNull() || name.isEmpty()) {
        FileChoice c =
            services_.chooseFile(String::fromUtf8("Save File  " + current.toUtf8() + "  As"), loaddir, true);
        if (c.name.isNull() || c.name.isEmpty() || !validateFilename(c.name)) return;
        current = String::fromUtf8(c.folder.toUtf8() + c.name.toUtf8());
        if (persons) persons->setFileName(current);
        loaddir = c.folder;
    } else {
        current = name;
        if (persons) persons->setFileName(current);
    }
    // Only a save that completed moves the file to its new name: a declined overwrite or a
    // failed write keeps the old name, so a later "Save" never writes over the refused file.
    status = String("NOT SAVED");
    // Overwriting is always asked about here, and the old name goes along for the question about
    // pending changes.
    saveFile(true, remembered);
    if (status == String(OK)) {
        fname = current;
        services_.renameFile(remembered, current);
    } else {
        current = remembered;
        if (persons) persons->setFileName(current);
    }
}

void PF::closeFile() {
    if (persons) {
        // The records are removed while the store is still whole; then it is disposed of and
        // released, so the collection below can reclaim it. Afterwards the null checks on
        // `persons` in the other methods apply.
        persons->removeAllFastMode(this);
        persons->dispose();
        persons = nullptr;
    }
    Runtime::gc();
}

}  // namespace stirpola
