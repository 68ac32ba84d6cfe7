// tests/app/forms/PI_evidence_layouts_test.cpp - the global evidence (layout 9) and private evidence (11).
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

namespace {
/// A parish register held by an archive, and a private evidence record citing it.
struct Register : Family {
    // Family's constructor has finished before these initialisers run, so pl is ready for them.
    // The three records form a chain through fwdiid: the citation leads to the evidence, and the
    // evidence leads to the archive.
    Ref<PA> archive = pl->createFastMode(nullptr, u'X');
    Ref<PA> evidence = pl->createFastMode(nullptr, u'V');
    Ref<PA> citation = pl->createFastMode(nullptr, u'Q');
    Register() {
        namespace u = rec::globalevidence::user;
        namespace s = rec::globalevidence::slot;
        archive->user->set(rec::archive::user::NAME, String("Surrey History Centre"));
        evidence->fwdiid = archive->iid;
        const std::pair<int, const char*> texts[] = {{u::DESCRIPTION, "Kew parish register"},
                                                     {u::SUGGESTED_BY, "a cousin"},
                                                     {u::ARCHIVE_LOCATION, "P7/1/4"},
                                                     {u::OTHER_SOURCE, "transcript"},
                                                     {u::OTHER_MEDIUM, "film"},
                                                     {u::OTHER_CATEGORY, "church"},
                                                     {u::OTHER_CONDITION, "faded"},
                                                     {u::OTHER_SECURITY, "locked"},
                                                     {u::SPECIFICS, "folio 12"}};
        // The nine texts all differ, so one shown in the wrong cell or saved to the wrong line
        // makes a comparison fail.
        for (auto [line, text] : texts) evidence->user->set(line, String(text));
        evidence->type2 = rec::code::evidsource::DOCUMENTATION;
        evidence->type3 = rec::code::evidmedium::PHOTOGRAPH;
        evidence->type4 = rec::code::exclusive::EXCLUSIVE;
        // type5, confi and gconfi hold 3, 2 and 4. Distinct numbers make swapped combos show up
        // when their selected indexes are checked.
        evidence->type5 = 3;
        evidence->confi = 2;
        evidence->gconfi = 4;
        evidence->setObjInt(s::IMPORTANCE, rec::code::evidimportance::PRIMARY);
        evidence->setObjInt(s::DIRECTNESS, rec::code::eviddirectness::INDIRECT);
        evidence->setObjInt(s::CONDITION, 2);
        evidence->setObjInt(s::SECURITY, 1);
        evidence->editSdp().date1 = chars("1990-05-01");
        citation->fwdiid = evidence->iid;
        citation->user->set(rec::privateevidence::user::REFERENCE, String("entry 112"));
        citation->type2 = rec::code::evidweight::POSITIVE;
        citation->type3 = 1;
        // Clearing the flag after the setup lets each test start from a store that counts as
        // unchanged.
        pl->setChanged(false);
    }
};
}  // namespace

TEST(PIGlobalEvidence, ShowsAndSavesEveryValue) {
    Register f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(9, nullptr, 900, 700);
    w.form->loadInfo(f.pl, f.evidence);
    EXPECT_EQ(w.text(PI::sarchid), std::to_string(f.archive->iid));
    // The cells are listed in a different order from the texts above: other3 reads OTHER_CATEGORY,
    // other2 reads OTHER_MEDIUM and other1 reads OTHER_SOURCE. Keep the expected string in step
    // with this list.
    EXPECT_EQ(cells(w, {PI::name1, PI::other3, PI::name2, PI::other2, PI::other1, PI::name4, PI::name3,
                        PI::condother, PI::secother}),
              "Kew parish register|church|P7/1/4|film|transcript|folio 12|a cousin|faded|locked");
    // The first three come from type2, type3 and type4, the last two from the IMPORTANCE and
    // DIRECTNESS slots.
    EXPECT_EQ(cells(w, {PI::ea1, PI::ea2, PI::exc, PI::ea4, PI::ea5}),
              "documentation|photograph|exclusive|primary|indirect");
    EXPECT_EQ(w.form->combo(PI::ea3)->getSelectedIndex(), 3);
    EXPECT_EQ(w.form->combo(PI::condition)->getSelectedIndex(), 2);
    EXPECT_EQ(w.form->combo(PI::security)->getSelectedIndex(), 1);
    EXPECT_EQ(w.form->combo(PI::confi)->getSelectedIndex(), 2);
    EXPECT_EQ(w.form->combo(PI::gconfi)->getSelectedIndex(), 4);
    EXPECT_EQ(w.text(PI::sdate1), "1990-05-01");
    Ref<PA> loose = f.pl->createFastMode(nullptr, u'V');
    f.pl->setChanged(false);
    // Creating the loose record altered the store, so the snapshot is taken again. What follows
    // then measures the effect of loadInfo alone.
    before = dumpStore(*f.pl);
    w.form->loadInfo(f.pl, loose);
    EXPECT_EQ(w.text(PI::sarchid), "") << "no archive: nothing, no lookup";
    EXPECT_EQ(dumpStore(*f.pl), before);

    // The form has to hold the evidence again before it is edited, because the loose record was
    // loaded last.
    w.form->loadInfo(f.pl, f.evidence);
    w.typeInto(PI::name2, u"  P7/1/5  ");
    w.typeInto(PI::snarrative1, u" copied ");
    w.form->combo(PI::ea4)->setSelectedIndex(rec::code::evidimportance::SECONDARY);
    w.form->combo(PI::security)->setSelectedIndex(3);
    w.form->combo(PI::gconfi)->setSelectedIndex(1);
    // The archive id is on display in sarchid, yet saving must leave the link alone. Both ids are
    // copied first so that they can be compared afterwards.
    int id = f.evidence->iid, fwd = f.evidence->fwdiid;
    EXPECT_EQ(w.form->saveInfo(f.evidence), f.evidence);
    namespace s = rec::globalevidence::slot;
    EXPECT_EQ(u8(f.evidence->user->get(rec::globalevidence::user::ARCHIVE_LOCATION)), "P7/1/5");
    // Cells nobody touched must come through the save with their old values, as must DIRECTNESS
    // and type5 below. The edited location loses its outer spaces, while the narrative keeps them.
    EXPECT_EQ(u8(f.evidence->user->get(rec::globalevidence::user::SPECIFICS)), "folio 12");
    EXPECT_EQ(u8(f.evidence->sdp->narrative1), " copied ");
    EXPECT_EQ(f.evidence->peekIntValue(s::IMPORTANCE), rec::code::evidimportance::SECONDARY);
    EXPECT_EQ(f.evidence->peekIntValue(s::DIRECTNESS), rec::code::eviddirectness::INDIRECT);
    EXPECT_EQ(f.evidence->peekIntValue(s::SECURITY), 3);
    EXPECT_EQ(f.evidence->gconfi, 1);
    EXPECT_EQ(f.evidence->type5, 3);
    EXPECT_EQ(f.evidence->iid, id);
    EXPECT_EQ(f.evidence->fwdiid, fwd);
}

TEST(PIPrivateEvidence, ShowsTheLinkedTextsReadOnlyAndClearsThemWhenTheLinkIsGone) {
    Register f;
    std::string before = dumpStore(*f.pl);
    FormWindow w(11);
    w.form->loadInfo(f.pl, f.citation);
    // name1 is reached over one link and name2 over two: citation to evidence to archive. The
    // status text is looked up at index 1 because the citation's type3 is 1.
    EXPECT_EQ(
        cells(w, {PI::name1, PI::name2, PI::name3, PI::prweight, PI::prstatus}),
        "Kew parish register|Surrey History Centre|entry 112|positive|" + u8(PA::getEvidStatusList()[1]));
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable()) << "read-only from the build";
    // Opening the whole form for editing must not open the two linked texts, which belong to other
    // records.
    w.form->setEditable(true);
    EXPECT_FALSE(w.form->entry(PI::name1)->isEditable());
    EXPECT_FALSE(w.form->entry(PI::name2)->isEditable());
    // The cited evidence gone (a dangling id): both texts empty, not the last record's.
    Ref<PA> stray = f.pl->createFastMode(nullptr, u'Q');
    // No record in this fixture has the id 9999, so the lookup fails at the first link. The
    // expected "|" is two empty texts with the separator between them.
    stray->fwdiid = 9999;
    Ref<PA> noArchive = f.pl->createFastMode(nullptr, u'Q');
    Ref<PA> bare = f.pl->createFastMode(nullptr, u'V');
    bare->user->set(rec::globalevidence::user::DESCRIPTION, String("a letter"));
    // Here the first link works and the second is absent, so the description appears and the
    // archive name stays empty.
    noArchive->fwdiid = bare->iid;
    f.pl->setChanged(false);
    before = dumpStore(*f.pl);
    w.form->loadInfo(f.pl, stray);
    EXPECT_EQ(cells(w, {PI::name1, PI::name2}), "|");
    // Loading the full citation in between puts "Surrey History Centre" back on the form, so the
    // next load has to clear it.
    w.form->loadInfo(f.pl, f.citation);
    w.form->loadInfo(f.pl, noArchive);
    EXPECT_EQ(cells(w, {PI::name1, PI::name2}), "a letter|");
    EXPECT_EQ(dumpStore(*f.pl), before);

    w.form->loadInfo(f.pl, f.citation);
    w.typeInto(PI::name3, u" entry 113 ");
    w.form->combo(PI::prweight)->setSelectedIndex(rec::code::evidweight::NEGATIVE);
    w.form->combo(PI::confi)->setSelectedIndex(2);
    // Both linked records are dumped before the save. Their texts are on this form, and the save
    // must write to the citation and to neither of them.
    std::string evidence = dump(*f.evidence), archive = dump(*f.archive);
    EXPECT_EQ(w.form->saveInfo(f.citation), f.citation);
    EXPECT_EQ(u8(f.citation->user->get(rec::privateevidence::user::REFERENCE)), "entry 113");
    EXPECT_EQ(f.citation->type2, rec::code::evidweight::NEGATIVE);
    EXPECT_EQ(f.citation->confi, 2);
    EXPECT_EQ(f.citation->fwdiid, f.evidence->iid);
    EXPECT_EQ(dump(*f.evidence), evidence);
    EXPECT_EQ(dump(*f.archive), archive);
}
