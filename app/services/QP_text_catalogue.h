// app/services/QP_text_catalogue.h - QP, the text catalogue: fixed texts and captions by int key.
#pragma once

#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace stirpola {

/// The catalogue's base: two tables of 150 texts (`sres` texts, `ares` captions) and the int
/// keys into them. A key the catalogue does not set stays 0 and reads slot 0, "?". The one
/// catalogue object is made by QQ on the first getInstance and never changes afterwards, so it
/// is read without a lock on any thread. The keys are read directly by callers.
class QP {
public:
    static constexpr int SIZE = 150;
    virtual ~QP() = default;

    /// The one catalogue (English, whatever the code).
    static QP& getInstance();
    static QP& getInstance(const vexomir::String& code);

    /// The text at `key`; null for a slot inside the table that holds no text, and for an index
    /// outside 0..149 (no caller passes one).
    vexomir::String stxt(int key) const;
    /// The caption at `key`, likewise.
    vexomir::String atxt(int key) const;
    virtual vexomir::String getLongCode() const { return vexomir::String(""); }
    virtual vexomir::String getShortCode() const { return vexomir::String(""); }

    // Panel name keys ("Panel " and the key's name).
    int P0 = 0, P1 = 0, P1A = 0, P1B = 0, P2 = 0, P3 = 0, P4 = 0, P5 = 0, P6 = 0, P61 = 0, P62 = 0, P7 = 0,
        P8 = 0, P9 = 0, PD = 0, PF = 0, PG = 0, PI = 0, PN1 = 0, PN2 = 0, PN3 = 0, PO = 0, PQ = 0, PW = 0,
        PX = 0, PY = 0, PZ = 0, R0 = 0, R1 = 0, R2 = 0, R3 = 0, R31 = 0, R32 = 0, R4 = 0, R5 = 0, R6 = 0,
        R7 = 0, R71 = 0, R72 = 0, R8 = 0, RA = 0, RC = 0, RD = 0, RD1 = 0, RE = 0, RM1 = 0, RM2 = 0, RN = 0,
        RT = 0, RU = 0;
    // Sizing text keys (the widest title of a record panel).
    int PGsz = 0, P2sz = 0, P4sz = 0, P3sz = 0, P8sz = 0, PNsz = 0, RMsz = 0, P6sz = 0, R3sz = 0, P1sz = 0,
        PZsz = 0, PYsz = 0, P0sz = 0, R7sz = 0;
    // Generic text keys.
    int g1 = 0, g2 = 0, g3 = 0, g4 = 0, g5 = 0, g6 = 0, g7 = 0, g8 = 0, g9 = 0, g10 = 0, g11 = 0, g12 = 0,
        g13 = 0, g14 = 0, g15 = 0, g16 = 0, g17 = 0, g18 = 0, g19 = 0, g20 = 0, g21 = 0, g22 = 0, g23 = 0,
        g24 = 0, g25 = 0, g26 = 0, g27 = 0, g28 = 0, g29 = 0, g30 = 0, g31 = 0, g32 = 0, g33 = 0, g34 = 0,
        g35 = 0, g36 = 0, g37 = 0, g38 = 0, g39 = 0, g40 = 0, g41 = 0, g42 = 0, g43 = 0, g44 = 0, g45 = 0,
        g46 = 0, g47 = 0, g48 = 0, g49 = 0, g50 = 0, g51 = 0, g52 = 0, g53 = 0, g54 = 0, g55 = 0;
    /// Caption keys `a[N]` (index into ares) and mnemonic choices `m[N]`: element 0 the blank
    /// (no mnemonic), then the candidate letters in order of preference. Unset captions keep key
    /// 0 and a null array.
    int a[36] = {};
    vexomir::CharArray m[36];

protected:
    QP();
    vexomir::Array<vexomir::String> ares;
    vexomir::Array<vexomir::String> sres;
};

}  // namespace stirpola
