// app/services/QQ_english_catalogue.cpp - the English texts, captions and mnemonic letters.
#include "app/services/QQ_english_catalogue.h"

#include <mutex>

namespace stirpola {

using vexomir::CharArray;
using vexomir::String;

// The mutex is taken on every call, not only the first, so two threads that ask at once cannot
// both find the pointer null and build two catalogues. Both forms of QP::getInstance end here as
// well.
QQ& QQ::getQQInstance() {
    static std::mutex lock;
    static QQ* qq = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    // No code here deletes the object, so a reference handed out stays valid even while other
    // statics are destroyed at exit.
    if (!qq) qq = new QQ();  // lives for the whole run
    return *qq;
}

// The base constructor has already sized both tables when this body runs. Three passes then fill
// them from static lists: panel names numbered by their order, texts at an index written beside
// them, and captions. The two tables are numbered independently, so the same key means different
// things in each: 5 is "Panel P2" in sres and "OK" in ares.
QQ::QQ() {
    // Slot 0 has to hold a visible text because keys missing from the lists below stay 0. The key
    // g5 is one of them, so stxt(g5) gives "?", and a[34] does the same through atxt.
    sres[0] = String("?");
    ares[0] = String("?");

    // The pointer to member lets one loop store a number into a differently named key field for
    // each row.
    struct Panel {
        int QP::*key;
        const char* name;
    };
    // The position of a row is its key: the 50 rows take slots 1 to 50, and the texts below begin
    // at 51. A row added here without moving those texts would get key 51, and its name would then
    // be overwritten by the "ARCHIVE" sizing text. Reordering rows only renumbers the keys, which
    // is harmless to callers that go through the named fields.
    static const Panel panels[] = {
        {&QP::P0, "P0"},   {&QP::P1, "P1"},   {&QP::P1A, "P1A"}, {&QP::P1B, "P1B"}, {&QP::P2, "P2"},
        {&QP::P3, "P3"},   {&QP::P4, "P4"},   {&QP::P5, "P5"},   {&QP::P6, "P6"},   {&QP::P61, "P61"},
        {&QP::P62, "P62"}, {&QP::P7, "P7"},   {&QP::P8, "P8"},   {&QP::P9, "P9"},   {&QP::PD, "PD"},
        {&QP::PF, "PF"},   {&QP::PG, "PG"},   {&QP::PI, "PI"},   {&QP::PN1, "PN1"}, {&QP::PN2, "PN2"},
        {&QP::PN3, "PN3"}, {&QP::PO, "PO"},   {&QP::PQ, "PQ"},   {&QP::PW, "PW"},   {&QP::PX, "PX"},
        {&QP::PY, "PY"},   {&QP::PZ, "PZ"},   {&QP::R0, "R0"},   {&QP::R1, "R1"},   {&QP::R2, "R2"},
        {&QP::R3, "R3"},   {&QP::R31, "R31"}, {&QP::R32, "R32"}, {&QP::R4, "R4"},   {&QP::R5, "R5"},
        {&QP::R6, "R6"},   {&QP::R7, "R7"},   {&QP::R71, "R71"}, {&QP::R72, "R72"}, {&QP::R8, "R8"},
        {&QP::RA, "RA"},   {&QP::RC, "RC"},   {&QP::RD, "RD"},   {&QP::RD1, "RD1"}, {&QP::RE, "RE"},
        {&QP::RM1, "RM1"}, {&QP::RM2, "RM2"}, {&QP::RN, "RN"},   {&QP::RT, "RT"},   {&QP::RU, "RU"},
    };
    // Counting starts at 1 to leave the "?" in slot 0 alone. The first round stores "Panel P0" in
    // slot 1, sets P0 to 1 and moves on to 2.
    int i = 1;
    for (const Panel& p : panels) {
        sres[i] = String(std::string("Panel ") + p.name);
        this->*p.key = i++;
    }

    struct Text {
        int QP::*key;
        int index;
        const char* text;
    };
    // Each index must be unique, above the panel slots and below SIZE, since a repeated one would
    // replace the earlier text while both keys pointed at it. The numbering has gaps at 74 to 78,
    // 89 and 91, and those slots stay without a text.
    static const Text texts[] = {
        {&QP::PGsz, 51, "ARCHIVE 999999 of 999999"},
        {&QP::P2sz, 52, "COUPLE SUMMARY for Id 999999  "},
        {&QP::P4sz, 53, "GLOBAL ADDRESS - from GLOBAL EVENT 999999 of 999999 (999999)"},
        {&QP::P3sz, 54, "GLOBAL EVENT - from PRIVATE EVENT 999999"},
        {&QP::P8sz, 55, "GLOBAL EVIDENCE - from PRIVATE EVIDENCE 999999"},
        {&QP::PNsz, 56, "GLOBAL GROUP - from PRIVATE GROUP 999999"},
        {&QP::RMsz, 57, "NOTES 999999 of 999999"},
        {&QP::P6sz, 58, "OCCUPATION 999999 of 999999"},
        {&QP::R3sz, 59, "PARENTAGE 999999 of 999999"},
        {&QP::P1sz, 60, "PERSON SUMMARY for Id 999999  "},
        {&QP::PZsz, 61, "PRIVATE ADDRESS 999999 of 999999"},
        {&QP::PYsz, 62, "PRIVATE EVENT 999999 of 999999"},
        {&QP::P0sz, 63, "PRIVATE EVIDENCE 999999 of 999999"},
        {&QP::R7sz, 64, "TASK 999999 of 999999"},
        {&QP::g12, 65, "  YYYY-MM-DD  "},
        {&QP::g13, 66, "View..."},
        {&QP::g14, 67, "Unlink"},
        {&QP::g15, 68, "XXDeleteXX"},
        {&QP::g16, 69, "YYYY-MM-DD  "},
        {&QP::g1, 70, " unrecognised Action Value:"},
        {&QP::g2, 71, " unrecognised Format:"},
        {&QP::g3, 72, "Stirpola Suite  Product Information"},
        {&QP::g4, 73, "Family History System"},
        {&QP::g10, 79, "Invalid Type"},
        {&QP::g11, 80, "Invalid Format"},
        {&QP::g17, 81, "PERSON - COUPLES SUMMARY"},
        {&QP::g18, 82, "PERSON SUMMARY"},
        {&QP::g19, 83, "PERSON SUMMARY for Id "},
        {&QP::g20, 84, "COUPLE"},
        {&QP::g21, 85, "COUPLE SUMMARY for Id "},
        {&QP::g22, 86, "viewonly"},
        {&QP::g23, 87, "Unrecognised parm: "},
        {&QP::g24, 88, "Database Window"},
        {&QP::g26, 90, "STIRLOGA.TXT"},
        {&QP::g28, 92, "?"},
        {&QP::g29, 93, "n/a"},
        {&QP::g30, 94, "Other Spellings"},
        {&QP::g31, 95, "Notes"},
        {&QP::g32, 96, "Assigned Evidence Records"},
        {&QP::g33, 97, "No evidence assigned"},
        {&QP::g34, 98, "This is used by"},
        {&QP::g35, 99, "This Event is used by"},
        {&QP::g36, 100, "This Address is used by"},
        {&QP::g37, 101, "Global Address for this Event"},
        {&QP::g38, 102, "Global Address for this Address"},
        {&QP::g39, 103, "Archive is used by"},
        {&QP::g40, 104, "Address Lines"},
        {&QP::g41, 105, "(None Selected)"},
        {&QP::g42, 106, "VIEW MODE"},
        {&QP::g43, 107, "EDIT MODE"},
        {&QP::g44, 108, "Image Preview"},
        {&QP::g45, 109, "Sub-list"},
        {&QP::g46, 110, "Parent"},
        {&QP::g47, 111, "Available Evidence Records"},
        {&QP::g48, 112, "for date value"},
        {&QP::g49, 113, "Link/Unlink"},
        {&QP::g50, 114, "Relevance of Global Evidence"},
        {&QP::g51, 115, "CURRENT FILE:"},
        {&QP::g52, 116, ".\\CONFIG\\SETTINGS.PRP"},
    };
    for (const Text& t : texts) {
        sres[t.index] = String(t.text);
        this->*t.key = t.index;
    }

    // The number n is used three times, as the slot in ares and as the position in both a and m,
    // so it must stay within the 36 elements of those two arrays.
    struct Caption {
        int n;
        const char* text;
        const char16_t* letters;  // after the leading blank; a lone blank for none
    };
    // Letters are listed by preference, not alphabetically, and different captions may share one:
    // "Continue" and "Create" both ask for C.
    static const Caption captions[] = {
        {2, "Print...", u"PT"},
        {3, "Write PDF...", u" "},
        {4, "Write CSV...", u" "},
        {5, "OK", u"OK"},
        {6, "Cancel", u" "},
        {7, "Continue", u"C"},
        {8, "Apply", u"A"},
        {9, "Reset", u"S"},
        {10, "Link", u"L"},
        {11, "Link...", u"LNKI"},
        {12, "Unlink", u"UNK"},
        {13, "View", u"VI"},
        {14, "View...", u"VI"},
        {15, "View Selected Image...", u" "},
        {16, "Add", u"AD"},
        {17, "Delete", u"D"},
        {18, "Move Up", u"UVP"},
        {19, "Move Down", u"MDNW"},
        {20, "View Notes List...", u"N"},
        {21, "View Task List...", u"TIL"},
        {22, "Next", u"N"},
        {23, "Previous", u"P"},
        {24, "Return", u"R"},
        {25, "Cross-Reference", u""},
        {26, "Print", u"PT"},
        {27, "Help...", u"H"},
        {28, "Create", u"C"},
        {29, "Geographic Address is Complete", u"C"},
        {30, "Remove", u"R"},
        {31, "Open Image Gallery", u"G"},
        {32, "Open Tree Chart", u"T"},
        {33, "Link More...", u"L"},
    };
    for (const Caption& c : captions) {
        // The blank goes in front so that element 0 always stands for no mnemonic. "PT" becomes
        // blank, P, T with length 3, and a lone blank becomes two blanks, which offers no letter
        // either.
        std::u16string letters = std::u16string(u" ") + c.letters;
        ares[c.n] = String(c.text);
        // Key and position are equal for every listed caption, so a 0 in this array marks a
        // caption that was not set.
        a[c.n] = c.n;
        m[c.n] = CharArray(static_cast<int>(letters.size()));
        for (int k = 0; k < m[c.n].length(); k++) m[c.n][k] = letters[k];
    }
}

}  // namespace stirpola
