// app/templates/certificate_grids.cpp - the grids of the five certificate forms: fields in entry order,
// further captions and sizing samples.
#include "app/templates/certificate_forms.h"

namespace stirpola {

namespace {
constexpr CertificateGrid::Kind TEXT = CertificateGrid::TEXT;
constexpr CertificateGrid::Kind DATE = CertificateGrid::DATE;
constexpr int T = CertificateGrid::TOP, L = CertificateGrid::LEFT, B = CertificateGrid::BOTTOM;
constexpr const char* IF_PRESENT = "  (if present)";
}  // namespace

// Marriage certificate: 29 entries.
const CertificateGrid RL::GRID{
    "RL",
    {
        {TEXT, 0, 1, 4, 0, "District / County"},  // fa
        {TEXT, 0, 5, 8, L, "District / County"},  // fb
        {DATE, 1, 1, 2, T, "Date of Marriage"},  // d1
        {TEXT, 1, 3, 6, T|L, "Date of Marriage"},  // fc
        {TEXT, 2, 1, 2, T|B, "Entry No."},  // fd
        {TEXT, 3, 1, 4, 0, "Marriage Solemnized at / Married in"},  // fe
        {TEXT, 3, 5, 8, L, "Marriage Solemnized at / Married in"},  // ff
        {TEXT, 4, 1, 4, T, "according to / by"},  // fg
        {TEXT, 4, 5, 8, T|L, "according to / by"},  // fh
        {TEXT, 5, 1, 4, T, "Witnesses"},  // fi
        {TEXT, 5, 5, 8, T|L, "Witnesses"},  // fj
        {TEXT, 6, 1, 8, T, "Authorised Person"},  // fk
        {TEXT, 7, 1, 8, T, "Groom Full Name"},  // fl
        {TEXT, 8, 1, 1, T|B, "Age / Condition"},  // fm
        {TEXT, 8, 2, 3, T|L|B, "Age / Condition"},  // fn
        {TEXT, 9, 1, 4, B, "Rank or Profession"},  // fo
        {TEXT, 10, 1, 8, 0, "Residence at time of Marriage"},  // fp
        {TEXT, 11, 1, 4, T, "Father's Full Name / Rank or Profession"},  // fq
        {TEXT, 11, 5, 8, T|L, "Father's Full Name / Rank or Profession"},  // fr
        {TEXT, 12, 1, 8, T, "Bride Full Name"},  // fs
        {TEXT, 13, 1, 1, T|B, "Age / Condition"},  // ft
        {TEXT, 13, 2, 3, T|L|B, "Age / Condition"},  // fu
        {TEXT, 14, 1, 4, B, "Rank or Profession"},  // fv
        {TEXT, 15, 1, 8, 0, "Residence at time of Marriage"},  // fw
        {TEXT, 16, 1, 4, T, "Father's Full Name / Rank or Profession"},  // fx
        {TEXT, 16, 5, 8, T|L, "Father's Full Name / Rank or Profession"},  // fy
        {DATE, 18, 1, 2, 0, "Date of Certificate"},  // d2
        {TEXT, 18, 3, 6, L, "Date of Certificate"},  // fz
        {TEXT, 19, 1, 2, T, "Certificate No."},  // f1
    },
    {},
    true,
    "Father's Full Name / Rank or ProfessionX",
};

// Death certificate: 25 entries.
const CertificateGrid RK::GRID{
    "RK",
    {
        {TEXT, 0, 1, 6, 0, "Full Name"},  // fa
        {TEXT, 1, 1, 2, T|B, "Sex"},  // fb
        {TEXT, 2, 1, 3, B, "Maiden Surname"},  // fc
        {DATE, 3, 1, 2, 0, "Date of Death"},  // d1
        {TEXT, 3, 3, 6, L, "Date of Death"},  // fd
        {TEXT, 4, 1, 6, T, "Place of Death"},  // fe
        {TEXT, 5, 1, 1, T|B, "Age"},  // ff
        {DATE, 6, 1, 2, 0, "Date of Birth"},  // d2
        {TEXT, 6, 3, 6, L, "Date of Birth"},  // fg
        {TEXT, 7, 1, 6, T, "Place of Birth"},  // fh
        {TEXT, 8, 1, 4, T|B, "Occupation"},  // fi
        {TEXT, 9, 1, 9, B, "Usual Address"},  // fj
        {TEXT, 10, 1, 6, 0, "Informant Full Name / Qualification"},  // fk
        {TEXT, 10, 7, 9, L, "Informant Full Name / Qualification"},  // fl
        {TEXT, 11, 1, 9, T|B, "Informant Usual Address"},  // fm
        {TEXT, 12, 1, 9, B, "Cause of Death"},  // fn
        {TEXT, 13, 1, 3, 0, "Reg District / Sub Dist / Administrative Area"},  // fo
        {TEXT, 13, 4, 6, L, "Reg District / Sub Dist / Administrative Area"},  // fp
        {TEXT, 13, 7, 9, L, "Reg District / Sub Dist / Administrative Area"},  // fq
        {DATE, 14, 1, 2, T, "Date of Registration"},  // d3
        {TEXT, 14, 3, 6, T|L, "Date of Registration"},  // fr
        {TEXT, 15, 1, 2, T, "Entry No."},  // fs
        {DATE, 17, 1, 2, 0, "Date of Certificate"},  // d4
        {TEXT, 17, 3, 6, L, "Date of Certificate"},  // ft
        {TEXT, 18, 1, 2, T, "Certificate No."},  // fu
    },
    {{2, 4, 5, IF_PRESENT}, {5, 2, 3, IF_PRESENT}, {6, 7, 8, IF_PRESENT}, {7, 7, 8, IF_PRESENT}, {9, 10, 11, IF_PRESENT}},
    true,
    "Reg District / Sub Dist / Administrative Area",
};

// Full birth certificate: 26 entries.
const CertificateGrid RJ::GRID{
    "RJ",
    {
        {TEXT, 0, 1, 6, 0, "Full Name"},  // fa
        {TEXT, 1, 1, 2, T|B, "Sex"},  // fb
        {DATE, 2, 1, 2, 0, "Date of Birth"},  // d1
        {TEXT, 2, 3, 6, L, "Date of Birth"},  // fc
        {TEXT, 3, 1, 6, T|B, "Place of Birth"},  // fd
        {TEXT, 4, 1, 3, 0, "Reg District / Sub Dist / Administrative Area"},  // fe
        {TEXT, 4, 4, 6, L, "Reg District / Sub Dist / Administrative Area"},  // ff
        {TEXT, 4, 7, 9, L, "Reg District / Sub Dist / Administrative Area"},  // fg
        {TEXT, 5, 1, 6, T, "Father Full Name / Occupation"},  // fh
        {TEXT, 5, 7, 9, T|L, "Father Full Name / Occupation"},  // fi
        {TEXT, 6, 1, 6, T, "Father Place of Birth"},  // fj
        {TEXT, 7, 1, 6, T|B, "Mother Full Name"},  // fk
        {TEXT, 8, 1, 4, 0, "Mother Maiden Surname / Name at marriage"},  // fl
        {TEXT, 8, 5, 8, L, "Mother Maiden Surname / Name at marriage"},  // fm
        {TEXT, 9, 1, 6, T|B, "Mother Place of Birth"},  // fn
        {TEXT, 10, 1, 9, B, "Mother Usual Address"},  // fo
        {TEXT, 11, 1, 6, 0, "Informant Full Name / Qualification"},  // fp
        {TEXT, 11, 7, 9, L, "Informant Full Name / Qualification"},  // fq
        {TEXT, 12, 1, 9, T, "Informant Usual Address"},  // fr
        {DATE, 13, 1, 2, T, "Date of Registration"},  // d2
        {TEXT, 13, 3, 6, T|L, "Date of Registration"},  // fs
        {TEXT, 14, 1, 2, T|B, "Entry No."},  // ft
        {TEXT, 15, 1, 6, 0, "Name given after registration"},  // fu
        {DATE, 17, 1, 2, 0, "Date of Certificate"},  // d3
        {TEXT, 17, 3, 6, L, "Date of Certificate"},  // fv
        {TEXT, 18, 1, 2, T, "Certificate No."},  // fw
    },
    {{6, 7, 8, IF_PRESENT}, {8, 9, 10, IF_PRESENT}, {9, 7, 8, IF_PRESENT}, {10, 10, 11, IF_PRESENT}},
    true,
    "Reg District / Sub Dist / Administrative AreaXXX",
};

// Short-form birth certificate: 13 entries.
const CertificateGrid RI::GRID{
    "RI",
    {
        {TEXT, 0, 1, 3, 0, "Full Name"},  // fa
        {TEXT, 1, 1, 1, T|B, "Sex"},  // fb
        {DATE, 2, 1, 1, 0, "Date of Birth"},  // d1
        {TEXT, 2, 2, 3, L, "Date of Birth"},  // fc
        {TEXT, 3, 1, 3, T, "Registration District"},  // fd
        {TEXT, 4, 1, 3, T, "Sub-District"},  // fe
        {TEXT, 5, 1, 3, T, "Registrar"},  // ff
        {TEXT, 6, 1, 3, T, "For Sub-District"},  // fg
        {TEXT, 7, 1, 3, T, "In Registration District"},  // fh
        {DATE, 8, 1, 1, T, "Date of Certificate"},  // d2
        {TEXT, 8, 2, 3, T|L, "Date of Certificate"},  // fi
        {TEXT, 9, 1, 3, T, "Reference"},  // fj
        {TEXT, 11, 1, 3, 0, "Certificate No."},  // fk
    },
    {{5, 4, 4, IF_PRESENT}, {6, 4, 4, IF_PRESENT}, {7, 4, 4, IF_PRESENT}},
    false,
    "In Registration DistrictX",
};

// Certificate of Registry of Birth: 10 entries.
const CertificateGrid RH::GRID{
    "RH",
    {
        {TEXT, 0, 1, 3, 0, "Full Name"},  // fa
        {DATE, 1, 1, 1, T, "Date of Birth"},  // d1
        {TEXT, 1, 2, 3, T|L, "Date of Birth"},  // fb
        {TEXT, 2, 1, 1, T, "Entry No."},  // fc
        {TEXT, 3, 1, 1, T|B, "Register Book No."},  // fd
        {DATE, 4, 1, 1, 0, "Date of Certificate"},  // d2
        {TEXT, 4, 2, 3, L, "Date of Certificate"},  // fe
        {TEXT, 5, 1, 3, T, "Registrar"},  // ff
        {TEXT, 6, 1, 3, T, "District (if present)"},  // fg
        {TEXT, 7, 1, 3, T, "Sub-District"},  // fh
    },
    {},
    false,
    "Register Book No.X",
};
}  // namespace stirpola
