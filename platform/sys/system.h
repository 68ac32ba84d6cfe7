// platform/sys/system.h - system properties, the run-time's identity and memory figures.
#pragma once
#include <cstdint>

#include "platform/lang/lang_string.h"

namespace vexomir {

/// The process-wide system properties. Filled once, on first use, with:
/// "os.name" and "os.version" (from uname), "user.dir" (the working folder), "user.home",
/// "user.name", "line.separator" ("\n"), "file.separator" ("/"), "path.separator" (":"),
/// and this run-time's "runtime.name", "runtime.version", "runtime.format.version",
/// "runtime.vendor" ("Stirpola Project") and "runtime.home" (the folder of the library).
/// Safe on any thread.
class System {
public:
    /// The value, or null when the key is not set.
    static String getProperty(const String& key);
    static String getProperty(const String& key, const String& fallback);
    /// Sets a value (a null value removes the key); gives the previous value or null.
    static String setProperty(const String& key, const String& value);
    /// "\n": every reader also accepts CR and CR LF.
    static String lineSeparator();
    static int64_t currentTimeMillis();
};

/// Memory figures of the process's allocator.
class Runtime {
public:
    /// Bytes the allocator holds from the system.
    static int64_t totalMemory();
    /// Bytes of that not in use (free slots of the small-block pool count as not in use).
    static int64_t freeMemory();
    /// Hands unused allocator memory back to the system; there is no collector to run.
    static void gc();
};

}  // namespace vexomir
