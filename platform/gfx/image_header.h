// platform/gfx/image_header.h - the pixel size a picture file declares, read from its header alone.
#pragma once

#include <string>

namespace vexomir::gfx {

/// The largest picture the platform decodes, in pixels (about 256 MB of ARGB). Larger ones are
/// refused before decoding, so a hostile or mistaken file cannot take gigabytes.
constexpr long long kMaxPicturePixels = 64LL * 1024 * 1024;

/// Reads the width and height that a PNG, GIF, BMP, JPEG or TIFF file declares, without
/// decoding it; false for another format or a header that cannot be read (the decoder then
/// decides). Any thread.
bool readPictureSize(const std::string& path, long long& width, long long& height);

}  // namespace vexomir::gfx
