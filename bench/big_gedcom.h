// bench/big_gedcom.h - the 100,000-individual GEDCOM file of the benchmarks, made once and loaded once.
//
// The file is built by make_gedcom_100k.py from Queen.ged (into the folder named by
// STIRPOLA_BENCH_WORK, else /tmp) when it is not there yet, and loaded once per benchmark run.
#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "app/datafile/PF_data_file.h"
#include "app/gedcom/RW_record_reader.h"
#include "app/services/file_window_services.h"

namespace stirpola {

/// A file window (PF) with the file at `path` loaded, its run-log lines dropped; never freed.
inline PF* loadedFile(const std::string& path) {
    RunLog::setSink([](const std::string&) {});
    RW::setRunLogSink([](const vexomir::String&) {});
    auto* services = new FileWindowServices;  // live for the whole run
    auto* f = new PF(*services);
    f->loadFile(vexomir::String(path));
    return f;
}

inline PF& bigFile() {
    static PF* pf = [] {
        const char* w = std::getenv("STIRPOLA_BENCH_WORK");
        std::string work = w ? w : "/tmp";
        std::string path = work + "/big100k.ged";
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) {
            std::string cmd = "python3 '" + std::string(STIRPOLA_BENCH_DIR) + "/make_gedcom_100k.py' '" +
                              std::string(STIRPOLA_TEST_DATA) + "/gedcom/Queen.ged' 100000 > '" + path + "'";
            if (std::system(cmd.c_str()) != 0) std::abort();
        }
        return loadedFile(path);
    }();
    return *pf;
}

}  // namespace stirpola
