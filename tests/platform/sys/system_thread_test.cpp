// tests/platform/sys/system_thread_test.cpp - system properties, memory figures, named threads and the reentrant monitor.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <vector>

#include "platform/sys/system.h"
#include "platform/sys/thread.h"

using namespace vexomir;

// Checks system properties and memory figures, then threads and the monitor that coordinates them.
// Thread bodies capture the test's locals by reference, so each test joins its threads before it
// reads their results or leaves the scope. Shared plain variables are changed under a monitor held
// by a scoped Synchronized.
TEST(System, PropertiesTheProgramReads) {
    EXPECT_EQ(System::getProperty(String("os.name")).toUtf8(), "Linux");
    EXPECT_FALSE(System::getProperty(String("os.version")).isEmpty());
    char cwd[PATH_MAX];
    ASSERT_TRUE(::getcwd(cwd, sizeof cwd));
    EXPECT_EQ(System::getProperty(String("user.dir")).toUtf8(), cwd);
    EXPECT_EQ(System::getProperty(String("line.separator")).toUtf8(), "\n");
    EXPECT_EQ(System::lineSeparator().toUtf8(), "\n");
    EXPECT_EQ(System::getProperty(String("file.separator")).toUtf8(), "/");
    EXPECT_EQ(System::getProperty(String("runtime.vendor")).toUtf8(), "Stirpola Project");
    EXPECT_TRUE(System::getProperty(String("runtime.home")).startsWith(String("/")));
    EXPECT_TRUE(System::getProperty(String("no.such.key")).isNull());
    EXPECT_EQ(System::getProperty(String("no.such.key"), String("d")).toUtf8(), "d");
    // setProperty hands back the previous value: null for the new key, then "v" when a null String
    // is stored, which also removes the key.
    EXPECT_TRUE(System::setProperty(String("test.key"), String("v")).isNull());
    EXPECT_EQ(System::setProperty(String("test.key"), String()).toUtf8(), "v");
    EXPECT_TRUE(System::getProperty(String("test.key")).isNull());

    // Holds 64 blocks of 64 KiB, 4 MiB in all, while the memory figures are read.
    std::vector<char*> blocks;
    for (int i = 0; i < 64; ++i) blocks.push_back(new char[1 << 16]);
    EXPECT_GT(Runtime::totalMemory(), 0);
    EXPECT_GE(Runtime::totalMemory(), Runtime::freeMemory());
    for (char* b : blocks) delete[] b;
    Runtime::gc();
}

TEST(Thread, NamedThreadsRunTheirBodyOnce) {
    EXPECT_EQ(Thread::currentName().toUtf8(), "main");
    std::atomic<int> runs{0};
    String seen;
    Monitor m;
    bool go = false;
    auto t = make<Thread>(
        [&] {
            Synchronized s(m);
            while (!go) m.wait();
            seen = Thread::currentName();
            ++runs;
        },
        String("L"));
    EXPECT_FALSE(t->isAlive());
    t->start();
    EXPECT_TRUE(t->isAlive());  // it waits for go
    EXPECT_EQ(t->getName().toUtf8(), "L");
    // A thread that is already running refuses a second start, so the body runs once.
    EXPECT_THROW(t->start(), StateError);
    {
        Synchronized s(m);
        go = true;
        m.notifyAll();
    }
    t->join();
    EXPECT_FALSE(t->isAlive());
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(seen.toUtf8(), "L");

    // An error escaping a body ends that thread only.
    auto failing = make<Thread>([] { throw StateError("boom"); }, String("F"));
    failing->start();
    failing->join();
    EXPECT_FALSE(failing->isAlive());
    EXPECT_THROW(Thread::sleep(-1), ArgumentError);
    Thread::sleep(0);
    Thread::yield();
}

TEST(Monitor, ReentrantAndExclusive) {
    Monitor m;
    // A thread that does not hold the monitor may neither unlock nor notify it.
    EXPECT_THROW(m.unlock(), StateError);
    EXPECT_THROW(m.notify(), StateError);
    {
        Synchronized a(m);
        Synchronized b(m);  // the owner takes it again
        EXPECT_TRUE(m.heldByCurrentThread());
        // No other thread notifies here, so the wait ends through its time limit.
        m.wait(1);  // gives up both levels and takes them back
        EXPECT_TRUE(m.heldByCurrentThread());
    }
    EXPECT_FALSE(m.heldByCurrentThread());

    int counter = 0;  // only ever touched under the monitor
    std::vector<Ref<Thread>> threads;
    for (int i = 0; i < 4; ++i) {
        threads.push_back(make<Thread>(
            [&] {
                for (int k = 0; k < 10000; ++k) {
                    Synchronized s(m);
                    Synchronized again(m);
                    ++counter;
                }
            },
            String("W")));
        threads.back()->start();
    }
    for (auto& t : threads) t->join();
    // Four threads add 10000 each; increments that were not exclusive could overwrite one another
    // and leave the sum below 40000.
    EXPECT_EQ(counter, 40000);
}
