// app/gedcom/RW_media_reader.cpp - the GEDCOM record reader's OBJE and MMED records, BLOB decoding and the media files written at the end of a load.
#include "app/gedcom/gedcom_load.h"
#include "app/model/shared_texts.h"
#include "app/gedcom/RW_line_tests.h"
#include "app/gedcom/evidence_description.h"

#include <random>
#include <unordered_set>

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"
#include "app/gedcom/media_file_writer.h"
#include "platform/io/file.h"
#include "platform/sys/random_seed.h"

namespace stirpola {

using namespace vexomir;
using namespace gedtext;
namespace VU = rec::globalevidence::user;
namespace YU = rec::computerfile::user;

namespace {

using rwline::hasValue;

String text(const CharArray& a) { return a.isNull() ? String("") : String::fromChars(a); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// OBJE: a global evidence record of a media object; each level-1 tag with more than a line of
// work has a reader of its own below.

namespace {

using Tag = GedcomLineCursor::LineTag;
using rwline::tc;

/// One OBJE record being read: what its lines gave, kept for its end.
struct ObjeRecord {
    ObjeRecord(GedcomLoad& load, BP& recordLines, PA& record) : rw(load), lines(recordLines), r(record) {}
    GedcomLoad& rw;
    BP& lines;
    PA& r;
    Ref<BP> blob = make<BP>(10, 10);
    CharArray file, form, title, next, sshow, scbk;
};

/// "TAG=value" of a line.
CharArray tagIsValue(GedcomLoad& rw, std::u16string_view tag, const CharArray& line) {
    rw.line().bz.reset();
    rw.line().bz.append(String(tag)).append(u'=').append(line, rw.line().cur.aftertagpos);
    return rw.line().bz.getChars();
}

void objeForm(ObjeRecord& o, const CharArray& line) {
    int from = o.rw.line().cur.aftertagpos;
    if (from < line.length() && line[from] == u'*') ++from;
    if (from < line.length() && line[from] == u'.') ++from;
    CharArray f = o.rw.copyField(line, from).clone();
    gedtext::upperInPlace(f);
    o.form = gedtext::equals2(f, "JPEG") ? String("JPG").toCharArray() : f;
}

void objeBlob(ObjeRecord& o) {
    CharArray sl;
    Tag t2;
    while (o.rw.line().cur.nextTagLine(o.lines, 2, sl, t2)) {
        if (t2.is(tc("CONT")))
            o.blob->add(o.rw.copyField(sl, o.rw.line().cur.aftertagpos));
        else
            o.rw.recordReport("UNRECOGNISED OBJE.BLOB TAG: ", t2.text, o.r, sl, &o.r.editNotes());
    }
}

/// The next object of a chain: the first token of the value between at signs ("@M2@" gives M2).
void objeNext(ObjeRecord& o, const CharArray& line) {
    int a = o.rw.line().cur.aftertagpos, n = line.length();
    while (a < n && line[a] == u'@') ++a;
    int e = a;
    while (e < n && line[e] != u'@' && line[e] != u' ') ++e;
    if (e == a) return;
    CharArray counted(e - a + 1);
    counted[0] = static_cast<char16_t>(e - a);
    for (int k = a; k < e; ++k) counted[k - a + 1] = line[k];
    o.rw.line().bz.reset();
    o.rw.line().bz.append(o.rw.translateId(counted));
    o.next = o.rw.line().bz.getChars();
}

void objeType(ObjeRecord& o, const CharArray& line) {
    CharArray v = o.rw.copyField(line, o.rw.line().cur.aftertagpos);
    CharArray up = v.clone();
    gedtext::upperInPlace(up);
    if (gedtext::equals2(up, "PHOTO")) {
        o.r.type3 = rec::code::evidmedium::PHOTOGRAPH;
        o.r.type2 = rec::code::evidsource::DOCUMENTATION;
    } else {
        o.r.type3 = rec::code::evidmedium::OTHER;
        GedcomLoad::setUser(o.r, VU::OTHER_MEDIUM, v);
    }
}

void objeSlideShow(ObjeRecord& o, const Tag& t, const CharArray& line, bool hv) {
    GedcomLoad& rw = o.rw;
    if (hv) o.sshow = tagIsValue(rw, t.text, line);
    CharArray sl;
    Tag t2;
    while (rw.line().cur.nextTagLine(o.lines, 2, sl, t2)) {
        if (t2.is(tc("_STIME"))) {
            if (!hasValue(rw, sl)) continue;
            rw.line().bz.reset();
            if (!o.sshow.isNull()) rw.line().bz.append(o.sshow).blank();
            rw.line().bz.appendView(t2.text).append(u'=').append(sl, rw.line().cur.aftertagpos);
            o.sshow = rw.line().bz.getChars();
        } else {
            rw.recordReport("UNRECOGNISED OBJE._SSHOW TAG: ", t2.text, o.r, sl, &o.r.editNotes());
        }
    }
}

void objeReference(ObjeRecord& o, const CharArray& line) {
    o.rw.referenceNumber(o.lines, o.r, line, "UNRECOGNISED SOUR.REFN TAG: ");
}

// The end of an OBJE record: its slide show notes, then either its BLOB lines kept for the end of
// the load (which writes the media files), or a note that the file itself was not in the GEDCOM file.
void objeEnd(ObjeRecord& o) {
    GedcomLoad& rw = o.rw;
    PA& r = o.r;
    const CharArray &file = o.file, &form = o.form, &title = o.title, &next = o.next, &scbk = o.scbk,
                    &sshow = o.sshow;
    const Ref<BP>& blob = o.blob;
    BJ& bz = rw.line().bz;
    rw.listSource(r);
    if (!scbk.isNull() || !sshow.isNull()) {
        bz.reset();
        if (!scbk.isNull()) bz.append(scbk);
        if (!scbk.isNull() && !sshow.isNull()) bz.blank();
        if (!sshow.isNull()) bz.append(sshow);
        r.editNotes().addNoCopy(SharedTexts::of(rw.bzText()));
    }
    if (blob->size() > 0 || !next.isNull()) {
        blob->add(file.isNull() ? rw.line().zerochar : file);
        blob->add(form.isNull() ? rw.line().zerochar : form);
        blob->add(title.isNull() ? rw.line().zerochar : title);
        bz.reset();
        bz.append(r.iid);
        blob->addNoCopy(bz.getChars());
        blob->add(next.isNull() ? rw.line().zerochar : next);
        rw.keepMediaParts(blob);
        return;
    }
    if (!title.isNull()) {
        GedcomLoad::setUser(r, VU::DESCRIPTION, title);
    } else if (!file.isNull()) {
        GedcomLoad::setUser(r, VU::DESCRIPTION, file);
        // The load report's list takes the record's own text (shared, never written), not a copy.
        rw.fileNotIncluded(file);
    }
    r.editNotes().addNoCopy(SharedTexts::of(kFileNotIncludedNote));
    if (!file.isNull()) r.editNotes().addNoCopy(SharedTexts::of(file, 0));
}

}  // namespace

void GedcomLoad::readGEDMultimedia(BP& lines, CharArray& xref, CharArray& tbuf) {
    if (!store()) return;
    Ref<PA> ev = findOrCreate(xref, GLOBALEVIDENCE, lines);
    if (!ev) return;
    PA& r = *ev;
    ObjeRecord o(*this, lines, r);
    CharArray line;
    Tag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        const uint64_t c = t.code;
        bool hv = hasValue(*this, line);
        if (c == tc("FORM")) {
            if (hv) objeForm(o, line);
        } else if (c == tc("TITL")) {
            if (!hv) continue;
            o.title = copyField(line, cur.aftertagpos);
            setUser(r, VU::DESCRIPTION, o.title);
        } else if (c == tc("FILE") || c == tc("_FILE")) {
            if (hv) o.file = copyField(line, cur.aftertagpos);
        } else if (c == tc("BLOB")) {
            objeBlob(o);
        } else if (c == tc("OBJE")) {
            if (hv) objeNext(o, line);
        } else if (c == tc("_TYPE")) {
            if (hv) objeType(o, line);
        } else if (c == tc("_PRIM")) {
            noteValue(r, "SOUR._PRIM: ", line);
        } else if (c == tc("_SCBK")) {
            if (hv) o.scbk = tagIsValue(*this, t.text, line);
        } else if (c == tc("_SSHOW")) {
            objeSlideShow(o, t, line, hv);
        } else if (c == tc("NOTE") || c == tc("_MEN") || c == tc("INFO") || c == tc("COMM")) {
            readNoteStruc(line, lines, &r);
        } else if (c == tc("REFN")) {
            objeReference(o, line);
        } else if (c == tc("CHAN")) {
            readChangeDate(lines, &r, tbuf);
        } else if (int kind = rwline::otherIdKind(c)) {
            addPrevIdOnce(r, line, kind);
        } else if (c == tc("UID") || c == tc("_UID") || c == tc("HTML") || c == tc("_HTML")) {
            // identifiers of other programs: not kept
        } else {
            recordReport("UNRECOGNISED OBJE TAG: ", t.text, r, line, &r.editNotes());
        }
    }
    objeEnd(o);
}

// ---------------------------------------------------------------------------------------------
// MMED

void GedcomLoad::readGEDMMED(BP& lines, CharArray& xref, CharArray&) {
    if (!store()) return;
    Ref<PA> rec = findOrCreate(xref, COMPUTERFILE, lines);
    if (!rec) return;
    PA& r = *rec;
    CharArray name, aka, loca, part;
    CharArray line;
    LineTag t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.in({tc("FORM"), tc("NAME"), tc("AKA")})) {
            if (t.is(tc("NAME"))) name = copyField(line, cur.aftertagpos);
            if (t.is(tc("AKA"))) aka = copyField(line, cur.aftertagpos);
            const char* msg = t.is(tc("FORM"))   ? "UNRECOGNISED MMED.FORM TAG: "
                              : t.is(tc("NAME")) ? "UNRECOGNISED MMED.NAME TAG: "
                                                 : "UNRECOGNISED MMED.AKA TAG: ";
            bool form = t.is(tc("FORM"));
            CharArray sl;
            LineTag t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (form && t2.is(tc("SPEC"))) continue;
                recordReport(msg, t2.text, r, sl, &r.editNotes());
            }
        } else if (t.is(tc("NOTE"))) {
            readNoteStruc(line, lines, &r);
        } else if (t.in({tc("DATEF"), tc("DATF")})) {
            ru.convertDate(line, cur.aftertagpos, &r, 1);
        } else if (t.in({tc("DATEP"), tc("DATP"), tc("DATED"), tc("DATD"), tc("DATEM"), tc("DATM"),
                         tc("DATEY"), tc("DATY"), tc("DATES"), tc("DATS"), tc("COND")})) {
            // date display forms and condition of another program: not kept
        } else if (t.in({tc("AUDIO"), tc("PHOTO"), tc("VIDEO")})) {
            bz.reset();
            bz.appendView(t.text).append(": ").append(copyField(line, cur.aftertagpos));
            r.editNotes().addNoCopy(SharedTexts::of(bzText()));
        } else if (t.text.starts_with(u"@#A")) {
            part = String(t.text.substr(3)).toCharArray();
        } else if (t.is(tc("LOCA"))) {
            loca = copyField(line, cur.aftertagpos);
        } else {
            recordReport("UNRECOGNISED MMED TAG: ", t.text, r, line, &r.editNotes());
        }
    }
    bz.reset();
    if (!name.isNull()) bz.append(name);
    if (!name.isNull() && !aka.isNull()) bz.blank();
    if (!aka.isNull()) bz.append(u'(').append(aka).append(u')');
    setUserText(r, YU::DESCRIPTION, bzText());
    bz.reset();
    if (!loca.isNull()) bz.append(loca);
    if (!part.isNull()) bz.append(part);
    setUserText(r, YU::ORIGINAL_NAME, bzText());
}

// ---------------------------------------------------------------------------------------------
// BLOB decoding

ByteArray GedcomLoad::create6bit(const CharArray& line) {
    int n = line.lengthOrZero();
    int padded = (n + 3) / 4 * 4;
    ByteArray out(padded);
    for (int i = 0; i < n; ++i) {
        char16_t c = line[i];
        int v = 0;
        if (c == u'.' || c == u'/')
            v = c - u'.';
        else if (c >= u'0' && c <= u'9')
            v = c - u'0' + 2;
        else if (c >= u'A' && c <= u'Z')
            v = c - u'A' + 12;
        else if (c >= u'a' && c <= u'z')
            v = c - u'a' + 38;
        out[i] = static_cast<int8_t>(v);
    }
    return out;
}

ByteArray GedcomLoad::create8bit(const ByteArray& values, bool lowFirst) {
    int groups = values.length() / 4;
    ByteArray out(groups * 3);
    for (int g = 0; g < groups; ++g) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) v = (v << 6) | (static_cast<uint8_t>(values[g * 4 + k]) & 0x3F);
        uint8_t hi = static_cast<uint8_t>(v >> 16), mid = static_cast<uint8_t>(v >> 8), lo = static_cast<uint8_t>(v);
        out[g * 3] = static_cast<int8_t>(lowFirst ? lo : hi);
        out[g * 3 + 1] = static_cast<int8_t>(mid);
        out[g * 3 + 2] = static_cast<int8_t>(lowFirst ? hi : lo);
    }
    return out;
}

std::vector<ByteArray> GedcomLoad::reconstructBinary(const BP& lines, const CharArray&) {
    std::vector<ByteArray> out;
    if (lines.size() == 0) return out;
    ByteArray first = create8bit(create6bit(lines.get(0)), false);
    int n = first.length();
    auto b = [&](int i) { return static_cast<uint8_t>(first[i]); };
    bool low = true;
    if (n > 6 && b(0) == 0xFF && b(1) == 0xD8 && b(3) == 0xE0 && b(6) == 0x4A)
        low = false;
    else if (n > 6 && b(0) == 0xFF && b(1) == 0xD8 && b(5) == 0xE0 && b(6) == 0x49)
        low = true;
    else if (n > 2) {
        // Signature tests in pairs: high-byte-first as written, low-byte-first with bytes 0 and 2 swapped.
        struct Sig { int a, b, c; } sigs[] = {{0x47, 0x49, 0x46}, {-1, 0x50, 0x4E}, {0x42, 0x4D, -1},
                                              {0x49, 0x49, -1},   {0x4D, 0x4D, -1}, {0x25, 0x50, 0x44},
                                              {0x7B, 0x5C, 0x72}};
        bool found = false;
        for (const Sig& s : sigs) {
            auto holds = [&](int p0, int p2) {
                return (s.a < 0 || b(p0) == s.a) && b(1) == s.b && (s.c < 0 || b(p2) == s.c);
            };
            if (holds(0, 2)) {
                low = false;
                found = true;
            } else if (holds(2, 0)) {
                low = true;
                found = true;
            }
            if (found) break;
        }
    }
    for (int i = 0; i < lines.size(); ++i) out.push_back(create8bit(create6bit(lines.get(i)), low));
    ByteArray& last = out.back();
    int cut = 0;
    while (cut < 3 && cut < last.length() && static_cast<uint8_t>(last[last.length() - 1 - cut]) == 0xFF) ++cut;
    if (cut > 0) last = last.copyOf(last.length() - cut);
    return out;
}

Ref<BP> GedcomLoad::findPart(const String& id) {
    for (const Ref<BP>& p : mvlist)
        if (p && p->size() >= 2 && text(p->get(p->size() - 2)) == id) return p;
    return make<BP>(1, 1);
}

// ---------------------------------------------------------------------------------------------
// media files at the end of the load

namespace {

bool isNone(const CharArray& id) { return id.lengthOrZero() == 0 || (id.length() == 1 && id[0] == u'0'); }

// A format from the file is used as a file-name extension only when it is plain letters and
// digits; anything else ("jpg/../../x") becomes BIN.
String safeExtension(const CharArray& form) {
    int n = form.lengthOrZero();
    if (n == 0) return String("");
    if (n > 8) return String("BIN");
    for (int i = 0; i < n; ++i) {
        char16_t c = form[i];
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return String("BIN");
    }
    return String::fromChars(form);
}

}  // namespace

// The OBJE records whose parts start a chain of BLOB parts (heads), and the records that are
// only a continuation of another's (dropped once the files are written).
void GedcomLoad::mediaChains(std::vector<MediaHead>& heads, std::vector<String>& contParts) {
    std::vector<MediaHead> all;
    std::vector<String> continuations;
    std::unordered_set<std::u16string> contSet;
    for (const Ref<BP>& p : mvlist) {
        int n = p ? p->size() : 0;
        if (n < 5) continue;
        all.push_back({p->get(n - 5), p->get(n - 4), p->get(n - 3), p->get(n - 2)});
        continuations.push_back(text(p->get(n - 2)));
        CharArray c = p->get(n - 1);
        if (!isNone(c)) contSet.insert(text(c).str());
    }
    for (const MediaHead& h : all)
        if (!contSet.count(text(h.id).str())) heads.push_back(h);
    // Parts no head reaches lie on a loop (M30 -> M31 -> M30, M32 -> M32): every one of them is
    // some part's continuation, so none would start a file. The first of each loop in file order
    // is taken as its head; the walk of writeMediaFile reports the loop and writes what the parts hold.
    std::unordered_set<std::u16string> reached;
    auto walk = [&](const String& start) {
        for (String current = start; reached.insert(current.str()).second;) {
            Ref<BP> part = findPart(current);
            int n = part->size();
            if (n < 5 || isNone(part->get(n - 1))) break;
            current = text(part->get(n - 1));
        }
    };
    for (const MediaHead& h : heads) walk(text(h.id));
    for (const MediaHead& h : all) {
        String id = text(h.id);
        if (reached.count(id.str())) continue;
        heads.push_back(h);
        contSet.erase(id.str());  // the head's record stays
        walk(id);
    }
    for (const String& id : continuations)
        if (contSet.count(id.str())) contParts.push_back(id);
}

namespace {
// The numbers of the MMnnnnnn files already in the folder.
BB takenMediaNumbers(const OpenMediaFolder& folder) {
    BB mmids(100, 100);
    for (const std::string& name : folder.names()) {
        const std::u16string s = String::fromUtf8(name).str();
        if (s.size() < 9 || s[0] != u'M' || s[1] != u'M' || s[8] != u'.') continue;
        int v = 0;
        bool digits = true;
        for (int k = 2; k < 8; ++k) {
            if (s[k] < u'0' || s[k] > u'9') digits = false;
            v = v * 10 + (s[k] - u'0');
        }
        if (digits) mmids.merge(v);
    }
    return mmids;
}
}  // namespace

// One chain's parts joined, decoded and written as a new file MMnnnnnn of a number `chooseNumber`
// gives, with a computer file record for it.
void GedcomLoad::writeMediaFile(int folderFd, const MediaHead& h, BB& mmids, const std::function<int()>& chooseNumber,
                                BP& joined) {
    joined.removeAll();
    std::unordered_set<std::u16string> visited;
    String current = text(h.id);
    bool broken = false, looped = false;
    while (true) {
        if (!visited.insert(current.str()).second) {
            looped = true;
            break;
        }
        Ref<BP> part = findPart(current);
        int n = part->size();
        if (n < 5) {
            broken = true;
            break;
        }
        for (int i = 0; i < n - 5; ++i) joined.addNoCopy(part->get(i));
        CharArray c = part->get(n - 1);
        if (isNone(c)) break;
        current = text(c);
    }
    if (broken || looped) {
        bz.reset();
        bz.append(looped ? "BLOB CHAIN LOOPS BACK TO OBJE RECORD " : "BLOB PART MISSING: OBJE RECORD ")
            .append(current)
            .append(" in the chain of ")
            .append(h.id);
        reportBz();
    }
    std::vector<ByteArray> bytes = reconstructBinary(joined, h.form);
    if (bytes.empty()) return;
    String ext = safeExtension(h.form);
    String fileName;
    MediaWriteResult written = MediaWriteResult::Failed;
    MediaFileWritten made;
    made.failure = "no free name in the temporary media folder";
    for (int attempt = 0; attempt < 100; ++attempt) {
        int number = chooseNumber();
        if (number < 0) break;
        mmids.merge(number);
        bz.reset();
        bz.append("MM").append(number, 6).append(u'.').append(ext);
        fileName = String::fromChars(bz.getChars());
        written = writeNewMediaFileAt(folderFd, fileName, bytes, &made);
        if (written != MediaWriteResult::Exists) break;
        made.failure = "every free name tried was taken meanwhile";
    }
    if (written != MediaWriteResult::Written) {
        // Not listed as created and no record made: nothing would stand behind them. The line
        // says why, in the system's words.
        bz.reset();
        bz.append("MEDIA FILE NOT WRITTEN: ").append(fileName).append(" for OBJE record ").append(h.id);
        bz.append(": ").append(String::fromUtf8(made.failure));
        reportBz();
        return;
    }
    // The close deletes this picture, and only this one, unless a saved file comes to name it.
    store()->addLoadMedia(fileName.toUtf8(), made.identity);
    Ref<PA> f = create(COMPUTERFILE);
    if (!f) return;
    store()->stamp(*f);
    Ref<PA> ev = store()->get(PA::parseInt(h.id));
    if (ev && ev->type == GLOBALEVIDENCE) {
        ev->editIds(rec::globalevidence::slot::FILES).add(f->iid);
        f->editRefby().add(ev->iid);
        linked(*ev, *f);
    }
    bz.reset();
    bz.append("TEMP/").append(fileName);
    CharArray temp = bz.getChars();
    setUser(*f, YU::FILE_NAME, temp);
    setUser(*f, YU::ORIGINAL_NAME, h.file);
    setUser(*f, YU::DESCRIPTION, h.title);
    f->type3 = 1;
    fnold.add(h.file.isNull() ? zerochar : h.file);
    fnnew.add(temp);
}

// The records that only continued another's BLOB, with their evidence links, go.
void GedcomLoad::dropContinuationParts(const std::vector<String>& contParts) {
    for (const String& id : contParts) {
        Ref<PA> ev = store()->get(PA::parseInt(id));
        if (!ev) continue;
        for (int i = 0; i < ev->refby->size(); ++i) {
            Ref<PA> pe = store()->get(ev->refby->get(i));
            if (!pe) continue;
            for (int k = 0; k < pe->refby->size(); ++k) {
                Ref<PA> holder = store()->get(pe->refby->get(k));
                if (BB* ids = holder ? holder->evidid.ifHeld() : nullptr) ids->removeValue(pe->iid);
            }
            if (BB* ids = pe->refby.ifHeld()) ids->removeAll();
            pe->fwdiid = 0;
            store()->removeFastMode(this, pe->iid);
        }
        if (BB* ids = ev->refby.ifHeld()) ids->removeAll();
        store()->removeFastMode(this, ev->iid);
    }
}

// The load report's lists of the files made and of the files the GEDCOM file only named.
void GedcomLoad::reportMediaFiles() {
    if (fnnew.size() > 0) {
        store()->loaderr->add(String(""));
        store()->loaderr->add(String("IMAGE FILES CREATED:"));
        for (int i = 0; i < fnnew.size(); ++i) {
            bz.reset();
            bz.append(fnnew.get(i)).append("  was  ");
            CharArray old = fnold.get(i);
            if (old.lengthOrZero() == 0)
                bz.append("(no name available)");
            else
                bz.append(old);
            store()->loaderr->add(bzText());
        }
    }
    if (filesnot.size() > 0) {
        store()->loaderr->add(String(""));
        store()->loaderr->add(String("OBJE IMAGE FILES NOT INCLUDED IN GEDCOM FILE:"));
        for (int i = 0; i < filesnot.size(); ++i) store()->loaderr->add(filesnot.get(i));
    }
}

void GedcomLoad::writeMediaFiles() {
    std::vector<MediaHead> heads;
    std::vector<String> contParts;
    mediaChains(heads, contParts);
    // The pictures go only into a real folder MEDIA/TEMP of the working folder: a link there
    // (wherever it leads) is refused, and nothing is written through it.
    OpenMediaFolder folder(FrameSettings::userdir(), {"MEDIA", "TEMP"}, !heads.empty());
    if (!heads.empty() && !folder.ok()) {
        std::string why = "MEDIA FOLDER REFUSED: " + folder.refusal() + ". The " + std::to_string(heads.size()) +
                          " media file(s) of this file were not written.";
        RunLog::line(why);
        bz.reset();
        bz.append(String::fromUtf8(why));
        reportBz();
        heads.clear();
    }
    if (!heads.empty()) {
        BB mmids = takenMediaNumbers(folder);
        std::mt19937 rng(static_cast<std::mt19937::result_type>(vexomir::RandomSeed::next()));
        std::uniform_int_distribution<int> pick(0, 999990);
        auto chooseNumber = [&]() -> int {
            // A bounded number of draws, then the first free number: the range never loops forever.
            for (int tries = 0; tries < 1000; ++tries) {
                int n = pick(rng);
                if (mmids.index(n) < 0) return n;
            }
            for (int n = 0; n < 999991; ++n)
                if (mmids.index(n) < 0) return n;
            return -1;
        };
        BP joined(1000, 1000);
        for (const MediaHead& h : heads) writeMediaFile(folder.fd(), h, mmids, chooseNumber, joined);
    }
    dropContinuationParts(contParts);
    reportMediaFiles();
}

}  // namespace stirpola
