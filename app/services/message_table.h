// app/services/message_table.h - MessageTable, the numbered messages 100-166.
#pragma once

#include <vector>

#include "platform/lang/lang_string.h"

namespace stirpola {

/// The program's numbered messages, built once on first use and read-only afterwards (any
/// thread). Message n sits at index n - 100; numbers without a row have an empty title and
/// text. A number outside 100..166 is treated as 100 ("The requested message {0} cannot be
/// shown."), with the number as its argument when the caller gave none.
struct MessageTable {
    static constexpr int FIRST = 100;
    static constexpr int maxmsg = 66;
    /// The text as the table holds it: placeholders and apostrophes kept.
    static vexomir::String getMsg(int n);
    /// The table's own title of message n (without the "MSG" number).
    static vexomir::String titleText(int n);
    /// "MSG", n + 900 in four digits, two blanks and the table's title: "MSG1010  Unconfirmed Changes".
    static vexomir::String title(int n);
    /// The text with "{0}".."{2}" filled from args through the message formatter (a missing
    /// argument leaves its placeholder; an apostrophe quotes and is not shown).
    static vexomir::String text(int n, const std::vector<vexomir::String>& args);
};

}  // namespace stirpola
