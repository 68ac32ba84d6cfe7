// tests/app/templates/RD_evidence_document_panel_test.cpp - the evidence document panel: format choice,
// free text, census header and table, certificates, receivers, and the records of real GEDCOM files.
#include "app/templates/RD_evidence_document_panel.h"

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "app/templates/census_tables.h"
#include "app/templates/certificate_forms.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/templates/template_fixture.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/composites/EA_combo_box.h"

using namespace templatetest;
using vexomir::IT;

namespace {

// A panel in a window with a recorder attached before the first load. The panel receives the
// recorder as a plain pointer, so the struct holds the reference that keeps it alive. Nearly every
// test here reads host->log to learn which changes were signalled.
struct PanelWindow {
    explicit PanelWindow(int type, int width = 1000, int height = 520) : h(width, height) {
        host = make<harness::SignalRecorder>();
        panel = make<RD>(type, host.get(), host.get());
        panel->addGenericReceiver(host.get());
        h.place(panel, 0, 0, width, height);
        h.retheme();
    }
    harness::WidgetHarness h;
    Ref<harness::SignalRecorder> host;
    Ref<RD> panel;
};

}  // namespace

TEST(RDPanel, FormatsAndCensusYearsOfEachType) {
    struct Case {
        int type, format;
        const char* year;
    };
    // Types 22 to 26 have formats 6 to 10, the census types after 1841 share format 5, and types
    // without a form of their own, such as 0, 11 and 99, fall back to format 3. The year texts are
    // compared exactly, padding included.
    const Case cases[] = {{1, 1, ""},  {2, 2, ""},  {3, 3, ""},  {0, 3, ""},  {11, 3, ""},  {99, 3, ""},
                          {4, 4, "1841:         HO107  /"},      {5, 5, "1851:         HO107  /"},
                          {6, 5, "1861:            RG9  /"},     {7, 5, "1871:          RG10  /"},
                          {8, 5, "1881:          RG11  /"},      {9, 5, "1891:          RG12  /"},
                          {10, 5, "1901:          RG13  /"},     {22, 6, ""}, {23, 7, ""}, {24, 8, ""},
                          {25, 9, ""}, {26, 10, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(RD::formatFor(c.type), c.format) << c.type;
        EXPECT_EQ(u8(RD::yearText(c.type)), c.year) << c.type;
    }
    // The editor's template type index maps onto these panel types.
    EXPECT_EQ(RD::formatFor(PA::getEAIndexToRDType(6)), 5);
    // Index 6 leads to the 1881 census, which is type 8 in the table above. The household test
    // below builds its panels from the same index.
    EXPECT_EQ(RD::censusYear(PA::getEAIndexToRDType(6)), 1881);
    EXPECT_EQ(RD::formatFor(PA::getEAIndexToRDType(13)), 10);
}

TEST(RDPanel, FreeTextShowsLinesAndKeepsThemWhenUntouched) {
    Evidence ev;
    // A 400-character line is there to make the editor wrap it, which shows whether wrapped text
    // ever gets back into the record.
    std::string wide(400, 'w');
    Entries lines = {"Line one", wide, "  indented"};
    Ref<PA> v = ev.record(&lines);
    std::string before = dump(*v);
    PanelWindow w(2);
    w.panel->loadInfo(ev.pl, v, false);
    // The second load goes into an editor that already exists, a different path from the first
    // load, which builds it.
    w.panel->loadInfo(ev.pl, v, false);
    EXPECT_EQ(dump(*v), before) << "shown twice: the editor's line breaking does not reach the record";
    EXPECT_TRUE(w.host->log.empty());
    EXPECT_FALSE(w.panel->isEmpty());
    EXPECT_EQ(w.panel->saveInfo(v), v);
    EXPECT_EQ(entries(*v), lines) << "an untouched save writes the lines back whole";
    // Once the text has been edited the save takes it from the editor, one entry for each line.
    w.panel->textEditor()->setText(String("new\ntext"));
    w.panel->saveInfo(v);
    EXPECT_EQ(entries(*v), (Entries{"new", "text"}));
    // A record without entries, shown after a filled one, must leave the editor empty and must not
    // gain a list by being shown.
    Ref<PA> none = ev.record();
    w.panel->loadInfo(ev.pl, none, false);
    EXPECT_TRUE(w.panel->isEmpty());
    EXPECT_TRUE(entries(*none).empty());
    // Neither loading nor saving marks the project as changed; that is left to the caller.
    EXPECT_FALSE(ev.pl->isChanged());
}

TEST(RDPanel, An1881HouseholdIsTranscribedSavedAndLoadedAgain) {
    Evidence ev;
    Ref<PA> v = ev.record();
    PanelWindow w(PA::getEAIndexToRDType(6));
    w.panel->loadInfo(ev.pl, v, false);
    EXPECT_TRUE(w.panel->isEmpty());
    // Field 4 shows the fixed text for the census year. It is read-only and is not among the four
    // header entries saved below.
    EXPECT_EQ(u8(w.panel->headerField(4)->getText()), "1881:          RG11  /");
    EXPECT_FALSE(w.panel->headerField(4)->isEditable());
    // The trailing space is deliberate: the saved entry must come back without it.
    typeInto(w.h, w.panel->headerField(0), u"2345/67/8 ");
    typeInto(w.h, w.panel->headerField(1), u"112");
    typeInto(w.h, w.panel->headerField(3), u"3 Kew Road");
    EXPECT_FALSE(w.host->codes().empty()) << "typing reaches the editor";
    CensusTable* t = w.panel->censusTable();
    // Calls the table's handler directly with the add button as source, which adds a row without
    // needing a mouse click.
    t->actionSignalled(t->addButton(), IT::ADD);
    t->actionSignalled(t->addButton(), IT::ADD);
    ASSERT_EQ(t->getCount(), 2);
    // Columns 0, 5 and 6 hold name, occupation and birthplace, and column 1 the relationship. The
    // first person's age goes into column 3 and the second's into column 4, so the two must end up
    // in different places in the packed entry.
    t->row(0)->setChars(0, chars("John Grey"));
    t->row(0)->setChars(1, chars("Head"));
    t->row(0)->setNum(2, 2);
    t->row(0)->setChars(3, chars("40"));
    t->row(0)->setChars(5, chars("Gardener"));
    t->row(0)->setChars(6, chars("Kew"));
    t->row(1)->setChars(0, chars("Ann Grey"));
    t->row(1)->setChars(1, chars("Wife"));
    t->row(1)->setNum(2, 2);
    t->row(1)->setChars(4, chars("38"));
    t->row(1)->setNum(7, 1);
    EXPECT_EQ(w.panel->saveInfo(v), v);
    // Four header entries come first, the untouched one empty, then four for each person: name,
    // occupation, birthplace and a packed list split by "/". In "//38/2///1/Wife" part 2 is column
    // 4, part 3 is column 2, part 6 is column 7 and part 7 is column 1. For John the 40 from
    // column 3 lands in part 1.
    Entries want = {"2345/67/8", "112", "", "3 Kew Road", "John Grey", "Gardener", "Kew", "/40//2///0/Head",
                    "Ann Grey", "", "", "//38/2///1/Wife"};
    EXPECT_EQ(entries(*v), want);
    EXPECT_FALSE(ev.pl->isChanged()) << "stamping and the event are the editor's";

    // A second panel that has seen none of the typing can show only what the record holds.
    PanelWindow again(PA::getEAIndexToRDType(6));
    again.panel->loadInfo(ev.pl, v, false);
    CensusTable* t2 = again.panel->censusTable();
    ASSERT_EQ(t2->getCount(), 2);
    EXPECT_EQ(u8(t2->row(1)->getChars(0)), "Ann Grey");
    EXPECT_EQ(t2->row(1)->getNum(7), 1);
    EXPECT_EQ(u8(again.panel->headerField(3)->getText()), "3 Kew Road");
    again.panel->saveInfo(v);
    // Saving what was just loaded must give identical entries, so opening and closing a record
    // can't change it bit by bit.
    EXPECT_EQ(entries(*v), want) << "load and save again: no drift";
    // Reset reloads the rows the table has.
    t2->row(0)->setChars(0, chars("typed"));
    // With true as the last argument the record is read again over the typed text, so "typed"
    // gives way to the stored name.
    again.panel->loadInfo(ev.pl, v, true);
    EXPECT_EQ(u8(t2->row(0)->getChars(0)), "John Grey");
    // A record without a list after one with a header empties the header.
    again.panel->loadInfo(ev.pl, ev.record(), false);
    EXPECT_EQ(again.panel->headerField(0)->getLength(), 0);
    EXPECT_TRUE(again.panel->isEmpty());
}

TEST(RDPanel, CertificatesReceiversStatesAndRefusals) {
    Evidence ev;
    Entries e = {"Ann Grey", "1850-3-21", "", "12", "", "", "", "", "", ""};
    Ref<PA> v = ev.record(&e);
    Ref<harness::SignalRecorder> early = make<harness::SignalRecorder>();
    harness::WidgetHarness h(1000, 400);
    // No receivers are passed to the constructor, so the one added next is the only way a signal
    // can arrive.
    Ref<RD> p = make<RD>(22, nullptr, nullptr);
    p->addGenericReceiver(early.get());
    h.place(p, 0, 0, 1000, 400);
    h.retheme();
    // The widgets are not made by the constructor, by placing or by theming; the first loadInfo
    // makes them. Asking for the certificate is meaningful only after that.
    EXPECT_FALSE(p->isBuilt());
    p->loadInfo(ev.pl, v, false);
    ASSERT_NE(p->certificate(), nullptr);
    EXPECT_STREQ(p->certificate()->className(), "RH");
    EXPECT_EQ(u8(p->certificate()->dateField(1)->getText()), "1850-3-21");
    // Filling the fields from a record is silent, whereas the setText below signals. A load must
    // not look like an edit to the receiver.
    EXPECT_TRUE(early->log.empty());
    p->certificate()->textField(0)->setText(String("Ann Gray"));
    EXPECT_FALSE(early->log.empty()) << "a receiver added before the build is attached by it";
    EXPECT_EQ(p->saveInfo(v), v);
    EXPECT_EQ(entries(*v)[0], "Ann Gray");
    p->setEditable(false);
    // The state set on the panel has to reach the fields inside the certificate.
    EXPECT_FALSE(p->certificate()->textField(0)->isEditable());
    early->clear();
    p->removeGenericReceiver(early.get());
    p->certificate()->textField(0)->setText(String("x"));
    // After removal the same kind of change is no longer reported, so removal reaches the
    // certificate's fields too.
    EXPECT_TRUE(early->log.empty());

    // Refusals: no record, a record of another type; a type-1 panel writes nothing.
    EXPECT_EQ(p->saveInfo(nullptr), nullptr);
    // A person record has other slots than an evidence record. The save refuses it by returning
    // null, and the dump shows that it wrote nothing.
    Ref<PA> person = ev.pl->createFastMode(nullptr, PC::PERSON);
    std::string pb = dump(*person);
    EXPECT_EQ(p->saveInfo(person), nullptr);
    EXPECT_EQ(dump(*person), pb);
    p->loadInfo(ev.pl, nullptr, false);
    // Loading null replaces the shown record with an empty one whose id is 0, so shownRecord still
    // gives an object to read.
    EXPECT_EQ(p->shownRecord()->iid, 0) << "no record: the empty record";
    EXPECT_TRUE(p->isEmpty());
    // This panel has never loaded anything, so for type 1 the answer doesn't depend on a record or
    // on built widgets.
    RD details(1, nullptr, nullptr);
    EXPECT_FALSE(details.isEmpty()) << "the document details are never empty";
    // dispose inside a container leaves the panel whole.
    p->dispose();
    EXPECT_NE(p->certificate(), nullptr);
}

TEST(RDPanel, RealFileEvidenceIsShownUnchangedAndSavedWithoutDrift) {
    std::vector<std::string> files;
    // STIRPOLA_GEDCOM_DIR names another folder to walk by hand.
    const char* env = std::getenv("STIRPOLA_GEDCOM_DIR");
    std::string dir = env ? env : std::string(STIRPOLA_TEST_DATA) + "/gedcom";
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* en = readdir(d)) {
            std::string n = en->d_name;
            // The length test comes first, so substr never gets a start below zero, and a file
            // named just ".ged" is passed over.
            if (n.size() > 4 && n.substr(n.size() - 4) == ".ged") files.push_back(dir + "/" + n);
        }
        closedir(d);
    }
    // readdir promises no order. Sorting gives each run the same sequence, which matters because
    // the panels are reused from record to record.
    std::sort(files.begin(), files.end());
    // Without this check an empty or wrong folder would let the test pass without showing a single
    // record.
    ASSERT_FALSE(files.empty());
    // One panel for each type serves all files, so whatever one record leaves in the widgets would
    // show up in the next.
    std::map<int, Ref<PanelWindow>> panels;
    PanelWindow details(1, 900, 560);
    int shown = 0;
    // Keeps whatever is printed during the imports out of the test output. The capture ends with
    // GetCapturedStdout after the loop, and the text is dropped.
    testing::internal::CaptureStdout();
    for (const std::string& path : files) {
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(path);
        // Clears any mark left by the import, so that the check after the loop speaks only for
        // loading and saving.
        pl->setChanged(false);
        vexomir::IntArray ids = pl->indexKeysToSortedIntArray(PC::GLOBALEVIDENCE);
        // At most 300 records of each file are walked, which limits the running time on large
        // files.
        for (int i = 0; i < ids.length() && i < 300; ++i) {
            Ref<PA> v = pl->get(ids[i]);
            int type = PA::getEAIndexToRDType(v->peekIntValue(rec::globalevidence::slot::TEMPLATE_TYPE));
            if (!panels.count(type)) panels[type] = make<PanelWindow>(type, 900, 400);
            PanelWindow& w = *panels[type];
            std::string before = dump(*v);
            w.panel->loadInfo(pl, v, false);
            w.panel->loadInfo(pl, v, false);
            // The document details panel is given each record as well, whatever its template type.
            details.panel->loadInfo(pl, v, false);
            EXPECT_EQ(dump(*v), before) << path << " record " << v->iid;
            // The document details saved untouched, then shown and saved again: no drift.
            Ref<PA> copy = make<PA>(PC::GLOBALEVIDENCE);
            if (Ref<vexomir::BP> d = v->peekLines(rec::globalevidence::slot::DETAILS))
                copy->setObj(rec::globalevidence::slot::DETAILS, d->clone());
            details.panel->loadInfo(pl, copy, false);
            details.panel->saveInfo(copy);
            // The first save may extend a short list to sixteen entries, so it can differ from the
            // file. Drift is therefore measured between the first and the second save.
            std::string once = dump(*copy);
            details.panel->loadInfo(pl, copy, false);
            details.panel->saveInfo(copy);
            EXPECT_EQ(dump(*copy), once) << path << " record " << v->iid;
            Entries stored = entries(*v);
            // This save goes into the real record, so the stored entries are read just before it.
            w.panel->saveInfo(v);
            // Records that had no entries are left out of the comparison, since it covers only the
            // preservation of existing ones.
            if (!stored.empty()) {
                EXPECT_EQ(entries(*v), stored) << path << " record " << v->iid;
            }
            ++shown;
        }
        EXPECT_FALSE(pl->isChanged()) << path;
    }
    testing::internal::GetCapturedStdout();
    // No signal in the whole run: loads and untouched saves must not look like edits.
    for (auto& [type, w] : panels) EXPECT_TRUE(w->host->log.empty()) << type;
    EXPECT_TRUE(details.host->log.empty());
    // Catches the case where files were found but contained no evidence records.
    EXPECT_GT(shown, 0);
}

TEST(RDPanel, CensusPictures) {
    for (int type : {4, 10}) {
        Evidence ev;
        // After the four header entries the 1841 form uses three entries for each person (name,
        // occupation, packed list), so three people make 13. The 1901 form adds a birthplace and
        // uses four, so two people make 12.
        Entries e = type == 4 ? Entries{"HO107/1/2/3", "17", "Kew Green", "Kew", "John Smith", "Ag Lab", "/35//Y/",
                                        "Mary Smith", "", "//30/Y/", "Tom Smith", "", "/5//N/Ireland"}
                              : Entries{"RG13/1/2/3", "4", "Kew Green", "3 Kew Road", "Ann Grey", "Laundress",
                                        "Kew", "//28/3/2/2/1/Wife", "Bob Grey", "Scholar", "Surrey", "/9//1/4/4/1/Son"};
        Ref<PA> v = ev.record(&e);
        PanelWindow w(type, 760, 300);
        w.panel->loadInfo(ev.pl, v, false);
        w.panel->loadInfo(ev.pl, v, false);  // the second load puts the rows into a new table
        // The retheme in the window's constructor ran before these loads, so the theme is applied
        // again for the rows to be drawn with it.
        w.h.retheme();
        EXPECT_TRUE(harness::matchesPicture(w.h.snapshot(w.panel.get()),
                                            type == 4 ? "app/templates/census_1841.png" : "app/templates/census_1901.png"));
    }
}

namespace {

// Makes a record whose slots are set directly. A null web or search argument leaves that slot
// unset, which is not the same as storing an empty text.
Ref<PA> detailsRecord(Evidence& ev, const Entries& details, const char* web, const char* search) {
    Ref<PA> v = ev.record();
    Ref<vexomir::BP> l = make<vexomir::BP>();
    for (const std::string& e : details) l->add(String(e.c_str()));
    v->setObj(rec::globalevidence::slot::DETAILS, l);
    if (web) v->setObj(rec::globalevidence::slot::WEB_ADDRESS, chars(web));
    if (search) v->setObj(rec::globalevidence::slot::SEARCH_ARGS, chars(search));
    // Clears the changed mark after the setup, so that a later isChanged check reflects what the
    // panel did.
    ev.pl->setChanged(false);
    return v;
}

// A record without a list and one with an empty list both give an empty result; a test that cares
// about the difference has to look at the slot itself.
Entries detailsOf(const PA& r) {
    Entries out;
    Ref<vexomir::BP> l = r.peekLines(rec::globalevidence::slot::DETAILS);
    if (l)
        for (int i = 0; i < l->size(); ++i) out.push_back(u8(l->get(i)));
    return out;
}

}  // namespace

TEST(RDDetails, ShowsTheDocumentDetailsWithoutPaddingAndSavesSixteenEntries) {
    Evidence ev;
    // Entry 0 packs a qualifier and a date, so "/3/1850-3-" selects index 3 and shows the
    // unfinished date "1850-3-". Entry 4 packs the document type and its detail:
    // "/2/Gazette/London" is split at the first two slashes, and the rest stays in one piece.
    Ref<PA> v = detailsRecord(ev, {"/3/1850-3-", "before the fire", "//", "", "/2/Gazette/London"},
                              "http://example.org", " kew ");
    std::string before = dump(*v);
    PanelWindow w(1, 900, 560);
    w.panel->loadInfo(ev.pl, v, false);
    w.panel->loadInfo(ev.pl, v, false);
    EXPECT_EQ(dump(*v), before) << "a short list is not padded by a load";
    EXPECT_TRUE(w.host->log.empty());
    // The id shown is the record's own number, in a field that can't be edited.
    EXPECT_EQ(u8(w.panel->idField()->getText()), std::to_string(v->iid));
    EXPECT_FALSE(w.panel->idField()->isEditable());
    EXPECT_EQ(u8(w.panel->documentType()->getSelectedValue()), "journal");
    EXPECT_EQ(u8(w.panel->detailField(11)->getText()), "Gazette/London") << "the detail keeps its \"/\"";
    EXPECT_EQ(w.panel->qualifier(0)->getSelectedIndex(), 3);
    EXPECT_EQ(u8(w.panel->publicationDate(0)->getText()), "1850-3-");
    EXPECT_EQ(u8(w.panel->detailField(12)->getText()), "before the fire");
    EXPECT_EQ(u8(w.panel->detailField(14)->getText()), "http://example.org");
    EXPECT_FALSE(w.panel->isEmpty()) << "format 1 is never empty";

    // Both texts are typed with spaces around them, because the save treats them differently: the
    // title is trimmed and the detail beside the document type is not.
    typeInto(w.h, w.panel->detailField(0), u"  The Kew Gazette ");
    typeInto(w.h, w.panel->detailField(11), u" Gazette ");
    EXPECT_FALSE(w.host->log.empty()) << "a receiver added before the build hears typing";
    EXPECT_EQ(w.panel->saveInfo(v), v);
    Entries got = detailsOf(*v);
    // Five stored entries grow to sixteen on a save with edits, so readers can rely on fixed
    // positions. Field 0 is written to entry 5.
    ASSERT_EQ(got.size(), 16u);
    EXPECT_EQ(got[4], "/2/ Gazette ") << "the detail is stored untrimmed";
    EXPECT_EQ(got[5], "The Kew Gazette");
    // The date was not edited and goes back exactly as stored, even though it is incomplete.
    EXPECT_EQ(got[0], "/3/1850-3-");
    EXPECT_EQ(got[2], "//") << "untouched: kept as stored";
    EXPECT_EQ(got[6], "") << "entries past the stored ones are written empty";
    EXPECT_EQ(got[15], "");
    EXPECT_EQ(u8(v->getObjText(rec::globalevidence::slot::SEARCH_ARGS)), " kew ") << "untouched: kept as stored";
    EXPECT_FALSE(ev.pl->isChanged());

    // A record without details after a filled one clears every widget.
    Ref<PA> bare = ev.record();
    std::string bareBefore = dump(*bare);
    w.panel->loadInfo(ev.pl, bare, false);
    // Every kind of widget is checked, since a list box, a date, a details field and the web
    // address each have to be cleared separately.
    EXPECT_EQ(w.panel->qualifier(0)->getSelectedIndex(), 0);
    EXPECT_EQ(w.panel->publicationDate(0)->getLength(), 0);
    EXPECT_EQ(w.panel->detailField(12)->getLength(), 0);
    EXPECT_EQ(w.panel->detailField(14)->getLength(), 0);
    EXPECT_EQ(dump(*bare), bareBefore);
    // Saved untouched, it makes no details; with one entry typed, sixteen entries, the
    // untouched ones empty (an empty date box gives no "--").
    w.panel->saveInfo(bare);
    EXPECT_EQ(dump(*bare), bareBefore) << "nothing typed, nothing written";
    // One typed field is enough to create the whole list, and the entries nobody touched stay
    // empty.
    w.panel->detailField(3)->setText(String("Gazette"));
    w.panel->saveInfo(bare);
    ASSERT_EQ(detailsOf(*bare).size(), 16u);
    EXPECT_EQ(detailsOf(*bare)[0], "") << "the untouched empty date stays empty";
    EXPECT_EQ(detailsOf(*bare)[rec::globalevidence::details::TITLE + 3], "Gazette");
    EXPECT_TRUE(bare->peekLines(rec::globalevidence::slot::DETAILS) != nullptr);

    // Long texts go back whole while untouched; setEditable and receivers reach all inputs.
    std::string longTitle(180, 't');
    Ref<PA> big = detailsRecord(ev, {"", "", "", "", "", longTitle}, nullptr, nullptr);
    w.panel->loadInfo(ev.pl, big, false);
    // The field takes 100 of the 180 characters, so saving from the widget would cut the title.
    // The untouched save below has to write back the stored text.
    EXPECT_EQ(w.panel->detailField(0)->getLength(), 100);
    w.panel->saveInfo(big);
    EXPECT_EQ(detailsOf(*big)[5], longTitle);
    w.panel->setEditable(false);
    EXPECT_FALSE(w.panel->detailField(3)->isEditable());
    EXPECT_FALSE(w.panel->documentType()->isEnabled());
    w.panel->setEditable(true);
    EXPECT_TRUE(w.panel->detailField(3)->isEditable());
    // Making the panel editable again must not unlock the id field, which stays read-only in both
    // states.
    EXPECT_FALSE(w.panel->idField()->isEditable());
    w.host->clear();
    w.panel->removeGenericReceiver(w.host.get());
    // A plain field and one part of a date box are both changed, as both must fall silent after
    // the receiver is removed. The recorder was also passed to the constructor, yet it hears
    // nothing from either.
    w.panel->detailField(15)->setText(String("x"));
    w.panel->publicationDate(1)->part(0)->setText(String("1900"));
    EXPECT_TRUE(w.host->log.empty());
}

TEST(RDDetails, DocumentDetailsPicture) {
    Evidence ev;
    // All sixteen entries are given here, so the picture shows a full-length list with some fields
    // left blank.
    Ref<PA> v = detailsRecord(ev, {"/3/1850-3-", "before the fire", "//", "", "/2/weekly", "The Kew Gazette",
                                   "J. Smith", "2nd", "Kew Press", "KP 12", "", "", "", "", "4", "17"},
                              "http://example.org/gazette", "kew 1850");
    PanelWindow w(1, 640, 440);
    w.panel->loadInfo(ev.pl, v, false);
    // As in the census pictures, the theme is applied after loading, since the load is what builds
    // the widgets.
    w.h.retheme();
    EXPECT_TRUE(harness::matchesPicture(w.h.snapshot(w.panel.get()), "app/templates/document_details.png"));
}
