// tests/app/editors/evidence/evidence_picture_edit_gedcom_test.cpp - pictures' evidence of a real
// GEDCOM file edited in the evidence editors as a user does, saved as GEDCOM and loaded again: one
// evidence record each, with its description, file names, file types and pictures.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "app/editors/evidence/P0_private_evidence_editor.h"
#include "app/editors/evidence/P8_global_evidence_editor.h"
#include "app/editors/evidence/QT_computer_file_panel.h"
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

/// Every global evidence of the store, sorted: its description, the kinds of the records that cite
/// it, its assessment (an Apply leaves an empty one as an empty line), and its files (name, original name, description, type, format).
std::vector<std::string> evidence(PL& pl) {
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
        if (const BB* files = v->idsIn(vs::FILES))
            for (int i = 0; i < files->size(); ++i)
                if (Ref<PA> f = pl.get(files->get(i)))
                    s += " | file " + line(*f, cfu::FILE_NAME) + " < " + line(*f, cfu::ORIGINAL_NAME) + " (" +
                         line(*f, cfu::DESCRIPTION) + ", type " + std::to_string(f->type2) + " " +
                         line(*f, cfu::OTHER_FILE_TYPE) + ")";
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
    std::vector<std::string> once, twice, thrice;
    Ref<PL> second = saveAndLoad(*pl, "once.ged", once);
    Ref<PL> third = saveAndLoad(*second, "twice.ged", twice);
    saveAndLoad(*third, "thrice.ged", thrice);
    fs::remove_all(dir);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(second->sizeForIndex(u'V'), globals);
    EXPECT_EQ(second->sizeForIndex(u'Q'), privates);
    EXPECT_EQ(second->sizeForIndex(u'Y'), files);
    EXPECT_TRUE(evidence(*second) == edited) << difference(evidence(*second), edited);
    EXPECT_TRUE(evidence(*third) == edited) << difference(evidence(*third), edited);
    // The export of the export of the export is the export of the export.
    std::vector<std::string> a = comparable(twice), b = comparable(thrice);
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_TRUE(a == b) << difference(a, b);
    // The formats of bourbon.ged's pictures, as the file gave them.
    size_t jpg = 0, png = 0, pdf = 0, other = 0;
    for (const std::string& l : once) {
        if (l.find(" FORM ") != 1) continue;
        std::string f = l.substr(7);
        (f == "jpg" ? jpg : f == "png" ? png : f == "pdf" ? pdf : other)++;
    }
    EXPECT_EQ(jpg, 46u);
    EXPECT_EQ(png, 10u);
    EXPECT_EQ(pdf, 2u);
    EXPECT_EQ(other, 1u) << "the header's LINEAGE-LINKED alone";
}
