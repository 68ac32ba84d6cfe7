// app/reports/generators/report_entry.h - ReportEntry, one offered report as the window, the outputs and the
// command-line harness read it: number, title, the record it is about, index card or page, CSV or not.
#pragma once

#include "platform/lang/lang_string.h"

namespace stirpola {

/// The selected record a report is about: none (the report is about the whole file), a person,
/// a couple, or a person or a couple. The run frame checks it before the body runs, so a body
/// about a record always has one of its type (ReportFrame::checkSelected).
enum class Selected { none, person, couple, personOrCouple };

/// How a report is laid out on paper: on A4 pages (none) or on index cards of 5 x 3, 6 x 4 or
/// 8 x 5 inches, without page header.
enum class Card { none, inch5x3, inch6x4, inch8x5 };

/// The figures of a card: width and height in inches and lines a card (0, 0 and 0 for pages).
struct CardFigures {
    int widthInches;
    int heightInches;
    int lines;
};
constexpr CardFigures cardFigures(Card c) {
    switch (c) {
        case Card::inch5x3:
            return {5, 3, 15};
        case Card::inch6x4:
            return {6, 4, 21};
        case Card::inch8x5:
            return {8, 5, 27};
        case Card::none:
            break;
    }
    return {0, 0, 0};
}

/// What a report family's table says of one report besides its body: its card (or pages) and
/// whether the report window writes it as CSV.
struct ReportLayout {
    Card card = Card::none;
    bool csv = false;
};

/// One offered report: a row of the report table (ReportFamilies::entries, one per name a
/// family offers, in family and catalogue order). Made once, when the catalogue is read: the
/// number and title are taken from the catalogue name there and nowhere else; the record it is
/// about and its layout come from the family's table of bodies.
struct ReportEntry {
    /// Paged reports: body lines a page after the header lines of the page count.
    static constexpr int PAGE_LINES = 62, HEADER_LINES = 2;

    int family = -1;        ///< the family's tab (0 file level ... 9 tasks); -1 outside a table
    int index = -1;         ///< the name's index in its family's catalogue
    vexomir::String name;   ///< the catalogue name as offered ("RPT301 All Global Events Summary List")
    vexomir::String code;   ///< its first six characters ("RPT301"), as the print job's title names it
    int number = -1;        ///< 301; -1 when the code holds no three-digit number ("RPT18?")
    vexomir::String title;  ///< what follows the code and its blank
    Selected about = Selected::none;
    ReportLayout layout;

    bool isIndexCard() const { return layout.card != Card::none; }
    /// Lines of a card or of a page, as the page count counts them.
    int linesPerPage() const { return isIndexCard() ? cardFigures(layout.card).lines : PAGE_LINES; }
    /// Header lines the page count leaves out: none on cards.
    int headerLines() const { return isIndexCard() ? 0 : HEADER_LINES; }
    /// A report that no generator made (the GEDCOM load report), shown under `name`: paged,
    /// not CSV.
    static ReportEntry finished(const vexomir::String& name) {
        ReportEntry e;
        e.name = e.code = e.title = name;
        return e;
    }
};

}  // namespace stirpola
