// tests/app/editors/editor_support_test.cpp - the shared editor pieces: a record's notes in a notes
// editor, the link box's two states and the cards made once.
#include <gtest/gtest.h>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/editor_support.h"
#include "app/editors/link_box.h"
#include "app/model/PL_record_store.h"
#include "tests/app/editors/editor_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

TEST(EditorNotes, NoRecordEmptiesTheEditorAndSaveWritesBack) {
    Ref<PL> pl = make<PL>();
    Ref<PA> r = pl->createFastMode(nullptr, u'C');
    r->editNotes().add(String("first").toCharArray());
    r->editNotes().add(String("second").toCharArray());
    auto ed = make<ED>(2, nullptr);
    EditorNotes::load(*ed, r.get());
    ASSERT_TRUE(ed->getCharsBP());
    EXPECT_EQ(ed->getCharsBP()->size(), 2);
    EditorNotes::load(*ed, static_cast<const PA*>(nullptr));
    EXPECT_TRUE(!ed->getCharsBP() || ed->getCharsBP()->size() <= 1) << "no record, no lines";
    EXPECT_EQ(ed->getFirstShowingRow(), 0);
    EditorNotes::save(*ed, *r);
    EXPECT_LE(r->notes->size(), 1) << "the empty editor is written back";
    EXPECT_EQ(r->notesind, 0);
}

// With a linked record: its id, View... and Unlink; without: Add and Link...; the captions are
// the editor's own.
TEST(LinkBox, ShowsBothStates) {
    auto id = LinkBox::idField();
    EXPECT_FALSE(id->isEditable());
    auto more = make<CP>(String("?"), IT::VIEW, u' ', true), link = make<CP>(String("?"), IT::LINK, u' ', true);
    Ref<CA> box = LinkBox::build(String("Global Event"), id, more, link);
    EXPECT_EQ(box->getComponentCount(), 7);
    const LinkBox::Captions c{"1 Add", u'1', "1 View...", u'1', "2 Link...", u'2', "2 Unlink", u'2'};
    LinkBox::show(*id, *more, *link, 42, c);
    EXPECT_EQ(u8(id->getText()), "42");
    EXPECT_EQ(u8(more->getText()), "1 View...");
    EXPECT_EQ(more->getActionValue(), IT::VIEW);
    EXPECT_EQ(u8(link->getText()), "2 Unlink");
    EXPECT_EQ(link->getActionValue(), IT::UNLINK);
    LinkBox::show(*id, *more, *link, 0, c);
    EXPECT_EQ(u8(id->getText()), "");
    EXPECT_EQ(u8(more->getText()), "1 Add");
    EXPECT_EQ(more->getActionValue(), IT::ADD);
    EXPECT_EQ(u8(link->getText()), "2 Link...");
    EXPECT_EQ(link->getActionValue(), IT::LINK);
}

}  // namespace

namespace {

// A card made once: the second use gives the same card, added once and given the store once more
// only by setFile; a layout without a container makes nothing.
TEST(OnceCard, MadeOnceAddedOnceAndNothingWithoutAContainer) {
    Ref<PL> pl = make<PL>();
    auto host = make<CA>();
    auto lc = make<LC>(host.get());
    host->setLayoutManager(lc);
    host->add(make<CA>(), Constraint("1"));
    OnceCard<RM> card;
    EXPECT_FALSE(card);
    EXPECT_FALSE(card.changePending());
    int made = 0;
    auto maker = [&] {
        made++;
        return make<RM>(lc.get(), false);
    };
    RM* first = card.made(lc.get(), "RM", pl.get(), maker);
    ASSERT_TRUE(first);
    EXPECT_EQ(card.made(lc.get(), "RM", pl.get(), maker), first);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(host->getComponentCount(), 2);
    EXPECT_EQ(first->getFile(), pl.get());
    card.show(*lc);
    EXPECT_EQ(lc->getVisibleObject(), first);
    auto loose = make<LC>(nullptr);
    OnceCard<RM> none;
    EXPECT_FALSE(none.made(loose.get(), false, "RM", pl.get()));
    EXPECT_FALSE(none.made(nullptr, false, "RM", pl.get()));
    EXPECT_FALSE(none);
}

}  // namespace
