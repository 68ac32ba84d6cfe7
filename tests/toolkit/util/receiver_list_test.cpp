// tests/toolkit/util/receiver_list_test.cpp - the receiver list's two kinds of pass and its plain receivers.
#include "toolkit/util/receiver_list.h"

#include <gtest/gtest.h>

#include "line_receivers.h"

namespace vexomir {
namespace {

// Checks who gets called when a ReceiverList changes during a pass, when a receiver has died, and
// when a receiver is not an Object. PlainReceiver derives from IR alone, so a list takes it only
// if built with ACCEPT_PLAIN, whereas the CountingReceiver objects suit either kind.
struct PlainReceiver : IR {
    int calls = 0;
    void genericSignalled(Object*, int) override { ++calls; }
};

TEST(ReceiverList, ALivePassCallsReceiversAddedDuringItAndASnapshotPassDoesNot) {
    for (bool snapshot : {false, true}) {
        ReceiverList list;
        auto first = make<CountingReceiver>(), late = make<CountingReceiver>();
        // The hook adds a second receiver while the list is in the middle of its pass, which is
        // where send and sendToSnapshot differ.
        first->onCall = [&] { list.add(late.get()); };
        list.add(first.get());
        list.add(first.get());  // once only
        if (snapshot)
            list.sendToSnapshot(nullptr, IR::TEXT_SET);
        else
            list.send(nullptr, IR::TEXT_SET);
        EXPECT_EQ(first->take(), 1);
        EXPECT_EQ(late->take(), snapshot ? 0 : 1) << "snapshot " << snapshot;
        EXPECT_EQ(list.size(), 2);
    }
}

TEST(ReceiverList, DeadReceiversAreSkippedAndPlainOnesNeedTheAcceptingKind) {
    PlainReceiver plain;
    ReceiverList strict;
    EXPECT_THROW(strict.add(&plain), TypeError);
    EXPECT_TRUE(strict.empty());

    ReceiverList accepting(ReceiverList::ACCEPT_PLAIN);
    accepting.add(&plain);
    accepting.add(&plain);
    {
        auto gone = make<CountingReceiver>();
        // The list does not keep its receiver alive: the only owner ends with this block, and the
        // entry is dead before the first pass.
        accepting.add(gone.get());
    }
    accepting.sendToSnapshot(nullptr, IR::STATE_CHANGED);
    accepting.send(nullptr, IR::STATE_CHANGED);
    // Although it was added twice, the plain receiver is called once in each of the two passes.
    EXPECT_EQ(plain.calls, 2);
    EXPECT_EQ(accepting.size(), 1);  // the dead one dropped by the live pass
    accepting.remove(&plain);
    accepting.send(nullptr, IR::STATE_CHANGED);
    EXPECT_EQ(plain.calls, 2);
}

}  // namespace
}  // namespace vexomir
