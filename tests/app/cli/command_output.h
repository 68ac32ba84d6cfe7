// tests/app/cli/command_output.h - runs a shell command for the stirpola-files tests and collects its standard output and exit code.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace stirpola::testing_support {

struct CommandResult {
    std::string out, err;
    int code = -1;
};

/// Runs `command` through the shell and collects what it writes to standard output; `code` is
/// its exit status, -1 when it did not exit by itself.
inline CommandResult readCommand(const std::string& command) {
    CommandResult r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.code = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

/// A small native file: one person with a forename record and a note.
inline const char* const SMALL_NATIVE_FILE =
    "AA00280600//0/3/0/0\nBD20260101120000\nBDdesc\nBDorig\nBDStirpola Suite 0.1.0\n"
    "AD1000000///////5\nBDJohn\nAC/9\nBE0\nBEnote\nAC/2\nAz/3/0\n";

}  // namespace stirpola::testing_support
