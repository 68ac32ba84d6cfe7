// app/model/page_room.h - PageRoom, an allocator for a load's large tables that takes its room straight from the system.
#pragma once
#include <cstddef>

namespace stirpola {

/// The size from which PageRoom asks for large pages.
inline constexpr std::size_t kLargePages = std::size_t{2} << 20;
/// Zero-filled room of `bytes` from the system; std::bad_alloc when refused.
void* pageRoomAllocate(std::size_t bytes);
/// Gives room from pageRoomAllocate back.
void pageRoomFree(void* p, std::size_t bytes);

/// Room for a load's large flat tables (the shared texts' slots, the cross-reference table's
/// slots) straight from the system: a table outgrown or dropped gives its pages back at once
/// (the heap would keep them, and the load's peak with them), and a table of kLargePages bytes
/// or more asks for large pages, so that its scattered lookups do not miss the address
/// translation's caches as well as the data caches. A standard allocator: all of them are
/// equal. Threads: any. Nulls: allocate throws std::bad_alloc instead.
template <class T>
struct PageRoom {
    using value_type = T;
    PageRoom() = default;
    template <class U>
    PageRoom(const PageRoom<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(pageRoomAllocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { pageRoomFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const PageRoom<U>&) const { return true; }
};

}  // namespace stirpola
