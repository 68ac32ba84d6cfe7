// fuzz/fuzz_support.cpp - the input as a file, quiet logs.
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/services/file_window_services.h"
#include "app/gedcom/RW_record_reader.h"

namespace stirpola::fuzz {

std::string inputFile(const uint8_t* data, size_t size, const char* extension) {
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/stirpola-fuzz-" + std::to_string(getpid()) + extension;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

void quiet() {
    RunLog::setSink([](const std::string&) {});
    RW::setRunLogSink([](const vexomir::String&) {});
    FileSettings::idlen() = 6;
    FileSettings::fewermsgs() = false;
    // A small archive may claim a huge entry; the limit is a setting, kept low here so a legal
    // large expansion does not pass for an out-of-memory finding.
    FileSettings::maxUnzippedBytes() = int64_t(64) << 20;
}

}  // namespace stirpola::fuzz
