// app/gedcom/event_names.cpp - the name the GEDCOM import gives an event, shared by the import and the
// export.
#include "app/gedcom/event_names.h"

#include "app/model/PC_record_constants.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"

namespace stirpola::eventnames {

namespace {

// An array with no characters adds nothing, so data() and length() are only reached where there is
// something to copy.
void appendChars(std::u16string& s, const CharArray& a) {
    if (a.lengthOrZero() > 0) s.append(a.data(), static_cast<size_t>(a.length()));
}

}  // namespace

std::u16string_view kindName(char16_t ownerType, uint64_t tag) {
    if (ownerType == PC::PERSON) return personKindName(tag);
    if (ownerType == PC::COUPLE) return coupleKindName(tag);
    // An owner that is neither a person nor a couple gets the empty name, which madeName answers
    // with false.
    return {};
}

int kindCategory(char16_t ownerType, uint64_t tag) {
    if (ownerType == PC::PERSON) return personKindCategory(tag);
    if (ownerType == PC::COUPLE) return coupleKindCategory(tag);
    return -1;
}

void appendKindPart(std::u16string& name, std::u16string_view kind, const CharArray& words) {
    // The ": " is written even when no words follow, and the two blanks after the bracket belong
    // to the name: kind "Birth" with words "TWIN" gives "Birth: (TWIN)  ", without words "Birth:
    // ".
    name += kind;
    name += u": ";
    if (words.lengthOrZero() > 0) {
        name += u'(';
        appendChars(name, words);
        name += u")  ";
    }
}

std::u16string personPart(PL& pl, PA& person, vexomir::BZ& work) {
    CharArray fore = PA::getNameInitials(pl, &person, work);
    CharArray sur = PA::getSurname(pl, &person, work);
    std::u16string part;
    appendChars(part, sur);
    part += u' ';
    appendChars(part, fore);
    return part;
}

void appendPersonPart(std::u16string& name, std::u16string_view part) {
    if (!name.empty()) name += u' ';
    name += part;
}

std::u16string couplePart(PL& pl, const PA& couple, vexomir::BZ& work) {
    std::u16string part;
    // Walks the slot numbers upwards, so the male partner's slot must be the lower one and any
    // slot between the two would be read as a partner too.
    for (int slot = rec::couple::slot::MALE_PARTNER; slot <= rec::couple::slot::FEMALE_PARTNER; ++slot) {
        // Written whether or not either partner is found, so a couple with only a second partner
        // gives "=" and that surname.
        if (slot == rec::couple::slot::FEMALE_PARTNER) part += u'=';
        vexomir::Ref<PA> p = pl.get(couple.peekIntValue(slot));
        if (p && p->type == PC::PERSON) {
            // The buffer serves both partners; without the reset the first surname could run into
            // the second.
            work.reset();
            PA::getSurname2(pl, p.get(), work);
            appendChars(part, work.getChars());
        }
    }
    return part;
}

std::u16string ownerPart(PL& pl, PA& owner, vexomir::BZ& work) {
    // Any type other than a person is read through the partner slots, so callers must pass only
    // persons and couples.
    return owner.type == PC::PERSON ? personPart(pl, owner, work) : couplePart(pl, owner, work);
}

std::u16string madeTypeText(std::string_view tag, const CharArray& typeValue) {
    // typeWords only decides here; the text returned is the value as written, not its capitals.
    if (tag == "EVEN" && typeValue.lengthOrZero() > 0 && typeWords(typeValue).lengthOrZero() > 0)
        return std::u16string(typeValue.data(), static_cast<size_t>(typeValue.length()));
    // Widens the tag char by char, which is right for ASCII tags only.
    return std::u16string(tag.begin(), tag.end());
}

bool madeName(std::u16string& name, char16_t ownerType, uint64_t tag, const CharArray& typeValue,
              std::u16string_view part) {
    name.clear();
    std::u16string_view kind = kindName(ownerType, tag);
    if (kind.empty()) return false;
    CharArray words;
    // A value that names an entry of the owner's kind list leaves words empty, so no bracket is
    // written.
    if (typeValue.lengthOrZero() > 0 && ownersKindEntry(ownerType, tag, typeValue) == 0) words = typeWords(typeValue);
    appendKindPart(name, kind, words);
    // The name already ends in a blank here and appendPersonPart adds another: "Birth: " and
    // "Smith J" give "Birth:  Smith J", while a couple's "Marriage: " and "Smith=Jones" join
    // directly.
    if (ownerType == PC::PERSON)
        appendPersonPart(name, part);
    else
        name += part;
    return true;
}

}  // namespace stirpola::eventnames
