// tests/toolkit/text/whole_look_repaint_test.cpp - a look that covers a whole field (the pending colour)
// is drawn over the whole field the moment it changes, whichever edit or setter changed it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/harness/widget_harness.h"
#include "toolkit/composites/ED_notes_editor.h"
#include "toolkit/core/AH_theme.h"
#include "toolkit/text/CG_entry_field.h"
#include "toolkit/text/CM_display_field.h"

using namespace harness;

namespace {

struct Edit {
    const char* name;
    std::function<void(WidgetHarness&)> act;
};

}  // namespace

// The first edit of an entry field holding text turns the whole field the noted colour, also
// where the edit did not reach (left of the typed characters).
TEST(WholeLook, AnEntryFieldShowsThePendingColourWholeAfterItsFirstEdit) {
    const std::vector<Edit> edits = {
        {"typed at the end", [](WidgetHarness& h) { h.type(u" six"); }},
        {"one character at the end", [](WidgetHarness& h) { h.type(u"x"); }},
        {"backspace at the end", [](WidgetHarness& h) { h.type(u"\b"); }},
        {"pasted at the end",
         [](WidgetHarness& h) {
             h.setClipboard(String(" six"));
             h.key(86 /* V */, InputEvent::CTRL_MASK);
         }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        WidgetHarness h;
        auto cg = h.place(make<CG>(), 10, 10, 260, 24);
        h.place(make<CG>(), 10, 50, 260, 24);  // the focus does not leave the field under test
        cg->setText(String("The house on the corner of Mill Lane"));
        cg->repaintDirect();
        h.focus(cg.get());
        h.key(KeyEvent::VK_END);
        ASSERT_FALSE(cg->isPending());
        e.act(h);
        ASSERT_TRUE(cg->isPending());
        Ref<RasterImage> shot = h.snapshot(cg.get());
        int white = 0;
        for (int y = 4; y < cg->getHeight() - 4; ++y)
            for (int x = 4; x < cg->getWidth() - 4; ++x) white += (shot->getRGB(x, y) & 0xFFFFFF) == 0xFFFFFF;
        EXPECT_EQ(white, 0) << "the noted colour left of the edit too";
        EXPECT_TRUE(shownAsFresh(h, std::string("whole-look-cg-") + e.name));
    }
}

// The notes editor's text area: typing, deleting, Enter and a paste on the first line turn the
// whole area the noted colour, the lines below included.
TEST(WholeLook, ATextAreaShowsThePendingColourWholeAfterItsFirstEdit) {
    const std::vector<Edit> edits = {
        {"one character at the end of a line", [](WidgetHarness& h) { h.type(u"x"); }},
        {"backspace", [](WidgetHarness& h) { h.type(u"\b"); }},
        {"delete", [](WidgetHarness& h) { h.key(KeyEvent::VK_HOME), h.key(KeyEvent::VK_DELETE, 0, u'\x7f'); }},
        {"pasted",
         [](WidgetHarness& h) {
             h.setClipboard(String(" too"));
             h.key(86 /* V */, InputEvent::CTRL_MASK);
         }},
    };
    for (bool inEditor : {false, true})
        for (int step : {0, 6}) {
            for (const Edit& e : edits) {
                SCOPED_TRACE(std::string(e.name) + " at step " + std::to_string(step) +
                             (inEditor ? " in the notes editor" : " in a bare text area"));
                WidgetHarness h(420, 300);
                dynamic_cast<AH&>(*h.rootPane()->getIH()).setFonts(step);
                CI* ci = inEditor ? h.place(make<ED>(true, String("Notes"), 4, nullptr), 10, 10, 380, 260)->getCI()
                                  : h.place(make<CI>(), 10, 10, 380, 260).get();
                ci->setAllowNewLines(true);
                ci->setText(String("Ask aunt Mary about the census.\nFind the register.\nAnd the tithe map."));
                h.retheme();
                ci->requestFocus();
                h.idle();
                ci->setCurrentPos(AN(0, 0));
                h.key(KeyEvent::VK_END);
                ASSERT_FALSE(ci->isPending());
                ASSERT_TRUE(shownAsFresh(h, "whole-look-ci-before"));
                e.act(h);
                ASSERT_TRUE(ci->isPending());
                EXPECT_TRUE(shownAsFresh(h, std::string("whole-look-ci-") + e.name));
            }
        }
}

// The setters of the pending state and of its permission repaint what they change, in an entry
// field, a text area and a display field; setting the state it has already repaints nothing.
TEST(WholeLook, PendingSettersRepaintTheWholeField) {
    WidgetHarness h(420, 300);
    auto cg = h.place(make<CG>(), 10, 10, 200, 24);
    auto ci = h.place(make<CI>(), 10, 40, 200, 80);
    auto cm = h.place(make<CM>(String("Jane Doe")), 10, 130, 200, 24);
    cg->setText(String("Mill Lane"));
    ci->setText(String("a note"));
    cm->setPendingAllowed(true);
    h.frame()->repaint();
    struct Field {
        const char* name;
        AA* c;
        std::function<void(bool)> allow;
    };
    const std::vector<Field> fields = {
        {"entry field", cg.get(), [&](bool b) { cg->setPendingAllowed(b); }},
        {"text area", ci.get(), [&](bool b) { ci->setPendingAllowed(b); }},
        {"display field", cm.get(), [&](bool b) { cm->setPendingAllowed(b); }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        const int plain = h.pixel(f.c->getWidth() - 8, 8, f.c);
        f.c->setPending(true);
        EXPECT_EQ(h.pixel(f.c->getWidth() - 8, 8, f.c), 0xCCFFCC);
        EXPECT_TRUE(shownAsFresh(h, std::string("whole-look-set-") + f.name));
        f.allow(false);
        EXPECT_EQ(h.pixel(f.c->getWidth() - 8, 8, f.c), plain) << "not allowed, not shown";
        f.allow(true);
        EXPECT_EQ(h.pixel(f.c->getWidth() - 8, 8, f.c), 0xCCFFCC);
        f.c->setPending(false);
        EXPECT_EQ(h.pixel(f.c->getWidth() - 8, 8, f.c), plain);
        EXPECT_TRUE(shownAsFresh(h, std::string("whole-look-clear-") + f.name));
    }
}
