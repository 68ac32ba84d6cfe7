// app/gedcom/evidence_description.cpp - the description a GEDCOM load gives a source that names none.
#include "app/gedcom/evidence_description.h"

#include "app/model/record_slots.h"
#include "toolkit/util/BJ_char_buffer.h"

namespace stirpola {

using namespace vexomir;

namespace {

// A missing list, a list too short for k and a null line all come back as an empty array, so
// callers can test length() without a null check.
CharArray userLine(const PA& r, int k) {
    if (!r.user || r.user->size() <= k) return CharArray(0);
    CharArray c = r.user->get(k);
    return c.isNull() ? CharArray(0) : c;
}

}  // namespace

Ref<PA> citingEvent(const PL& store, const PA& ge) {
    // Both steps up need exactly one reference; with none or several there is no single citing
    // record and the result is null.
    if (ge.refby->size() != 1) return nullptr;
    Ref<PA> pe = store.get(ge.refby->get(0));
    Ref<PA> owner = pe && pe->refby->size() == 1 ? store.get(pe->refby->get(0)) : nullptr;
    return owner && owner->type == PC::GLOBALEVENT ? owner : nullptr;
}

CharArray derivedEvidenceDescription(const PL& store, const PA& ge) {
    // Stops one short of the end because a match needs a note after it: of three notes, only the
    // first two are compared.
    for (int i = 0; i + 1 < ge.notes->size(); ++i) {
        const CharArray& note = ge.notes->get(i);
        if (note.isNull() ||
            std::u16string_view(note.data(), static_cast<size_t>(note.length())) != kFileNotIncludedNote)
            continue;
        if (ge.notes->get(i + 1).lengthOrZero() > 0) return ge.notes->get(i + 1);
        // Only the first match counts; if the note after it is empty, the search moves on to the
        // citing record.
        break;
    }
    // The same two steps as in citingEvent, but an owner of any type will do here.
    if (ge.refby->size() == 1) {
        Ref<PA> pe = store.get(ge.refby->get(0));
        Ref<PA> owner = pe && pe->refby->size() == 1 ? store.get(pe->refby->get(0)) : nullptr;
        if (owner) {
            CharArray text = userLine(*owner, rec::MAIN_TEXT);
            if (text.length() > 0) return text;
        }
    }
    // Files and transcription are read for global evidence only; other types go on to their notes.
    bool global = ge.type == PC::GLOBALEVIDENCE;
    const BB* files = global ? ge.idsIn(rec::globalevidence::slot::FILES) : nullptr;
    if (files && files->size() > 0) {
        // Only the first file is tried, and once its record is found the transcription and notes
        // are no longer considered.
        if (Ref<PA> f = store.get(files->get(0))) {
            namespace YU = rec::computerfile::user;
            CharArray name = userLine(*f, YU::DESCRIPTION);
            if (name.length() == 0) name = userLine(*f, YU::FILE_NAME);
            if (name.length() == 0) name = userLine(*f, YU::ORIGINAL_NAME);
            // "File: " takes six characters, so the name's length plus 8 holds the whole text.
            BJ b(name.length() + 8);
            b.append("File: ").append(name);
            return b.getChars();
        }
    }
    const BP* text = global ? ge.linesIn(rec::globalevidence::slot::TRANSCRIPTION) : nullptr;
    if (text && text->size() > 0 && text->get(0).lengthOrZero() > 0) return text->get(0);
    if (ge.notes->size() > 0) {
        CharArray first = ge.notes->get(0);
        if (first.isNull()) return CharArray(0);
        // A first note of 250 characters gives its first 100; one of 99 is returned whole.
        return first.length() >= 100 ? first.copyOfRange(0, 100) : first;
    }
    return CharArray(0);
}

}  // namespace stirpola
