// app/gedcom/RW_event_place_readers.cpp - the GEDCOM record reader's EVEN, PLAC, _PLAC and _PLAC_DEFN records, and map coordinates.
#include "app/gedcom/gedcom_load.h"
#include "app/gedcom/RW_line_tests.h"

#include <cmath>
#include <string>

#include "toolkit/util/BW_grid_converter.h"

namespace stirpola {

using namespace vexomir;
namespace SU = rec::globaladdress::user;

namespace {

using rwline::hasValue;

// Start of the text after the first `words` blank-delimited words of a line (its length when none).
int afterWords(const CharArray& l, int words) {
    int n = l.length(), i = 0;
    for (int w = 0; w < words; ++w) {
        while (i < n && l[i] <= u' ') ++i;
        while (i < n && l[i] > u' ') ++i;
    }
    while (i < n && l[i] <= u' ') ++i;
    return i;
}

}  // namespace

void GedcomLoad::quaySources(BP& lines, int level, PA& target, const CharArray& quay, const char* msg, PA& reportRec,
                     Ref<PA>* last) {
    // The tag path of the QUAY line, taken from its report message ("UNRECOGNISED EVEN.QUAY TAG: ").
    std::string path(msg);
    if (path.rfind("UNRECOGNISED ", 0) == 0) path = path.substr(13);
    if (path.size() > 6 && path.compare(path.size() - 6, 6, " TAG: ") == 0) path.resize(path.size() - 6);
    int8_t q = quayCode(quay, cur.aftertagpos, path.c_str());
    CharArray sl;
    String t;
    while (cur.nextTagLine(lines, level, sl, t)) {
        if (t.str() == u"SOUR") {
            Ref<PA> pe = readSOURStruc(sl, lines, &target);
            if (pe) {
                pe->gconfi = q;
                if (last) *last = pe;
            }
        } else {
            recordReport(msg, t, reportRec, sl, &reportRec.editNotes());
        }
    }
}

bool GedcomLoad::mediaEvidence(PA& holder, PA& file, Ref<PA> pe, bool listed) {
    if (!pe) {
        pe = create(PRIVATEEVIDENCE);
        Ref<PA> ge = pe ? create(GLOBALEVIDENCE) : nullptr;
        if (!pe || !ge) return false;
        holder.editEvidid().add(pe->iid);
        pe->editRefby().add(holder.iid);
        pe->fwdiid = ge->iid;
        ge->editRefby().add(pe->iid);
        linked(holder, *pe);
        linked(*pe, *ge);
    }
    Ref<PA> ge = persons->get(pe->fwdiid);
    if (ge && ge->type == GLOBALEVIDENCE) {
        ge->getObjIds(rec::globalevidence::slot::FILES)->add(file.iid);
        file.editRefby().add(ge->iid);
        if (listed) {
            sources.add(ge->iid);
            sourcesSet.insert(ge->iid);
        }
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// EVEN

void GedcomLoad::readGEDEvent(BP& lines, CharArray& xref, CharArray& tbuf) {
    if (!persons) return;
    Ref<PA> gev = findOrCreate(xref, GLOBALEVENT, lines);
    if (!gev) return;
    PA& ev = *gev;
    CharArray l0 = lines.get(0);
    // The value follows the tag; a record without an xref has one word fewer before it.
    CharArray type = copyField(l0, afterWords(l0, xref[0] > 0 ? 3 : 2));
    setUser(ev, rec::globalevent::user::OTHER_EVENT_TYPE, type);
    CharArray key = type.clone();
    upperInPlace(key);
    auto keyIs = [&](const char* s) { return equals2(key, String(s)); };
    CharArray line;
    String t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        const std::u16string& s = t.str();
        bool hv = hasValue(*this, line);
        if (s == u"NAME") {
            setUserText(ev, rec::globalevent::user::EVENT_NAME, fieldView(line, cur.aftertagpos));
        } else if (s == u"QUAY") {
            quaySources(lines, 2, ev, line, "UNRECOGNISED EVEN.QUAY TAG: ", ev, nullptr);
        } else if (s == u"DATE") {
            bool dated = hv;
            ru.convertDate(line, cur.aftertagpos, &ev, 1);
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                const std::u16string& s2 = t2.str();
                if (s2 == u"QUAY") {
                    quaySources(lines, 3, ev, sl, "UNRECOGNISED EVEN.DATE.QUAY TAG: ", ev, nullptr);
                } else if (s2 == u"DATP") {
                    bz.reset();
                    bz.append("DATP: ").append(copyField(sl, cur.aftertagpos));
                    ev.editNotes().addNoCopy(bz.getChars());
                } else if (s2 == u"DATD" || s2 == u"DATM" || s2 == u"DATY" || s2 == u"DATS") {
                    // date display forms of another program: not kept
                } else if (s2 == u"DATF") {
                    if (!dated) ru.convertDate(sl, cur.aftertagpos, &ev, 1);
                } else {
                    recordReport("UNRECOGNISED EVEN.DATE TAG: ", t2, ev, sl, &ev.editNotes());
                }
            }
        } else if (s == u"NOTE") {
            readNoteStruc(line, lines, &ev);
        } else if (s == u"CHAN") {
            readChangeDate(lines, &ev, tbuf);
        } else if (s == u"ATTR") {
            if (hv) {
                bz.reset();
                bz.append("ATTR: ").append(line, cur.aftertagpos);
                ev.editNotes().addNoCopy(bz.getChars());
            }
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.str() == u"QUAY")
                    quaySources(lines, 3, ev, sl, "UNRECOGNISED EVEN.ATTR.QUAY TAG: ", ev, nullptr);
                else
                    recordReport("UNRECOGNISED EVEN.ATTR TAG: ", t2, ev, sl, &ev.editNotes());
            }
        } else if (s == u"ROLE") {
            CharArray value = copyField(line, cur.aftertagpos);
            cur.getId3(line, tagt);
            if (tagt[0] == 0) {
                // A role without a person: reported and kept, and the rest of the record still read.
                recordReport("MISSING PERSON IN EVEN TAG: ", t, ev, line, &ev.editNotes());
                continue;
            }
            CharArray role = cur.tagparm.isNull() ? CharArray(0) : cur.tagparm.clone();
            int e = role.length();
            while (e > 0 && role[e - 1] <= u' ') --e;
            role = role.copyOfRange(0, e);
            upperInPlace(role);
            Ref<PA> person = findOrCreate(tagt, PERSON, lines);
            if (!person) return;
            auto note = [&](const char* label, bool withRole) {
                bz.reset();
                bz.append(label).append(value);
                if (withRole)
                    bz.blank().append(role).blank();
                else
                    bz.append(" for id ");
                bz.append(person->iid);
                ev.editNotes().addNoCopy(bz.getChars());
            };
            int slot = -2;  // -2 nothing linked, -1 linked only, 0..2 linked as birth, death, burial
            if (keyIs("BIRT")) {
                if (equals2(role, "CHIL"))
                    slot = 0;
                else if (equals2(role, "MOTH"))
                    note("ROLE.MOTH: ", false);
                else if (equals2(role, "FATH"))
                    note("ROLE.FATH: ", false);
            } else if (keyIs("MARR")) {
                note("EVEN.MARR: ", true);
            } else if (keyIs("DEAT")) {
                if (equals2(role, "DEAD")) slot = 1;
            } else if (keyIs("BURI")) {
                if (equals2(role, "INTE")) slot = 2;
            } else {
                slot = -1;
            }
            if (slot > -2) {
                Ref<PA> pev = create(PRIVATEEVENT);
                if (!pev) return;
                pev->fwdiid = ev.iid;
                ev.editRefby().add(pev->iid);
                pev->editRefby().add(person->iid);
                person->getObjIds(rec::person::slot::PRIVATE_EVENTS)->add(pev->iid);
                if (slot >= 0) person->setObjInt(slot, pev->iid);
            }
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.str() == u"PRIN" || t2.str() == u"PRIM") {
                    bz.reset();
                    bz.append(t2)
                        .append(": ")
                        .append(copyField(sl, cur.aftertagpos))
                        .append(" for id ")
                        .append(person->iid);
                    ev.editNotes().addNoCopy(bz.getChars());
                } else if (t2.str() == u"QUAY") {
                    quaySources(lines, 3, ev, sl, "UNRECOGNISED EVEN.ROLE.QUAY TAG: ", ev, nullptr);
                } else {
                    recordReport("UNRECOGNISED EVEN.ROLE TAG: ", t2, ev, sl, &ev.editNotes());
                }
            }
        } else if (s == u"PLAC") {
            cur.getId3(line, tagt);
            if (tagt[0] == 0) {
                // A place given as text only is kept as a note rather than dropped.
                noteValue(ev, "EVEN.PLAC: ", line);
                continue;
            }
            Ref<PA> place = findOrCreate(tagt, GLOBALADDRESS, lines);
            if (!place) return;
            ev.fwdiid = place->iid;
            place->editRefby().add(ev.iid);
        } else if (s == u"MMED") {
            cur.getId3(line, tagt);
            if (tagt[0] == 0) {
                recordReport("MISSING MEDIA IN EVEN TAG: ", t, ev, line, &ev.editNotes());
                continue;
            }
            Ref<PA> file = findOrCreate(tagt, COMPUTERFILE, lines);
            if (!file) return;
            Ref<PA> pe;
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.str() == u"QUAY")
                    quaySources(lines, 3, ev, sl, "UNRECOGNISED EVEN.MMED.QUAY TAG: ", ev, &pe);
                else
                    recordReport("UNRECOGNISED EVEN.MMED TAG: ", t2, ev, sl, &ev.editNotes());
            }
            mediaEvidence(ev, *file, pe, true);
        } else {
            recordReport("UNRECOGNISED EVEN TAG: ", t, ev, line, &ev.editNotes());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// places

Ref<PA> GedcomLoad::placeLookup(const CharArray& line, int from) {
    CharArray text = copyField(line, from);
    if (!qx) qx = std::make_unique<QX>();
    int id = qx->find(text);
    Ref<PA> place = id >= 0 ? persons->get(id) : nullptr;
    if (!place) {
        place = create(GLOBALADDRESS);
        if (!place) return nullptr;
        persons->stamp(*place);
        addPrevIdNoCopy(*place, countedText(recid), 0);
        qx->add(text, place->iid);
        place->type2 = rec::code::addrcat::GENERAL_LOCALITY;
    }
    if (text.length() > getUser(*place, SU::GEDCOM_PLAC).length()) setUser(*place, SU::GEDCOM_PLAC, text);
    return place;
}

void GedcomLoad::placeReport(const char* msg, const String& t, PA* place, const CharArray& line) {
    if (place) {
        recordReport(msg, t, *place, line, &place->editNotes());
        return;
    }
    bz.reset();
    bz.append(msg).append(t);
    reportBz();
    report(line);
}

void GedcomLoad::readGEDPLAC0(BP& lines, CharArray& xref, CharArray& tbuf) {
    if (!persons) return;
    recad.removeAll();
    Ref<PA> place;
    CharArray line;
    String t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        const std::u16string& s = t.str();
        if (s == u"PLAS") {
            place = placeLookup(line, cur.aftertagpos);
            if (!place) return;
            if (xref[0] > 0) idtable.set(std::u16string_view(xref.data() + 1, xref[0]), place->iid);
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                const std::u16string& s2 = t2.str();
                if (s2 == u"CONT" || s2 == u"JURI") {
                    bz.reset();
                    bz.append(s2 == u"CONT" ? "Unaccepted PLAS Continuation: " : "Jurisdiction: ")
                        .append(copyField(sl, cur.aftertagpos));
                    place->editNotes().addNoCopy(bz.getChars());
                } else if (s2 == u"SITE") {
                    setUserText(*place, SU::DESCRIPTION, fieldView(sl, cur.aftertagpos));
                    CharArray l3;
                    String t3;
                    while (cur.nextTagLine(lines, 3, l3, t3)) {
                        if (t3.str() != u"ADDR") {
                            placeReport("UNRECOGNISED PLAC.PLAS.SITE TAG: ", t3, place.get(), l3);
                            continue;
                        }
                        BP struc(rec::globaladdress::structured::COUNT, 1);
                        struc.setMinimumElements(rec::globaladdress::structured::COUNT);
                        if (readAddressStruc(l3, lines, place.get(), recad, struc, place->editNotes())) {
                            place->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->append(recad);
                            Ref<BP> s3 = place->getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS);
                            s3->removeAll();
                            s3->append(struc);
                        }
                    }
                } else if (s2 == u"QUAY") {
                    quaySources(lines, 3, *place, sl, "UNRECOGNISED PLAC.PLAS.QUAY TAG: ", *place, nullptr);
                } else if (s2 == u"NOTE") {
                    readNoteStruc(sl, lines, place.get());
                } else {
                    placeReport("UNRECOGNISED PLAC.PLAS TAG: ", t2, place.get(), sl);
                }
            }
        } else if (s == u"PLAM" || s.rfind(u"PLA", 0) == 0) {
            // the other programs' place hierarchy levels: not kept
            if (!(s == u"PLAM" || s == u"PLA0" || s == u"PLA0L" || s == u"PLA1" || s == u"PLA1L" || s == u"PLA2" ||
                  s == u"PLA2L" || s == u"PLA3" || s == u"PLA3L" || s == u"PLA4" || s == u"PLA4L"))
                placeReport("UNRECOGNISED PLAC TAG: ", t, place.get(), line);
        } else if (s == u"NOTE") {
            readNoteStruc(line, lines, place.get());
        } else if (s == u"MMED") {
            cur.getId3(line, tagt);
            if (tagt[0] == 0) return;
            Ref<PA> file = findOrCreate(tagt, COMPUTERFILE, lines);
            if (!file) return;
            Ref<PA> pe;
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.str() == u"QUAY" && place)
                    quaySources(lines, 3, *place, sl, "UNRECOGNISED PLAC.MMED.QUAY TAG: ", *place, &pe);
                else if (t2.str() != u"QUAY")
                    placeReport("UNRECOGNISED PLAC.MMED TAG: ", t2, place.get(), sl);
            }
            // Before the first place there is nothing to hang the evidence on.
            if (place) mediaEvidence(*place, *file, pe, false);
        } else if (s == u"CHAN") {
            if (place) readChangeDate(lines, place.get(), tbuf);
        } else if (s == u"PERI") {
            if (!place) continue;
            bz.reset();
            bz.append("Period: ").append(copyField(line, cur.aftertagpos));
            place->editNotes().addNoCopy(bz.getChars());
        } else {
            placeReport("UNRECOGNISED PLAC TAG: ", t, place.get(), line);
        }
    }
}

void GedcomLoad::mapLines(BP& lines, int level, PA& place, const char* msg) {
    CharArray sl;
    String t;
    while (cur.nextTagLine(lines, level, sl, t)) {
        if (t.str() == u"LATI")
            setUser(place, SU::LATITUDE, convertLati(sl, cur.aftertagpos));
        else if (t.str() == u"LONG")
            setUser(place, SU::LONGITUDE, convertLong(sl, cur.aftertagpos));
        else
            placeReport(msg, t, &place, sl);
    }
}

void GedcomLoad::closePlace(PA& place) {
    if (getUser(place, SU::SHORT_FORM).length() == 0)
        setUser(place, SU::SHORT_FORM, getUser(place, SU::GEDCOM_PLAC));
    if (getUser(place, SU::SHORT_FORM).length() > 0) return;
    BW bw;
    bz.reset();
    if (getUser(place, SU::LATITUDE).length() > 0)
        bz.append(bw.getChars(getUser(place, SU::LATITUDE))).blank2();
    if (getUser(place, SU::LONGITUDE).length() > 0) bz.append(bw.getChars(getUser(place, SU::LONGITUDE)));
    setUserText(place, SU::SHORT_FORM, bzText());
}

void GedcomLoad::readGEDPLAC1(BP& lines, CharArray& xref, CharArray&) {
    if (!persons) return;
    CharArray l0 = lines.get(0);
    int from = afterWords(l0, xref[0] > 0 ? 3 : 2);
    if (from >= l0.length() && lines.size() <= 1) return;
    Ref<PA> place = placeLookup(l0, from);
    if (!place) return;
    CharArray line;
    String t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.str() == u"MAP")
            mapLines(lines, 2, *place, "UNRECOGNISED _PLAC.MAP TAG: ");
        else if (t.str() == u"NOTE")
            readNoteStruc(line, lines, place.get());
        else if (t.str() == u"OBJE")
            readMultimediaStruc(line, lines, place.get());
        else
            placeReport("UNRECOGNISED _PLAC TAG: ", t, place.get(), line);
    }
    closePlace(*place);
}

void GedcomLoad::readGEDPLAC2(BP& lines, CharArray&, CharArray&) {
    if (!persons) return;
    Ref<PA> place;
    CharArray line;
    String t;
    while (cur.nextTagLine(lines, 1, line, t)) {
        if (t.str() == u"PLAC") {
            place = placeLookup(line, cur.aftertagpos);
            if (!place) return;
            CharArray sl;
            String t2;
            while (cur.nextTagLine(lines, 2, sl, t2)) {
                if (t2.str() == u"ABBR") {
                    // abbreviations of another program: not kept
                } else if (t2.str() == u"MAP") {
                    mapLines(lines, 3, *place, "UNRECOGNISED _PLAC_DEFN.MAP TAG: ");
                } else if (t2.str() == u"NOTE") {
                    readNoteStruc(sl, lines, place.get());
                } else {
                    placeReport("UNRECOGNISED _PLAC_DEFN.PLAC TAG: ", t2, place.get(), sl);
                }
            }
        } else if (t.str() == u"OBJE") {
            readMultimediaStruc(line, lines, place.get());
        } else {
            placeReport("UNRECOGNISED _PLAC_DEFN TAG: ", t, place.get(), line);
        }
    }
    if (place) closePlace(*place);
}

// ---------------------------------------------------------------------------------------------
// coordinates

namespace {

CharArray convertCoordinate(const CharArray& line, int pos, bool longitude) {
    int n = line.lengthOrZero();
    if (pos < 0 || pos >= n) return CharArray(0);
    char16_t c = PA::upper(line[pos]);
    char16_t hemi;
    if (!longitude && (c == u'N' || c == u'+'))
        hemi = u'N';
    else if (!longitude && (c == u'S' || c == u'-'))
        hemi = u'S';
    else if (longitude && (c == u'E' || c == u'+'))
        hemi = u'E';
    else if (longitude && (c == u'W' || c == u'-'))
        hemi = u'W';
    else
        return CharArray(0);
    int i = pos + 1;
    while (i < n && line[i] <= u' ') ++i;
    int dot = -1;
    for (int k = i; k < n; ++k) {
        if (line[k] == u'.') {
            if (dot >= 0) return CharArray(0);
            dot = k;
        } else if (line[k] < u'0' || line[k] > u'9') {
            return CharArray(0);
        }
    }
    int degEnd = dot >= 0 ? dot : n;
    // Values beyond any real coordinate are refused rather than overflowing the number parsers.
    if (degEnd - i > 9) return CharArray(0);
    long long deg = 0;
    for (int k = i; k < degEnd; ++k) deg = deg * 10 + (line[k] - u'0');
    long long wholeMin = 0, wholeSec = 0;
    if (dot >= 0) {
        int digits = n - dot - 1;
        if (digits > 18) digits = 18;
        long long f = 0;
        for (int k = dot + 1; k < dot + 1 + digits; ++k) f = f * 10 + (line[k] - u'0');
        double minutes = static_cast<double>(f) / std::pow(10.0, digits) * 60.0;
        wholeMin = static_cast<long long>(minutes);
        double seconds = (minutes - static_cast<double>(wholeMin)) * 60.0;
        wholeSec = static_cast<long long>(seconds);
    }
    if (longitude) {
        deg %= 360;
        if (deg > 180) {
            deg = 360 - deg;
            hemi = hemi == u'E' ? u'W' : u'E';
        }
    }
    BJ b(32);
    b.append(hemi).append(u'-').append(static_cast<int64_t>(deg)).append(u'-').append(static_cast<int64_t>(wholeMin));
    b.append(u'-').append(static_cast<int64_t>(wholeSec));
    return b.getChars();
}

}  // namespace

CharArray GedcomLoad::convertLati(const CharArray& line, int pos) { return convertCoordinate(line, pos, false); }
CharArray GedcomLoad::convertLong(const CharArray& line, int pos) { return convertCoordinate(line, pos, true); }

}  // namespace stirpola
