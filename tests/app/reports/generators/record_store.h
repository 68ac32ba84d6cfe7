// tests/app/reports/generators/record_store.h - a small hand-made store of every record kind the couple,
// event, address, evidence, archive, group, notes and task reports read.
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "app/services/frame_services.h"
#include "tests/app/reports/generators/person_store.h"
#include "tests/platform/io/temp_folder.h"

namespace stirpola::testing {

/// The store, with a working folder whose MEDIA folder holds one 512-byte file and a folder.
/// Records are made out of id order, so the store's list order (last made first) differs from
/// id order.
struct RecordStore : Store {
    // The destructor body runs before members are destroyed, so the user folder setting has
    // already moved back when this folder goes away.
    vexomir::testing_support::TempFolder work;
    // Read during member initialisation, before the constructor body overwrites the setting; the
    // destructor relies on getting this earlier value back.
    vexomir::String oldDir = FrameSettings::userdir();

    // Record reads and writes in one place.
    static void addTo(vexomir::BB& list, int id) { list.add(id); }
    // Writes one direction of a link. The other direction needs its own call: person 1 names
    // address 33 through slotId, and 33 names person 1 through refby.
    static void refby(PA& r, int id) { addTo(r.editRefby(), id); }
    static void evid(PA& r, int id) { addTo(r.editEvidid(), id); }
    static void note(PA& r, int id) { addTo(r.editNoteid(), id); }
    static void task(PA& r, int id) { addTo(r.editTaskid(), id); }
    static void slotId(PA& r, int slot, int id) { addTo(*r.getObjIds(slot), id); }

    RecordStore() {
        namespace ps = rec::person::slot;
        namespace cs = rec::couple::slot;
        std::filesystem::create_directories(work / "MEDIA/photos");
        // A directory whose name ends like a picture's, so the name alone cannot tell a reader
        // whether record 93 has a file behind it.
        std::filesystem::create_directories(work / "MEDIA/folder.jpg");
        // The temporary stream closes at the end of the statement, so all 512 bytes are written
        // before a report can ask for the size.
        std::ofstream(work / "MEDIA/photos/bible.jpg") << std::string(512, 'x');
        // Lies beside MEDIA, not in it, so the name held by record 91 leads to something that does
        // exist.
        std::ofstream(work / "secret.txt") << "secret";
        FrameSettings::userdir() = vexomir::String(work.path());

        auto john = person(1, "John", "Smith", 1);
        auto mary = person(2, "Mary", "Jones", 2);
        auto tom = person(3, "Tom", "Smith", 1);
        auto ann = person(4, "Ann", "Smith", 2);
        auto c = couple(10, 1, 2);
        c->type2 = 1;
        child(11, *c, *tom);
        child(12, *c, *ann);
        auto single = couple(20, 1, 0);  // a missing partner
        single->type2 = 2;

        auto addr = make(PC::GLOBALADDRESS, 30);
        addr->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(text("1 High Street"));
        addr->getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(text("Leeds"));
        setUser(*addr, rec::globaladdress::user::GEDCOM_PLAC, "Leeds");
        setUser(*addr, rec::globaladdress::user::SHORT_FORM, "High St");
        addr->type2 = 2;
        auto baptism = event(31, "1875-05-12", 32, tom.get(), ps::BIRTH_EVENT);
        // The fields below belong to record 31, which the event call made, so it is fetched by id.
        // Its fwdiid then points to address 30, and its refby list names 32.
        auto global = pl->get(31);
        setUser(*global, rec::MAIN_TEXT, "Baptism");
        global->fwdiid = 30;
        refby(*global, 32);
        refby(*addr, 31);
        // Gives a full chain in both directions: person 1 lists 33, whose fwdiid leads to 30; back
        // again, 30 lists 33 and 33 lists 1.
        auto home = make(PC::PRIVATEADDRESS, 33);
        setUser(*home, rec::MAIN_TEXT, "Home");
        home->fwdiid = 30;
        refby(*home, 1);
        slotId(*john, ps::PRIVATE_ADDRESSES, 33);
        refby(*addr, 33);
        // Still linked to couple 10 both ways, so a report does reach it and must then cope with
        // finding nothing under id 99.
        auto lost = make(PC::PRIVATEADDRESS, 34);  // its global address is missing
        lost->fwdiid = 99;
        refby(*lost, 10);
        slotId(*c, cs::PRIVATE_ADDRESSES, 34);

        auto t40 = make(PC::TASK, 40);
        setUser(*t40, rec::task::user::DESCRIPTION, "Find baptism");
        t40->type3 = 1;
        refby(*t40, 1);
        refby(*t40, 10);
        refby(*t40, 77);  // no record
        task(*john, 40);
        make(PC::TASK, 41);  // pending, no description
        // Sets type4 and leaves type3 alone, the reverse of task 40. Task 41 sets neither, so the
        // three tasks differ in these fields as well as in their descriptions.
        auto t42 = make(PC::TASK, 42);
        setUser(*t42, rec::task::user::DESCRIPTION, "Finished, never started");
        t42->type4 = 1;

        auto n50 = make(PC::NOTESRECORD, 50);
        setUser(*n50, rec::notesrecord::user::TITLE, "Census notes");
        refby(*n50, 1);
        note(*john, 50);

        auto choir = make(PC::GLOBALGROUP, 60);
        setUser(*choir, rec::MAIN_TEXT, "Choir");
        choir->type4 = 7;  // outside the list: unset
        auto member = make(PC::PRIVATEGROUP, 61);
        member->fwdiid = 60;
        refby(*member, 1);
        refby(*choir, 61);
        slotId(*john, ps::PRIVATE_GROUPS, 61);
        // The group counterpart of address 34: couple 10 lists it, but its fwdiid 98 names no
        // record.
        auto orphan = make(PC::PRIVATEGROUP, 62);
        orphan->fwdiid = 98;
        refby(*orphan, 10);
        slotId(*c, cs::PRIVATE_GROUPS, 62);

        auto office = make(PC::ARCHIVE, 70);
        setUser(*office, rec::archive::user::NAME, "Record Office");
        setUser(*office, rec::archive::user::DESCRIPTION, "Wakefield");
        office->type2 = 4;
        office->fwdiid = 30;
        make(PC::ARCHIVE, 71);  // no name, no address

        // Starts the longest chain: person 1 lists citation 82, which leads to 80, then archive
        // 70, then address 30. Evidence 80 has confi 4 and citation 82 has confi 1, so mixing up
        // the two records changes the result.
        auto reg = make(PC::GLOBALEVIDENCE, 80);
        setUser(*reg, rec::MAIN_TEXT, "Parish register");
        reg->fwdiid = 70;
        reg->confi = 4;
        refby(*office, 80);
        auto bible = make(PC::GLOBALEVIDENCE, 81);
        setUser(*bible, rec::MAIN_TEXT, "Family bible");
        bible->confi = 2;
        // Differs from confi on the same record, so a reader that takes one field for the other
        // gives 2 where 3 is expected, or the reverse.
        bible->gconfi = 3;
        slotId(*bible, rec::globalevidence::slot::FILES, 90);
        auto cite1 = make(PC::PRIVATEEVIDENCE, 82);
        setUser(*cite1, rec::MAIN_TEXT, "Entry 12");
        cite1->fwdiid = 80;
        cite1->confi = 1;
        refby(*cite1, 1);
        evid(*john, 82);
        refby(*reg, 82);
        auto cite2 = make(PC::PRIVATEEVIDENCE, 83);
        cite2->fwdiid = 81;
        refby(*cite2, 50);
        evid(*n50, 83);
        refby(*bible, 83);
        auto cite3 = make(PC::PRIVATEEVIDENCE, 84);  // evidence of the global address
        cite3->fwdiid = 81;
        refby(*cite3, 30);
        evid(*addr, 84);

        auto photo = make(PC::COMPUTERFILE, 90);
        // The stored name holds a single backslash, while the file was created with a forward
        // slash; the name must be converted where a backslash does not separate folders.
        setUser(*photo, rec::computerfile::user::FILE_NAME, "photos\\bible.jpg");
        refby(*photo, 81);
        auto escape = make(PC::COMPUTERFILE, 91);  // outside MEDIA: never looked at
        setUser(*escape, rec::computerfile::user::FILE_NAME, "..\\secret.txt");
        escape->type4 = 2;
        make(PC::COMPUTERFILE, 92);                // no file name
        auto folder = make(PC::COMPUTERFILE, 93);  // a folder, not a file
        setUser(*folder, rec::computerfile::user::FILE_NAME, "folder.jpg");
    }
    // The setting is shared by the whole program, so stores that overlap must end in the reverse
    // order of their creation, or an older folder is put back too late.
    ~RecordStore() { FrameSettings::userdir() = oldDir; }
};

}  // namespace stirpola::testing
