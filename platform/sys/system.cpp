// platform/sys/system.cpp - system properties from uname and the environment; allocator figures.
#include "platform/sys/system.h"

#include <dlfcn.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "platform/lang/small_block_pool.h"
#include "platform/sys/clock.h"

namespace vexomir {
namespace {

std::string libraryFolder() {
    Dl_info info;
    if (::dladdr(reinterpret_cast<void*>(&libraryFolder), &info) && info.dli_fname) {
        char buf[PATH_MAX];
        std::string p = ::realpath(info.dli_fname, buf) ? buf : info.dli_fname;
        size_t i = p.rfind('/');
        if (i != std::string::npos) return i == 0 ? "/" : p.substr(0, i);
    }
    return {};
}

struct Properties {
    std::mutex lock;
    std::map<std::u16string, String> values;

    Properties() {
        auto put = [&](const char* k, const std::string& v) { values[String(k).str()] = String::fromUtf8(v); };
        struct utsname u;
        if (::uname(&u) == 0) {
            put("os.name", u.sysname);
            put("os.version", u.release);
            put("os.arch", u.machine);
        }
        char buf[PATH_MAX];
        if (::getcwd(buf, sizeof buf)) put("user.dir", buf);
        if (const char* home = std::getenv("HOME")) put("user.home", home);
        if (const char* user = std::getenv("USER")) put("user.name", user);
        put("line.separator", "\n");
        put("file.separator", "/");
        put("path.separator", ":");
        put("runtime.name", "Vexomir Run-time");
        put("runtime.version", "2.0");
        put("runtime.format.version", "2.0");
        put("runtime.vendor", "Stirpola Project");
        put("runtime.home", libraryFolder());
    }
};

Properties& props() {
    static Properties p;
    return p;
}

}  // namespace

String System::getProperty(const String& key) {
    if (key.isNull()) throw NullError("key can't be null");
    Properties& p = props();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.values.find(key.str());
    return it == p.values.end() ? String() : it->second;
}

String System::getProperty(const String& key, const String& fallback) {
    String v = getProperty(key);
    return v.isNull() ? fallback : v;
}

String System::setProperty(const String& key, const String& value) {
    if (key.isNull()) throw NullError("key can't be null");
    Properties& p = props();
    std::lock_guard<std::mutex> g(p.lock);
    auto it = p.values.find(key.str());
    String old = it == p.values.end() ? String() : it->second;
    if (value.isNull()) {
        if (it != p.values.end()) p.values.erase(it);
    } else {
        p.values[key.str()] = value;
    }
    return old;
}

String System::lineSeparator() {
    static const String sep("\n");
    return sep;
}

int64_t System::currentTimeMillis() { return Clock::currentTimeMillis(); }

int64_t Runtime::totalMemory() {
    struct mallinfo2 mi = ::mallinfo2();
    int64_t total = static_cast<int64_t>(mi.arena + mi.hblkhd);
    if (total > 0) return total;
    // An allocator that reports nothing (a checking build replaces malloc): the resident size.
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<int64_t>(resident) * ::sysconf(_SC_PAGESIZE);
}

int64_t Runtime::freeMemory() {
    struct mallinfo2 mi = ::mallinfo2();
    // The small-block pool's chunks are in use as far as malloc knows; its free slots are free.
    return static_cast<int64_t>(mi.fordblks) + SmallBlockPool::global().figures().freeBytes;
}

void Runtime::gc() { ::malloc_trim(0); }

}  // namespace vexomir
