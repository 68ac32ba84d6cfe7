// tests/app/editors/editor_support_test.cpp - the shared editor pieces: a record's notes in a notes
// editor, the link box's two states, the cards made once, the editing state and the browse steps.
#include "app/editors/editor_support.h"

#include <gtest/gtest.h>

#include "app/editors/RM_notes_panel.h"
#include "app/editors/link_box.h"
#include "app/editors/record_editor.h"
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "tests/app/editors/editor_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

TEST(EditorNotes, NoRecordEmptiesTheEditorAndAnUntouchedSaveKeepsTheLines) {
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
    EXPECT_EQ(r->notes->size(), 2) << "nothing typed: the record keeps its lines";
    EXPECT_EQ(r->notesind, 0);
}

std::vector<std::string> lineTexts(const BP& b) {
    std::vector<std::string> v;
    for (int i = 0; i < b.size(); ++i) v.push_back(u8(b.get(i)));
    return v;
}

// A note line wider than the editor is shown broken at the width of the moment; the record keeps
// it whole after the load and after a save with nothing typed. An edit stores the lines as the
// editor holds them, one stored line a line shown. A list slot shown the same way (saveLines) is
// made only by an edit.
TEST(EditorNotes, AWideLineStaysWholeInTheRecordUntilTheNotesAreEdited) {
    harness::WidgetHarness h(400, 300);
    auto ed = h.place(make<ED>(2, nullptr), 10, 10, 160, 120);
    ed->setEditable(true);
    Ref<PL> pl = make<PL>();
    Ref<PA> r = pl->createFastMode(nullptr, u'D');
    r->editNotes().add(String("UNRECOGNISED INDI TAG: _SOSADABOVILLE in 1/I1").toCharArray());
    r->editNotes().add(String("1 _SOSADABOVILLE 64 G7").toCharArray());
    const std::vector<std::string> stored = lineTexts(*r->notes);

    EditorNotes::load(*ed, *r);
    ASSERT_GT(ed->getCI()->getDataSize(), 2) << "the wide line is shown wrapped";
    EXPECT_EQ(lineTexts(*r->notes), stored) << "showing leaves the record's lines";
    EditorNotes::save(*ed, *r);
    EXPECT_EQ(lineTexts(*r->notes), stored) << "a save with nothing typed keeps them whole";

    h.focus(ed->getCI());
    h.type(u"!");
    EXPECT_FALSE(ed->isAsShown());
    EditorNotes::save(*ed, *r);
    EXPECT_EQ(lineTexts(*r->notes), (std::vector<std::string>{"!" + stored[0], stored[1]}))
        << "an edit stores the lines with the edit, where it was typed, and nothing else";

    // A list slot: nothing made while unedited, the edited lines once typed into.
    Ref<PA> name = pl->createFastMode(nullptr, u'G');
    EditorNotes::show(*ed, nullptr);
    auto spellings = [&]() -> BP& { return *name->getObjLines(rec::name::slot::SPELLINGS); };
    EXPECT_FALSE(EditorNotes::saveLines(*ed, spellings));
    EXPECT_FALSE(name->peekLines(rec::name::slot::SPELLINGS)) << "no list made by a look";
    h.focus(ed->getCI());
    h.type(u"Lodovicus");
    EXPECT_TRUE(EditorNotes::saveLines(*ed, spellings));
    ASSERT_TRUE(name->peekLines(rec::name::slot::SPELLINGS));
    EXPECT_EQ(lineTexts(*name->peekLines(rec::name::slot::SPELLINGS)), std::vector<std::string>{"Lodovicus"});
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

TEST(BrowseStep, EveryArrowFromEveryKindOfLine) {
    struct Case {
        int at, count, action, to;
    } cases[] = {
        {0, 3, IT::FIRST, 0}, {2, 3, IT::FIRST, 0},    {0, 3, IT::PREVIOUS, 0}, {2, 3, IT::PREVIOUS, 1},
        {0, 3, IT::NEXT, 1},  {2, 3, IT::NEXT, 2},     {0, 3, IT::LAST, 2},     {2, 3, IT::LAST, 2},
        {0, 1, IT::NEXT, 0},  {0, 1, IT::PREVIOUS, 0}, {-1, 3, IT::FIRST, -1},  {-1, 3, IT::NEXT, 0},
        {-1, 3, IT::LAST, 2}, {1, 3, IT::PREVIOUS, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stirpola::browseStep(c.at, c.count, c.action), c.to)
            << c.at << " of " << c.count << " action " << c.action;
}

TEST(EditState, PendingOnlyFromAFieldsChangeOutsideLoading) {
    struct Receiver : IT {
        void actionSignalled(Object*, int) override {}
    } receiver;
    stirpola::EditState state(&receiver, true);
    std::vector<bool> told;
    state.setFollower([&](bool pending) { told.push_back(pending); });
    EXPECT_FALSE(state.pending());
    EXPECT_FALSE(state.applyButton()->isEnabled());
    {
        stirpola::FlagGuard quiet(state.ignoreFlag());
        EXPECT_FALSE(state.heard(IR::TEXT_CHANGED)) << "loading is no edit";
    }
    EXPECT_FALSE(state.ignoring()) << "the guard clears the flag";
    EXPECT_FALSE(state.heard(IR::TEXT_CHANGED + 1000)) << "another signal";
    EXPECT_FALSE(state.pending());
    EXPECT_TRUE(state.heard(IR::INDEX_VALUE_CHANGED));
    EXPECT_TRUE(state.pending());
    EXPECT_TRUE(state.resetButton()->isEnabled());
    state.setClean();
    EXPECT_FALSE(state.resetButton()->isEnabled());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST(EditState, ResetActsOnlyWhilePendingAndReloadsQuietly) {
    harness::WidgetHarness h;
    struct Receiver : IT {
        void actionSignalled(Object*, int) override {}
    } receiver;
    stirpola::EditState state(&receiver);
    Ref<AA> owner = h.place(make<AA>(), 0, 0, 200, 100);
    int reloads = 0;
    bool quiet = false;
    EXPECT_FALSE(state.resetWith(*owner, [&] { ++reloads; })) << "nothing to reset while clean";
    EXPECT_EQ(reloads, 0);
    state.markPending();
    EXPECT_TRUE(state.resetWith(*owner, [&] {
        ++reloads;
        quiet = state.ignoring();
    }));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(quiet) << "the fields reload with the ignore flag set";
    EXPECT_FALSE(state.ignoring());
    EXPECT_FALSE(state.pending());
    // Message 110: clean leaves at once; a kept answer stays; any other answer applies.
    int applied = 0;
    auto apply = [&] {
        ++applied;
        return true;
    };
    EXPECT_TRUE(state.confirmLeave(*owner, apply));
    EXPECT_EQ(applied, 0);
    state.markPending();
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", "No");
        EXPECT_FALSE(state.confirmLeave(*owner, apply));
        EXPECT_EQ(boxes.pending(), 0);
    }
    EXPECT_EQ(applied, 0);
    {
        harness::ScriptedBoxes boxes;
        boxes.expect("Unconfirmed Changes", "Yes");
        EXPECT_TRUE(state.confirmLeave(*owner, apply));
    }
    EXPECT_EQ(applied, 1);
}

}  // namespace
