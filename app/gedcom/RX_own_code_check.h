// app/gedcom/RX_own_code_check.h - RX::ownCodeToWrite, asked at every record that may hold an own
// code: inline in the writer's files that ask it.
#pragma once
#include "app/gedcom/RX_gedcom_writer.h"
#include "app/gedcom/own_texts.h"

namespace stirpola {

inline bool RX::ownCodeToWrite(PA& r, const owntexts::OwnCode& c, const PA* made) {
    if (c.type != r.type) return false;
    const int v = owntexts::valueOf(r, c);
    // A source cited by one event alone is given the category "unknown" by the import, also
    // where it had none: there "unknown" needs no line and no category does.
    const bool madeUnknown = r.type == PC::GLOBALEVIDENCE && c.field == 5 && categoryMadeByImport(r);
    // A citation's QUAY line gives its GEDCOM confidence back where it has a value for it.
    if (r.type == PC::PRIVATEEVIDENCE && c.field == 7 && quayOf(v) >= 0) return false;
    return v != (madeUnknown ? rec::code::evidcategory::UNKNOWN
                 : made      ? owntexts::valueOf(*made, c)
                             : owntexts::importedCode(c));
}

}  // namespace stirpola
