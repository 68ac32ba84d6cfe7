// tests/app/editors/events/events_pictures_test.cpp - reference pictures of the Addresses and Events
// tabs and of the four editors, each showing a record of the small events store.
#include <gtest/gtest.h>

#include "app/editors/events/P3_global_event_editor.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PY_private_event_editor.h"
#include "tests/app/editors/events/events_fixture.h"

using namespace editortest;
using namespace vexomir;

namespace {

// Compares snapshots of the two tabs, and of editors opened from them, with stored PNG pictures.
// The one test fills in the records first, then walks each tab from its list into the editors, so
// each picture depends on the clicks before it.
class EventsPictures : public EventsTest {
protected:
    // A mismatch does not stop the test, so the remaining pictures are still compared.
    void check(AA* c, const char* name) {
        h.idle();
        EXPECT_TRUE(harness::matchesPicture(h.snapshot(c), std::string("app/editors/events/") + name + ".png"))
            << name;
    }
};

TEST_F(EventsPictures, TabsAndEditors) {
    // These texts go straight into the records, so they are set before a tab attaches the store.
    s5->getObjLines(rec::globaladdress::slot::STRUCTURED_ADDRESS)->add(String("12 High Street"));
    s5->editNotes().add(String("The family home from 1850."));
    o8->editNotes().add(String("Watched from the street."));
    t7->editNotes().add(String("Held in the abbey."));
    {
        auto p7 = tab<P7>();
        p7->setCurrentPerson(p1.get());
        check(p7.get(), "addresses-tab-person");
        openRow(p7->leftList(), 0, p7->viewButton());
        check(p7.get(), "private-address-editor");
        // Without a person the left list holds global addresses, so row 0 becomes address 5
        // instead of private address 6.
        p7->setCurrentPerson(nullptr);
        openRow(p7->leftList(), 0, p7->viewButton());
        check(p7.get(), "global-address-editor");
    }
    {
        auto pq = tab<PQ>();
        pq->setCurrentPerson(p1.get());
        check(pq.get(), "events-tab-person");
        openRow(pq->leftList(), 0, pq->viewButton());
        check(pq.get(), "private-event-editor");
        // Event 8 is linked to global event 7, so this button opens that record; on an unlinked
        // event it would add one.
        static_cast<PY*>(pq->privateEditor())->moreButton()->doClick();
        check(pq.get(), "global-event-editor");
    }
}

}  // namespace
