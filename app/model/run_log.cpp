// app/model/run_log.cpp - the run log's lines, to the installed sink or to standard output.
#include "app/model/run_log.h"

#include <iostream>

namespace stirpola {

namespace {

std::function<void(const std::string&)>& sink() {
    static std::function<void(const std::string&)> s;
    return s;
}

/// The stream, ready to write: a write that failed once (the run log's disk full) leaves the
/// stream failed and every later line dropped, so each line tries again.
std::ostream& ready(std::ostream& out) {
    out.clear();
    return out;
}

}  // namespace

void RunLog::line(const vexomir::String& text) { line(text.isNull() ? std::string() : text.toUtf8()); }

void RunLog::line(const std::string& utf8) {
    if (sink())
        sink()(utf8);
    else
        ready(std::cout) << utf8 << '\n';
}

void RunLog::error(const std::string& utf8) { ready(std::cerr) << utf8 << std::endl; }

void RunLog::setSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace stirpola
