// tests/app/editors/evidence/evidence_editors_test.cpp - the global and private evidence editors, the
// archive editor, the computer-file panel and the media names: states, record events in order,
// refusals, and files kept inside MEDIA.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "app/editors/editor_support.h"
#include "app/editors/evidence/evidence_media.h"
#include "app/editors/record_picture.h"
#include "platform/window/file_dialog.h"
#include "tests/app/editors/evidence/evidence_fixture.h"

using namespace evidencetest;

namespace {

/// An editor as a card of a host with its own card layout, shown.
class EditorsTest : public EvidenceTest {
protected:
    template <class E>
    Ref<E> host(bool viewonly = false) {
        hostc = make<CA>();
        lc = make<LC>(hostc.get());
        hostc->setLayoutManager(lc);
        hostc->add(make<CA>(), Constraint("1"));
        h.place(hostc, 0, 0, 1000, 640);
        auto e = make<E>(lc.get(), viewonly);
        name = EditorCards::add(*hostc, e, e->className());
        lc->show(String("1"));
        e->setFile(pl.get());
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        return e;
    }
    void show() {
        lc->forward(name);
        h.idle();
    }
    void typeInto(AA* c, const std::u16string& text) {
        h.focus(c);
        h.type(text);
        h.idle();
    }
    Ref<CA> hostc;
    Ref<LC> lc;
    String name;
};

TEST_F(EditorsTest, GlobalEvidenceEditorTabsApplyAndTemplate) {
    auto p8 = host<P8>();
    p8->setText(String("Whole File"), String(" from PRIVATE EVIDENCE 15"), *g11);
    show();
    EXPECT_EQ(u8(p8->titleLabel()->getText()), "GLOBAL EVIDENCE -  from PRIVATE EVIDENCE 15");
    EXPECT_EQ(p8->tabs()->getTabCount(), 6);
    EXPECT_EQ(u8(p8->tabs()->getTitleAt(2)), "3. Computer Files");
    EXPECT_EQ(u8(p8->idLabel(4)->getText()), "11");
    // No template type: "unset", a free-text panel.
    EXPECT_EQ(p8->templateType()->getSelectedIndex(), 0);
    ASSERT_TRUE(p8->templatePanel());
    EXPECT_EQ(p8->templatePanel()->getType(), 2);
    EXPECT_FALSE(p8->changePending());

    // Notes typed on tab 5, applied: exactly one RECORD_CHANGED, a stamp, the notes kept.
    p8->tabs()->setSelectedIndex(4);
    h.idle();
    typeInto(p8->notesEditor()->getCI(), u"Seen at the office");
    EXPECT_TRUE(p8->changePending());
    EXPECT_FALSE(p8->returnButton()->isEnabled());
    // A template type change while edits are pending: 156, the type stays.
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Attempting to Change Template Type", "OK");
        EXPECT_TRUE(p8->veto(p8->templateType()));
        EXPECT_EQ(boxes.pending(), 0);
    }
    p8->applyButton()->doClick();
    h.idle();
    EXPECT_EQ(spy->log, std::vector<std::string>{"CHANGED P8 11"});
    EXPECT_EQ(u8(g11->notes->get(0)), "Seen at the office");
    EXPECT_EQ(stamp(*g11).size(), 14u);
    EXPECT_FALSE(p8->changePending());

    // With nothing pending and an empty template the type may change: a census panel, an edit
    // like any other (nothing reaches the record or the file before Apply), the type saved by
    // Apply.
    g11->setObj(vs::TRANSCRIPTION, make<BP>(1));
    pl->setChanged(false);
    EXPECT_FALSE(p8->veto(p8->templateType()));
    p8->templateType()->setSelectedIndex(5);  // "UK 1871 Census (Household)"
    p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
    EXPECT_EQ(p8->templatePanel()->getType(), 7);
    EXPECT_TRUE(p8->changePending());
    EXPECT_FALSE(pl->isChanged());
    EXPECT_EQ(g11->peekIntValue(vs::TEMPLATE_TYPE), 0);
    p8->applyButton()->doClick();
    EXPECT_EQ(g11->peekIntValue(vs::TEMPLATE_TYPE), 5);
    // A census check box counts as an edit; Reset goes back.
    p8->actionSignalled(p8->templatePanel(), IT::TOGGLE_SELECTED);
    EXPECT_TRUE(p8->changePending());
    p8->resetButton()->doClick();
    EXPECT_FALSE(p8->changePending());
    // A toggle counts also while the card is not the one shown.
    lc->show(String("1"));
    p8->actionSignalled(p8->templatePanel(), IT::TOGGLE_DESELECTED);
    EXPECT_TRUE(p8->changePending());
    show();
    p8->resetButton()->doClick();
    // The same type chosen again shows the type's empty template, and Apply empties the
    // transcription; before Apply nothing changes, and Reset gives back the stored record.
    auto lines = make<BP>(2);
    lines->add(String("kept?"));
    g11->setObj(vs::TRANSCRIPTION, lines);
    g11->user->set(rec::STAMP, String("20000101000000"));
    pl->setChanged(false);
    spy->log.clear();
    p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
    EXPECT_TRUE(p8->changePending());
    EXPECT_EQ(g11->peekLines(vs::TRANSCRIPTION)->size(), 1) << "the record waits for Apply";
    EXPECT_EQ(stamp(*g11), "20000101000000");
    EXPECT_FALSE(pl->isChanged());
    EXPECT_TRUE(spy->log.empty());
    p8->resetButton()->doClick();
    EXPECT_EQ(g11->peekLines(vs::TRANSCRIPTION)->size(), 1);
    EXPECT_FALSE(pl->isChanged());
    p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
    p8->applyButton()->doClick();
    EXPECT_EQ(g11->peekLines(vs::TRANSCRIPTION)->size(), 0) << "applied: the template of the type, empty";
    EXPECT_EQ(spy->log, std::vector<std::string>{"CHANGED P8 11"});
    p8->templateType()->setSelectedIndex(10);
    p8->genericSignalled(p8->templateType(), IR::INDEX_VALUE_CHANGED);
    EXPECT_EQ(p8->templatePanel()->getType(), 23);
    p8->resetButton()->doClick();
    EXPECT_EQ(p8->templateType()->getSelectedIndex(), 5);
    EXPECT_EQ(p8->templatePanel()->getType(), 7);
    EXPECT_EQ(g11->peekIntValue(vs::TEMPLATE_TYPE), 5);
    // An unknown action: one run-log line; SELECT is ignored.
    testing::internal::CaptureStdout();
    p8->actionSignalled(p8.get(), IT::SELECT);
    p8->actionSignalled(p8.get(), 999);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Panel P8 unrecognised Action Value: 999\n");
    // Return empties the fields; the stored record keeps its notes.
    ASSERT_TRUE(p8->returnButton()->isEnabled());
    p8->returnButton()->doClick();
    EXPECT_EQ(lc->getVisibleObject() == p8.get(), false);
    EXPECT_EQ(p8->files()->dataSize(), 0);
    EXPECT_EQ(g11->notes->size(), 1);
}

TEST_F(EditorsTest, ComputerFilesTab) {
    auto p8 = host<P8>();
    p8->setText(String("Whole File"), String(""), *g11);
    p8->tabs()->setSelectedIndex(2);
    show();
    // The first file is a picture: selected, previewed, the panel loaded and editable.
    EXPECT_EQ(lines(p8->files()), (std::vector<std::string>{"000013  Church photo", "000014  Transcript"}));
    EXPECT_EQ(p8->fileSelection(), 0);
    EXPECT_TRUE(p8->preview()->getImage());
    EXPECT_EQ(u8(p8->previewLabel()->getText()), "church.png");
    EXPECT_EQ(p8->filePanel()->shownId(), 13);
    EXPECT_EQ(u8(p8->fileUsedBy()->get(0)).substr(0, 6), "000011");
    EXPECT_TRUE(p8->viewButton()->isEnabled());
    EXPECT_TRUE(p8->removeButton()->isEnabled());
    // A double click on the file already taken over does nothing; "View..." opens the viewer.
    std::vector<std::string> viewed;
    EvidenceMedia::setViewer([&viewed](const CharArray& n) {
        viewed.push_back(String::fromChars(n).toUtf8());
        return true;
    });
    for (int twice = 0; twice < 2; ++twice)
        p8->personSelected(PJ(pl.get(), p8->files(), PJ::RECORD_SELECTED, String("MC2"), 0, 13));
    EXPECT_TRUE(viewed.empty());
    p8->viewButton()->doClick();
    EXPECT_EQ(viewed, std::vector<std::string>{"church.png"});
    EvidenceMedia::setViewer(nullptr);
    // A text file: loaded, "Remove" on, no preview, "View..." off.
    p8->files()->setSelectedIndex(1);
    h.idle();
    EXPECT_EQ(p8->filePanel()->shownId(), 14);
    EXPECT_FALSE(p8->preview()->getImage() && p8->viewButton()->isEnabled());
    EXPECT_EQ(u8(p8->previewLabel()->getText()), "n/a");
    EXPECT_FALSE(p8->viewButton()->isEnabled());
    // The description changed in the panel shows in the line after Apply.
    p8->filePanel()->descriptionField()->setText(String("Transcript of the page"));
    p8->filePanel()->descriptionField()->sendTextEvent();
    EXPECT_TRUE(p8->changePending());
    EXPECT_EQ(u8(p8->files()->get(1)), "000014  Transcript");
    p8->applyButton()->doClick();
    EXPECT_EQ(u8(p8->files()->get(1)), "000014  Transcript of the page");
    EXPECT_EQ(u8(f14->user->get(cfu::DESCRIPTION)), "Transcript of the page");

    // Add: the chosen picture is copied in under a new name (church.png is taken), never over it.
    std::string outside = (media.dir / "church.png").string();
    media.picture("church.png", 8, 8);
    fs::rename(media.dir / "MEDIA" / "church.png", outside);
    media.picture("church.png", 40, 30);
    auto before = fs::file_size(media.dir / "MEDIA" / "church.png");
    spy->log.clear();
    FileDialog::scriptNextAnswer(String(media.dir.string() + "/"), String("church.png"));
    p8->addButton()->doClick();
    h.idle();
    ASSERT_EQ(p8->files()->dataSize(), 3);
    Ref<PA> added = pl->get(p8->files()->getId(2));
    ASSERT_TRUE(added);
    EXPECT_EQ(u8(added->user->get(cfu::FILE_NAME)), "church_2.png");
    EXPECT_EQ(u8(added->user->get(cfu::ORIGINAL_NAME)), "church.png");
    EXPECT_EQ(u8(added->user->get(cfu::DESCRIPTION)), "New Entry");
    EXPECT_TRUE(fs::exists(media.dir / "MEDIA" / "church_2.png"));
    EXPECT_EQ(fs::file_size(media.dir / "MEDIA" / "church.png"), before);
    EXPECT_EQ(ids(*g11->peekIds(vs::FILES)), "13 14 " + std::to_string(added->iid));
    EXPECT_EQ(ids(*added->refby), "11");
    EXPECT_TRUE(spy->log.empty());
    EXPECT_TRUE(pl->isChanged());
    EXPECT_FALSE(p8->changePending());
    // Cancelled: a record without a file.
    FileDialog::scriptNextAnswer(String(media.dir.string() + "/"), String());
    p8->addButton()->doClick();
    EXPECT_EQ(p8->files()->dataSize(), 4);
    EXPECT_EQ(RecordPicture::fileName(*pl->get(p8->files()->getId(3))).length(), 0);

    // Remove: No keeps it; Yes of a file another evidence also uses keeps its record.
    RecordEdits(*pl, nullptr, RecordEdits::Mode::Fast).link(*g12, RecordEdits::Place::ids(vs::FILES), *f13);
    p8->files()->setSelectedIndex(0);
    h.idle();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Computer File Removal", "No");
        p8->removeButton()->doClick();
    }
    EXPECT_EQ(p8->files()->dataSize(), 4);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Computer File Removal", "Yes");
        p8->removeButton()->doClick();
    }
    EXPECT_EQ(p8->files()->dataSize(), 3);
    EXPECT_TRUE(pl->get(13));
    EXPECT_EQ(ids(*f13->refby), "12");
    // A file no one else uses: its record goes (RECORD_DELETED), its media file stays.
    spy->log.clear();
    p8->files()->setSelectedIndex(p8->files()->indexStartsWith(added->iid));
    h.idle();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Computer File Removal", "Yes");
        p8->removeButton()->doClick();
    }
    EXPECT_FALSE(pl->get(added->iid));
    EXPECT_EQ(spy->log, std::vector<std::string>{"DELETED P8 " + std::to_string(added->iid)});
    EXPECT_TRUE(fs::exists(media.dir / "MEDIA" / "church_2.png"));
}

TEST_F(EditorsTest, PrivateEvidenceEditorLinkBox) {
    auto p0 = host<P0>();
    p0->openRecord(*q16, String("Person"), String(""));
    show();
    EXPECT_EQ(u8(p0->titleLabel()->getText()), "PRIVATE EVIDENCE");
    EXPECT_EQ(u8(p0->pathLabel()->getText()), "Person / Private Evidence");
    EXPECT_EQ(p0->ownerId(), 8);  // from its refby: the private address
    EXPECT_EQ(u8(p0->globalId()->getText()), "11");
    EXPECT_EQ(u8(p0->viewButton()->getText()), "View...");
    EXPECT_EQ(u8(p0->linkButton()->getText()), "Unlink");
    EXPECT_EQ(u8(p0->previewLabel()->getText()), "church.png  (1 of 2)");
    // View... opens the global editor as a card of the same layout.
    p0->viewButton()->doClick();
    h.idle();
    ASSERT_TRUE(p0->globalEditor());
    EXPECT_EQ(lc->getVisibleObject(), p0->globalEditor());
    EXPECT_EQ(u8(p0->globalEditor()->titleLabel()->getText()), "GLOBAL EVIDENCE -  from PRIVATE EVIDENCE 16");
    p0->globalEditor()->returnButton()->doClick();
    EXPECT_EQ(lc->getVisibleObject(), p0.get());
    // Unlink: at once, RECORD_UNLINKED (private, global); then Add and Link...
    spy->log.clear();
    p0->linkButton()->doClick();
    EXPECT_EQ(q16->fwdiid, 0);
    EXPECT_EQ(g11->refby->size(), 1);
    EXPECT_EQ(spy->log, std::vector<std::string>{"UNLINKED P0 16 11"});
    EXPECT_EQ(u8(p0->viewButton()->getText()), "Add");
    EXPECT_EQ(u8(p0->linkButton()->getText()), "Link...");
    EXPECT_EQ(u8(p0->previewLabel()->getText()), "");
    // Link... opens the link card with the private record's line.
    p0->linkButton()->doClick();
    ASSERT_TRUE(p0->linkPanel());
    EXPECT_EQ(p0->linkPanel()->lastKind(), u'Q');
    lc->backward();
    // Add: a new global record, RECORD_ADDED then RECORD_LINKED.
    spy->log.clear();
    p0->viewButton()->doClick();
    int g = q16->fwdiid;
    ASSERT_NE(g, 0);
    EXPECT_EQ(u8(pl->get(g)->user->get(rec::globalevidence::user::DESCRIPTION)), "New Global Evidence ");
    EXPECT_EQ(ids(*pl->get(g)->refby), "16");
    EXPECT_EQ(spy->log, (std::vector<std::string>{"ADDED P0 " + std::to_string(g), "LINKED P0 16 " + std::to_string(g)}));
    // A link to a record that is gone: Unlink clears it.
    q16->fwdiid = 99;
    p0->openRecord(*q16, String("Person"), String(""));
    EXPECT_EQ(u8(p0->viewButton()->getText()), "View...");
    p0->viewButton()->doClick();  // nothing to view
    EXPECT_EQ(lc->getVisibleObject(), p0.get());
    p0->linkButton()->doClick();
    EXPECT_EQ(q16->fwdiid, 0);

    // Return with confirmed edits: the record's RECORD_CHANGED, then the owner's.
    typeInto(p0->relevanceEditor()->getCI(), u"Names the house");
    ASSERT_TRUE(p0->changePending());
    spy->log.clear();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", "Yes");
        p0->returnButton()->doClick();
    }
    EXPECT_EQ(spy->log, (std::vector<std::string>{"CHANGED P0 16", "CHANGED P0 8"}));
    ASSERT_TRUE(q16->peekLines(rec::privateevidence::slot::RELEVANCE));
    EXPECT_EQ(u8(q16->peekLines(rec::privateevidence::slot::RELEVANCE)->get(0)), "Names the house");
    // Opened again; deleted elsewhere while shown: back without a question.
    p0->openRecord(*q16, String("Person"), String(""));
    show();
    typeInto(p0->notesEditor()->getCI(), u"x");
    RecordEdits(*pl, spy.get()).remove(16);
    EXPECT_EQ(lc->getVisibleObject() == p0.get(), false);
    EXPECT_FALSE(p0->changePending());
}

// Back from the global evidence it opened, the private evidence editor shows the global record as
// it stands: the computer files change there without a record event, and its preview shows the
// first of them. Its first file removed, then the second, then a picture added, each followed
// by Return.
TEST_F(EditorsTest, ReturnFromTheGlobalEvidenceShowsItsFilesAsTheyAreNow) {
    auto p0 = host<P0>();
    p0->openRecord(*q16, String("Person"), String(""));
    show();
    ASSERT_EQ(u8(p0->previewLabel()->getText()), "church.png  (1 of 2)");
    ASSERT_TRUE(p0->preview()->getImage());
    auto onGlobal = [&](const std::function<void(P8&)>& work) {
        p0->viewButton()->doClick();
        h.idle();
        P8* p8 = p0->globalEditor();
        ASSERT_TRUE(p8);
        ASSERT_EQ(lc->getVisibleObject(), p8);
        p8->tabs()->setSelectedIndex(2);
        h.idle();
        work(*p8);
        p8->returnButton()->doClick();
        h.idle();
        ASSERT_EQ(lc->getVisibleObject(), p0.get());
    };
    auto removeFirst = [&](P8& p8) {
        p8.files()->setSelectedIndex(0);
        h.idle();
        harness::ScriptedBoxes boxes;
        boxes.expect("Confirm Computer File Removal", "Yes");
        p8.removeButton()->doClick();
        EXPECT_EQ(boxes.pending(), 0);
    };
    onGlobal(removeFirst);
    EXPECT_EQ(ids(*g11->peekIds(vs::FILES)), "14");
    EXPECT_FALSE(p0->applyButton()->isEnabled());
    EXPECT_FALSE(p0->preview()->getImage()) << "the first file is no picture now";
    EXPECT_EQ(u8(p0->previewLabel()->getText()), "");
    onGlobal(removeFirst);
    EXPECT_EQ(g11->peekIds(vs::FILES)->size(), 0);
    EXPECT_FALSE(p0->preview()->getImage());
    onGlobal([&](P8& p8) {
        FileDialog::scriptNextAnswer(String((media.dir / "MEDIA").string() + "/"), String("church.png"));
        p8.addButton()->doClick();
        EXPECT_EQ(p8.files()->dataSize(), 1);
    });
    EXPECT_TRUE(p0->preview()->getImage()) << "the picture added shows";
    EXPECT_EQ(u8(p0->previewLabel()->getText()).rfind("church", 0), 0u) << u8(p0->previewLabel()->getText());
    // Typed edits of the private record stay through it; the preview follows all the same.
    typeInto(p0->notesEditor()->getCI(), u"kept");
    ASSERT_TRUE(p0->applyButton()->isEnabled());
    onGlobal(removeFirst);
    EXPECT_TRUE(p0->applyButton()->isEnabled());
    EXPECT_EQ(u8(p0->notesEditor()->getCI()->getChars(0)).find("kept"), 0u);
    EXPECT_FALSE(p0->preview()->getImage());
}

// The form shows its global evidence's description and archive: a change of the global record,
// and a link or unlink of the shown record, load the editor again even with typed edits, which give
// way; a change of the shown record itself made elsewhere leaves them.
TEST_F(EditorsTest, PrivateEvidenceFollowsItsGlobalRecordOverTypedEdits) {
    auto p0 = host<P0>();
    p0->openRecord(*q16, String("Person"), String(""));
    show();
    CG* description = p0->form()->entry(PI::name1);
    CG* reference = p0->form()->entry(PI::name3);
    ASSERT_EQ(u8(description->getText()), "Census 1881");
    auto typeReference = [&](const std::u16string& text) {
        typeInto(reference, text);
        ASSERT_TRUE(p0->applyButton()->isEnabled());
    };
    // View..., the description changed and applied there, Return.
    typeReference(u"RG11/1");
    p0->viewButton()->doClick();
    h.idle();
    P8* p8 = p0->globalEditor();
    ASSERT_TRUE(p8);
    CG* global = p8->form()->entry(PI::name1);
    h.focus(global);
    global->selectAll();
    h.type(u"Census 1891");
    p8->applyButton()->doClick();
    EXPECT_EQ(u8(g11->user->get(rec::globalevidence::user::DESCRIPTION)), "Census 1891");
    EXPECT_FALSE(p0->applyButton()->isEnabled()) << "loaded again at once";
    p8->returnButton()->doClick();
    h.idle();
    ASSERT_EQ(lc->getVisibleObject(), p0.get());
    EXPECT_EQ(u8(description->getText()), "Census 1891");
    EXPECT_EQ(u8(reference->getText()), "");
    EXPECT_FALSE(p0->applyButton()->isEnabled());
    EXPECT_TRUE(p0->returnButton()->isEnabled());
    // The global record filed in another archive by another window.
    typeReference(u"RG11/2");
    RecordEdits other(*pl, nullptr);
    ASSERT_TRUE(other.link(*g11, RecordEdits::Place::forward(), *a9));
    other.change(*g11);
    EXPECT_FALSE(p0->applyButton()->isEnabled());
    EXPECT_EQ(u8(p0->form()->entry(PI::name2)->getText()), "County Record Office");
    EXPECT_EQ(u8(reference->getText()), "");
    // A change of the shown record elsewhere keeps them.
    typeReference(u"RG11/3");
    other.change(*q16);
    EXPECT_TRUE(p0->applyButton()->isEnabled());
    EXPECT_EQ(u8(reference->getText()), "RG11/3");
    // Unlinked and linked again by another window: loaded again each time.
    ASSERT_TRUE(other.unlink(*q16, RecordEdits::Place::forward(), *g11));
    EXPECT_FALSE(p0->applyButton()->isEnabled());
    EXPECT_EQ(u8(description->getText()), "");
    EXPECT_EQ(u8(p0->viewButton()->getText()), "Add");
    typeReference(u"RG11/4");
    ASSERT_TRUE(other.link(*q16, RecordEdits::Place::forward(), *g12));
    EXPECT_FALSE(p0->applyButton()->isEnabled());
    EXPECT_EQ(u8(description->getText()), "Parish register");
    EXPECT_EQ(u8(p0->form()->entry(PI::name2)->getText()), "Parish Chest");
    EXPECT_EQ(u8(reference->getText()), "");
}

TEST_F(EditorsTest, ViewOnlyEditorsTakeNoEditsButTheLinkButtonsAct) {
    auto p0 = host<P0>(true);
    p0->openRecord(*q15, String("Person"), String(""));
    show();
    typeInto(p0->notesEditor()->getCI(), u"typed");
    EXPECT_FALSE(p0->changePending());
    EXPECT_EQ(q15->notes->size(), 0);
    p0->linkButton()->doClick();  // Unlink
    EXPECT_EQ(q15->fwdiid, 0);
    p0->viewButton()->doClick();  // Add
    EXPECT_NE(q15->fwdiid, 0);
}

TEST_F(EditorsTest, ArchiveEditorAndItsEvents) {
    auto pg = host<PG>();
    auto list = make<PB>(nullptr, false, false, 20);
    list->setArcList(pl.get());
    pg->open(list.get(), 1, String("Whole File / Global Evidence Selection"));
    show();
    EXPECT_EQ(u8(pg->titleLabel()->getText()), "ARCHIVE 2 of 2");
    EXPECT_EQ(u8(pg->pathLabel()->getText()), "Whole File / Global Evidence Selection / Archive");
    EXPECT_EQ(pg->address()->lastRecordId(), 10);
    EXPECT_EQ(pg->subArchives()->lastRecordId(), 10);
    EXPECT_EQ(pg->usedBy()->dataSize(), 1);
    // Notes typed and applied: one RECORD_CHANGED, the line rebuilt.
    typeInto(pg->notesEditor()->getCI(), u"Open Tuesdays");
    pg->applyButton()->doClick();
    EXPECT_EQ(spy->log, std::vector<std::string>{"CHANGED PG 10"});
    EXPECT_EQ(u8(a10->notes->get(0)), "Open Tuesdays");
    // Evidence filed in it elsewhere: a line more in "Archive is used by".
    RecordEdits other(*pl, spy.get());
    other.unlink(*g12, RecordEdits::Place::forward(), *a10);
    EXPECT_EQ(pg->usedBy()->dataSize(), 0);
    other.link(*g11, RecordEdits::Place::forward(), *a10);
    EXPECT_EQ(pg->usedBy()->dataSize(), 1);
    // An outside change while typing does not overwrite the typed text.
    typeInto(pg->notesEditor()->getCI(), u"!");
    other.change(*a10);
    EXPECT_TRUE(pg->changePending());
    pg->resetButton()->doClick();
    EXPECT_EQ(u8(pg->notesEditor()->getCharsBP()->get(0)), "Open Tuesdays");
}

TEST_F(EditorsTest, AnEditCountsOutsideLoadingAndApplyStepsTheButtonsBeforeItTells) {
    // A listener that looks at the editor when it hears of the change.
    struct Watch : vexomir::Object, PK {
        RecordEditor* editor = nullptr;
        std::vector<bool> applyOn;
        void personChanged(const PJ&) override { applyOn.push_back(editor->applyButton()->isEnabled()); }
    };
    auto pg = host<PG>();
    auto list = make<PB>(nullptr, false, false, 20);
    list->setArcList(pl.get());
    pg->open(list.get(), 1, String("Whole File"));
    show();
    auto watch = make<Watch>();
    watch->editor = pg.get();
    pl->addPersonReceiver(watch.get());
    for (int twice = 0; twice < 2; ++twice) {
        typeInto(pg->notesEditor()->getCI(), u"x");
        ASSERT_TRUE(pg->applyButton()->isEnabled());
        pg->applyButton()->doClick();
        EXPECT_TRUE(pg->returnButton()->isEnabled());
    }
    EXPECT_EQ(watch->applyOn, (std::vector<bool>{false, false})) << "told once Clean";
    // A change reported while another card is on top counts all the same.
    lc->show(String("1"));
    pg->notesEditor()->getCI()->setText(String("typed elsewhere"));
    pg->genericSignalled(pg->notesEditor(), vexomir::IR::TEXT_CHANGED);
    EXPECT_TRUE(pg->applyButton()->isEnabled());
    pl->removePersonReceiver(watch.get());
}

TEST_F(EditorsTest, SubRecordPanelsOfTheGlobalEvidenceAndArchiveEditorsLinkMore) {
    auto p8 = host<P8>();
    auto pg = host<PG>();
    for (R0* r0 : {p8->subGroups(), pg->subArchives()}) {
        EXPECT_EQ(u8(r0->linkButton()->getText()), "Link More...");
        EXPECT_EQ(r0->addButton()->getMnemonic(), u'd');
        EXPECT_EQ(r0->linkButton()->getMnemonic(), u'L');
        EXPECT_EQ(r0->unlinkButton()->getMnemonic(), u'U');
    }
}

TEST_F(EditorsTest, ComputerFilePanel) {
    auto qt = make<QT>(nullptr);
    h.place(qt, 0, 0, 600, 400);
    Ref<PA> f = make<PA>(u'Y');
    RecordEdits fast(*pl, nullptr, RecordEdits::Mode::Fast);
    Ref<PA> y = fast.create(u'Y');
    y->user.make(2);
    y->user->add(String("20260101000000"));
    y->user->add(String("scan.jpg"));
    qt->loadInfo(pl.get(), y.get());
    EXPECT_EQ(u8(qt->idField()->getText()), std::to_string(y->iid));
    EXPECT_EQ(u8(qt->nameField()->getText()), "scan.jpg");
    EXPECT_EQ(y->user->size(), 2);  // a load never changes the record
    EXPECT_FALSE(qt->originalField()->isEditable());
    qt->setEditable(true);
    EXPECT_FALSE(qt->originalField()->isEditable());
    qt->descriptionField()->setText(String("  Scan of the will  "));
    qt->typeList()->setSelectedIndex(1);
    qt->saveInfo(y.get());
    EXPECT_EQ(y->user->size(), 5);
    EXPECT_EQ(u8(y->user->get(cfu::DESCRIPTION)), "Scan of the will");
    EXPECT_EQ(y->type2, 1);
    // A change by another panel reloads it, dropping what was not saved.
    qt->descriptionField()->setText(String("typed"));
    RecordEdits(*pl, spy.get()).change(*y);
    EXPECT_EQ(u8(qt->descriptionField()->getText()), "Scan of the will");
    // No record: every field empty.
    qt->loadInfo(pl.get(), nullptr);
    EXPECT_EQ(u8(qt->nameField()->getText()), "");
    EXPECT_EQ(qt->shownId(), 0);
}

TEST_F(EditorsTest, MediaNamesStayInsideTheMediaFolder) {
    fs::create_directories(media.dir / "outside");
    std::ofstream(media.dir / "outside" / "secret.png") << "x";
    ::symlink((media.dir / "outside").c_str(), (media.dir / "MEDIA" / "link").c_str());
    struct Case {
        const char* name;
        bool inside;
    } cases[] = {
        {"church.png", true},          {"..\\outside\\secret.png", false}, {"../outside/secret.png", false},
        {"/etc/passwd", false},        {"C:\\x.jpg", false},                {"link/secret.png", false},
        {"", false},                   {"missing.png", true},
    };
    for (const Case& c : cases) {
        String path = RecordPicture::path(String(c.name).toCharArray());
        EXPECT_EQ(!path.isNull(), c.inside) << c.name;
    }
    EXPECT_TRUE(EvidenceMedia::isPicture(String("church.png").toCharArray()));
    EXPECT_FALSE(EvidenceMedia::isPicture(String("missing.png").toCharArray()));
    EXPECT_FALSE(EvidenceMedia::isPicture(String("link/secret.png").toCharArray()));
    // Copying in: a file already inside keeps its name; others get free names in turn.
    EXPECT_EQ(u8(EvidenceMedia::copyIn(String((media.dir / "MEDIA" / "church.png").string())).name), "church.png");
    std::string src = (media.dir / "outside" / "secret.png").string();
    EXPECT_EQ(u8(EvidenceMedia::copyIn(String(src)).name), "secret.png");
    EXPECT_EQ(u8(EvidenceMedia::copyIn(String(src)).name), "secret_2.png");
    EXPECT_EQ(u8(EvidenceMedia::copyIn(String(src)).name), "secret_3.png");
    EXPECT_FALSE(EvidenceMedia::copyIn(String((media.dir / "nothing.png").string())).refusal.empty());
    // A MEDIA folder that is a link leading out is refused, nothing written through it.
    fs::rename(media.dir / "MEDIA", media.dir / "MEDIA.real");
    ::symlink((media.dir / "outside").c_str(), (media.dir / "MEDIA").c_str());
    EvidenceMedia::Copied c = EvidenceMedia::copyIn(String((media.dir / "MEDIA.real" / "church.png").string()));
    EXPECT_TRUE(c.name.isNull());
    EXPECT_FALSE(fs::exists(media.dir / "outside" / "church.png"));
    fs::remove(media.dir / "MEDIA");
    fs::rename(media.dir / "MEDIA.real", media.dir / "MEDIA");
}

}  // namespace
