// bench/media_write_bench.cpp - a GEDCOM import's picture written into MEDIA/TEMP: the whole import of a 30 MB picture, and its file write alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/gedcom/gedcom_loader.h"
#include "app/services/frame_services.h"
#include "app/services/media_folder.h"

namespace {

using namespace stirpola;
namespace fs = std::filesystem;

constexpr int PICTURE_BYTES = 30 * 1024 * 1024;
// What the BLOB decoding hands the writer: one array per text line of 72 characters, 54 bytes.
constexpr int LINE_BYTES = 54;

fs::path freshFolder() {
    std::string t = (fs::temp_directory_path() / "media_write_bench_XXXXXX").string();
    if (!::mkdtemp(t.data())) std::abort();
    return t;
}

// The GEDCOM file of bench/make_hostile_file.py picture: one OBJE whose BLOB carries the picture,
// cited by one source.
std::string pictureFile(int n) {
    static const char alphabet[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    n -= n % 3;
    std::vector<unsigned char> data(static_cast<size_t>(n));
    const unsigned char head[] = {0xFF, 0xD8, 0xFF, 0xE0};
    for (int i = 0; i < n; ++i) data[i] = i < 4 ? head[i] : static_cast<unsigned char>(97 + i % 26);
    std::string out = "0 HEAD\n1 CHAR UTF-8\n0 @M1@ OBJE\n1 FORM JPG\n1 FILE c:\\pics\\baptism.jpg\n1 BLOB\n";
    std::string line;
    for (int i = 0; i < n; i += 3) {
        unsigned g = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        for (int s : {18, 12, 6, 0}) line += alphabet[(g >> s) & 63];
        if (line.size() == 72) {
            out += "2 CONT " + line + "\n";
            line.clear();
        }
    }
    if (!line.empty()) out += "2 CONT " + line + "\n";
    out += "0 @S1@ SOUR\n1 TITL Register\n1 OBJE @M1@\n0 TRLR\n";
    return out;
}

// The load of the file, its picture written into the working folder's MEDIA/TEMP (emptied
// between runs, outside the timing).
void BM_ImportPicture30MB(benchmark::State& state) {
    const fs::path dir = freshFolder();
    const fs::path ged = dir / "picture.ged";
    std::ofstream(ged, std::ios::binary) << pictureFile(PICTURE_BYTES);
    const fs::path work = dir / "work";
    vexomir::String oldDir = FrameSettings::userdir();
    FrameSettings::userdir() = vexomir::String(work.string());
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(work);
        fs::create_directories(work);
        state.ResumeTiming();
        PlainGedcomWindow win;
        win.persons = vexomir::make<PL>();
        win.persons->setFastMode(true);
        RW rw;
        RW::setRunLogSink([](const vexomir::String&) {});
        loadGedcomFile(rw, win, vexomir::String(ged.string()));
        benchmark::DoNotOptimize(win.persons->size());
    }
    FrameSettings::userdir() = oldDir;
    fs::remove_all(dir);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(PICTURE_BYTES));
}
BENCHMARK(BM_ImportPicture30MB)->Unit(benchmark::kMillisecond);

// The picture's file alone: the decoded lines written as a new file of MEDIA/TEMP.
void BM_WritePicture30MB(benchmark::State& state) {
    const fs::path dir = freshFolder();
    std::vector<vexomir::ByteArray> lines;
    for (int at = 0; at < PICTURE_BYTES; at += LINE_BYTES) {
        vexomir::ByteArray a(std::min(LINE_BYTES, PICTURE_BYTES - at));
        for (int i = 0; i < a.length(); ++i) a.data()[i] = static_cast<int8_t>(97 + (at + i) % 26);
        lines.push_back(a);
    }
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        state.PauseTiming();
        ::unlinkat(fd, "MM000001.JPG", 0);
        state.ResumeTiming();
        if (writeNewMediaFileAt(fd, vexomir::String("MM000001.JPG"), lines) != MediaWriteResult::Written)
            state.SkipWithError("the picture was not written");
    }
    ::close(fd);
    fs::remove_all(dir);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(PICTURE_BYTES));
}
BENCHMARK(BM_WritePicture30MB)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
