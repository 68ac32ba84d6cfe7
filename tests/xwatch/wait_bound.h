// tests/xwatch/wait_bound.h - the one bound on what the tests that run programs wait for, shared by
// those tests and by the X clients they start (startup_watch, focus_click, window_driver,
// selection_owner).
#pragma once

namespace xwatch {

/// The longest, in seconds, that a test or one of its clients waits for something that is to
/// come: a window to show or to go, a program to end by itself, a program to take a step and
/// settle, a clipboard request. Each such wait ends the moment the thing comes, so a test that
/// passes pays nothing for a generous bound; this one is what the sanitizer build needs on a
/// machine busy with other builds (a start that takes 2 s quiet has taken over 30 s there). A
/// wait that ends at the bound is a failure, and the test stops at it.
///
/// tests/CMakeLists.txt reads this line and gives ctest's timeout of every test as four bounds
/// (a test waits for several things one after the other), so that ctest never ends a test
/// before the test's own waits do.
inline constexpr double kWaitSeconds = 180;

/// The longest a test waits for one of the X clients to finish: each wait of the client's own
/// (for its window, for the program to settle after a step) is bounded by kWaitSeconds.
inline constexpr double kClientSeconds = 3 * kWaitSeconds;

/// How long a program sent SIGTERM (and its process group) has to end before SIGKILL.
inline constexpr double kStopGraceSeconds = 5;

}  // namespace xwatch
