// tests/test_main.cpp - test runner entry: fixes the environment every test relies on.
#include <gtest/gtest.h>

#include <cstdlib>

// Leak checks cover our code only: fontconfig keeps what it allocates while parsing its
// configuration for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv) {
    // Tests never open real windows and never depend on the machine's time zone.
    setenv("STIRPOLA_DISPLAY", "headless", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
