// app/services/frame_services.cpp - default settings, and the logging message sink.
#include "app/services/frame_services.h"

#include <cstdio>
#include <iostream>

namespace stirpola {

using vexomir::String;

String& FrameSettings::userdir() {
    static String dir(".");
    return dir;
}

bool& FrameSettings::surnameupper() {
    static bool on = false;
    return on;
}

namespace {

void logLine(const std::string& line) {
    std::cout << line << std::endl;
    std::cerr << line << std::endl;
}

MessageSink& defaultSink() {
    static MessageSink sink;
    return sink;
}

MessageSink* installed = nullptr;

}  // namespace

void MessageSink::showInfo(vexomir::Object*, int n, const vexomir::Array<String>& args) {
    char title[16];
    std::snprintf(title, sizeof title, "MSG%04d", n + 900);
    std::string line = std::string(title) + ":";
    for (int i = 0; i < args.lengthOrZero(); i++) line += " " + args[i].toUtf8();
    logLine(line);
}

void MessageSink::showInfo(vexomir::Object*, const String& title, const String& text) {
    std::string body = text.toUtf8();
    for (char& c : body)
        if (c == '\n') c = ' ';
    logLine(title.toUtf8() + ": " + body);
}

bool MessageSink::isShowing(vexomir::Object*) { return false; }

MessageSink& messageSink() { return installed ? *installed : defaultSink(); }
void setMessageSink(MessageSink* sink) { installed = sink; }

}  // namespace stirpola
