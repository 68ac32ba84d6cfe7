// tests/app/frame/main_road_name_notes_test.cpp - the main road of a family typed in the window with no
// note typed: a person by quick entry (a title and a forename of two words), made a child of a
// couple whose marriage is applied, and a source applied in the Evidence tab; saved as GEDCOM, no
// NOTE line without text; a title's own note comes back on that title, a forename's of two words
// on its first word, and the export of the export is the export from the first save on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "app/editors/couple/P2_couple_panel.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "app/entry/PE_quick_entry.h"
#include "app/frame/PF_file_window.h"
#include "app/model/record_slots.h"
#include "tests/app/frame/main_road_fixture.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"
#include "tests/harness/scripted_boxes.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/EN_date_field.h"

using namespace stirpola;
using namespace vexomir;

namespace {

namespace fs = std::filesystem;
namespace ps = rec::person::slot;

std::string text(const CharArray& c) {
    return c.isNull() ? std::string() : String::fromChars(c).toUtf8();
}

/// A record's note lines, each ended by "|", without those that are all blank.
std::string noteText(const PA& r) {
    std::string out;
    for (int i = 0; i < r.notes->size(); ++i) {
        std::string l = text(r.notes->get(i));
        if (l.find_first_not_of(" \t") != std::string::npos) out += l + "|";
    }
    return out;
}

class MainRoadNameNotes : public MainRoadTest {};

TEST_F(MainRoadNameNotes, NoNoteNobodyTypedAndAPiecesNoteOnItsPiece) {
    harness::ScriptedBoxes boxes;
    PD* pd = loadNavigator("bach.ged", boxes);
    PL* pl = pd->getFile();
    ASSERT_TRUE(pl);

    // A source from the Evidence tab: its description typed and applied, nothing else.
    P8* p8 = newSourceEditor(pd);
    ASSERT_TRUE(p8);
    CG* entry = p8->form()->entry(PI::name1);
    clickCentre(entry);
    entry->selectAll();
    typeText(u"Uppsala domkyrkoförsamling, födde 1820-1840");
    clickCentre(p8->applyButton());
    clickCentre(p8->returnButton());

    // "Person Quick Add": surname, forenames "Magnus Eduard, Manni", title "Dr med"; no note typed.
    int id = quickAdd(pd, u"Lindqvist", u"Magnus Eduard, Manni", u"Dr med");
    ASSERT_GT(id, 0);

    // A child of the first couple; the couple's marriage added and its date applied.
    PB* people = pd->getPeopleList();
    PB* couples = pd->getCoupleList();
    int cid = couples->getId(0);
    chooseLine(people, people->indexStartsWith(id));
    chooseLine(couples, 0);
    boxes.expect("Confirm Couple/Child Link", "Yes");
    clickCentre(pd->button("1 Child/Couple"));
    openId(couples, cid);
    ctrlKey(u'C');
    auto* p2 = dynamic_cast<P2*>(pd->page(NavTab::Couples));
    ASSERT_TRUE(p2);
    CoupleCard* card = p2->card();
    Ref<PA> c = pl->get(cid);
    if (c->fwdiid == 0) clickCentre(card->eventAddButton());
    ASSERT_NE(c->fwdiid, 0);
    clickCentre(card->eventAddButton());
    auto* py = dynamic_cast<PY*>(p2->eventEditor());
    ASSERT_TRUE(py);
    typeDate(*py->form()->date(PI::sdate1), u"1707", u"10", u"17");
    clickCentre(py->applyButton());
    clickCentre(py->returnButton());

    // The title "Dr med", one record; a note of its own on it.
    Ref<PA> person = pl->get(id);
    ASSERT_TRUE(person->idsIn(ps::TITLES) && person->idsIn(ps::TITLES)->size() == 1);
    Ref<PA> title = pl->get(person->idsIn(ps::TITLES)->get(0));
    EXPECT_EQ(text(title->user->get(rec::name::user::NAME)), "Dr med");
    title->editNotes().removeAll();
    title->editNotes().add(String("Doctor of medicine, Uppsala 1845"));
    // The forename "Magnus Eduard", one record, with a note of its own too.
    Ref<PA> forename = pl->get(person->idsIn(ps::FORENAMES)->get(0));
    EXPECT_EQ(text(forename->user->get(rec::name::user::NAME)), "Magnus Eduard");
    forename->editNotes().removeAll();
    forename->editNotes().add(String("After his grandfather"));

    // Saved as GEDCOM with the file window's Save As: the file's lines.
    std::vector<std::string> first = saveGedcomAs(boxes, "bach.ged", "family.ged");
    ASSERT_FALSE(first.empty());
    const std::regex bare("^[0-9]+ NOTE *$|^[0-9]+ CONT (Evidence )?Assessment: *$");
    for (const std::string& l : first) EXPECT_FALSE(std::regex_match(l, bare)) << l;
    auto has = [&](const std::vector<std::string>& lines, const std::string& l) {
        return std::find(lines.begin(), lines.end(), l) != lines.end();
    };
    EXPECT_TRUE(has(first, "2 NOTE Notes for Name Prefixes"));
    EXPECT_TRUE(has(first, "3 CONT Doctor of medicine, Uppsala 1845"));
    EXPECT_TRUE(has(first, "2 NOTE Notes for Given Names"));
    EXPECT_TRUE(has(first, "3 CONT After his grandfather"));
    EXPECT_FALSE(has(first, "2 NOTE Notes for Surnames"));
    EXPECT_TRUE(has(first, "1 NAME Dr med Magnus Eduard Manni /Lindqvist/"));
    EXPECT_TRUE(has(first, "2 NPFX Dr med"));

    // Loaded again: the title is one record with its note; no forename holds a note.
    closeFile(fileWindow("family.ged"), boxes);
    PL* again = loadAgain("family.ged", boxes);
    ASSERT_TRUE(again);
    int back = personNamed(*again, "Lindqvist");
    ASSERT_GT(back, 0);
    Ref<PA> q = again->get(back);
    ASSERT_TRUE(q->idsIn(ps::TITLES) && q->idsIn(ps::TITLES)->size() == 1);
    Ref<PA> t = again->get(q->idsIn(ps::TITLES)->get(0));
    EXPECT_EQ(text(t->user->get(rec::name::user::NAME)), "Dr med");
    ASSERT_EQ(t->notes->size(), 1);
    EXPECT_EQ(text(t->notes->get(0)), "Doctor of medicine, Uppsala 1845");
    // The forename comes back a record a word, as GIVN reads everywhere; its note on the first.
    std::string forenames;
    for (int i = 0; i < q->idsIn(ps::FORENAMES)->size(); ++i) {
        Ref<PA> g = again->get(q->idsIn(ps::FORENAMES)->get(i));
        forenames += text(g->user->get(rec::name::user::NAME)) + "{" + noteText(*g) + "} ";
    }
    EXPECT_EQ(forenames, "Magnus{After his grandfather|} Eduard{} Manni{} ");
    EXPECT_EQ(noteText(*q), "") << "the person's notes hold nothing";

    // The export of the export is the export.
    std::vector<std::string> second = saveGedcomAs(boxes, "family.ged", "family-again.ged");
    // The header names the file written.
    auto named = [](std::vector<std::string> v) {
        v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& l) { return l.rfind("1 FILE ", 0) == 0; }),
                v.end());
        return testing_support::comparable(v);
    };
    EXPECT_EQ(named(second), named(first));
    EXPECT_EQ(boxes.pending(), 0);
}

}  // namespace
