// app/gedcom/event_names.h - eventnames, the name the GEDCOM import gives an event, shared by the import and
// the export.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "app/model/PA_record.h"
#include "platform/lang/lang_array.h"
#include "toolkit/util/BZ_fixed_buffer.h"

namespace stirpola::eventnames {

using vexomir::CharArray;

/// The name of the kind of event that an event line of `tag` makes under a record of `ownerType`
/// (a person or a couple): "Birth", "Marriage", "Event"; empty for a tag the import makes no
/// named event of there. The import's own tables (RW_individual_reader.cpp,
/// RW_family_reader.cpp).
std::u16string_view kindName(char16_t ownerType, uint64_t tag);
std::u16string_view personKindName(uint64_t tag);
std::u16string_view coupleKindName(uint64_t tag);
/// The event category (rec::code::eventtype) such a line gives its event; -1 where it makes none.
int kindCategory(char16_t ownerType, uint64_t tag);
int personKindCategory(uint64_t tag);
int coupleKindCategory(uint64_t tag);

/// True where the import takes the value of a TYPE line under `tag` as the owner's own kind (a
/// person's birth, death and burial type, a couple's type; RW_event_structures.cpp).
bool typeIsOwnersKind(char16_t ownerType, uint64_t tag);
/// The entry of the owner's kind list that such a TYPE value names (compared in capitals; never
/// "other", whose text is the value); 0 where it names none or the tag gives no kind. A value that
/// names an entry adds nothing to the event's name.
int ownersKindEntry(char16_t ownerType, uint64_t tag, const CharArray& value);

/// The words a TYPE line's value adds to the event's name: none (empty) for a value that names an
/// event category, else the value in capitals (RW_event_structures.cpp).
CharArray typeWords(const CharArray& value);

/// The type text the import gives an event read under `tag` with a TYPE line of `typeValue` (null
/// for none): the tag, or under EVEN the TYPE line's value where it names no category
/// (RW_event_structures.cpp). The export writes an event's type text on a line of its own only
/// where it is not this text.
std::u16string madeTypeText(std::string_view tag, const CharArray& typeValue);

/// The name an event is given when its lines are read: the kind's name and ": ", then, where its
/// TYPE lines gave words, those words in brackets and two blanks; appended to `name`.
void appendKindPart(std::u16string& name, std::u16string_view kind, const CharArray& words);

/// What a person's event takes at the end of its INDI record: the person's surname, a blank and
/// its initials; appended after a blank where the name is not empty (appendPersonPart).
std::u16string personPart(PL& pl, PA& person, vexomir::BZ& work);
void appendPersonPart(std::u16string& name, std::u16string_view part);

/// What a couple's event takes once every person is read, appended to its name: the first
/// partner's surnames, "=", the second partner's.
std::u16string couplePart(PL& pl, const PA& couple, vexomir::BZ& work);

/// What the owner's names add to its events' names: personPart for a person, couplePart for a
/// couple.
std::u16string ownerPart(PL& pl, PA& owner, vexomir::BZ& work);

/// The whole name the import gives an event line of `tag` under a record of `ownerType` (a
/// person or a couple) whose names give `ownerPart`, with a TYPE line of `typeValue` (null for
/// none), as the program's own file is read, into `name` (emptied first). False, and `name`
/// empty, where the tag makes no named event there.
bool madeName(std::u16string& name, char16_t ownerType, uint64_t tag, const CharArray& typeValue,
              std::u16string_view ownerPart);

}  // namespace stirpola::eventnames
