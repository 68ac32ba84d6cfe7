// tests/app/gedcom/gedcom_group_task_links_test.cpp - the links between groups and tasks in the GEDCOM
// export and the program's own import: groups and tasks no record holds, loops of parents, links to
// records that are gone, keys of no block, and many of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/edit/record_edits.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace stirpola;
using namespace vexomir;
using stirpola::testing_support::all;
using stirpola::testing_support::comparable;
using stirpola::testing_support::exportStore;
using stirpola::testing_support::importText;
using stirpola::testing_support::joined;
using stirpola::testing_support::str;
using stirpola::testing_support::StringWriter;
using Lines = std::vector<std::string>;
namespace GS = rec::globalgroup::slot;
namespace TS = rec::task::slot;

namespace {

const char* const kPerson =
    "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 SEX F\n0 TRLR\n";

Ref<PA> made(PL& pl, char16_t type, const std::string& title) {
    Ref<PA> r = pl.create(nullptr, type);
    r->user->set(rec::MAIN_TEXT, String::fromUtf8(title));
    return r;
}

Ref<PA> titled(PL& pl, char16_t type, const std::string& title) {
    for (const Ref<PA>& r : all(pl, type))
        if (str(r->user->get(rec::MAIN_TEXT)) == title) return r;
    return nullptr;
}

std::string titleOf(PL& pl, int id) {
    Ref<PA> r = pl.get(id);
    return r ? str(r->user->get(rec::MAIN_TEXT)) : "(none)";
}

// A group's or task's parent and sub-records by their titles.
std::string tree(PL& pl, PA& r) {
    const int up = RecordEdits::parentSlot(r.type);
    std::string out = "up " + (r.peekIntValue(up) ? titleOf(pl, r.peekIntValue(up)) : "") + " subs";
    if (const BB* subs = r.idsIn(RecordEdits::subSlot(r.type)))
        for (int i = 0; i < subs->size(); ++i) out += " " + titleOf(pl, subs->get(i));
    return out;
}

// The store exported twice by one writer.
std::pair<std::string, std::string> twoExports(PL& pl) {
    RX rx;
    GedcomExportFile file;
    file.shortName = String("test.ged");
    std::string texts[2];
    for (std::string& text : texts) {
        StringWriter out;
        rx.setFiles(pl, file, out);
        rx.writeGEDFile();
        text = String(out.text).toUtf8();
    }
    return {texts[0], texts[1]};
}

/// How often `what` stands in the text.
size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

Lines loadReport(PL& pl) {
    Lines v;
    for (int i = 0; pl.loaderr && i < pl.loaderr->size(); ++i) v.push_back(str(pl.loaderr->get(i)));
    return v;
}

}  // namespace

// A task made from the Tasks tab and a group of no member are held by no written record: each goes
// out once as a block of its own at level 0 (its line shows its description or name) and comes back
// with its links; a loop of parents (two groups each the other's parent, a task its own sub-task)
// is written as held and comes back as held, and the export of the import is the export. Links to
// records the store no longer holds are left out.
TEST(GedcomGroupTaskLinks, UnheldRecordsAndLoopsOfParentsComeBackAsHeld) {
    Ref<PL> pl = importText(kPerson);
    Ref<PA> ann = all(*pl, PC::PERSON).at(0);
    Ref<PA> loose = made(*pl, PC::TASK, "Loose task");
    Ref<PA> a = made(*pl, PC::GLOBALGROUP, "Group A"), b = made(*pl, PC::GLOBALGROUP, "Group B");
    // (the edit service refuses loops; a damaged data file may hold them)
    a->setObjInt(GS::PARENT_GROUP, b->iid);
    b->setObjInt(GS::PARENT_GROUP, a->iid);
    a->editIds(GS::SUBGROUPS).add(b->iid);
    a->editIds(GS::SUBGROUPS).add(99999);
    b->editIds(GS::SUBGROUPS).add(a->iid);
    a->editTaskid().add(loose->iid);
    a->editTaskid().add(99998);
    loose->editRefby().add(a->iid);
    Ref<PA> self = made(*pl, PC::TASK, "Own sub-task");
    self->setObjInt(TS::PARENT_TASK, self->iid);
    self->editIds(TS::SUBTASKS).add(self->iid);
    ann->editTaskid().add(self->iid);
    self->editRefby().add(ann->iid);

    const Lines once = exportStore(*pl);
    Lines levelZero;
    for (const std::string& l : once)
        if (l.rfind("0 _", 0) == 0) levelZero.push_back(l);
    // (in the order of their ids, each record a block names right after it)
    EXPECT_EQ(levelZero, (Lines{"0 _TASK Loose task", "0 _GROUP Group A", "0 _GROUP Group B"}));

    Ref<PL> back = importText(joined(once));
    Ref<PA> a2 = titled(*back, PC::GLOBALGROUP, "Group A"), b2 = titled(*back, PC::GLOBALGROUP, "Group B");
    Ref<PA> loose2 = titled(*back, PC::TASK, "Loose task"), self2 = titled(*back, PC::TASK, "Own sub-task");
    ASSERT_TRUE(a2 && b2 && loose2 && self2);
    EXPECT_EQ(tree(*back, *a2), "up Group B subs Group B");
    EXPECT_EQ(tree(*back, *b2), "up Group A subs Group A");
    EXPECT_EQ(tree(*back, *self2), "up Own sub-task subs Own sub-task");
    ASSERT_EQ(a2->taskid->size(), 1);
    EXPECT_EQ(a2->taskid->get(0), loose2->iid);
    ASSERT_EQ(loose2->refby->size(), 1);
    EXPECT_EQ(loose2->refby->get(0), a2->iid);
    Ref<PA> ann2 = all(*back, PC::PERSON).at(0);
    ASSERT_EQ(ann2->taskid->size(), 1);
    EXPECT_EQ(ann2->taskid->get(0), self2->iid);
    EXPECT_EQ(all(*back, PC::TASK).size(), 2u);
    EXPECT_EQ(all(*back, PC::GLOBALGROUP).size(), 2u);
    EXPECT_EQ(comparable(exportStore(*back)), comparable(once));
}

// A link whose key no block of the file has (a file cut short, a hand-edited one) is left out and
// told in the load report; the rest of the block comes back.
TEST(GedcomGroupTaskLinks, AKeyOfNoBlockIsReportedAndLeftOut) {
    Ref<PL> pl = importText(kPerson);
    Lines file = exportStore(*pl);
    Lines cut;
    for (const std::string& l : file) {
        if (l == "0 TRLR")
            for (const char* extra : {"0 _GROUP Left alone", "1 _KEY 1", "1 _SUBKEY 7", "1 _TASKKEY 8",
                                      "0 _TASK Alone too", "1 _KEY 2", "1 _UPKEY 1", "1 _SUBKEY 9"})
                cut.push_back(extra);
        cut.push_back(l);
    }
    Ref<PL> back = importText(joined(cut));
    Ref<PA> g = titled(*back, PC::GLOBALGROUP, "Left alone");
    Ref<PA> t = titled(*back, PC::TASK, "Alone too");
    ASSERT_TRUE(g && t);
    EXPECT_EQ(tree(*back, *g), "up  subs");
    EXPECT_EQ(g->taskid->size(), 0);
    EXPECT_EQ(tree(*back, *t), "up  subs");
    Lines report = loadReport(*back);
    for (const char* told : {"GROUP KEY NAMES NO BLOCK, LINK LEFT OUT: _SUBKEY 7",
                             "TASK KEY NAMES NO BLOCK, LINK LEFT OUT: _TASKKEY 8",
                             "TASK KEY NAMES NO BLOCK, LINK LEFT OUT: _SUBKEY 9"})
        EXPECT_NE(std::find(report.begin(), report.end(), told), report.end()) << told;
    // A task's _UPKEY names a task: key 1 is the group's, of the other kind.
    EXPECT_NE(std::find(report.begin(), report.end(), "TASK KEY NAMES NO BLOCK, LINK LEFT OUT: _UPKEY 1"),
              report.end());
}

// 10,000 tasks, each a sub-task of the one before, the first held by a person, and 10,000 groups below
// one group of no member: every one comes back once, in its place.
TEST(GedcomGroupTaskLinks, TenThousandTasksAndGroupsComeBackInTheirPlaces) {
    constexpr int kCount = 10000;
    Ref<PL> pl = importText(kPerson);
    Ref<PA> ann = all(*pl, PC::PERSON).at(0);
    RecordEdits edits(*pl, nullptr);
    Ref<PA> top = made(*pl, PC::TASK, "task 0");
    edits.link(*ann, RecordEdits::Place::tasks(), *top);
    Ref<PA> prev = top;
    for (int i = 1; i < kCount; ++i) {
        Ref<PA> next = made(*pl, PC::TASK, "task " + std::to_string(i));
        next->setObjInt(TS::PARENT_TASK, prev->iid);
        prev->editIds(TS::SUBTASKS).add(next->iid);
        prev = next;
    }
    Ref<PA> root = made(*pl, PC::GLOBALGROUP, "root");
    for (int i = 0; i < kCount; ++i) {
        Ref<PA> g = made(*pl, PC::GLOBALGROUP, "group " + std::to_string(i));
        g->setObjInt(GS::PARENT_GROUP, root->iid);
        root->editIds(GS::SUBGROUPS).add(g->iid);
    }
    const Lines once = exportStore(*pl);
    Ref<PL> back = importText(joined(once));
    ASSERT_EQ(all(*back, PC::TASK).size(), static_cast<size_t>(kCount));
    ASSERT_EQ(all(*back, PC::GLOBALGROUP).size(), static_cast<size_t>(kCount + 1));
    Ref<PA> ann2 = all(*back, PC::PERSON).at(0);
    ASSERT_EQ(ann2->taskid->size(), 1);
    Ref<PA> at = back->get(ann2->taskid->get(0));
    for (int i = 0; i < kCount; ++i) {
        ASSERT_TRUE(at);
        ASSERT_EQ(str(at->user->get(rec::MAIN_TEXT)), "task " + std::to_string(i));
        const BB* subs = at->idsIn(TS::SUBTASKS);
        if (i + 1 == kCount) {
            EXPECT_TRUE(!subs || subs->size() == 0);
            break;
        }
        ASSERT_TRUE(subs && subs->size() == 1) << i;
        Ref<PA> next = back->get(subs->get(0));
        ASSERT_TRUE(next);
        ASSERT_EQ(next->peekIntValue(TS::PARENT_TASK), at->iid);
        at = next;
    }
    Ref<PA> root2 = titled(*back, PC::GLOBALGROUP, "root");
    ASSERT_TRUE(root2);
    const BB* groups = root2->idsIn(GS::SUBGROUPS);
    ASSERT_TRUE(groups && groups->size() == kCount);
    for (int i = 0; i < kCount; i += 997)
        EXPECT_EQ(titleOf(*back, groups->get(i)), "group " + std::to_string(i));
    EXPECT_EQ(comparable(exportStore(*back)), comparable(once));
}

// One writer exporting the same store twice writes the same file twice: the keys, and which groups
// and tasks have had their blocks, start afresh at each export.
TEST(GedcomGroupTaskLinks, OneWriterExportsTheSameFileTwice) {
    Ref<PL> pl = importText(kPerson);
    Ref<PA> ann = all(*pl, PC::PERSON).at(0);
    RecordEdits edits(*pl, nullptr);
    Ref<PA> held = made(*pl, PC::TASK, "Held task");
    edits.link(*ann, RecordEdits::Place::tasks(), *held);
    edits.linkSub(*held, *made(*pl, PC::TASK, "Its sub-task"));
    Ref<PA> group = made(*pl, PC::GLOBALGROUP, "Group of none");
    edits.link(*group, RecordEdits::Place::tasks(), *held);
    const auto [first, second] = twoExports(*pl);
    EXPECT_EQ(second, first);
    EXPECT_NE(first.find("0 _GROUP Group of none\n1 _KEY 3\n1 _TASKKEY 1\n"), std::string::npos);
}

namespace {

// A person of every record kind the export writes inside her INDI record (a picture too), a
// parentage of the family she is a child of, the family's marriage (at the place of her birth) and
// address, and the archive of the source her birth cites.
const char* const kHeld =
    "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n"
    "0 @I1@ INDI\n1 NAME Ann /Lee/\n2 NPFX Dr\n1 SEX F\n"
    "1 BIRT\n2 DATE 1 JAN 1850\n2 PLAC Paris\n2 SOUR @S1@\n3 PAGE 12\n"
    "1 DEAT\n2 DATE 1900\n2 CAUS fever\n1 EVEN\n2 TYPE Journey\n2 DATE 1870\n2 ADDR 4 Quai Bas\n"
    "1 NATI French\n1 RELI Catholic\n1 EDUC School\n2 PLAC Lyon\n1 OCCU Baker\n2 PLAC Lyon\n"
    "1 RESI\n2 ADDR 1 Rue Haute\n1 DSCR tall\n1 FAMC @F1@\n"
    "1 OBJE\n2 FORM jpeg\n2 FILE portrait.jpg\n2 TITL Portrait\n"
    "0 @I2@ INDI\n1 NAME Bob /Lee/\n1 SEX M\n1 FAMS @F1@\n"
    "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n1 MARR\n2 DATE 1849\n2 PLAC Paris\n"
    "1 RESI\n2 ADDR 2 Rue Basse\n0 @S1@ SOUR\n1 TITL Register\n1 REPO @R1@\n"
    "1 OBJE\n2 FORM jpeg\n2 FILE scan.jpg\n0 @R1@ REPO\n1 NAME Town archive\n1 ADDR 3 Rue Neuve\n0 TRLR\n";

// The n-th record of a type, in the order of ids (the import's order, the same at every load).
PA* nth(PL& pl, char16_t type, size_t n) {
    std::vector<Ref<PA>> v = all(pl, type);
    std::sort(v.begin(), v.end(), [](const Ref<PA>& a, const Ref<PA>& b) { return a->iid < b->iid; });
    return n < v.size() ? v[n].get() : nullptr;
}

// The record r links to (its forward id), or null.
PA* forwardOf(PL& pl, PA* r) {
    return r ? pl.get(r->fwdiid).get() : nullptr;
}

// The person's picture: its citation (the person's one citation), the evidence, the file.
PA* pictureCitation(PL& pl) {
    PA* p = nth(pl, PC::PERSON, 0);
    return p && p->evidid->size() == 1 ? pl.get(p->evidid->get(0)).get() : nullptr;
}
PA* pictureFile(PL& pl) {
    PA* w = forwardOf(pl, pictureCitation(pl));
    const BB* files = w ? w->idsIn(rec::globalevidence::slot::FILES) : nullptr;
    return files && files->size() == 1 ? pl.get(files->get(0)).get() : nullptr;
}

// The citation of the picture the birth's source holds as evidence of its own (its OBJE block).
PA* sourcePictureCitation(PL& pl) {
    PA* source = forwardOf(pl, nth(pl, PC::PRIVATEEVIDENCE, 0));
    return source && source->evidid->size() == 1 ? pl.get(source->evidid->get(0)).get() : nullptr;
}

// The names of r's groups and the descriptions of its tasks.
std::string membershipsOf(PL& pl, PA& r) {
    std::string out;
    if (const int slot = PA::groupSlot(r.type); slot >= 0)
        if (const BB* groups = r.idsIn(slot))
            for (int i = 0; i < groups->size(); ++i)
                if (Ref<PA> own = pl.get(groups->get(i)))
                    out += "group " + (own->fwdiid ? titleOf(pl, own->fwdiid) : "(none)") + ";";
    if (const BB* tasks = r.taskid.ifHeld())
        for (int i = 0; i < tasks->size(); ++i) out += "task " + titleOf(pl, tasks->get(i)) + ";";
    return out;
}

}  // namespace

// A group and a task given to each record the export writes inside another record's structure (an
// event's private and global halves, a culture, a career, a residence, a medical record, a
// parentage, a citation, a forename, a surname, a title, a source's computer file, the place of
// two events, the addresses of a career, a residence, a couple and an archive, an event's address
// without a place, a picture's evidence, citation and file, those of a picture a source holds) go
// out under that structure and come back to that very record; one group shared by all of them comes
// back one, the place of two events one place, and the export of the import is the export.
TEST(GedcomGroupTaskLinks, TheGroupsAndTasksOfRecordsInsideAnotherComeBackToThem) {
    struct Row {
        const char* kind;
        std::function<PA*(PL&)> find;
    };
    auto of = [](char16_t type, size_t n) { return [=](PL& pl) { return nth(pl, type, n); }; };
    // The address the n-th record of a type links to.
    auto addressOf = [](char16_t type, size_t n) {
        return [=](PL& pl) { return forwardOf(pl, nth(pl, type, n)); };
    };
    const Row rows[] = {
        {"birth, private event", of(PC::PRIVATEEVENT, 0)},
        {"birth, global event", of(PC::GLOBALEVENT, 0)},
        {"death, private event", of(PC::PRIVATEEVENT, 1)},
        {"death, global event", of(PC::GLOBALEVENT, 1)},
        {"other event, private", of(PC::PRIVATEEVENT, 2)},
        {"other event, global", of(PC::GLOBALEVENT, 2)},
        {"marriage, private event", of(PC::PRIVATEEVENT, 3)},
        {"marriage, global event", of(PC::GLOBALEVENT, 3)},
        {"nationality", of(PC::NATIONALITY, 0)},
        {"religion", of(PC::RELIGION, 0)},
        {"education", of(PC::EDUCATION, 0)},
        {"occupation", of(PC::OCCUPATION, 0)},
        {"residence", of(PC::PRIVATEADDRESS, 0)},
        {"medical record", of(PC::MEDICAL, 0)},
        {"parentage", of(PC::PARENTAGE, 0)},
        {"citation", of(PC::PRIVATEEVIDENCE, 0)},
        {"forename", of(PC::FORENAME, 0)},
        {"surname", of(PC::SURNAME, 0)},
        {"title", of(PC::TITLE, 0)},
        {"source's computer file",
         [](PL& pl) {
             PA* other = nth(pl, PC::COMPUTERFILE, 0);
             return other != pictureFile(pl) ? other : nth(pl, PC::COMPUTERFILE, 1);
         }},
        {"place of the birth and the marriage", addressOf(PC::GLOBALEVENT, 0)},
        {"education's address", addressOf(PC::EDUCATION, 0)},
        {"occupation's address", addressOf(PC::OCCUPATION, 0)},
        {"residence's address", addressOf(PC::PRIVATEADDRESS, 0)},
        {"couple's address", addressOf(PC::PRIVATEADDRESS, 1)},
        {"archive's address", addressOf(PC::ARCHIVE, 0)},
        {"other event's address, no place", addressOf(PC::GLOBALEVENT, 2)},
        {"picture's evidence", [](PL& pl) { return forwardOf(pl, pictureCitation(pl)); }},
        {"picture's citation", pictureCitation},
        {"picture's file", pictureFile},
        {"source's picture evidence", [](PL& pl) { return forwardOf(pl, sourcePictureCitation(pl)); }},
        {"source's picture citation", sourcePictureCitation},
    };
    Ref<PL> first = importText(kHeld);
    Ref<PA> shared = made(*first, PC::GLOBALGROUP, "Shared group");
    std::vector<std::string> given;
    {
        RecordEdits edits(*first, nullptr);
        for (const Row& row : rows) {
            PA* r = row.find(*first);
            ASSERT_TRUE(r) << row.kind;
            const std::string kind = row.kind;
            // A group of its own and the shared one; a task, one with a sub-task.
            for (Ref<PA> global : {made(*first, PC::GLOBALGROUP, "Group of " + kind), shared}) {
                Ref<PA> own = first->create(nullptr, PC::PRIVATEGROUP);
                own->user->set(rec::MAIN_TEXT, String::fromUtf8("own " + kind));
                edits.link(*r, RecordEdits::Place::ids(PA::groupSlot(r->type)), *own);
                edits.link(*own, RecordEdits::Place::forward(), *global);
            }
            Ref<PA> task = made(*first, PC::TASK, "Task of " + kind);
            edits.link(*r, RecordEdits::Place::tasks(), *task);
            given.push_back(membershipsOf(*first, *r));
            ASSERT_EQ(given.back(),
                      "group Group of " + kind + ";group Shared group;task Task of " + kind + ";");
        }
    }
    const Lines once = exportStore(*first);
    // (one writer exporting it again writes the places' blocks again)
    const auto [again, twice] = twoExports(*first);
    EXPECT_EQ(twice, again);
    Ref<PL> second = importText(joined(once));
    std::string notBack;
    for (size_t i = 0; i < std::size(rows); ++i) {
        PA* r = rows[i].find(*second);
        const std::string back = r ? membershipsOf(*second, *r) : "(no record)";
        if (back != given[i]) notBack += std::string("\n  ") + rows[i].kind + ": " + back;
    }
    EXPECT_EQ(notBack, "");
    // The birth and the marriage are at one place again.
    PA* birthPlace = forwardOf(*second, nth(*second, PC::GLOBALEVENT, 0));
    ASSERT_TRUE(birthPlace);
    EXPECT_EQ(birthPlace, forwardOf(*second, nth(*second, PC::GLOBALEVENT, 3)));
    EXPECT_EQ(all(*second, PC::GLOBALADDRESS).size(), all(*first, PC::GLOBALADDRESS).size());
    EXPECT_EQ(all(*second, PC::GLOBALGROUP).size(), all(*first, PC::GLOBALGROUP).size());
    EXPECT_EQ(all(*second, PC::TASK).size(), all(*first, PC::TASK).size());
    // Nothing goes out as a block of no record.
    EXPECT_EQ(joined(once).find("0 _GROUP"), std::string::npos);
    EXPECT_EQ(joined(once).find("0 _TASK"), std::string::npos);
    EXPECT_EQ(comparable(exportStore(*second)), comparable(once));
    const Lines report = loadReport(*second);
    EXPECT_NE(std::find(report.begin(), report.end(), "Nothing to report"), report.end()) << joined(report);
}

// A damaged file where a citation's private group cites the group's holder again: the blocks of
// each record go out once, the export ends, and the import of it holds the membership.
TEST(GedcomGroupTaskLinks, ACitationOfItsOwnGroupIsWrittenOnce) {
    Ref<PL> pl = importText(kHeld);
    PA* citation = nth(*pl, PC::PRIVATEEVIDENCE, 0);
    ASSERT_TRUE(citation);
    RecordEdits edits(*pl, nullptr);
    Ref<PA> global = made(*pl, PC::GLOBALGROUP, "Looped group");
    Ref<PA> own = pl->create(nullptr, PC::PRIVATEGROUP);
    edits.link(*citation, RecordEdits::Place::ids(0), *own);
    edits.link(*own, RecordEdits::Place::forward(), *global);
    // (the edit service links no citation to a group of its own; a damaged data file may)
    own->editEvidid().add(citation->iid);
    const std::string text = joined(exportStore(*pl));
    const size_t blocks = occurrences(text, "_GROUP Looped group");
    EXPECT_EQ(blocks, 1u) << text;
    Ref<PL> back = importText(text);
    PA* again = nth(*back, PC::PRIVATEEVIDENCE, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(membershipsOf(*back, *again), "group Looped group;");
}

// A damaged file where a place's private group cites the place's own citation, which holds that
// very private group too: the export ends, each block goes out once where it is written first, and
// the import gives the place its membership and its citation again.
TEST(GedcomGroupTaskLinks, APlaceWhoseGroupCitesItsOwnCitationIsWrittenOnce) {
    Ref<PL> pl = importText(kHeld);
    PA* place = forwardOf(*pl, nth(*pl, PC::GLOBALEVENT, 0));
    PA* source = forwardOf(*pl, nth(*pl, PC::PRIVATEEVIDENCE, 0));
    ASSERT_TRUE(place && source);
    RecordEdits edits(*pl, nullptr);
    Ref<PA> citation = pl->create(nullptr, PC::PRIVATEEVIDENCE);
    edits.link(*place, RecordEdits::Place::evidence(), *citation);
    edits.link(*citation, RecordEdits::Place::forward(), *source);
    Ref<PA> global = made(*pl, PC::GLOBALGROUP, "Looped group");
    Ref<PA> own = pl->create(nullptr, PC::PRIVATEGROUP);
    edits.link(*place, RecordEdits::Place::ids(PA::groupSlot(place->type)), *own);
    edits.link(*own, RecordEdits::Place::forward(), *global);
    // (the edit service makes no such loop; a damaged data file may hold it)
    own->editEvidid().add(citation->iid);
    citation->editIds(PA::groupSlot(citation->type)).add(own->iid);
    const std::string text = joined(exportStore(*pl));
    const size_t blocks = occurrences(text, "_GROUP Looped group");
    // (the citation's block, then the place's, each with the citation in its links, where the
    // citation's block stands once more: the record being written is not written again inside)
    EXPECT_EQ(blocks, 3u) << text;
    Ref<PL> back = importText(text);
    PA* again = forwardOf(*back, nth(*back, PC::GLOBALEVENT, 0));
    ASSERT_TRUE(again);
    EXPECT_EQ(membershipsOf(*back, *again), "group Looped group;");
    EXPECT_EQ(again->evidid->size(), 1);
}

// A place line of no place text (a damaged or hand-made file) whose blocks have no place to go to:
// they stay the event's, or the education's, and nothing is lost.
TEST(GedcomGroupTaskLinks, TheBlocksOfAPlaceOfNoTextStayTheRecordsOwn) {
    Ref<PL> pl = importText(kPerson);
    Lines file = exportStore(*pl);
    Lines damaged;
    for (const std::string& l : file) {
        damaged.push_back(l);
        if (l == "1 SEX F")
            for (const char* extra :
                 {"1 BIRT", "2 PLAC", "3 _GROUP Birth group", "4 _KEY 1", "3 _TASK Birth task", "4 _KEY 2",
                  "1 EDUC School", "2 PLAC", "3 _TASK School task", "4 _KEY 3"})
                damaged.push_back(extra);
    }
    Ref<PL> back = importText(joined(damaged));
    PA* birth = nth(*back, PC::GLOBALEVENT, 0);
    PA* school = nth(*back, PC::EDUCATION, 0);
    ASSERT_TRUE(birth && school);
    EXPECT_EQ(membershipsOf(*back, *birth), "group Birth group;task Birth task;");
    EXPECT_EQ(membershipsOf(*back, *school), "task School task;");
}
