// tests/test_main.cpp - test runner entry: fixes the environment every test relies on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#if defined(STIRPOLA_LSAN_SUPPRESSIONS)
// Leak checks cover our code only: the system libraries' leaks that tests/lsan.supp lists (each
// with why) are suppressed, for this program from its start on.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" STIRPOLA_LSAN_SUPPRESSIONS;
}
#endif

int main(int argc, char** argv) {
    // Tests never open real windows and never depend on the machine's time zone.
    setenv("STIRPOLA_DISPLAY", "headless", 0);
#if defined(STIRPOLA_LSAN_SUPPRESSIONS)
    // Every program a test starts, and whatever that one starts in turn, inherits the same
    // suppressions through the environment, however the tests were run (scripts/test, ctest or
    // this program by hand). Options of the caller's own stay; its suppressions file, if it
    // names one, is taken instead.
    const char* given = std::getenv("LSAN_OPTIONS");
    std::string options = given ? given : "";
    if (options.find("suppressions=") == std::string::npos) {
        options += std::string(options.empty() ? "" : ":") + "suppressions=" STIRPOLA_LSAN_SUPPRESSIONS;
        setenv("LSAN_OPTIONS", options.c_str(), 1);
    }
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
