// app/datafile/native_layouts.h - the per-type main and continuation line layouts behind PANativeLines.
#pragma once
#include <string_view>

#include "app/datafile/native_lines.h"
#include "app/model/PA_record.h"
#include "platform/io/text_writer.h"

namespace stirpola::native_layouts {

/// Reads the record by the layout of its type letter; false when the letter has none.
bool read(PA& r, char16_t type, const NativeLines& lines, vexomir::BO& bo);
/// Writes the record by the layout of its own type letter; false when the letter has none.
bool write(PA& r, vexomir::Writer& w, vexomir::BZ& bz);

/// A type without layout: every line kept, in order, in the record's notes; two run-log lines.
void unknownReadType(PA& r, char16_t type, const NativeLines& lines);
/// Writes the kept lines, the id after the first line's last "/" replaced by the record's id
/// when it changed; one run-log line.
void unknownWriteType(PA& r, vexomir::Writer& w, vexomir::BZ& bz);

/// Index of the last "/" of a main line; ArgumentError when there is none.
int lastSlash(std::u16string_view line);
/// The record id after the main line's last "/".
int readId(std::u16string_view line);

}  // namespace stirpola::native_layouts
