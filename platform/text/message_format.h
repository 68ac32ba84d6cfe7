// platform/text/message_format.h - fills numbered placeholders of a message text.
#pragma once
#include <vector>

#include "platform/lang/lang_string.h"

namespace vexomir {

/// Fills "{0}", "{1}", ... of a message pattern with argument texts.
/// - "{n}" (also "{n,type...}", whose type is ignored: callers pass texts) becomes argument n;
///   a null argument gives "null".
/// - A placeholder whose argument is missing stays as written, and so does anything between
///   braces that is not a placeholder (the text is shown rather than lost).
/// - An apostrophe opens or closes a quoted stretch copied unchanged (braces in it are plain
///   text) and is not shown; two apostrophes give one, inside or outside a quoted stretch.
class MessageFormat {
public:
    static String format(const String& pattern, const std::vector<String>& args);
};

}  // namespace vexomir
