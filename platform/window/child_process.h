// platform/window/child_process.h - running helper programs without a shell (internal to platform/).
#pragma once
#include <string>
#include <vector>

namespace vexomir::detail {

/// The program's full path on PATH, or "".
std::string findOnPath(const std::string& prog);
/// Runs args[0] (a full path) with the arguments, no shell; collects its standard output. Its
/// exit status, or -1 when it cannot start, is killed after `timeoutMillis` (negative: no
/// limit) or dies of a signal.
int runCapturing(const std::vector<std::string>& args, std::string& out, int timeoutMillis = -1);

}  // namespace vexomir::detail
