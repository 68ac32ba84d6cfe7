// toolkit/util/AY_zip_reader.cpp - zip archive reader.
#include "toolkit/util/AY_zip_reader.h"

namespace vexomir {

namespace {
Ref<InputStream> required(Ref<FileInputStream> in) {
    if (!in) throw NullError("file input stream is null");
    return in;
}
}  // namespace

AY::AY(Ref<FileInputStream> in) : ZipInputStream(required(std::move(in))) {}

}  // namespace vexomir
