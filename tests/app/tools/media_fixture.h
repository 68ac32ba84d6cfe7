// tests/app/tools/media_fixture.h - MediaFolder: a working folder with pictures made at test time in its MEDIA
// folder, for the gallery and the viewer.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/services/frame_services.h"
#include "platform/gfx/image.h"

namespace tooltest {

namespace fs = std::filesystem;

/// A fresh working folder (FrameSettings::userdir) with MEDIA and PDF; removed at the end,
/// the previous working folder put back.
struct MediaFolder {
    fs::path dir;
    vexomir::String saved;
    MediaFolder() {
        dir = fs::temp_directory_path() /
              ("stirpola-tools-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
        fs::remove_all(dir);
        fs::create_directories(dir / "MEDIA");
        fs::create_directories(dir / "PDF");
        saved = stirpola::FrameSettings::userdir();
        stirpola::FrameSettings::userdir() = vexomir::String(dir.string());
    }
    ~MediaFolder() {
        stirpola::FrameSettings::userdir() = saved;
        fs::remove_all(dir);
    }
    /// A w by h PNG in MEDIA: the left half red, the right half blue.
    std::string picture(const std::string& name, int w, int h) {
        auto img = vexomir::RasterImage::create(w, h);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) img->setRGB(x, y, x < w / 2 ? 0xFFFF0000 : 0xFF0000FF);
        std::string path = (dir / "MEDIA" / name).string();
        img->writePng(vexomir::String(path));
        return path;
    }
    /// A file in MEDIA that is no picture.
    void junk(const std::string& name) { std::ofstream(dir / "MEDIA" / name) << "not a picture\n"; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
};

}  // namespace tooltest
