// fuzz/fuzz_support.h - what every fuzz target shares: the input as a file the readers can open, quiet logs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace stirpola::fuzz {

/// Writes the input to a file of this process under the temporary folder, named with the given
/// extension (".per", ".ged"), and returns its path. The same file is rewritten on every call.
std::string inputFile(const uint8_t* data, size_t size, const char* extension);

/// Silences the run log and the message boxes, and keeps the settings fixed between inputs.
void quiet();

}  // namespace stirpola::fuzz
