// app/services/settings_file.cpp - reading and writing the settings file.
#include "app/services/settings_file.h"

#include <cstdio>

#include "app/services/file_window_services.h"
#include "app/services/frame_helpers.h"
#include "app/services/frame_metrics.h"
#include "app/services/frame_services.h"
#include "platform/io/atomic_file_output.h"
#include "platform/io/file.h"
#include "platform/io/file_streams.h"
#include "platform/io/text_reader.h"
#include "platform/io/text_writer.h"
#include "platform/lang/lang_errors.h"
#include "platform/lang/lang_rules.h"
#include "platform/sys/system.h"

namespace stirpola {

using vexomir::Array;
using vexomir::File;
using vexomir::String;

namespace {

// A field counts only when it is digits alone and fits a 32-bit signed integer; else 0.
int number(const Array<String>& f, int i) {
    // A line may carry fewer fields than asked for; a missing one reads as 0, which lets callers
    // ask for fields 6 and 7 of a five-field line.
    if (i >= f.length()) return 0;
    const String& s = f[i];
    if (FrameHelpers::verify(s, false) != -1) return 0;
    // Digits alone can still be too large: "2147483648" passes the check above but exceeds the
    // 32-bit range, and the failed conversion ends as 0.
    try {
        return FrameHelpers::Int(s);
    } catch (const vexomir::Error&) {
        return 0;
    }
}

// A new file that was never saved has no path: remembering it would only fail at the next start.
bool neverSaved(const String& file) {
    return !file.isNull() && file.startsWith(String("(UN-NAMED "));
}

// An empty string answers false, so a bare "w." key does not pass as a numbered window.
bool allDigits(const String& s) {
    if (s.length() == 0) return false;
    for (int i = 0; i < s.length(); i++)
        if (s.charAt(i) < u'0' || s.charAt(i) > u'9') return false;
    return true;
}

// Fields 0 and 1 are the window's name and its visible flag, so the place starts at field 2:
// "main,1,10,20,800,600" gives x 10, y 20, w 800, h 600. The outputs are overwritten even when
// fields are missing, and they end with what fit() returns for the W by H screen.
void readWindow(const Array<String>& f, int& x, int& y, int& w, int& h, int W, int H) {
    x = number(f, 2);
    y = number(f, 3);
    w = number(f, 4);
    h = number(f, 5);
    vexomir::Rectangle r = FrameMetrics::fit({x, y, w, h}, W, H);
    x = r.x, y = r.y, w = r.width, h = r.height;
}

// Keeps one entry per key. A repeated key takes the later value but stays at its first position,
// so the order of the lines written back does not change.
void addUnknown(SettingsState& st, const String& key, const String& value) {
    for (auto& kv : st.unknown)
        if (kv.first == key) {
            kv.second = value;
            return;
        }
    st.unknown.emplace_back(key, value);
}

// The text starts with a comma so that it can be appended straight after a name or flag. Four
// numbers of at most 11 characters, four commas and the end mark need 49 bytes, within the 64 of
// the buffer.
std::string bounds(int x, int y, int w, int h) {
    char b[64];
    std::snprintf(b, sizeof b, ",%d,%d,%d,%d", x, y, w, h);
    return b;
}

}  // namespace

// Each option is known only by its position, so the indexes here must match the order in which
// optionString() appends. A string that ends early is accepted, and each option past its end gets
// its own default: "1" alone sets viewonly, leaves showstartup on and turns clipboard off.
void SettingsFile::applyOptionString(const String& s, SettingsState& st) {
    FrameOptions& o = FrameSettings::options();
    int n = s.length();
    // Past the end this answers -1, which equals no character, so comparisons need no length check
    // of their own.
    auto at = [&](int i) -> int { return i < n ? s.charAt(i) : -1; };
    // The two readers differ on unexpected characters: with 'x' in the position, onlyOne answers
    // false and unlessZero answers true.
    auto onlyOne = [&](int i, bool shorter) { return i < n ? at(i) == u'1' : shorter; };
    auto unlessZero = [&](int i, bool shorter) { return i < n ? at(i) != u'0' : shorter; };
    auto style = [&](int i) { return i < n && at(i) >= u'0' && at(i) <= u'3' ? at(i) - u'0' : 0; };
    // The string leaves viewonly alone while o.vset is set, and it can turn viewonly on but not
    // off. An empty string turns it on.
    if (!o.vset && !st.viewonly) st.viewonly = n == 0 || at(0) == u'1';
    o.showstartup = onlyOne(1, true);
    o.confirmonexit = unlessZero(2, true);
    o.savesetonexit = unlessZero(3, true);
    FileSettings::compress() = unlessZero(4, true);
    // Position 5 is passed over here, as are 18 to 20 further down; optionString() fills them with
    // zeros.
    o.clipboard = unlessZero(6, false);
    o.clipboardmode = at(7) == u'1' ? 1 : 2;
    st.themescheme = n > 8 ? FrameHelpers::setSuffix(s.charAt(8)) : 0;
    st.themefont = n > 9 ? FrameHelpers::setSuffix(s.charAt(9)) : 0;
    FrameSettings::surnameupper() = onlyOne(10, false);
    o.boxmalestyle = style(11);
    o.boxfemalestyle = style(12);
    o.boxunknownstyle = style(13);
    o.xrefp5 = onlyOne(14, false);
    o.xrefd = n > 15 && vexomir::lang::isDigit(s.charAt(15)) ? s.charAt(15) - u'0' : 0;
    o.allowbeep = onlyOne(16, true);
    o.createrec = onlyOne(17, true);
    o.remfiles = onlyOne(21, true);
    FileSettings::fewermsgs() = onlyOne(22, false);
    o.cacheallowed = onlyOne(23, true);
}

// Builds the string strictly left to right. Adding, dropping or moving one append shifts the
// positions after it, and applyOptionString() would then read the wrong options from existing
// files.
String SettingsFile::optionString(const SettingsState& st, int clipMode) {
    const FrameOptions& o = FrameSettings::options();
    auto b = [](bool v) { return v ? u'1' : u'0'; };
    // A value outside 0 to 9 is written as '0', because a second digit or a sign would push the
    // later options out of place.
    auto d = [](int v) { return static_cast<char16_t>(u'0' + (v < 0 || v > 9 ? 0 : v)); };
    std::u16string s;
    s += b(st.viewonly);
    s += b(o.showstartup);
    s += b(o.confirmonexit);
    s += b(o.savesetonexit);
    s += b(FileSettings::compress());
    s += u'0';
    s += b(o.clipboard);
    // Any mode but 1 becomes '0', which applyOptionString() reads back as mode 2.
    s += clipMode == 1 ? u'1' : u'0';
    s += FrameHelpers::getSuffix(st.themescheme);
    s += FrameHelpers::getSuffix(st.themefont);
    s += b(FrameSettings::surnameupper());
    s += d(o.boxmalestyle);
    s += d(o.boxfemalestyle);
    s += d(o.boxunknownstyle);
    s += b(o.xrefp5);
    s += d(o.xrefd);
    s += b(o.allowbeep);
    s += b(o.createrec);
    s += u"000";
    s += b(o.remfiles);
    s += b(FileSettings::fewermsgs());
    s += b(o.cacheallowed);
    return String(s);
}

// Works in two passes: first the lines are gathered and copied to the run log, then they are
// interpreted. Failures to create, open or read the file are logged or ignored, so the caller gets
// a usable state in each of these cases.
void SettingsFile::load(const String& path0, SettingsState& st, int W, int H) {
    String path = path0.isNull() ? String("") : path0;
    // These lists are emptied first because the lines below add to them. The fields of the four
    // fixed windows keep their former values when the file has no line for them.
    st.unknown.clear();
    st.loadednames.clear();
    std::vector<String> lines;
    File file(path);
    if (!file.exists()) {
        try {
            vexomir::FileOutputStream make(file);
            make.close();
        } catch (const vexomir::Error&) {
            // its folder does not exist yet on a first run
        }
        RunLog::line(std::string("Settings File not found, new empty one used"));
    } else {
        try {
            auto in = vexomir::make<vexomir::FileInputStream>(file);
            vexomir::BufferedReader r(vexomir::make<vexomir::InputStreamReader>(in, String("UTF8")));
            // A failure in the middle of reading is caught here, inside the outer block, so the
            // lines gathered before it stay in the list and are interpreted below.
            try {
                for (String l = r.readLine(); !l.isNull(); l = r.readLine()) lines.push_back(l);
            } catch (const vexomir::Error&) {
                RunLog::line(std::string("Problem attempting to load Settings File"));
                RunLog::line("List size = " + std::to_string(lines.size()));
                RunLog::line(std::string("Empty Settings File used"));
            }
            try {
                r.close();
            } catch (const vexomir::Error& e) {
                RunLog::error(e.what());
            }
        } catch (const vexomir::Error&) {
            RunLog::line(std::string("Problem attempting to load Settings File"));
            RunLog::line(std::string("List size = 0"));
            RunLog::line(std::string("Empty Settings File used"));
        }
    }
    RunLog::line(std::string("Settings file at startup:"));
    for (const String& l : lines) RunLog::line(l);
    RunLog::line(std::string("Settings file end"));

    const String comma(","), prefixW("w."), prefixF("f.");
    for (const String& l : lines) {
        if (l.length() == 0 || l.charAt(0) == u'#') continue;
        // Only the first '=' separates, so a value may contain more of them: "F.0=/a=b" gives key
        // "f.0" and value "/a=b". Lower-casing makes keys match however they were typed, while the
        // value keeps its case.
        int eq = l.indexOf(u'=');
        if (eq < 0) continue;
        String key = l.substring(0, eq).toLowerCase();
        String value = l.substring(eq + 1);
        auto fields = [&] { return FrameHelpers::parseStringArray(value, comma, true); };
        if (key == String("w.0")) {
            readWindow(fields(), st.mxorg, st.myorg, st.mxext, st.myext, W, H);
        } else if (key == String("w.1")) {
            readWindow(fields(), st.cxorg, st.cyorg, st.cxext, st.cyext, W, H);
        } else if (key == String("w.2")) {
            auto f = fields();
            st.helpvis = f.length() > 1 && f[1] == String("1");
            readWindow(f, st.hxorg, st.hyorg, st.hxext, st.hyext, W, H);
        } else if (key == String("w.3")) {
            auto f = fields();
            st.charvis = f.length() > 1 && f[1] == String("1");
            readWindow(f, st.pxorg, st.pyorg, st.pxext, st.pyext, W, H);
        } else if (key.startsWith(prefixW)) {
            // The names w.0 to w.3 are taken above, so further windows are left. A key such as
            // "w.x" is dropped here and does not reach the unknown settings.
            if (!allDigits(key.substring(2))) continue;
            // Five fields are the kind and the bounds, six add the file, eight add the person and
            // its check. Any other count skips the line before anything is pushed, which keeps the
            // eight parallel vectors the same length.
            auto f = fields();
            // Kind, place, size, the file; a tree window's line may go on with its person.
            if (f.length() != 5 && f.length() != 6 && f.length() != 8) continue;
            // A kind that is neither tree nor pad still takes its place in the vectors, marked
            // with question marks around its name.
            bool known = f[0].equalsIgnoreCase(String("tree")) || f[0].equalsIgnoreCase(String("pad"));
            st.wintype.push_back(known ? f[0] : String("???" + f[0].toUtf8() + "???"));
            st.winxorg.push_back(number(f, 1));
            st.winyorg.push_back(number(f, 2));
            st.winxext.push_back(number(f, 3));
            st.winyext.push_back(number(f, 4));
            st.winfile.push_back(f.length() >= 6 ? f[5] : String(""));
            st.winperson.push_back(number(f, 6));
            st.wincheck.push_back(number(f, 7));
        } else if (key.startsWith(prefixF)) {
            // The number after "f." is not looked at; the order of the lines decides the order of
            // the names.
            st.loadednames.push_back(value);
        } else if (key == String("p.0") || key == String("p.1") || key == String("p.2") ||
                   key == String("p.4")) {
            // informational only
        } else if (key == String("p.3")) {
            applyOptionString(value, st);
        } else if (key.length() > 0 && !(key.length() == 1 && key.charAt(0) == u'\x1a')) {
            // Kept so that lines() can write the setting back, which preserves keys this reader
            // does not understand across a load and save.
            addUnknown(st, key, value);
        }
    }
    RunLog::line("Unknown settings count=" + std::to_string(st.unknown.size()));
}

// Builds the whole file content in memory without writing anything. Line formats here and the
// field positions in load() form a pair and must change together.
std::vector<String> SettingsFile::lines(const SettingsState& st, const SettingsSnapshot& now) {
    using vexomir::System;
    auto prop = [](const char* k) { return FrameHelpers::sysget(String(k)).toUtf8(); };
    std::vector<String> out;
    out.push_back(String("#Stirpola"));
    out.push_back(String("#" + now.stamp.toUtf8()));
    out.push_back(String("p.0=" + prop("os.name") + "," + prop("os.version") + "," + prop("runtime.version") +
                         "," + prop("runtime.format.version") + "," + prop("runtime.vendor")));
    out.push_back(String("p.1=" + std::to_string(now.screenW) + "," + std::to_string(now.screenH) + "," +
                         std::to_string(now.dpi)));
    out.push_back(String(std::string("p.2=") + FileSettings::productVersion().toUtf8()));
    out.push_back(String("p.3=" + optionString(st, now.clipMode).toUtf8()));
    out.push_back(String("p.4=0"));
    out.push_back(String("w.0=main,1" + bounds(now.main.x, now.main.y, now.main.w, now.main.h)));
    if (now.clip.exists)
        out.push_back(String(std::string("w.1=clip,") + (now.clip.visible ? "1" : "0") +
                             bounds(now.clip.x, now.clip.y, now.clip.w, now.clip.h)));
    else
        out.push_back(String("w.1=clip,0,0,0,0,0"));
    if (now.cmap.exists)
        out.push_back(String(std::string("w.3=cmap,") + (now.cmap.visible ? "1" : "0") +
                             bounds(now.cmap.x, now.cmap.y, now.cmap.w, now.cmap.h)));
    else
        out.push_back(String("w.3=0" + bounds(st.pxorg, st.pyorg, st.pxext, st.pyext)));
    for (const SettingsFurtherWindow& fw : now.further) {
        if (!fw.pad && neverSaved(fw.file)) continue;  // the tree window of a new file goes with it
        // Keys w.0 to w.3 belong to the fixed windows, hence the offset: index 0 is written as
        // "w.4".
        std::string l = "w." + std::to_string(fw.index + 4) + "=" + (fw.pad ? "pad" : "tree") +
                        bounds(fw.x, fw.y, fw.w, fw.h);
        bool named = !fw.file.isNull() && fw.file.length() > 0;
        // The optional parts keep to the field counts load() accepts: a tree without a file has
        // five fields, a pad or a named tree six, and a named tree showing a person eight.
        if (fw.pad || named) l += "," + fw.file.toUtf8();
        if (!fw.pad && named && fw.person > 0)
            l += "," + std::to_string(fw.person) + "," + std::to_string(fw.check);
        out.push_back(String(l));
    }
    if (FrameSettings::options().remfiles)
        for (size_t i = 0; i < now.openFiles.size(); i++) {
            // The key number is the position in openFiles, so a file left out here leaves a gap,
            // such as f.0 followed by f.2.
            if (neverSaved(now.openFiles[i])) continue;
            out.push_back(String("f." + std::to_string(i) + "=" + now.openFiles[i].toUtf8()));
        }
    for (const auto& kv : st.unknown) out.push_back(String(kv.first.toUtf8() + "=" + kv.second.toUtf8()));
    return out;
}

bool SettingsFile::save(const String& path, const SettingsState& st, const SettingsSnapshot& now) {
    try {
        auto out = vexomir::make<vexomir::AtomicFileOutputStream>(File(path));
        for (const std::string& gone : out->removedLeftovers())
            RunLog::line("Removed the leftover of an interrupted save: " + gone);
        {
            // The inner block ends the writer's life before the commit, and the flush pushes its
            // buffered text into the stream while failures can still be caught.
            vexomir::OutputStreamWriter w(out, String("UTF8"));
            for (const String& l : lines(st, now)) {
                w.write(l);
                w.write(int(u'\n'));
            }
            w.flush();
        }
        // The new content replaces the old file only here. An error thrown earlier skips this line
        // and goes to the handler, which answers false.
        out->commit();
        return true;
    } catch (const vexomir::Error& e) {
        RunLog::error(std::string("Settings file not saved: ") + e.what());
        RunLog::line(std::string("Settings file not saved: ") + e.what());
        return false;
    }
}

String SettingsFile::padPath(const String& userdir, int index) {
    char b[32];
    // Index 0 gives "/PAD/PAD00001.PAD". Five digits are a minimum width, so index 99999 gives the
    // six digits 100000, which the buffer also holds.
    std::snprintf(b, sizeof b, "/PAD/PAD%05d.PAD", index + 1);
    return String(userdir.toUtf8() + b);
}

String SettingsFile::padPathInside(const String& userdir, const String& path) {
    if (path.isNull() || path.length() == 0) return String();
    File folder(String(userdir.toUtf8() + "/PAD"));
    String mapped = File(path).getAbsolutePath();
    String base = folder.getAbsolutePath();
    // The added slash makes the prefix end at a folder boundary. With userdir "/u" the prefix is
    // "/u/PAD/", so "/u/PADS/a" does not match, nor does the folder itself.
    std::string m = mapped.toUtf8(), b = base.toUtf8() + "/";
    if (m.compare(0, b.size(), b) != 0) return String();
    // The prefix test compares text only; this second step resolves the remainder against the
    // folder and can still refuse it with null.
    String inside = File::resolveInside(folder, String(m.substr(b.size())));
    if (inside.isNull()) return String();
    File f(inside);
    // A path where nothing exists yet is accepted, while an existing folder or other non-regular
    // file is refused.
    if (f.exists() && !f.isFile()) return String();
    return path;
}

}  // namespace stirpola
