// app/forms/PI_cell_tables.cpp - the cells of each layout of the record detail form, and the sizing samples.
#include <tuple>
#include <utility>

#include "app/forms/PI_record_detail_form.h"

namespace stirpola {

namespace {

using C = PI::Cell;
// A drop leaves out one side of a cell's border, so that two touching cells do not both draw the
// line between them. In `couple` the male name draws all four sides; the male id above it
// therefore drops B and the female id below it drops T.
constexpr int T = PI::DROP_TOP, L = PI::DROP_LEFT, B = PI::DROP_BOTTOM;
constexpr int DEF = PI::DROPS_DEFAULT, ARROW = PI::DROPS_ARROW;
// The usual flags of a cell that takes input. The builders below use them as a default, and an
// explicit flags argument replaces them instead of adding to them: a cell that needs one flag more
// has to pass `IN | ...`, while `PI::FIXED` alone leaves IN out.
constexpr uint16_t IN = PI::INPUT;
constexpr int NODROPS = 0;  // all four sides drawn
// The typed null for cells without a choice list; of the builders below only `combo` passes a real
// one.
const StringArray& (*const NOLIST)() = nullptr;
// Only the function's address is kept, here and in the combo cells, so no list is fetched while
// the tables are being made.
const StringArray& (*const QUALIFIERS)() = &RB::getDescriptionList;

// The values go into the cell by position: field, kind, text, list, column, row, width, drops,
// font, flags. A change to the order in `PI::Cell` has to be followed in each builder here. A
// label is anonymous (NONE) unless a field is given, which the form needs in order to address it
// later.
C label(const char* text, int row, PI::Field f = PI::NONE, int col = 0, int width = 1) {
    return C{f, PI::LABEL, text, NOLIST, col, row, width, DEF, -1, 0};
}
C rlabel(const char* text, int row) {
    return C{PI::NONE, PI::LABEL_RIGHT, text, NOLIST, 0, row, 1, DEF, -1, 0};
}
// The text stays null, so the kind LABEL_DATE is all that says what this label is to show.
C datelabel(int row) {
    return C{PI::NONE, PI::LABEL_DATE, nullptr, NOLIST, 0, row, 1, DEF, -1, 0};
}
// Flags are 0, so a display cell takes no input whatever the layout; that is the difference from
// an `entry` with FIXED, which is still an entry field.
C show(PI::Field f, int col, int row, int width, int drops = DEF, int font = -1) {
    return C{f, PI::DISPLAY, nullptr, NOLIST, col, row, width, drops, font, 0};
}
C entry(PI::Field f, int col, int row, int width, int drops = DEF, uint16_t flags = IN, int font = -1) {
    return C{f, PI::ENTRY, nullptr, NOLIST, col, row, width, drops, font, flags};
}
C date(PI::Field f, int col, int row, int drops, uint16_t flags = IN) {
    return C{f, PI::DATE, nullptr, NOLIST, col, row, 1, drops, -1, flags};
}
// The width comes last, after the flags, so a wide combo must spell out its drops and flags too,
// as the sex combo of `medical` does to get width 2.
C combo(PI::Field f, const StringArray& (*list)(), int col, int row, int drops = DEF, uint16_t flags = IN,
        int width = 1) {
    return C{f, PI::COMBO, nullptr, list, col, row, width, drops, -1, flags};
}
C timeCell(PI::Field f, int col, int row, int drops, uint16_t flags = IN) {
    return C{f, PI::TIME, nullptr, NOLIST, col, row, 1, drops, -1, flags};
}
// The kind is a parameter because latitude and longitude differ in nothing else here. There is no
// flags parameter: position cells always take input.
C positionCell(PI::Kind kind, PI::Field f, int col, int row, int drops) {
    return C{f, kind, nullptr, NOLIST, col, row, 1, drops, -1, IN};
}

/// Drops of the six widgets of one qualified date: the two qualifiers, the two dates and the
/// two narratives.
struct Drops6 {
    // Initialised by position, so the braces below read as pairs: qualifiers, dates, narratives,
    // with column 1 before column 2 in each pair.
    int type1, type2, date1, date2, narr1, narr2;
};

/// The caption and six cells of one qualified date under its caption row r, added in the order
/// the letters of `order` give: c caption, T/t first/second qualifier, D the date label, A/a
/// first/second date, N the narrative label, B/b first/second narrative.
void dateRows(std::vector<C>& v, const char* order, const char* caption, bool start, int r, Drops6 d,
              uint16_t flags = IN, PI::Field labelField = PI::NONE) {
    // `start` picks the whole set of six fields, so a layout can hold at most one start and one
    // end group without using a field twice. The group fills rows r to r + 2: with r = 9 the
    // qualifiers are on row 9, the dates on row 10, the narratives on row 11, and the next free
    // row is 12.
    PI::Field t1 = start ? PI::sdate1type : PI::edate1type, t2 = start ? PI::sdate2type : PI::edate2type;
    PI::Field d1 = start ? PI::sdate1 : PI::edate1, d2 = start ? PI::sdate2 : PI::edate2;
    PI::Field n1 = start ? PI::snarrative1 : PI::enarrative1, n2 = start ? PI::snarrative2 : PI::enarrative2;
    // The letters decide only the sequence in which cells enter the table. Column and row are
    // fixed in each case, so reordering the letters changes the build order and moves nothing on
    // the form. A letter outside the nine adds no cell.
    for (const char* o = order; *o; ++o) {
        switch (*o) {
            case 'c':
                v.push_back(label(caption, r, labelField));
                break;
            case 'T':
                v.push_back(combo(t1, QUALIFIERS, 1, r, d.type1, flags));
                break;
            case 't':
                v.push_back(combo(t2, QUALIFIERS, 2, r, d.type2, flags));
                break;
            case 'D':
                v.push_back(datelabel(r + 1));
                break;
            case 'A':
                v.push_back(date(d1, 1, r + 1, d.date1, flags));
                break;
            case 'a':
                v.push_back(date(d2, 2, r + 1, d.date2, flags));
                break;
            case 'N':
                v.push_back(rlabel("Date Narrative  ", r + 2));
                break;
            case 'B':
                v.push_back(entry(n1, 1, r + 2, 1, d.narr1, flags));
                break;
            case 'b':
                v.push_back(entry(n2, 2, r + 2, 1, d.narr2, flags));
                break;
            default:
                break;
        }
    }
}
/// Column 1 before column 2, and row by row.
constexpr const char* BY_COLUMN = "cTDANBtab";
// Gives caption, both qualifiers, date label, both dates, narrative label, both narratives;
// BY_COLUMN instead finishes column 1 down to its narrative before it starts column 2.
constexpr const char* BY_ROW = "cTtDAaNBb";
/// The qualifiers, the date label and the first date, its narrative, then the second date and narrative.
constexpr const char* EVENT_START = "cTtDANBab";
// For use under a row that keeps its bottom line. Column 2 drops its left side as well, since
// column 1 draws the line between them.
constexpr Drops6 OPEN_TOP = {T, T | L, T, T | L, T, T | L};              // each cell under another
// The first row keeps its top line here, so the row above must drop its bottom: in `specialEvent`
// the id on row 0 drops B and the date group starts on row 1.
constexpr Drops6 ARROW_OPEN = {ARROW, L, T, T | L, T, T | L};            // first row's combo on its arrow
// The narratives give up their bottom line, so a following row has to draw its own top. In
// `privateAddress` the end date ends on row 10, and the cause on row 11 drops only B.
constexpr Drops6 ARROW_CLOSED = {ARROW, L, T, T | L, T | B, T | L | B};  // ... and closed below

/// The six cells of one qualified date under its label row r: the two qualifiers, the two
/// dates and the two narratives, column 1 before column 2.
void dateCells(std::vector<C>& v, const char* caption, PI::Field f, int r, int lastDrops, uint16_t flags,
               PI::Field labelField = PI::NONE) {
    // `f` is both the first qualifier's field and the switch between the two sets. Any value other
    // than `sdate1type` selects the end fields, so pass only `sdate1type` or `edate1type`.
    const bool start = f == PI::sdate1type;
    PI::Field d1 = start ? PI::sdate1 : PI::edate1, d2 = start ? PI::sdate2 : PI::edate2;
    PI::Field n1 = start ? PI::snarrative1 : PI::enarrative1, n2 = start ? PI::snarrative2 : PI::enarrative2;
    PI::Field t2 = start ? PI::sdate2type : PI::edate2type;
    v.push_back(label(caption, r, labelField));
    v.push_back(combo(f, QUALIFIERS, 1, r, ARROW, flags));
    v.push_back(datelabel(r + 1));
    v.push_back(date(d1, 1, r + 1, T, flags));
    v.push_back(rlabel("Date Narrative  ", r + 2));
    // The first narrative drops its bottom in every case; `lastDrops` reaches only the second one.
    // A caller that wants the bottom line kept must correct this cell afterwards, as `dateBlock`
    // does.
    v.push_back(entry(n1, 1, r + 2, 1, T | B, flags));
    // Column 2 follows only now, so its three cells sit at offsets 6 to 8 of the nine. `dateBlock`
    // relies on these offsets.
    v.push_back(combo(t2, QUALIFIERS, 2, r, L, flags));
    v.push_back(date(d2, 2, r + 1, T | L, flags));
    v.push_back(entry(n2, 2, r + 2, 1, T | L | lastDrops, flags));
}

/// The 18 cells of the start and end dates from row r. The end narratives drop their bottom
/// side only where `closed` (the last rows of layouts 5, 7 and 20).
void dateBlock(std::vector<C>& v, int r, bool closed) {
    // The start narratives drop B because the end date's first row, directly below, draws its own
    // top line.
    dateCells(v, "Start Date", PI::sdate1type, r, B, IN);
    // Remembers where the end date's nine cells begin, whatever the layout put in front of them.
    size_t endAt = v.size();
    // Each date takes three rows: from r = 7 the start date fills rows 7 to 9 and the end date
    // rows 10 to 12.
    dateCells(v, "End Date", PI::edate1type, r + 3, closed ? B : 0, IN);
    // Offset 5 counts caption, qualifier, date label, date and narrative label before the
    // narrative. In `forename` 17 cells come first and the start date adds 9, so `endAt` is 26 and
    // cell 31 is corrected. Inserting a cell early in `dateCells` would shift this onto the wrong
    // one.
    if (!closed) v[endAt + 5].drops = T;  // enarrative1: top only
}

// The tables keep one cell a line, in build order.
// clang-format off
std::vector<C> person() {
    // Only the appellation and the sex take input on this layout. The other values are display
    // cells or FIXED entries.
    return {
        label("Name", 0, PI::lab1, 0, 0),
        show(PI::esname, 1, 0, 2, DEF, 0),
        label("Dates", 1),
        entry(PI::name4, 1, 1, 1, T, PI::FIXED),
        entry(PI::name5, 2, 1, 1, T | L, PI::FIXED),
        label("Knownas", 2),
        show(PI::eknownas, 1, 2, 2, T),
        label("Title", 3, PI::NONE, 0, 2),
        show(PI::etitle, 1, 3, 2, T),
        label("Narrative", 4, PI::NONE, 0, 2),
        show(PI::enarr, 1, 4, 2, T),
        label("Appellation", 5),
        entry(PI::name1, 1, 5, 2, T),
        label("Sex", 6),
        combo(PI::esex, &PA::getSexList, 1, 6, T | B),
        label("Nationality", 7),
        show(PI::enationality, 1, 7, 2),
        label("Religion", 8),
        show(PI::ereligion, 1, 8, 2, T),
        label("Education", 9),
        show(PI::eeducation, 1, 9, 2, T),
        label("Occupation", 10),
        show(PI::eoccupation, 1, 10, 2, T),
        label("Address", 11),
        show(PI::eaddress, 1, 11, 2, T | B),
    };
}

// `other1` holds the free text beside the couple type. It repeats IN next to BY_ENABLE, since the
// flags argument replaces the default and the entry would otherwise lose its input flag.
std::vector<C> couple() {
    return {
        label("Couple Type", 0, PI::lab1),
        combo(PI::ea1, &PA::getCoupleTypeList, 1, 0, ARROW),
        entry(PI::other1, 2, 0, 1, L, IN | PI::BY_ENABLE),
        label("Male Id", 1),
        show(PI::maleid, 1, 1, 1, T | B),
        label("Male Name", 2),
        show(PI::malename, 1, 2, 2, 0, 0),
        label("Female Id", 3),
        show(PI::femaleid, 1, 3, 1, T | B),
        label("Female Name", 4),
        show(PI::femalename, 1, 4, 2, B, 0),
    };
}

// Made of labels and display cells alone, so the layout offers nothing to edit. The top row keeps
// the default drops, and each value below it drops T.
std::vector<C> coupleSummary() {
    return {
        label("Male Surname", 0, PI::lab1),
        show(PI::malename, 1, 0, 2),
        label("Firstnames", 1),
        show(PI::malefnames, 1, 1, 2, T),
        label("D.O.B", 2),
        show(PI::maledob, 1, 2, 2, T),
        label("Female Surname", 3),
        show(PI::femalename, 1, 3, 2, T),
        label("Firstnames", 4),
        show(PI::femalefnames, 1, 4, 2, T),
        label("D.O.B", 5),
        show(PI::femaledob, 1, 5, 2, T),
        label("Number of Children", 6),
        show(PI::nchild, 1, 6, 2, T),
    };
}

std::vector<C> marriage() {
    // The marriage dates are shown, never saved: read-only whatever the editability.
    const uint16_t shown = IN | PI::NEVER_EDIT;
    // NEVER_EDIT is added to IN, not put in its place as FIXED would be, so these cells still
    // count as input cells.
    std::vector<C> v;
    // `dateCells` is called directly because the location stands between the two dates and the
    // flags differ from those `dateBlock` passes. The marriage date uses the start fields on rows
    // 0 to 2, the marriage end date the end fields on rows 4 to 6.
    dateCells(v, "Marriage Date", PI::sdate1type, 0, B, shown, PI::lab1);
    v.push_back(label("Location", 3));
    v.push_back(entry(PI::name1, 1, 3, 2, B, PI::FIXED));
    dateCells(v, "Marriage End Date", PI::edate1type, 4, B, shown);
    v.push_back(label("End Reason", 7));
    v.push_back(combo(PI::endreason, &PA::getCoupleEndList, 1, 7, B));
    v.push_back(entry(PI::other1, 2, 7, 1, L | B));
    return v;
}

std::vector<C> forename() {
    std::vector<C> v = {
        label("Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Forename", 1, PI::lab1),
        entry(PI::name1, 1, 1, 2, B, IN, 1),
        label("Forename Type", 2),
        combo(PI::ea1, &PA::getForenameTypeList, 1, 2, B),
        entry(PI::other1, 2, 2, 1, L | B),
        label("Surname Reference", 3),
        combo(PI::surref, &PA::getSurnameRefList, 1, 3, ARROW),
        entry(PI::other2, 2, 3, 1, L),
        label("Use this / Name Grp", 4),
        combo(PI::nuse, &PA::getNameUseList, 1, 4, T),
        combo(PI::ngrp, &PA::getNameGroupList, 2, 4, T | L, IN | PI::MULTI),
        label("Known As", 5),
        combo(PI::nknownas, &PA::getKnownasList, 1, 5, T | B),
        label("Associated Sex", 6),
        combo(PI::assoc, &PA::getSexList, 1, 6, B),
    };
    // The associated sex on row 6 drops its bottom, as the block needs, because its first row
    // draws the top line. Not closed: the last narratives keep their bottom line.
    dateBlock(v, 7, false);
    return v;
}

// The free texts go with the combo of the same number here, `other2` with the structure in `ea2`
// and `other1` with the type in `ea1`. Other layouts pair them differently, so check the table
// before reusing load or save code.
std::vector<C> surname() {
    std::vector<C> v = {
        label("Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Surname Prefix", 1, PI::lab1),
        entry(PI::prefix, 1, 1, 1, B, IN, 1),
        label("Surname", 2),
        entry(PI::name1, 1, 2, 2, 0, IN | PI::SELF, 1),
        label("Soundex", 3),
        show(PI::sndx, 1, 3, 1, T | B),
        label("Surname Structure", 4),
        combo(PI::ea2, &PA::getSurnameStrucList, 1, 4, ARROW),
        entry(PI::other2, 2, 4, 1, L),
        label("Surname Type", 5),
        combo(PI::ea1, &PA::getSurnameTypeList, 1, 5, T),
        entry(PI::other1, 2, 5, 1, T | L),
        label("Mononame", 6, PI::lab1a),
        combo(PI::mononame, &PA::getMononameList, 1, 6, T | B),
        label("Use this / Name Grp", 7),
        combo(PI::nuse, &PA::getNameUseList, 1, 7, B),
        combo(PI::ngrp, &PA::getNameGroupList, 2, 7, L | B, IN | PI::MULTI),
    };
    // Rows 8 to 13, closed at the bottom. A row added above must move this start row too, since
    // rows are given as plain numbers.
    dateBlock(v, 8, true);
    return v;
}

// The position is in `ea1` and the title type in `ea2`, each with the free text of the same number
// beside it. `name1` holds the title and the field `title` its full version.
std::vector<C> titleCells() {
    std::vector<C> v = {
        label("Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Title", 1, PI::lab1),
        entry(PI::name1, 1, 1, 2, DEF, IN, 1),
        label("Full Version", 2),
        entry(PI::title, 1, 2, 2, T | B),
        label("Title Position", 3),
        combo(PI::ea1, &PA::getTitlePositionList, 1, 3, ARROW),
        entry(PI::other1, 2, 3, 1, L),
        label("Title Type", 4),
        combo(PI::ea2, &PA::getTitleTypeList, 1, 4, T),
        entry(PI::other2, 2, 4, 1, T | L),
        label("Use this / Name Grp", 5),
        combo(PI::nuse, &PA::getNameUseList, 1, 5, T | B),
        combo(PI::ngrp, &PA::getNameGroupList, 2, 5, T | L | B, IN | PI::MULTI),
    };
    dateBlock(v, 6, false);
    return v;
}

// The type is free text in `name3`, not a choice, so apart from the date qualifiers this layout
// has a single combo, `nuse`.
std::vector<C> career() {
    std::vector<C> v = {
        label("Id", 0, PI::lab0),   show(PI::id, 1, 0, 1),
        label("Type", 1, PI::lab1), entry(PI::name3, 1, 1, 1, T | B),
        label("Description", 2),    entry(PI::name1, 1, 2, 2, 0),
        label("Role", 3),           entry(PI::name2, 1, 3, 2, T),
        label("Use this", 4),       combo(PI::nuse, &PA::getNameUseList, 1, 4, T | B),
    };
    dateBlock(v, 5, true);
    return v;
}

std::vector<C> culture() {
    std::vector<C> v = {
        label("Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Name", 1),
        entry(PI::name1, 1, 1, 2),
        label("Abbreviation", 2),
        entry(PI::shortdesc, 1, 2, 2, T),
        label("Community", 3, PI::lab1),
        entry(PI::fulldesc, 1, 3, 2, T | B),
        label("Category", 4, PI::lab2),
        combo(PI::ea1, &PA::getCultureTypeList, 1, 4),
        entry(PI::other1, 2, 4, 1, L),
        label("Use this", 5),
        combo(PI::nuse, &PA::getNameUseList, 1, 5, T | B),
    };
    // Rows 6 to 11. The first row draws the line under `nuse`, which drops its bottom on row 5.
    dateBlock(v, 6, true);
    return v;
}

// `ea1` is the role and `ea2` the event type here, whereas in `globalEvent` the event type is
// `ea1`. Code that serves both layouts has to tell them apart.
std::vector<C> privateEvent() {
    std::vector<C> v = {
        label("Event Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Role", 1, PI::lab1),
        combo(PI::ea1, &PA::getEventRoleList, 1, 1, ARROW),
        entry(PI::other1, 2, 1, 1, L),
        label("Age at Event", 2),
        entry(PI::name2, 1, 2, 1, T | B, PI::FIXED),
        label("Event Type", 3),
        combo(PI::ea2, &PA::getEventTypeList, 1, 3, ARROW),
        entry(PI::other2, 2, 3, 1, L),
        label("Event Name", 4),
        // Shown only, yet the host hears it: it takes the receiver but no edit and no mark.
        entry(PI::name1, 1, 4, 2, T | B, IN | PI::NEVER_EDIT | PI::NO_PENDING),
    };
    // The event date fills rows 5 to 7, the time row 8 and the end date rows 9 to 11. The time
    // drops top and bottom, because the narratives above keep their bottom line and the end date's
    // qualifiers draw their top.
    dateRows(v, EVENT_START, "Event Date", true, 5, ARROW_OPEN);
    v.push_back(label("Event Time", 8));
    v.push_back(timeCell(PI::time, 1, 8, T | B));
    dateRows(v, BY_ROW, "End Date", false, 9, ARROW_CLOSED);
    return v;
}

std::vector<C> globalEvent() {
    std::vector<C> v = {
        label("Event Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Event Type", 1, PI::lab1),
        combo(PI::ea1, &PA::getEventTypeList, 1, 1, B),
        entry(PI::other1, 2, 1, 1, L | B),
        label("Event Name", 2),
        entry(PI::name1, 1, 2, 2, NODROPS),
    };
    // OPEN_TOP fits because the event name on row 2 draws all four sides; with ARROW_OPEN the line
    // between rows 2 and 3 would be drawn twice.
    dateRows(v, BY_ROW, "Event Date", true, 3, OPEN_TOP);
    v.push_back(label("Event Time", 6));
    v.push_back(timeCell(PI::time, 1, 6, T | B));
    dateRows(v, BY_ROW, "End Date", false, 7, ARROW_OPEN);
    // Each row number is part of its tuple and follows the end date on rows 7 to 9. The deduced
    // tuples hold the texts as `const char*`, so captions of different lengths still give one
    // type, which the braced list needs.
    for (auto [text, f, r] : {std::tuple{"Cause", PI::name4, 10}, std::tuple{"Officiator", PI::name2, 11},
                              std::tuple{"Religion", PI::name3, 12}}) {
        v.push_back(label(text, r));
        v.push_back(entry(f, 1, r, 2, T));
    }
    // The last row leaves its top line to the religion on row 12, which drops only T.
    v.push_back(label("Exclusiveness", 13));
    v.push_back(combo(PI::exc, &PA::getExclusiveList, 1, 13, T | B));
    return v;
}

/// Rows 0 to 5 of the birth (17), death (18) and burial (19) layouts: the event, shown only.
std::vector<C> specialEvent(const char* caption) {
    // The birth, death and burial layouts start from this copy and append their own rows from row
    // 6 on, so a row added here means renumbering all three.
    std::vector<C> v = {
        label("Event Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
    };
    // The flags are FIXED throughout, for the time and the location too: these values are not
    // edited on the three layouts. `lab1` goes to the date's caption, the one label whose text
    // varies with the layout.
    dateRows(v, BY_ROW, caption, true, 1, ARROW_OPEN, PI::FIXED, PI::lab1);
    v.push_back(label("Time hh:mm", 4));
    v.push_back(timeCell(PI::time, 1, 4, T | B, PI::FIXED));
    v.push_back(label("Location", 5));
    // The location draws all four sides, which is why row 6 drops its top in each of the three
    // layouts.
    v.push_back(entry(PI::name1, 1, 5, 2, NODROPS, PI::FIXED));
    return v;
}

// What can be edited here is on rows 6 and 7 only. The type in `ea2` has its free text in
// `other1`, while `other2` is the weight.
std::vector<C> birthEvent() {
    std::vector<C> v = specialEvent("Birth Date");
    v.insert(v.end(), {
        label("Birth Type", 6),
        combo(PI::ea2, &PA::getBirthTypeList, 1, 6, T),
        entry(PI::other1, 2, 6, 1, T | L),
        label("Birth Weight", 7),
        entry(PI::other2, 1, 7, 2, T | B),
    });
    return v;
}

// The death type uses `ea5` with `other5`, unlike the birth and burial types, which use `ea2` with
// `other1`. `other2` is the cause here but the weight in `birthEvent`, so the three layouts cannot
// share one field mapping.
std::vector<C> deathEvent() {
    std::vector<C> v = specialEvent("Death Date");
    v.insert(v.end(), {
        label("Death Type", 6),
        combo(PI::ea5, &PA::getDeathTypeList, 1, 6, T),
        entry(PI::other5, 2, 6, 1, T | L),
        label("Cause of Death", 7),
        entry(PI::other2, 1, 7, 2, T),
        label("Age at Death", 8),
        entry(PI::name2, 1, 8, 2, T | B, PI::FIXED | PI::NO_REPAINT),
    });
    return v;
}

// Adds a single row, which drops its bottom as the last one of the form.
std::vector<C> burialEvent() {
    std::vector<C> v = specialEvent("Burial Date");
    v.insert(v.end(), {
        label("Burial Type", 6),
        combo(PI::ea2, &PA::getBurialTypeList, 1, 6, T | B),
        entry(PI::other1, 2, 6, 1, T | L | B),
    });
    return v;
}

// The field choice must agree with `loadPrivateAddress` and `savePrivateAddress`: category in
// `ea2` with `other2`, type in `ea1` with `other3`, and the cause in `name2`.
std::vector<C> privateAddress() {
    std::vector<C> v = {
        label("Address Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Category", 1, PI::lab1),
        combo(PI::ea2, &PA::getAddrCatList, 1, 1, ARROW),
        entry(PI::other2, 2, 1, 1, L),
        label("Type", 2),
        combo(PI::ea1, &PA::getAddr1List, 1, 2, T),
        entry(PI::other3, 2, 2, 1, T | L),
        label("Location", 3),
        entry(PI::name1, 1, 3, 2, T),
        label("Use this", 4),
        combo(PI::nuse, &PA::getNameUseList, 1, 4, T | B),
    };
    // Rows 5 to 7, then the end date on 8 to 10. Both groups are closed because the row after each
    // draws its own top line.
    dateRows(v, BY_COLUMN, "Start Date", true, 5, ARROW_CLOSED);
    dateRows(v, BY_COLUMN, "End Date", false, 8, ARROW_CLOSED);
    v.push_back(label("Cause", 11));
    v.push_back(entry(PI::name2, 1, 11, 2, B));
    return v;
}

// Category and type use `ea1` and `ea2`, the other way round from the private address, and the
// type list is `getAddr2List` instead of `getAddr1List`.
std::vector<C> globalAddress() {
    std::vector<C> v = {
        label("Address Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Category", 1),
        combo(PI::ea1, &PA::getAddrCatList, 1, 1, ARROW),
        entry(PI::other1, 2, 1, 1, L),
        label("Type", 2),
        combo(PI::ea2, &PA::getAddr2List, 1, 2, T),
        entry(PI::other2, 2, 2, 1, T | L),
    };
    // Seven texts run from row 3 to row 9. The rows after the loop are fixed numbers (10, 11, 14
    // and 17), so an eighth text would land on the map position unless those move down as well.
    int r = 3;
    for (auto [text, f] : {std::pair{"Description", PI::name1}, std::pair{"Shortform", PI::shortdesc},
                           std::pair{"Gedcom PLAC", PI::name4}, std::pair{"Gedcom FORM", PI::name5},
                           std::pair{"Map OS Reference", PI::name2}, std::pair{"Map UTM Reference", PI::name3utm},
                           std::pair{"Map Other Reference", PI::name3mapother}}) {
        v.push_back(label(text, r));
        v.push_back(entry(f, 1, r, 2, T));
        ++r;
    }
    v.push_back(label("Map Lat/Long", 10));
    // Both halves of the position share row 10; the longitude drops its left side because the
    // latitude draws the line between them.
    v.push_back(positionCell(PI::LATITUDE, PI::name3lati, 1, 10, T | B));
    v.push_back(positionCell(PI::LONGITUDE, PI::name3long, 2, 10, T | L | B));
    dateRows(v, BY_ROW, "Start Date", true, 11, ARROW_CLOSED);
    // The end date keeps the bottom line under its narratives, since the exclusiveness on row 17
    // drops its top. The start date is closed instead, because the end date's first row draws its
    // own.
    dateRows(v, BY_ROW, "End Date", false, 14, ARROW_OPEN);
    v.push_back(label("Exclusiveness", 17));
    v.push_back(combo(PI::exc, &PA::getExclusiveList, 1, 17, T | B));
    return v;
}

std::vector<C> archive() {
    std::vector<C> v = {
        label("Id / Parent Arc", 0, PI::lab1),
        show(PI::id, 1, 0, 1, NODROPS),
        show(PI::parid, 2, 0, 1, L),
        label("Operator Type", 1),
        combo(PI::ea1, &PA::getArchiveOperatorTypeList, 1, 1, T),
        entry(PI::other1, 2, 1, 1, T | L),
        label("Access", 2),
        combo(PI::ea2, &PA::getArchiveAccessList, 1, 2, T),
        entry(PI::other2, 2, 2, 1, T | L),
    };
    // Four texts take rows 3 to 6, and the opening date is fixed at row 7. A further text needs
    // the dates and the exclusiveness moved down by one.
    int r = 3;
    for (auto [text, f] : {std::pair{"Name", PI::name1}, std::pair{"Description", PI::shortdesc},
                           std::pair{"Owner", PI::name2}, std::pair{"Contact Details", PI::name3}}) {
        v.push_back(label(text, r));
        v.push_back(entry(f, 1, r, 2, T));
        ++r;
    }
    // Every cell drops its top, as the row above always keeps its bottom line: first the contact
    // details on row 6, then the opening date's narratives on row 9.
    constexpr Drops6 under = {T, T | L, T, T | L, T, T | L};
    dateRows(v, BY_ROW, "Date Opened", true, 7, under);
    dateRows(v, BY_ROW, "Date Closed", false, 10, under);
    v.push_back(label("Exclusiveness", 13));
    v.push_back(combo(PI::exc, &PA::getExclusiveList, 1, 13, T | B));
    return v;
}

// `name1` is a FIXED entry beside the id, for the couple's id; the two free texts `other1` and
// `other2` belong to the male and the female parentage.
std::vector<C> parentage() {
    std::vector<C> v = {
        label("Par / Couple Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        entry(PI::name1, 2, 0, 1, L | B, PI::FIXED),
        label("Male Parentage", 1, PI::lab1),
        combo(PI::ea1, &PA::getParentageList, 1, 1, ARROW),
        entry(PI::other1, 2, 1, 1, L),
        label("Female Parentage", 2, PI::lab2),
        combo(PI::ea2, &PA::getParentageList, 1, 2, T),
        entry(PI::other2, 2, 2, 1, T | L),
        label("Use this", 3),
        combo(PI::nuse, &PA::getNameUseList, 1, 3, T | B),
    };
    dateRows(v, BY_COLUMN, "Start Date", true, 4, ARROW_OPEN);
    // The start date above is open and keeps its bottom line on row 6, so the first qualifier
    // takes T here, not ARROW. The narratives drop B because row 9 is the last.
    dateRows(v, BY_COLUMN, "End Date", false, 7, {T, T | L, T, T | L, T | B, T | L | B});
    return v;
}

// No cell is placed on row 1: the description follows the ids on row 2. The combos pair with the
// free text of the same number for category, medium and source method.
std::vector<C> globalEvidence() {
    std::vector<C> v = {
        label("Evi Id / Arc Id", 0, PI::lab1),
        show(PI::id, 1, 0, 1),
        show(PI::sarchid, 2, 0, 1, L),
        label("Description", 2),
        entry(PI::name1, 1, 2, 2),
        label("Category", 3),
        combo(PI::ea3, &PA::getEvidCategoryList, 1, 3, T),
        entry(PI::other3, 2, 3, 1, T | L),
        label("Location in Arc", 4),
        entry(PI::name2, 1, 4, 2, T),
        label("Importance", 5),
        combo(PI::ea4, &PA::getEvidImportanceList, 1, 5, T),
        combo(PI::ea5, &PA::getEvidDirectnessList, 2, 5, T | L),
        label("Medium", 6),
        combo(PI::ea2, &PA::getEvidMediumList, 1, 6, T),
        entry(PI::other2, 2, 6, 1, T | L),
        label("Source Method", 7),
        combo(PI::ea1, &PA::getEvidTypeList, 1, 7, T),
        entry(PI::other1, 2, 7, 1, T | L),
        label("Specifics", 8),
        entry(PI::name4, 1, 8, 2, T),
    };
    // The recording date uses the start fields on rows 9 to 11. This layout has no end group, so
    // the end date fields do not occur in it.
    dateRows(v, BY_ROW, "Date Recorded", true, 9, {T, T | L, T, T | L, T, T | L});
    v.insert(v.end(), {
        label("Suggested By", 12),
        entry(PI::name3, 1, 12, 2, T),
        label("Condition", 13),
        combo(PI::condition, &PA::getEvidConditionList, 1, 13, T),
        entry(PI::condother, 2, 13, 1, T | L),
        label("Security", 14),
        combo(PI::security, &PA::getEvidSecurityList, 1, 14, T),
        entry(PI::secother, 2, 14, 1, T | L),
        label("Confidence", 15),
        combo(PI::confi, &PA::getEvidConfidenceList, 1, 15, T),
        combo(PI::gconfi, &PA::getGedConfidenceList, 2, 15, T | L),
        label("Exclusiveness", 16),
        combo(PI::exc, &PA::getExclusiveList, 1, 16, T),
    });
    return v;
}

// `confi` is filled from `getConfidenceList` here but from `getEvidConfidenceList` in
// `globalEvidence`. The same index can therefore mean another choice, and a value must not be
// carried from one layout to the other by index.
std::vector<C> privateEvidence() {
    std::vector<C> v = {
        label("Evidence Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Description", 1, PI::lab1),
        // The global evidence's texts, shown only: read-only from the build, never marked.
        entry(PI::name1, 1, 1, 2, DEF, PI::FIXED),
        label("Reference", 2),
        entry(PI::name3, 1, 2, 2, T),
        label("Status", 3),
        combo(PI::prstatus, &PA::getEvidStatusList, 1, 3, T | B),
        label("Archive", 4),
        entry(PI::name2, 1, 4, 2, B, PI::FIXED),
    };
    // The entry date takes rows 5 to 7 in the start fields. The archive on row 4 drops its bottom
    // for it, and the weight on row 8 drops its top in turn.
    dateRows(v, BY_COLUMN, "Date Entered", true, 5, ARROW_OPEN);
    v.insert(v.end(), {
        label("Weight", 8),
        combo(PI::prweight, &PA::getEvidWeightList, 1, 8, T | B),
        label("Confidence", 9),
        combo(PI::confi, &PA::getConfidenceList, 1, 9, B),
        combo(PI::gconfi, &PA::getGedConfidenceList, 2, 9, L | B),
    });
    return v;
}

std::vector<C> group() {
    std::vector<C> v = {
        label("Group Id", 0, PI::lab0),
        show(PI::id, 1, 0, 1, B),
        label("Type", 1, PI::lab1),
        combo(PI::ea1, &PA::getGroupList, 1, 1, B),
        entry(PI::other1, 2, 1, 1, L | B),
        label("Name", 2),
        entry(PI::name1, 1, 2, 2),
        label("Purpose", 3),
        entry(PI::shortdesc, 1, 3, 2, T | B),
    };
    // Closed, as the end date on row 7 draws its own top line; the end date is left open because
    // the exclusiveness on row 10 drops its top.
    dateRows(v, BY_COLUMN, "Start Date", true, 4, ARROW_CLOSED);
    dateRows(v, BY_COLUMN, "End Date", false, 7, ARROW_OPEN);
    // Built as a variable because `label` always sets the flags to 0 and has no parameter for
    // them. REPAINT has to be set before the push, which copies the cell into the table.
    C exclab = label("Exclusiveness", 10, PI::exclab);
    exclab.flags = PI::REPAINT;
    v.push_back(exclab);
    v.push_back(combo(PI::exc, &PA::getExclusiveList, 1, 10, T | B));
    return v;
}

// Column 0 holds the captions and six narrow columns the values, so that a row can be split in two
// or three: the dates are 3 + 3 wide at columns 1 and 4, hair, eyes and skin 2 + 2 + 2 at columns
// 1, 3 and 5.
std::vector<C> medical() {
    // The person's facts: shown only, read-only from the build, never marked.
    constexpr uint16_t shown = PI::FIXED | PI::NO_PENDING;
    // Rows 0 to 7 all carry `shown`. From the description on row 8 down the entries take the
    // default flags and are the editable part, the medical record's own texts.
    return {
        label("Name", 0),
        entry(PI::fulldesc, 1, 0, 6, DEF, shown, 1),
        label("Dates", 1),
        entry(PI::cg1, 1, 1, 3, T, shown),
        entry(PI::cg2, 4, 1, 3, T | L, shown),
        label("Sex", 2),
        combo(PI::ea3, &PA::getSexList, 1, 2, T | B, shown, 2),
        label("Birth Type", 3),
        combo(PI::ea1, &PA::getBirthTypeList, 1, 3, ARROW, shown, 3),
        entry(PI::name3, 4, 3, 3, L, shown),
        label("Birth Weight", 4),
        entry(PI::name1, 1, 4, 6, T, shown),
        label("Death Type", 5),
        combo(PI::ea2, &PA::getDeathTypeList, 1, 5, T, shown, 3),
        entry(PI::name4, 4, 5, 3, T | L, shown),
        label("Cause of Death", 6),
        entry(PI::name2, 1, 6, 6, T, shown),
        label("Age at Death", 7),
        entry(PI::name5, 1, 7, 6, T | B, shown | PI::NO_REPAINT),
        label("Description", 8),
        entry(PI::shortdesc, 1, 8, 6),
        label("Height/Weight", 9),
        entry(PI::other1, 1, 9, 3, T),
        entry(PI::other2, 4, 9, 3, T | L),
        label("Hair/Eyes/Skin", 10),
        entry(PI::other3, 1, 10, 2, T | B),
        entry(PI::other4, 3, 10, 2, T | L | B),
        entry(PI::other5, 5, 10, 2, T | L | B),
    };
}

// clang-format on

}  // namespace

// The position in the array is the layout number, so 6 is the private and 13 the global address;
// inserting a table in the middle would renumber all that follow. The first call builds every
// table, and the returned reference stays valid until the program ends.
const std::vector<PI::Cell>& PI::cells(Layout layout) {
    static const std::vector<Cell> none;
    // clang-format off
    static const std::vector<Cell> tables[23] = {
        {},             person(),         couple(),          coupleSummary(), forename(),
        career(),       privateAddress(), culture(),         privateEvent(),  globalEvidence(),
        marriage(),     privateEvidence(), parentage(),      globalAddress(), globalEvent(),
        archive(),      group(),          birthEvent(),      deathEvent(),    burialEvent(),
        surname(),      titleCells(),     medical(),
    };
    // clang-format on
    const int n = static_cast<int>(layout);
    // Numbers outside 1 to 22 get the empty table, so a caller's loop over the cells simply does
    // nothing. A new layout needs this bound raised along with the array size.
    return n >= 1 && n <= 22 ? tables[n] : none;
}

// The rows follow the same numbering as `cells`. The first sample is null for layouts 5 to 8, 11,
// 17 and 19, so a caller must be ready for a null text even when the result is true.
bool PI::sizing(Layout layout, Sizing& out) {
    // clang-format off
    static const Sizing table[23] = {
        {0, nullptr, nullptr},
        {PC::PERSON, "AppellationZWWW  ", "unknown XXX XXXXXZZZZZ"},
        {PC::COUPLE, "Marriage End Date   ", "range excludesXXXZZZWWW"},
        {PC::COUPLE, "Number of Children  ", "range excludesXXXZZZ"},
        {PC::FORENAME, "Surname ReferenceZ", "range excludesXXXZZZZZZ"},
        {PC::EDUCATION, nullptr, "range excludesXXXZZZWW"},
        {PC::PRIVATEADDRESS, nullptr, "temporary residenceXXXZZZW"},
        {PC::RELIGION, nullptr, "range excludesXXXZZZWW"},
        {PC::PRIVATEEVENT, nullptr, "range excludesXXXZZZZZZW"},
        {PC::GLOBALEVIDENCE, "Excl / Confidence  ", "published documentXXX"},
        {PC::COUPLE, "Marriage End Date   ", "range excludesXXXZZZWWW"},
        {PC::PRIVATEEVIDENCE, nullptr, "range excludesXXXZZZWWW"},
        {PC::PARENTAGE, "Female Parentage  ", "range excludesXXXZZZWWW"},
        {PC::GLOBALADDRESS, "Map UTM Reference  Z", "range excludesXXXZZZZZZW"},
        {PC::GLOBALEVENT, "Excl / Confidence  Z", "range excludesXXXZZZZZZW"},
        {PC::ARCHIVE, "Contact DetailsZZZ  ", "genealogical bodyXXXZZZWW"},
        {PC::PRIVATEGROUP, "Effective DateZZZ  ", "possible duplicatesXXXZZZW"},
        {PC::PRIVATEEVENT, nullptr, "range excludesXXXZZZWWW"},
        {PC::PRIVATEEVENT, "Cause of Death  ", "range excludesXXXZZZWWW"},
        {PC::PRIVATEEVENT, nullptr, "range excludesXXXZZZWWW"},
        {PC::SURNAME, "Surname ReferenceZ", "range excludesXXXZZZZZZ"},
        {PC::TITLE, "Surname ReferenceZ", "range excludesXXXZZZZZZ"},
        {PC::MEDICAL, "Cause of Death  ", "range excludesXXXZZZZZZWWWWWWWWWWWWWWWWWW"},
    };
    // clang-format on
    const int n = static_cast<int>(layout);
    // On false `out` is left as the caller passed it. Row 0 is only a filler that keeps index and
    // layout number equal, and it is refused here.
    if (n < 1 || n > 22) return false;
    out = table[n];
    return true;
}

}  // namespace stirpola
