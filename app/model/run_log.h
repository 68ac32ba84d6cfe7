// app/model/run_log.h - the run log: the program's standard output, or the sink installed instead.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/lang/lang_string.h"

namespace stirpola {

/// The run log: the program's standard output. Every line goes to the installed sink (tests
/// and the command-line harness capture it); without one it is written to standard output.
/// A line whose write fails (a full disk) is lost, never the lines after it. Safe on one
/// thread at a time.
struct RunLog {
    static void line(const vexomir::String& text);
    static void line(const std::string& utf8);
    /// Error traces and other diagnostics (standard error).
    static void error(const std::string& utf8);
    /// Replaces the sink of line(); an empty function restores standard output.
    static void setSink(std::function<void(const std::string&)> sink);
    /// Writes `utf8` and a line end to `out`, as every run-log stream is written (the default
    /// routes and the sinks that write a stream): a failed state left by an earlier write is
    /// cleared first, so a write that fails loses only its own line, and a line end goes before
    /// the line then, so that it starts on a line of its own whatever the failed write left.
    /// False when this one failed (as far as the stream knows yet: a buffered stream may fail
    /// only when it is flushed).
    static bool writeLine(std::ostream& out, const std::string& utf8);
};

}  // namespace stirpola
