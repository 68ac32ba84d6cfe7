// app/services/file_window_services.cpp - the data-file settings and the window-free file window services.
#include "app/services/file_window_services.h"

#include "app/version.h"

namespace stirpola {

using vexomir::String;

namespace {

// Trailing line ends are removed before the inner ones are replaced, otherwise the log line would
// finish with a dangling separator. "A\nB\n\n" gives "A | B", and a null text gives an empty one.
// Working byte by byte is sound because a UTF-8 multi-byte character never contains the byte of
// '\n'.
std::string oneLine(const String& text) {
    std::string s = text.isNull() ? std::string() : text.toUtf8();
    while (!s.empty() && s.back() == '\n') s.pop_back();
    std::string out;
    for (char c : s) {
        if (c == '\n')
            out += " | ";
        else
            out += c;
    }
    return out;
}

}  // namespace

// The value is created on first use and returned by reference, so assigning to the result changes
// it for the whole program. The accessors below work the same way.
int& FileSettings::idlen() {
    static int v = 6;
    return v;
}

int& FileSettings::buffersize() {
    static int v = 8192;
    return v;
}

bool& FileSettings::compress() {
    static bool v = true;
    return v;
}

bool& FileSettings::fewermsgs() {
    static bool v = false;
    return v;
}

// The namespace qualifier is needed: the bare name would find this member function itself.
String& FileSettings::productVersion() {
    static String v(stirpola::productVersion());
    return v;
}

// The 1 is widened before the shift so that a larger limit, such as 1 << 31, would not overflow an
// int.
int64_t& FileSettings::maxUnzippedBytes() {
    static int64_t v = int64_t(1) << 30;
    return v;
}

void FileWindowServices::showInfo(const String& title, const String& text) {
    shown_.push_back({title, text, false});
    RunLog::line(oneLine(title) + ": " + oneLine(text));
}

// With answers holding only NO and defaultAnswer left at YES, the first question returns NO and
// the next one YES.
int FileWindowServices::showConfirm(const String& title, const String& text) {
    shown_.push_back({title, text, true});
    int answer = defaultAnswer;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    // A value outside the three named answers is logged as "closed" but returned unchanged.
    RunLog::line(oneLine(title) + ": " + oneLine(text) + " -> " +
                 (answer == YES ? "Yes" : answer == NO ? "No" : answer == CANCEL ? "Cancel" : "closed"));
    return answer;
}

FileChoice FileWindowServices::chooseFile(const String&, const String&, bool) {
    // Once the queue is used up, each further dialog looks cancelled to the caller.
    if (choices.empty()) return {String(""), String("")};
    FileChoice c = choices.front();
    choices.pop_front();
    return c;
}

void FileWindowServices::updateProgress(int percent) { progress_.push_back(percent); }

bool FileWindowServices::changePending() { return false; }

void FileWindowServices::waitCursor(bool) {}

void FileWindowServices::renameFile(const String&, const String&) {}

}  // namespace stirpola
