// app/model/run_log.cpp - the run log's lines, to the installed sink or to standard output.
#include "app/model/run_log.h"

#include <iostream>

namespace stirpola {

namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}

}  // namespace

// A write that failed once (the run log's disk full) leaves the stream failed and would drop
// every later line: each line clears that and tries again. What the failed write left of its
// line may lack its line end, so the line after it begins with one: it never runs on in the
// line before (a line lost whole leaves an empty line in its place).
bool RunLog::writeLine(std::ostream& out, const std::string& utf8) {
    const bool failedBefore = out.fail();
    out.clear();
    if (failedBefore) out << '\n';
    out << utf8 << '\n';
    return !out.fail();
}

void RunLog::line(const vexomir::String& text) { line(text.isNull() ? std::string() : text.toUtf8()); }

void RunLog::line(const std::string& utf8) {
    if (sink())
        sink()(utf8);
    else
        writeLine(std::cout, utf8);
}

void RunLog::error(const std::string& utf8) {
    writeLine(std::cerr, utf8);
    std::cerr.flush();
}

void RunLog::setSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace stirpola
