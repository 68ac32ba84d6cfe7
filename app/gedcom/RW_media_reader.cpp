// app/gedcom/RW_media_reader.cpp - the GEDCOM record reader's OBJE and MMED records, BLOB decoding and the media files written at the end of a load.
#include "app/gedcom/RW_record_reader.h"

namespace stirpola {

using namespace vexomir;

void RW::writeMediaFiles() {
    if (fnnew.size() > 0) {
        persons->loaderr->add(String(""));
        persons->loaderr->add(String("IMAGE FILES CREATED:"));
        for (int i = 0; i < fnnew.size(); ++i) {
            bz.reset();
            bz.append(fnnew.get(i)).append("  was  ");
            CharArray old = fnold.get(i);
            if (old.lengthOrZero() == 0)
                bz.append("(no name available)");
            else
                bz.append(old);
            persons->loaderr->addNoCopy(bz.getChars());
        }
    }
    if (filesnot.size() > 0) {
        persons->loaderr->add(String(""));
        persons->loaderr->add(String("OBJE IMAGE FILES NOT INCLUDED IN GEDCOM FILE:"));
        for (int i = 0; i < filesnot.size(); ++i) persons->loaderr->add(filesnot.get(i));
    }
}

}  // namespace stirpola
