// app/gedcom/evidence_description.h - the description a GEDCOM load gives a source that names none.
#pragma once

#include <string_view>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"

namespace stirpola {

/// The note the import gives the evidence of an OBJE record whose file it did not take in, followed
/// by a note line of the file's name, which is the evidence's description where the record has no
/// title.
inline constexpr std::u16string_view kFileNotIncludedNote = u"This file was not included in the Gedcom file:";

/// What the end of a GEDCOM load makes the description of an evidence record that has none, from
/// what the record holds: the file name that follows its note kFileNotIncludedNote (as the OBJE
/// record's import gave it), else the main text of the one record that cites it (through its one
/// private evidence), else "File: " and the name of its first computer file, else the first line
/// of its transcription, else its first note line (cut to 100 characters); empty when it holds
/// none of these. The export writes a source's description only where it is not this text (or
/// its first file's title), which an import makes again.
vexomir::CharArray derivedEvidenceDescription(const PL& store, const PA& ge);

/// The one record that cites evidence ge (through its one private evidence) where it is a global
/// event, else null: the end of a GEDCOM load gives such evidence the event's type text as its
/// other category where it has none, and the category "unknown" where it has none; the export
/// writes neither where the import makes it so again.
Ref<PA> citingEvent(const PL& store, const PA& ge);

}  // namespace stirpola
