// tests/app/services/settings_file_test.cpp - the settings file: round trip, options, windows, damage.
#include "app/services/settings_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/services/file_window_services.h"
#include "app/services/frame_services.h"

using namespace stirpola;
using vexomir::String;
namespace fs = std::filesystem;

namespace {

// Runs the settings file code against real files on disk. Each test gets a folder of its own,
// named from the process id and the test name. Before the test body, SetUp resets the frame
// options, which are global, and collects RunLog lines in log. A test then sends text through load
// into a fresh SettingsState, or a state and a SettingsSnapshot through save, and checks the
// state, the options, the log or the written text. Options live outside the returned state, so a
// second read within one test starts from what the first one left.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("stirpola-settings-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier run that died with the same process id could have left files here, and the
        // missing-file test needs a folder without them.
        fs::remove_all(dir);
        fs::create_directories(dir / "CONFIG");
        path = (dir / "CONFIG" / "SETTINGS.PRP").string();
        // These options outlast the fixture, so they are reset here and again in TearDown;
        // otherwise a change such as remfiles = false would reach the next test.
        FrameSettings::options() = FrameOptions();
        FrameSettings::options().setDefaults();
        RunLog::setSink([this](const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must go before the fixture does.
        RunLog::setSink({});
        FrameSettings::options() = FrameOptions();
        FrameSettings::options().setDefaults();
        fs::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before load
    // opens it. Binary mode keeps \n and \r\n just as the test gives them.
    void write(const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    // W and H are the screen size that window positions are fitted to; the numbers in WindowLines
    // depend on these defaults.
    SettingsState read(const std::string& text, int W = 1024, int H = 768) {
        write(text);
        SettingsState st;
        SettingsFile::load(String(path), st, W, H);
        return st;
    }
    fs::path dir;
    std::string path;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(SettingsFileTest, MissingFileIsMadeEmptyAndLogged) {
    SettingsState st;
    SettingsFile::load(String(path), st, 1024, 768);
    EXPECT_TRUE(fs::exists(path));
    // The whole log is compared, so an extra line or another order fails too.
    EXPECT_EQ(log, (std::vector<std::string>{"Settings File not found, new empty one used",
                                             "Settings file at startup:", "Settings file end",
                                             "Unknown settings count=0"}));
    // Without its folder nothing is made, and reading still goes on.
    SettingsState st2;
    SettingsFile::load(String((dir / "NOPE" / "S.PRP").string()), st2, 1024, 768);
    EXPECT_FALSE(fs::exists(dir / "NOPE"));
}

TEST_F(SettingsFileTest, OptionStrings) {
    FrameOptions& o = FrameSettings::options();
    // "1": view-only on, every later position its shorter-string value.
    SettingsState st = read("P.3=1\n");
    EXPECT_TRUE(st.viewonly);
    EXPECT_TRUE(o.showstartup && o.confirmonexit && o.savesetonexit && FileSettings::compress());
    EXPECT_FALSE(o.clipboard);
    EXPECT_EQ(o.clipboardmode, 2);
    EXPECT_EQ(st.themescheme, 0);
    EXPECT_EQ(o.boxmalestyle + o.boxfemalestyle + o.boxunknownstyle, 0);
    EXPECT_TRUE(o.allowbeep && o.createrec && o.remfiles && o.cacheallowed);
    EXPECT_FALSE(FileSettings::fewermsgs() || FrameSettings::surnameupper() || o.xrefp5);
    // Empty: view-only on, unless the command line named it.
    EXPECT_TRUE(read("p.3=\n").viewonly);
    o.vset = true;
    EXPECT_FALSE(read("p.3=\n").viewonly);
    // The option is put back because the reads below share it.
    o.vset = false;
    // No p.3 line: the box styles stay as they were.
    o.boxmalestyle = 1;
    read("x=1\n");
    EXPECT_EQ(o.boxmalestyle, 1);
    // Positions 2, 3, 4, 6 are off only for "0"; the others on only for "1".
    st = read("p.3=0x0x0 x 1x\n");
    EXPECT_FALSE(st.viewonly);
    EXPECT_FALSE(o.showstartup);
    EXPECT_FALSE(o.confirmonexit);
    EXPECT_TRUE(o.savesetonexit);
    EXPECT_FALSE(FileSettings::compress());
    EXPECT_TRUE(o.clipboard);
    // A blank at the mode's place gives 2, the same as a string that ends before it.
    EXPECT_EQ(o.clipboardmode, 2);
    EXPECT_EQ(st.themescheme, 1);
    // Values above 9 go on with capitals from 10 and then small letters from 36, so x is 36 + 23 =
    // 59.
    EXPECT_EQ(st.themefont, 59);  // "x"
}

TEST_F(SettingsFileTest, OptionStringRoundTrip) {
    FrameOptions& o = FrameSettings::options();
    SettingsState st;
    st.themescheme = 12;
    st.themefont = 5;
    o.xrefd = 3;
    o.boxmalestyle = 2;
    FileSettings::fewermsgs() = true;
    String s = SettingsFile::optionString(st, 1);
    EXPECT_EQ(s.length(), 24);
    // Counted from 0, position 8 holds the theme scheme and 9 the font: 12 is written as C and 5
    // as 5. One character per value keeps the length fixed at 24.
    EXPECT_EQ(s.toUtf8(), "01111001C502230311000111");
    // Defaults go back in so that xrefd and the box style checked below are read from the string,
    // not left over from the lines above.
    o = FrameOptions();
    o.setDefaults();
    SettingsState back;
    SettingsFile::applyOptionString(s, back);
    EXPECT_EQ(back.themescheme, 12);
    EXPECT_EQ(back.themefont, 5);
    EXPECT_EQ(o.xrefd, 3);
    EXPECT_EQ(o.clipboardmode, 1);
    EXPECT_EQ(o.boxmalestyle, 2);
    EXPECT_TRUE(FileSettings::fewermsgs());
    EXPECT_EQ(SettingsFile::optionString(back, 1), s);
}

TEST_F(SettingsFileTest, WindowLines) {
    SettingsState st = read("w.0=main,1,900,700,400,300\nw.3=cmap, 1 ,1,2,3,4\nw.1=clip,0,10\n");
    // A window that would pass the screen edge is moved, not shrunk: 1024 - 400 = 624 and 768 -
    // 300 = 468.
    EXPECT_EQ(std::vector<int>({st.mxorg, st.myorg, st.mxext, st.myext}),
              std::vector<int>({624, 468, 400, 300}));
    // The flag is read although blanks surround the 1.
    EXPECT_TRUE(st.charvis);
    // The clip line stops after its first coordinate, and the numbers it lacks become 0.
    EXPECT_EQ(std::vector<int>({st.cxorg, st.cyorg, st.cxext, st.cyext}), std::vector<int>({10, 0, 0, 0}));
    st = read("w.0=main,1,-5,10,2000,300\r\n");
    // A width above the screen is cut to 1024 and the negative x becomes 0. Since 10 + 300 fits in
    // 768, y stays, and the \r does not spoil the last number.
    EXPECT_EQ(std::vector<int>({st.mxorg, st.myorg, st.mxext, st.myext}),
              std::vector<int>({0, 10, 1024, 300}));
    st = read("w.0=main,1,99999999999,1 2,3x,\n");
    // A number too big for an int, one with a blank inside, one with a trailing letter and an
    // empty one each read as 0.
    EXPECT_EQ(std::vector<int>({st.mxorg, st.myorg, st.mxext, st.myext}), std::vector<int>({0, 0, 0, 0}));
    st = read(
        "w.9=Tree,10,20,300,400\nw.10=chart,1,2,3,4,f\nw.x=tree,1,2,3,4\nw.5=tree,1,2,3\nw.6=pad,1,2,3,4,a,"
        "b\nw.7=tree,1,2,3,4,B.PER,42,12345\nw.8=tree,1,2,3,4,B.PER,42\n");
    // Kept are w.9, w.10 and w.7. Dropped are w.x for its key, w.5 with three numbers, w.6 with
    // two texts after the numbers, and w.8 with a person id but no check.
    ASSERT_EQ(st.wintype.size(), 3u);
    EXPECT_EQ(st.wintype[0], String("Tree"));
    // An unknown window type is kept under a marked name, so the entry still takes its place in
    // the parallel lists.
    EXPECT_EQ(st.wintype[1], String("???chart???"));
    EXPECT_EQ(st.winxorg[0] + st.winyorg[0] + st.winxext[0] + st.winyext[0], 730);
    EXPECT_EQ(st.winfile[0], String(""));
    EXPECT_EQ(st.winfile[1], String("f"));
    // A tree window's line goes on with the person it showed: id and name check.
    EXPECT_EQ(st.winfile[2], String("B.PER"));
    EXPECT_EQ(std::vector<int>({st.winperson[0], st.wincheck[0], st.winperson[2], st.wincheck[2]}),
              std::vector<int>({0, 0, 42, 12345}));
}

TEST_F(SettingsFileTest, KeysFilesAndUnknowns) {
    SettingsState st =
        read("#c\n\nnoequals\n=dropped\n\x1a=eof\nMyKey= x \nmykey=y \nf.0=A.PER\nF.x=\nf.1=B.PER\n");
    // Comment, blank, no-equals, empty-key and \x1a lines are not counted as unknown. Keys are
    // folded to lower case, so MyKey and mykey are one entry and the later value wins, with its
    // trailing blank.
    ASSERT_EQ(st.unknown.size(), 1u);
    EXPECT_EQ(st.unknown[0].first, String("mykey"));
    EXPECT_EQ(st.unknown[0].second, String("y "));
    EXPECT_EQ(st.loadednames, (std::vector<String>{String("A.PER"), String(""), String("B.PER")}));
    EXPECT_EQ(log.back(), "Unknown settings count=1");
}

TEST_F(SettingsFileTest, RoundTripWritesBesideAndRenames) {
    SettingsState st = read("MyKey= x \np.3=01111001C502230311000111\n");
    SettingsSnapshot now;
    now.stamp = String("2026-12-27 00:10:00");
    now.screenW = 1280;
    now.screenH = 1024;
    now.main = {true, true, 10, 20, 960, 768};
    now.clip = {true, false, 1, 2, 3, 4};
    now.clipMode = 1;
    // The leading number sets the key, w.4 for 0 up to w.6 for 2, and the flag after it marks a
    // note pad.
    now.further = {{0, false, 5, 6, 7, 8, String("A.PER")},
                   {1, false, 5, 6, 7, 8, String("B.PER"), 42, 777},
                   {2, true, 1, 1, 2, 2, SettingsFile::padPath(String("/u"), 2)},
                   {3, false, 5, 6, 7, 8, String("(UN-NAMED 1)"), 9, 99}};
    now.openFiles = {String("C:\\DATA\\A.PER"), String("(UN-NAMED 1)"), String("B.PER")};
    ASSERT_TRUE(SettingsFile::save(String(path), st, now));
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string t = text.str();
    EXPECT_EQ(t.rfind("#Stirpola\n#2026-12-27 00:10:00\np.0=", 0), 0u);
    // Fragments begin with a newline, so they match only at the start of a line, and those
    // spanning several lines check their order as well. The unnamed file leaves a gap, f.0 then
    // f.2, and the unknown key comes back in lower case with its blanks.
    for (const char* l :
         {"\np.1=1280,1024,96\n", "\np.3=01111001C502230311000111\np.4=0\nw.0=main,1,10,20,960,768\n",
          "\nw.1=clip,0,1,2,3,4\nw.3=0,0,0,0,0\nw.4=tree,5,6,7,8,A.PER\nw.5=tree,5,6,7,8,B.PER,42,777\n",
          "\nw.6=pad,1,1,2,2,/u/PAD/PAD00003.PAD\nf.0=C:\\DATA\\A.PER\nf.2=B.PER\nmykey= x \n"})
        EXPECT_NE(t.find(l), std::string::npos) << l << "\n" << t;
    EXPECT_EQ(t.find('\r'), std::string::npos);
    EXPECT_EQ(t.find("UN-NAMED"), std::string::npos) << "a new file never saved is not remembered, nor its tree window";
    // Nothing is left beside the file.
    int files = 0;
    for (auto& e : fs::directory_iterator(dir / "CONFIG")) files += e.is_regular_file();
    // A temporary file left behind by the save would make this 2.
    EXPECT_EQ(files, 1);
    SettingsState again;
    SettingsFile::load(String(path), again, 1280, 1024);
    // The gap in the f. numbers is not kept on reading: the two names end up next to each other.
    EXPECT_EQ(again.loadednames, (std::vector<String>{now.openFiles[0], now.openFiles[2]}));
    EXPECT_EQ(again.mxext, 960);
    EXPECT_EQ(again.themescheme, 12);
    ASSERT_EQ(again.wintype.size(), 3u);
    EXPECT_EQ(std::vector<int>({again.winperson[1], again.wincheck[1]}), std::vector<int>({42, 777}));
    // Remembered files off: no f. lines.
    FrameSettings::options().remfiles = false;
    for (const String& l : SettingsFile::lines(st, now))
        EXPECT_FALSE(l.startsWith(String("f."))) << l.toUtf8();
}

TEST_F(SettingsFileTest, FailedWriteKeepsTheOldFile) {
    write("p.3=1\n");
    // Without write permission on the folder no new file can be made beside the old one, which is
    // how the save is made to fail.
    fs::permissions(dir / "CONFIG", fs::perms::owner_read | fs::perms::owner_exec);
    SettingsState st;
    SettingsSnapshot now;
    bool saved = SettingsFile::save(String(path), st, now);
    // Permissions return before any check, since TearDown could not empty a folder it may not
    // write to.
    fs::permissions(dir / "CONFIG", fs::perms::owner_all);
    // Root is not bound by permission bits, so for root the save may succeed and the checks below
    // are then skipped.
    if (::geteuid() != 0) {
        EXPECT_FALSE(saved);
    }
    if (!saved) {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        EXPECT_EQ(text.str(), "p.3=1\n");
        EXPECT_NE(log.back().find("Settings file not saved"), std::string::npos);
    }
}

TEST_F(SettingsFileTest, NotePadPathsStayInsideThePadFolder) {
    String userdir(dir.string());
    fs::create_directories(dir / "PAD");
    fs::create_symlink("/etc/passwd", dir / "PAD" / "LINK.PAD");
    fs::create_directories(dir / "PAD" / "SUB.PAD");
    // This pad file does not exist yet, and its path is still accepted, because a new pad needs a
    // path before its first save.
    EXPECT_EQ(SettingsFile::padPathInside(userdir, SettingsFile::padPath(userdir, 2)),
              SettingsFile::padPath(userdir, 2));
    // Refused are a path elsewhere, one climbing out through .., a folder whose name only begins
    // with PAD, a link leading outside, a folder in place of a file, and an empty path. Refusal is
    // a null String, not an exception.
    for (const std::string& bad : std::vector<std::string>{
             std::string("/etc/passwd"), dir.string() + "\\PAD\\..\\CONFIG\\SETTINGS.PRP",
             dir.string() + "\\PADX\\a", dir.string() + "\\PAD\\LINK.PAD", dir.string() + "\\PAD\\SUB.PAD",
             std::string("")})
        EXPECT_TRUE(SettingsFile::padPathInside(userdir, String(bad)).isNull()) << bad;
}

TEST_F(SettingsFileTest, LongAndDamagedLinesAreReadInProportion) {
    std::string longName(10000, 'n');
    std::string text =
        "f.0=" + longName + "\nw.0=" + std::string(100000, ',') + "\n" + std::string(5000, '=') + "\n";
    for (int i = 0; i < 2000; i++) text += "k" + std::to_string(i) + "=v\n";
    SettingsState st = read(text);
    ASSERT_EQ(st.loadednames.size(), 1u);
    EXPECT_EQ(st.loadednames[0].length(), 10000);
    // Exactly the 2000 k lines count: the line of equals signs has an empty key and is dropped.
    EXPECT_EQ(st.unknown.size(), 2000u);
}
