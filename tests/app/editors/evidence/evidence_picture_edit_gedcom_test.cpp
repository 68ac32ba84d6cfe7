// tests/app/editors/evidence/evidence_picture_edit_gedcom_test.cpp - pictures' evidence of a real
// GEDCOM file edited in the evidence editors as a user does, saved as GEDCOM and loaded again: one
// evidence record each, with its description, notes, file names, file types, formats, the files'
// own notes and pictures.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/QT_computer_file_panel.h"
#include "platform/window/file_dialog.h"
#include "tests/app/editors/evidence/evidence_fixture.h"
#include "tests/app/gedcom/gedcom_round_trip_support.h"
#include "tests/app/gedcom/gedcom_text_round_trip.h"

using namespace evidencetest;
using stirpola::testing_support::comparable;

namespace {

namespace vu = rec::globalevidence::user;

std::string line(const PA& r, int k) {
    return r.user && r.user->size() > k && !r.user->get(k).isNull() ? u8(r.user->get(k)) : std::string();
}

/// The lines of a record's notes, up to its last that is not blank (an Apply leaves blank lines).
std::string notesOf(const PA& r) {
    std::string out, blanks;
    for (int i = 0; i < r.notes->size(); ++i) {
        std::string l = u8(r.notes->get(i));
        if (l.find_first_not_of(' ') == std::string::npos) {
            blanks += " / ";
            continue;
        }
        out += blanks + " / " + l;
        blanks.clear();
    }
    return out.empty() ? out : " | notes" + out;
}

/// Every global evidence of the store, sorted: its description, the kinds of the records that cite
/// it, its assessment (an Apply leaves an empty one as an empty line), and its files (name, original name, description, type, format).
/// With `notes`, the evidence's notes and each file's own.
std::vector<std::string> evidence(PL& pl, bool notes = false) {
    std::vector<std::string> out;
    for (auto it = pl.getIndexIterator(PC::GLOBALEVIDENCE); it.hasNext();) {
        Ref<PA> v = it.next();
        if (!v) continue;
        std::string owners;
        for (int i = 0; i < v->refby->size(); ++i)
            if (Ref<PA> q = pl.get(v->refby->get(i)))
                for (int k = 0; k < q->refby->size(); ++k)
                    if (Ref<PA> owner = pl.get(q->refby->get(k))) owners += static_cast<char>(owner->type);
        std::sort(owners.begin(), owners.end());
        std::string s = line(*v, vu::DESCRIPTION) + " | cited by " + owners;
        if (const BP* a = v->linesIn(vs::ASSESSMENT))
            for (int i = 0; i < a->size(); ++i)
                if (!u8(a->get(i)).empty()) s += " | assessed " + u8(a->get(i));
        if (notes) s += notesOf(*v);
        if (const BB* files = v->idsIn(vs::FILES))
            for (int i = 0; i < files->size(); ++i)
                if (Ref<PA> f = pl.get(files->get(i)))
                    s += " | file " + line(*f, cfu::FILE_NAME) + " < " + line(*f, cfu::ORIGINAL_NAME) + " (" +
                         line(*f, cfu::DESCRIPTION) + ", type " + std::to_string(f->type2) + " " +
                         line(*f, cfu::OTHER_FILE_TYPE) + ")" + (notes ? notesOf(*f) : std::string());
        out.push_back(s);
    }
    std::sort(out.begin(), out.end());
    return out;
}

/// The entries of a that b lacks, and of b that a lacks (both sorted).
std::string difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> onlyA, onlyB;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(onlyA));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(onlyB));
    std::string out;
    for (size_t i = 0; i < onlyA.size() && i < 6; ++i) out += "\n  only in the first: " + onlyA[i];
    for (size_t i = 0; i < onlyB.size() && i < 6; ++i) out += "\n  only in the second: " + onlyB[i];
    return out;
}

Ref<PA> evidenceNamed(PL& pl, const std::string& description) {
    for (auto it = pl.getIndexIterator(PC::GLOBALEVIDENCE); it.hasNext();)
        if (Ref<PA> v = it.next(); v && line(*v, vu::DESCRIPTION) == description) return v;
    return nullptr;
}

/// Types a text into an entry field as a user does: focus, select all, type.
void typeOver(harness::WidgetHarness& h, CG* field, const std::u16string& text) {
    h.focus(field);
    field->selectAll();
    h.type(text);
}

/// The store saved as GEDCOM and loaded again, twice over (in a folder of its own): the store of
/// each load, and the lines of each export.
struct RoundTrips {
    Ref<PL> second, third;
    std::vector<std::string> once, twice, thrice;
};

RoundTrips roundTrips(PL& pl) {
    char tmpl[] = "/tmp/evidence_picture_edit_XXXXXX";
    fs::path dir = mkdtemp(tmpl);
    auto saveAndLoad = [&](PL& store, const std::string& name, std::vector<std::string>& lines) {
        std::string path = (dir / name).string();
        stirpola::testing_support::exportGedcomFile(store, path, "export.ged");
        std::ifstream in(path);
        lines.clear();
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        return stirpola::testing_support::importGedcomFile(path);
    };
    RoundTrips r;
    r.second = saveAndLoad(pl, "once.ged", r.once);
    r.third = saveAndLoad(*r.second, "twice.ged", r.twice);
    saveAndLoad(*r.third, "thrice.ged", r.thrice);
    fs::remove_all(dir);
    return r;
}

/// The lines of two exports that the other lacks (the order of records aside).
std::string exportsDiffer(const std::vector<std::string>& first, const std::vector<std::string>& second) {
    std::vector<std::string> a = comparable(first), b = comparable(second);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b ? std::string() : difference(a, b);
}

}  // namespace

// bourbon.ged: Louis XIII's picture evidence opened from his evidence in the Evidence tab, its
// global evidence's "3. Computer Files": the file name and type typed and applied, the evidence's
// assessment typed on a second picture, a third picture's description and its file's changed
// apart.
// Saved as GEDCOM, loaded, saved again: as many evidence records as after the first import, each
// with its description, citations, assessment and files as edited; the second export is the
// first, and the formats of bourbon.ged's pictures come back. A source whose description the file
// gave none of (@S6@, its DATA/EVEN text kept as its assessment) keeps it.
TEST(EvidencePictureEdit, EditedPicturesEvidenceComesBackAsOneRecord) {
    harness::WidgetHarness h(1000, 640);
    auto p9 = h.place(make<P9>(false), 0, 0, 1000, 640);
    testing::internal::CaptureStdout();
    Ref<PL> pl = stirpola::testing_support::importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom/bourbon.ged");
    p9->setFile(pl.get());
    std::vector<std::string> imported = evidence(*pl);
    size_t globals = pl->sizeForIndex(u'V'), privates = pl->sizeForIndex(u'Q'), files = pl->sizeForIndex(u'Y');

    // Louis XIII's evidence, from the person: the private evidence editor, View... its global
    // evidence, the computer files' tab.
    Ref<PA> rubens = evidenceNamed(*pl, "Louis XIII par Rubens");
    ASSERT_TRUE(rubens);
    ASSERT_EQ(rubens->refby->size(), 1);
    Ref<PA> cite = pl->get(rubens->refby->get(0));
    ASSERT_TRUE(cite && cite->refby->size() == 1);
    Ref<PA> louis = pl->get(cite->refby->get(0));
    ASSERT_TRUE(louis && louis->type == PC::PERSON);
    p9->setCurrentPerson(louis.get());
    h.idle();
    int row = -1;
    for (int i = 0; i < p9->evidenceList()->dataSize(); i++)
        if (p9->evidenceList()->getId(i) == cite->iid || p9->evidenceList()->getId(i) == rubens->iid) row = i;
    ASSERT_GE(row, 0);
    p9->evidenceList()->setSelectedIndex(row);
    p9->button(P9::SEL1)->doClick();
    h.idle();
    P0* p0 = p9->privateEditor();
    ASSERT_TRUE(p0);
    p0->viewButton()->doClick();
    h.idle();
    P8* p8 = p0->globalEditor();
    ASSERT_TRUE(p8);
    ASSERT_EQ(p8->recordId(), rubens->iid);
    p8->tabs()->setSelectedIndex(2);
    h.idle();
    p8->files()->setSelectedIndex(0);
    h.idle();
    QT* qt = p8->filePanel();
    typeOver(h, qt->nameField(), u"photos/Louis_XIII.jpg");
    qt->typeList()->setSelectedIndex(rec::code::filetype::IMAGE);
    p8->genericSignalled(qt->typeList(), IR::INDEX_VALUE_CHANGED);
    ASSERT_TRUE(p8->changePending());
    p8->applyButton()->doClick();
    h.idle();
    ASSERT_FALSE(p8->changePending());
    p8->returnButton()->doClick();
    h.idle();
    p9->setCurrentPerson(nullptr);
    h.idle();

    // Two more pictures' evidence from the tab's list of global evidence: an assessment typed on
    // one, the evidence's and its file's descriptions changed on the other.
    auto open = [&](const std::string& description) -> P8* {
        Ref<PA> v = evidenceNamed(*pl, description);
        if (!v) return nullptr;
        for (int i = 0; i < p9->evidenceList()->dataSize(); i++)
            if (p9->evidenceList()->getId(i) == v->iid) {
                p9->evidenceList()->setSelectedIndex(i);
                p9->button(P9::SEL1)->doClick();
                h.idle();
                return p9->globalEditor();
            }
        return nullptr;
    };
    P8* anne = open("Anne d'Autriche");
    ASSERT_TRUE(anne);
    anne->tabs()->setSelectedIndex(4);
    h.idle();
    h.focus(anne->assessmentEditor()->getCI());
    h.type(u"Portrait of the queen, about 1622");
    anne->applyButton()->doClick();
    h.idle();
    anne->returnButton()->doClick();
    h.idle();
    P8* baptism = open("Alain Fergent, tableau d'Édouard ODIER");
    ASSERT_TRUE(baptism);
    typeOver(h, baptism->form()->entry(PI::name1), u"Alain Fergent, duc de Bretagne");
    baptism->tabs()->setSelectedIndex(2);
    h.idle();
    baptism->files()->setSelectedIndex(0);
    h.idle();
    typeOver(h, baptism->filePanel()->descriptionField(), u"Tableau d'Édouard Odier");
    baptism->applyButton()->doClick();
    h.idle();
    baptism->returnButton()->doClick();
    h.idle();

    std::vector<std::string> edited = evidence(*pl);
    ASSERT_NE(edited, imported);
    auto has = [&](const std::vector<std::string>& v, const std::string& part) {
        return std::any_of(v.begin(), v.end(), [&](const std::string& s) { return s.find(part) != std::string::npos; });
    };
    ASSERT_TRUE(has(edited, "Louis XIII par Rubens | cited by D | file photos/Louis_XIII.jpg < photos/Louis_XIII.jpg "
                            "(Louis XIII par Rubens, type 1 JPG)"));
    ASSERT_TRUE(has(edited, "| assessed Portrait of the queen, about 1622"));
    ASSERT_TRUE(has(edited, "Alain Fergent, duc de Bretagne | cited by D | file  < "
                            "photos/Alain_Fergent_duc_de_Bretagne.jpg (Tableau d'Édouard Odier, type 1 JPG)"));

    // Saved as GEDCOM and loaded again, twice.
    RoundTrips r = roundTrips(*pl);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(r.second->sizeForIndex(u'V'), globals);
    EXPECT_EQ(r.second->sizeForIndex(u'Q'), privates);
    EXPECT_EQ(r.second->sizeForIndex(u'Y'), files);
    EXPECT_TRUE(evidence(*r.second) == edited) << difference(evidence(*r.second), edited);
    EXPECT_TRUE(evidence(*r.third) == edited) << difference(evidence(*r.third), edited);
    // The export of the export of the export is the export of the export.
    EXPECT_EQ(exportsDiffer(r.twice, r.thrice), "");
    // The formats of bourbon.ged's pictures, as the file gave them.
    size_t jpg = 0, png = 0, pdf = 0, other = 0;
    for (const std::string& l : r.once) {
        if (l.find(" FORM ") != 1) continue;
        std::string f = l.substr(7);
        (f == "jpg" ? jpg : f == "png" ? png : f == "pdf" ? pdf : other)++;
    }
    EXPECT_EQ(jpg, 46u);
    EXPECT_EQ(png, 10u);
    EXPECT_EQ(pdf, 2u);
    EXPECT_EQ(other, 1u) << "the header's LINEAGE-LINKED alone";
}

// Edits the evidence editors allow on bourbon.ged's pictures, each on a store of its own: saved as
// GEDCOM, loaded, saved and loaded again, the evidence records are those the edit left (as many,
// each with its description, notes, and files with their names, descriptions, types, formats and
// own notes), and the second export is the first.
TEST(EvidencePictureEdit, EveryEditComesBackAsTheEvidenceItLeft) {
    struct Edit {
        const char* what;
        const char* evidence;  // the description of the global evidence opened
        std::function<void(harness::WidgetHarness&, P8&)> edit;
    };
    auto filesTab = [](harness::WidgetHarness& h, P8& p8, int file) {
        p8.tabs()->setSelectedIndex(2);
        h.idle();
        p8.files()->setSelectedIndex(file);
        h.idle();
    };
    auto fileNote = [&](harness::WidgetHarness& h, P8& p8) {
        filesTab(h, p8, 0);
        h.focus(p8.filePanel()->notesEditor()->getCI());
        h.type(u"Copy kept by the family");
    };
    auto removeFile = [&](int file) {
        return [&filesTab, file](harness::WidgetHarness& h, P8& p8) {
            filesTab(h, p8, file);
            harness::ScriptedBoxes boxes;
            boxes.expect("Confirm Computer File Removal", "Yes");
            p8.removeButton()->doClick();
            EXPECT_EQ(boxes.pending(), 0);
        };
    };
    const Edit edits[] = {
        {"a cited evidence's description apart from its file's", "Acte de Baptême de Louis XIV",
         [](harness::WidgetHarness& h, P8& p8) {
             typeOver(h, p8.form()->entry(PI::name1), u"Baptême de Louis XIV, Saint-Germain-en-Laye");
         }},
        {"a file's own note on a person's picture", "Louis XIII par Rubens", fileNote},
        {"a file's own note on a cited evidence's file", "Inhumation de Louis XIV", fileNote},
        {"a picture's description apart from its file's, and the file's own note", "Louis XIII par Rubens",
         [&](harness::WidgetHarness& h, P8& p8) {
             typeOver(h, p8.form()->entry(PI::name1), u"Louis XIII, roi de France");
             fileNote(h, p8);
         }},
        {"a second file under a cited evidence", "Acte de Baptême de Louis XIV",
         [&](harness::WidgetHarness& h, P8& p8) {
             filesTab(h, p8, 0);
             FileDialog::scriptNextAnswer(String("/tmp/"), String());
             p8.addButton()->doClick();
             h.idle();
             ASSERT_EQ(p8.files()->dataSize(), 3);
             p8.files()->setSelectedIndex(2);
             h.idle();
             typeOver(h, p8.filePanel()->nameField(), u"actes/Bapteme_Louis_XIV_verso.jpg");
             typeOver(h, p8.filePanel()->descriptionField(), u"Verso de l'acte");
             p8.filePanel()->typeList()->setSelectedIndex(rec::code::filetype::IMAGE);
             p8.genericSignalled(p8.filePanel()->typeList(), IR::INDEX_VALUE_CHANGED);
             typeOver(h, p8.filePanel()->typeText(), u"JPG");
         }},
        {"a file removed from a picture of two", "Acte de Mariage de Louis XVI et Marie Antoinette", removeFile(0)},
        {"the file that gave a cited evidence its description removed", "Acte de Baptême de Louis XIV",
         removeFile(1)},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        harness::WidgetHarness h(1000, 640);
        auto p9 = h.place(make<P9>(false), 0, 0, 1000, 640);
        testing::internal::CaptureStdout();
        Ref<PL> pl = stirpola::testing_support::importGedcomFile(std::string(STIRPOLA_TEST_DATA) + "/gedcom/bourbon.ged");
        p9->setFile(pl.get());
        p9->setCurrentPerson(nullptr);
        h.idle();
        std::vector<std::string> imported = evidence(*pl, true);
        Ref<PA> v = evidenceNamed(*pl, e.evidence);
        ASSERT_TRUE(v);
        P8* p8 = nullptr;
        for (int i = 0; i < p9->evidenceList()->dataSize() && !p8; i++)
            if (p9->evidenceList()->getId(i) == v->iid) {
                p9->evidenceList()->setSelectedIndex(i);
                p9->button(P9::SEL1)->doClick();
                h.idle();
                p8 = p9->globalEditor();
            }
        ASSERT_TRUE(p8);
        e.edit(h, *p8);
        if (p8->changePending()) p8->applyButton()->doClick();
        h.idle();
        ASSERT_FALSE(p8->changePending());
        p8->returnButton()->doClick();
        h.idle();
        std::vector<std::string> edited = evidence(*pl, true);
        ASSERT_NE(edited, imported);

        RoundTrips r = roundTrips(*pl);
        testing::internal::GetCapturedStdout();
        for (PL* back : {r.second.get(), r.third.get()}) {
            EXPECT_EQ(back->sizeForIndex(u'V'), pl->sizeForIndex(u'V'));
            EXPECT_EQ(back->sizeForIndex(u'Q'), pl->sizeForIndex(u'Q'));
            EXPECT_EQ(back->sizeForIndex(u'Y'), pl->sizeForIndex(u'Y'));
            EXPECT_TRUE(evidence(*back, true) == edited) << difference(evidence(*back, true), edited);
        }
        // A note an Apply left of blank lines alone is a NOTE line without text, which reads
        // back as no note: the first export alone has it.
        auto noBareNotes = [](std::vector<std::string> lines) {
            std::erase_if(lines, [](const std::string& l) { return l.size() >= 6 && l.find_first_not_of(' ', 6) == std::string::npos && l.compare(1, 5, " NOTE") == 0; });
            return lines;
        };
        EXPECT_EQ(exportsDiffer(noBareNotes(r.once), r.twice), "");
        EXPECT_EQ(exportsDiffer(r.twice, r.thrice), "");
    }
}
