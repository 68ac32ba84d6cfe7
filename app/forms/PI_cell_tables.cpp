// app/forms/PI_cell_tables.cpp - the cells of each layout of the record detail form, and the sizing samples.
#include "app/forms/PI_record_detail_form.h"

namespace stirpola {

namespace {

using C = PI::Cell;
constexpr int T = PI::DROP_TOP, L = PI::DROP_LEFT, B = PI::DROP_BOTTOM;
constexpr int DEF = PI::DROPS_DEFAULT, ARROW = PI::DROPS_ARROW;
constexpr uint8_t IN = PI::INPUT;
const StringArray& (*const NOLIST)() = nullptr;
const StringArray& (*const QUALIFIERS)() = &RB::getDescriptionList;

C label(const char* text, int row, PI::Field f = PI::NONE, int col = 0, int width = 1) {
    return C{f, PI::LABEL, text, NOLIST, col, row, width, DEF, -1, 0};
}
C rlabel(const char* text, int row) {
    return C{PI::NONE, PI::LABEL_RIGHT, text, NOLIST, 0, row, 1, DEF, -1, 0};
}
C datelabel(int row) {
    return C{PI::NONE, PI::LABEL_DATE, nullptr, NOLIST, 0, row, 1, DEF, -1, 0};
}
C show(PI::Field f, int col, int row, int width, int drops = DEF, int font = -1) {
    return C{f, PI::DISPLAY, nullptr, NOLIST, col, row, width, drops, font, 0};
}
C entry(PI::Field f, int col, int row, int width, int drops = DEF, uint8_t flags = IN, int font = -1) {
    return C{f, PI::ENTRY, nullptr, NOLIST, col, row, width, drops, font, flags};
}
C date(PI::Field f, int col, int row, int drops, uint8_t flags = IN) {
    return C{f, PI::DATE, nullptr, NOLIST, col, row, 1, drops, -1, flags};
}
C combo(PI::Field f, const StringArray& (*list)(), int col, int row, int drops = DEF, uint8_t flags = IN) {
    return C{f, PI::COMBO, nullptr, list, col, row, 1, drops, -1, flags};
}

/// The six cells of one qualified date under its label row r: the two qualifiers, the two
/// dates and the two narratives, column 1 before column 2.
void dateCells(std::vector<C>& v, const char* caption, PI::Field f, int r, int lastDrops, uint8_t flags,
               PI::Field labelField = PI::NONE) {
    const bool start = f == PI::sdate1type;
    PI::Field d1 = start ? PI::sdate1 : PI::edate1, d2 = start ? PI::sdate2 : PI::edate2;
    PI::Field n1 = start ? PI::snarrative1 : PI::enarrative1, n2 = start ? PI::snarrative2 : PI::enarrative2;
    PI::Field t2 = start ? PI::sdate2type : PI::edate2type;
    v.push_back(label(caption, r, labelField));
    v.push_back(combo(f, QUALIFIERS, 1, r, ARROW, flags));
    v.push_back(datelabel(r + 1));
    v.push_back(date(d1, 1, r + 1, T, flags));
    v.push_back(rlabel("Date Narrative  ", r + 2));
    v.push_back(entry(n1, 1, r + 2, 1, T | B, flags));
    v.push_back(combo(t2, QUALIFIERS, 2, r, L, flags));
    v.push_back(date(d2, 2, r + 1, T | L, flags));
    v.push_back(entry(n2, 2, r + 2, 1, T | L | lastDrops, flags));
}

/// The 18 cells of the start and end dates from row r. The end narratives drop their bottom
/// side only where `closed` (the last rows of layouts 5, 7 and 20).
void dateBlock(std::vector<C>& v, int r, bool closed) {
    dateCells(v, "Start Date", PI::sdate1type, r, B, IN);
    size_t endAt = v.size();
    dateCells(v, "End Date", PI::edate1type, r + 3, closed ? B : 0, IN);
    if (!closed) v[endAt + 5].drops = T;  // enarrative1: top only
}

// The tables keep one cell a line, in build order. clang-format off
std::vector<C> person() {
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
    const uint8_t shown = IN | PI::NEVER_EDIT;
    std::vector<C> v;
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
    dateBlock(v, 7, false);
    return v;
}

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
    dateBlock(v, 8, true);
    return v;
}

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
    dateBlock(v, 6, true);
    return v;
}

// clang-format on

}  // namespace

const std::vector<PI::Cell>& PI::cells(int layout) {
    static const std::vector<Cell> none;
    // clang-format off
    static const std::vector<Cell> tables[23] = {
        {},          person(),   couple(),    coupleSummary(), forename(), career(), {}, culture(),
        {},          {},         marriage(),  {},              {},         {},       {}, {},
        {},          {},         {},          {},              surname(),  titleCells(), {},
    };
    // clang-format on
    return layout >= 1 && layout <= 22 ? tables[layout] : none;
}

bool PI::sizing(int layout, Sizing& out) {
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
    if (layout < 1 || layout > 22) return false;
    out = table[layout];
    return true;
}

}  // namespace stirpola
