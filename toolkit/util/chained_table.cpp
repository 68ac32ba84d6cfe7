// toolkit/util/chained_table.cpp - the slot-count lists and sizing rules of the keyed tables.
#include "toolkit/util/chained_table.h"

namespace vexomir {

#define VEXOMIR_SLOT_COUNTS(ENTRY53)                                                                   \
    {3,     5,     7,     11,    13,    17,    19,    23,    29,    31,    37,    41,    43,    47,    \
     53,    59,    61,    67,    71,    73,    79,    83,    89,    97,    101,   103,   107,   109,   \
     113,   127,   131,   137,   139,   149,   151,   163,   167,   173,   179,   181,   191,   193,   \
     197,   199,   211,   223,   227,   229,   233,   239,   241,   251,   257,   ENTRY53, 269, 271,    \
     277,   281,   283,   293,   307,   311,   401,   503,   601,   809,   1009,  1201,  1409,  1601,  \
     1801,  2003,  2203,  2411,  2609,  3001,  4001,  5003,  6007,  8009,  10007, 12007, 14009, 16001, \
     20011, 25013, 30011, 35023, 40009, 45007, 50021, 60013, 70001, 80021, 90001, 101741}

const int SlotCounts::with264[96] = VEXOMIR_SLOT_COUNTS(264);
const int SlotCounts::with263[96] = VEXOMIR_SLOT_COUNTS(263);

#undef VEXOMIR_SLOT_COUNTS

int nextSlotCount(const int (&list)[96], int n) {
    for (int v : list)
        if (v >= n) return v;
    // Past the list: n made odd. n is above 101741 here, so n + 1 cannot overflow unless n is
    // INT_MAX, which is odd and returned as it is.
    return (n & 1) ? n : n + 1;
}

float clampLoadFactor(float lf) {
    if (lf > 0.9f) return 0.9f;
    if (lf < 0.1f) return 0.1f;
    return lf;
}

int slotCapacity(int slotcount, float loadfactor) {
    // Saturating: a NaN load factor (which passes the clamp) gives 0, never undefined behaviour.
    return lang::d2i(static_cast<float>(slotcount) * loadfactor);
}

}  // namespace vexomir
