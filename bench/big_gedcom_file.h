// bench/big_gedcom_file.h - the 100,000-individual GEDCOM file of the report benchmarks, built and loaded
// once.
#pragma once
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "app/datafile/PF_data_file.h"
#include "app/gedcom/RW_record_reader.h"
#include "app/services/file_window_services.h"

namespace stirpola::bench {

/// The file that make_gedcom_100k.py builds from Queen.ged (into the folder named by
/// STIRPOLA_BENCH_WORK, else /tmp; built on first use), loaded once with the run log silenced.
/// The file window lives for the whole run.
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
        RunLog::setSink([](const std::string&) {});
        RW::setRunLogSink([](const vexomir::String&) {});
        auto* services = new FileWindowServices;
        auto* f = new PF(*services);
        f->loadFile(vexomir::String(path));
        return f;
    }();
    return *pf;
}

}  // namespace stirpola::bench
