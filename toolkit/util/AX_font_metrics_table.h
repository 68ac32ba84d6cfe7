// toolkit/util/AX_font_metrics_table.h - AX, the chained table from font keys to font metrics.
#pragma once
#include <memory>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/gfx/font_metrics.h"

namespace vexomir {

/// Cache of font metrics. A font is reduced to an int key (its logical name's index among eight
/// known names, its style and its size), and entries match on the key alone, so fonts outside the
/// eight names share an entry whenever style and size agree. Entries taken out go to a free list
/// and are reused. No lock: its one user (FB) serialises every call.
class AX {
public:
    AX() : AX(11, 0.75f) {}
    explicit AX(int size) : AX(size, 0.75f) {}
    /// Slot count is the first preferred prime at or above size (odd-rounded above 251); the load
    /// factor is limited to 0.1 .. 0.9.
    AX(int size, float loadfactor);
    ~AX();
    AX(const AX&) = delete;
    AX& operator=(const AX&) = delete;

    /// The metrics stored for the font's key; null metrics when none.
    FontMetrics get(const Font& font) const;
    /// Replaces the value of the font's key or adds an entry; always true.
    bool put(const Font& font, const FontMetrics& fm);
    void remove(const Font& font);
    void removeAll();
    /// removeAll and drop the slots; the table must not be used afterwards.
    void dispose();
    int size() const { return count_; }
    int capacity() const { return capacity_; }
    int slotCount() const { return slotcount_; }
    float loadFactor() const { return loadfactor_; }

    /// The key of a font: (10 x name index + style) x 1000 + size.
    static int deriveKey(const Font& font);
    static int nextSize(int n);

private:
    struct A {
        int hash = 0;
        FontMetrics value;
        A* next = nullptr;
    };
    A* getA(int key, const FontMetrics& fm);
    void increaseSize();
    void freeChain(A* a);

    std::vector<A*> slots_;
    int slotcount_ = 0;
    int count_ = 0;
    int capacity_ = 0;
    float loadfactor_ = 0.75f;
    A* empty_ = nullptr;
};

}  // namespace vexomir
