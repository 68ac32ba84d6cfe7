// toolkit/util/AZ_zip_writer.cpp - zip archive writer.
#include "toolkit/util/AZ_zip_writer.h"

namespace vexomir {

namespace {
Ref<OutputStream> required(Ref<FileOutputStream> out) {
    if (!out) throw NullError("file output stream is null");
    return out;
}
}  // namespace

AZ::AZ(Ref<FileOutputStream> out) : ZipOutputStream(required(std::move(out))) {}

}  // namespace vexomir
