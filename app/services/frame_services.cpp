// app/services/frame_services.cpp - default settings, and the logging message sink.
#include "app/services/frame_services.h"

#include <cstdio>
#include <iostream>

#include "app/services/file_window_services.h"
#include "app/services/message_table.h"
#include "platform/io/file.h"

namespace stirpola {

using vexomir::String;

// An empty name is settled before any path is built, and the null result tells the caller there is
// no usable path. The working folder is read on each call, so a change to it applies at once.
String FrameSettings::mediaPath(const vexomir::CharArray& name) {
    if (name.isNull() || name.length() == 0) return String();
    return vexomir::File::resolveInside(vexomir::File(userdir(), String("MEDIA")), String::fromChars(name));
}

FrameOptions& FrameSettings::options() {
    static FrameOptions o;
    return o;
}

// This also writes settings outside the object, so calling it on any FrameOptions changes
// compression, fewer messages and upper-case surnames for the whole program. It is not the same as
// a fresh object either: allowbeep begins as false and becomes true here.
void FrameOptions::setDefaults() {
    showstartup = confirmonexit = savesetonexit = true;
    FileSettings::compress() = true;
    FileSettings::fewermsgs() = false;
    clipboard = false;
    clipboardmode = 2;
    FrameSettings::surnameupper() = false;
    xrefd = 0;
    allowbeep = true;
    createrec = remfiles = cacheallowed = true;
}

namespace {

// std::endl flushes after each line, so what was logged is already written if the program ends
// abruptly.
void logLine(const std::string& line) {
    std::cout << line << std::endl;
    std::cerr << line << std::endl;
}

// Writes each message as one line.
class LoggingSink final : public MessageSink {
public:
    void showInfo(vexomir::Object*, int n, const vexomir::Array<String>& args) override {
        std::vector<String> a;
        // lengthOrZero lets a message without arguments pass a null array.
        for (int i = 0; i < args.lengthOrZero(); i++) a.push_back(args[i]);
        std::string body = MessageTable::text(n, a).toUtf8();
        while (!body.empty() && body.back() == '\n') body.pop_back();
        // Line ends at the tail are gone by now, so "A\nB\n" prints as "A B". The overload below
        // does not strip them, and there a final line end becomes a blank.
        for (char& c : body)
            if (c == '\n') c = ' ';
        logLine(MessageTable::title(n).toUtf8() + ": " + body);
    }
    void showInfo(vexomir::Object*, const String& title, const String& text) override {
        std::string body = text.toUtf8();
        for (char& c : body)
            if (c == '\n') c = ' ';
        logLine(title.toUtf8() + ": " + body);
    }
    // A logged message is finished as soon as it is written, so none is ever still open.
    bool isShowing(vexomir::Object*) override { return false; }
};

MessageSink& defaultSink() {
    static LoggingSink sink;
    return sink;
}

// A plain pointer that does not own its sink; null selects the logging default.
MessageSink* installed = nullptr;

}  // namespace

// The choice is made on each call, so a reference kept across setMessageSink still leads to the
// previous sink.
MessageSink& messageSink() {
    return installed ? *installed : defaultSink();
}
void setMessageSink(MessageSink* sink) {
    installed = sink;
}

}  // namespace stirpola
