// app/model/page_room.cpp - room for a load's large tables straight from the system.
#include "app/model/page_room.h"

#include <sys/mman.h>

#include <new>

namespace stirpola {

void* pageRoomAllocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    void* p = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    // Only advice: a system without large pages, or with them turned off, gives plain ones.
    if (bytes >= kLargePages) ::madvise(p, bytes, MADV_HUGEPAGE);
    return p;
}

void pageRoomFree(void* p, std::size_t bytes) {
    if (p) ::munmap(p, bytes == 0 ? 1 : bytes);
}

}  // namespace stirpola
