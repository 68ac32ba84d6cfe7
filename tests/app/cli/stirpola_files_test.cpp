// tests/app/cli/stirpola_files_test.cpp - runs the stirpola-files program: output lines, exit codes, saving and dumping.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <cstdio>
#include <string>

#include "app/reports/generators/report_families.h"
#include "tests/app/datafile/picture_gedcom.h"
#include "tests/app/cli/command_output.h"
#include "tests/platform/io/temp_folder.h"

namespace {

using vexomir::testing_support::TempFolder;

using Result = stirpola::testing_support::CommandResult;

/// Runs the harness and collects its standard output (or, with `errors`, its standard error).
/// With `program` false, `args` is the whole shell command.
Result run(const std::string& args, bool errors = false, bool program = true) {
    std::string cmd = (program ? std::string(STIRPOLA_FILES_EXE) + " " : std::string()) + args +
                      (errors ? " 2>&1 >/dev/null" : " 2>/dev/null");
    return stirpola::testing_support::readCommand(cmd);
}

const char* const FILE_TEXT = stirpola::testing_support::SMALL_NATIVE_FILE;

TEST(StirpolaFiles, LoadPrintsStatusCountsAndWarnings) {
    TempFolder dir;
    std::string f = dir.write("a.per", FILE_TEXT);
    Result ok = run("load " + f);
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, "status: OK\nrecords: 3\ntype C: 2\ntype D: 1\n");

    std::string text = FILE_TEXT;
    std::string noTrailer = dir.write("b.per", text.substr(0, text.size() - 7) /* without "Az/3/0" */);
    Result warn = run("load --workdir " + dir.path() + " " + noTrailer);
    EXPECT_EQ(warn.code, 0);
    EXPECT_NE(warn.out.find("\nwarning: File Load - Trailer Record: Warning: The file trailer record for file | "),
              std::string::npos)
        << warn.out;

    Result bad = run("load " + dir.write("c.per", "neither\n"));
    EXPECT_EQ(bad.code, 1);
    EXPECT_EQ(bad.out.substr(0, 36), "status: ERROR WHILE FILE LOADING\nrec");
}

TEST(StirpolaFiles, UsageErrorsExitWithTwo) {
    for (const char* args : {"", "frob x", "load", "load a b", "load a --plain", "save a", "load a --stamp 2026", "load a --bogus"})
        EXPECT_EQ(run(args).code, 2) << args;
}

TEST(StirpolaFiles, SaveAndDumpCompareByteForByte) {
    TempFolder dir;
    std::string in = dir.write("in.per", FILE_TEXT);
    std::string plain = dir / "plain.per";
    Result s = run("save " + in + " " + plain + " --plain --stamp 20260301101112");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.out, "load status: OK\nsave status: OK\n");
    std::string saved = TempFolder::read(plain);
    EXPECT_EQ(saved.substr(0, 37), "AA00280600//0/3/0/0\nBD20260301101112\n");

    std::string zipped = dir / "z.per";
    ASSERT_EQ(run("save " + in + " " + zipped + " --stamp 20260301101112").code, 0);
    std::string first = TempFolder::read(zipped);
    EXPECT_EQ(first.substr(0, 2), "PK");
    ASSERT_EQ(run("save " + zipped + " " + zipped + " --stamp 20260301101112").code, 0);
    EXPECT_EQ(TempFolder::read(zipped), first);

    Result d1 = run("dump " + in);
    Result d2 = run("dump " + zipped);
    EXPECT_EQ(d1.code, 0);
    EXPECT_EQ(d1.out, "AC/2\nAD1000000///////5\nBDJohn\nAC/9\nBE0\nBEnote\n");
    EXPECT_EQ(d2.out, d1.out);
    EXPECT_EQ(run("dump " + dir / "missing.per").code, 1);
}

}  // namespace


TEST(StirpolaFiles, ReportsAndReportCommands) {
    Result names = run("reports");
    EXPECT_EQ(names.code, 0);
    EXPECT_EQ(names.out.substr(0, 31), "RPT001 Gedcom File Load Report\n");
    EXPECT_NE(names.out.find("\nRPT099 Available Report Types List\nRPT101 Selected Person Summary Details\n"),
              std::string::npos);
    // One line per offered name of every family.
    stirpola::ReportFamilies families;
    long offered = 0;
    for (const auto& g : families.generators()) offered += g->getReportList().size();
    EXPECT_EQ(std::count(names.out.begin(), names.out.end(), '\n'), offered);

    TempFolder dir;
    std::string f = dir.write("a.per", FILE_TEXT);
    Result card = run("report " + f + " RPT103 --current 5 --stamp 20260102030405");
    EXPECT_EQ(card.code, 0);
    EXPECT_EQ(card.out.substr(0, 24), ",    (????" "-????" ")    [5]\n");
    EXPECT_NE(card.out.find("\nProduced 2026-01-02 03:04:05  by  Stirpola Suite 0.1.0\nData from File:  "),
              std::string::npos)
        << card.out;
    Result none = run("report " + f + " RPT101");
    EXPECT_EQ(none.code, 0);
    EXPECT_EQ(none.out, "\nCannot process request - \nNo individual currently selected\n");

    Result bad = run("report " + f + " RPT18?", true);
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.out.find("the report was not produced: NumberFormatError: For input string: \"18?\""),
              std::string::npos)
        << bad.out;
    EXPECT_EQ(run("report " + dir.write("b.per", "neither\n") + " RPT140").code, 1);
    // The load report of a GEDCOM file, as the reader left it.
    Result load = run("report " + std::string(STIRPOLA_TEST_DATA) + "/gedcom/Queen.ged RPT001 --stamp 20260102030405");
    EXPECT_EQ(load.code, 0);
    EXPECT_EQ(load.out.substr(0, 71), "RPT001 Gedcom File Load Report      Date Produced:  2026-01-02 03:04:05");
    EXPECT_NE(load.out.find("\nUNRECOGNISED HEAD TAG: _RINS\n"), std::string::npos) << load.out.substr(0, 400);
    Result native = run("report " + f + " RPT001 --stamp 20260102030405");
    EXPECT_NE(native.out.find("\n\nInput file was not Gedcom\n\nEnd of Report - Number of Lines 6   Produced by  "),
              std::string::npos)
        << native.out;
    for (const char* args : {"report", "report a.per", "report a.per RPT999", "report a.per RPT101 --current x",
                             "reports extra", "load a.per --current 1"})
        EXPECT_EQ(run(args).code, 2) << args;
}

// The report as the report window writes it: a PDF file and a CSV file of its person lines.
TEST(StirpolaFiles, ReportAsPdfAndCsv) {
    TempFolder dir;
    std::string f = std::string(STIRPOLA_TEST_DATA) + "/gedcom/bach.ged";
    std::string pdf = dir / "list.pdf", csv = dir / "list.csv";
    Result r = run("report " + f + " RPT140 --stamp 20260102030405 --pdf " + pdf + " --csv " + csv);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "pdf: " + pdf + ": 1 page\ncsv: " + csv + ": 33 rows\n");
    std::string bytes = TempFolder::read(pdf);
    EXPECT_EQ(bytes.substr(0, 8), "%PDF-1.3");
    std::string rows = TempFolder::read(csv);
    EXPECT_EQ(rows.substr(0, rows.find('\n') + 1), "\"Id\",\"Surname\",\"Other Names\"\n");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 34);

    Result card = run("report " + f + " RPT103 --current 93 --pdf " + dir / "card.pdf");
    EXPECT_EQ(card.code, 0);
    EXPECT_NE(TempFolder::read(dir / "card.pdf").find("/MediaBox [0 0 360 216]"), std::string::npos);

    Result nowhere = run("report " + f + " RPT140 --pdf " + dir / "missing/x.pdf", true);
    EXPECT_EQ(nowhere.code, 1);
    EXPECT_NE(nowhere.out.find("was not written"), std::string::npos) << nowhere.out;
    for (const char* args : {"load a --pdf x.pdf", "report a RPT140 --csv", "report a RPT140 --pdf ''"})
        EXPECT_EQ(run(args).code, 2) << args;
}

// The tool cleans up as the program's close does: a file with a picture, loaded again and again,
// leaves no copy of it in MEDIA/TEMP, whatever the command and its outcome.
TEST(StirpolaFiles, LoadsLeaveNoTemporaryPictures) {
    TempFolder work, files;
    std::filesystem::create_directories(work / "MEDIA/TEMP");
    std::string ged = files.write("pictures.ged", stirpola::testing_support::gedcomWithPicture(5000));
    for (const std::string& args : {"load " + ged, "load " + ged, "report " + ged + " RPT140", "report " + ged + " RPT18?",
                                    "dump " + ged, "save " + ged + " " + files / "out.per"}) {
        Result r = run(args + " --workdir " + work.path());
        EXPECT_NE(r.code, -1) << args;
        EXPECT_TRUE(std::filesystem::is_empty(work / "MEDIA/TEMP")) << args;
    }
    EXPECT_NE(run("load " + ged + " --workdir " + work.path()).out.find("IMAGE FILES CREATED:"), std::string::npos)
        << "the load did write its picture";
}

// A CSV or PDF file that does not fit on the disk leaves the file there before whole, and the
// tool's last line says why in the file side's own words (a PDF writer's failing step, such as
// "SA finishFile", is no reason), and what the target holds now.
TEST(StirpolaFiles, AFileOnAFullDiskKeepsThePreviousFileAndSaysWhy) {
    std::string royal = std::string(STIRPOLA_TEST_DATA) + "/gedcom/royal92.ged";
    struct Case {
        const char* name;
        std::string command;  // followed by the target
        int kib;              // the disk's room
    } cases[] = {{"list.csv", "report " + royal + " RPT140 --csv", 8},
                 {"list.pdf", "report " + royal + " RPT140 --pdf", 8},
                 {"card.pdf", "report " + royal + " RPT103 --current 510 --pdf", 1},
                 {"tree.pdf", "worksheet " + royal + " 510 --pdf", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TempFolder dir;
        std::string target = dir.write(c.name, "the file before\n");
        Result r = run("trap '' XFSZ; ulimit -f " + std::to_string(c.kib) + "; " + std::string(STIRPOLA_FILES_EXE) +
                           " " + c.command + " " + target,
                       true, false);
        EXPECT_EQ(r.code, 1);
        std::string out = r.out;
        while (!out.empty() && out.back() == '\n') out.pop_back();
        std::string last = out.substr(out.rfind('\n') + 1);
        EXPECT_EQ(last.rfind("stirpola-files: " + target + " was not written: IOError: ", 0), 0u) << r.out;
        EXPECT_NE(last.find("File too large). The previous file is unchanged."), std::string::npos) << r.out;
        EXPECT_EQ(last.find("SA "), std::string::npos) << r.out;
        EXPECT_EQ(TempFolder::read(target), "the file before\n");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
                  1);
    }
}

TEST(StirpolaFiles, WorksheetWritesTheAncestorWorksheetPdf) {
    TempFolder dir;
    std::string royal = std::string(STIRPOLA_TEST_DATA) + "/gedcom/royal92.ged";
    std::string out = dir.path() + "/w.pdf";
    Result ok = run("worksheet " + royal + " 510 --pdf " + out);
    EXPECT_EQ(ok.code, 0);
    EXPECT_EQ(ok.out, "pdf: " + out + ": 1 page\n");
    FILE* f = fopen(out.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char head[8] = {};
    EXPECT_EQ(fread(head, 1, 5, f), 5u);
    fclose(f);
    EXPECT_EQ(std::string(head), "%PDF-");
    if (system("command -v pdftotext >/dev/null 2>&1") == 0) {
        Result text;
        FILE* p = popen(("pdftotext -layout " + out + " -").c_str(), "r");
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.out.append(buf, n);
        pclose(p);
        for (const char* name : {"Olga Nicholovna", "Nicholas_II", "Victoria", "Louise Charlotte of_Den."})
            EXPECT_NE(text.out.find(name), std::string::npos) << name;
    }
    // Not a person (a couple id, an id no record has), a missing --pdf, a bad id.
    EXPECT_EQ(run("worksheet " + royal + " 999999 --pdf " + out).code, 1);
    for (const std::string& args : {"worksheet " + royal + " 510", "worksheet " + royal + " x1 --pdf " + out,
                                    "worksheet " + royal + " 510 --pdf " + out + " --csv x.csv"})
        EXPECT_EQ(run(args).code, 2) << args;
    EXPECT_EQ(run("worksheet " + royal + " 510 --pdf " + dir.path() + "/no/such/folder.pdf").code, 1);
}

namespace {

/// Runs the harness with its standard output and error together.
Result runBoth(const std::string& args) { return run("(" + std::string(STIRPOLA_FILES_EXE) + " " + args + " 2>&1)", false, false); }

std::vector<std::string> listing(const TempFolder& dir) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

/// Each kind of target the harness writes: its extension, its command with the target last, and
/// the words before the writer's reason where the harness tells of a failure.
struct TargetKind {
    const char* ext;
    std::string command;  // followed by the target's path
    const char* told;
};

std::vector<TargetKind> targetKinds(const std::string& in) {
    return {{"per", "save " + in + " --plain", " | Error was: "},
            {"ged", "save " + in, " | Error was: "},
            {"pdf", "report " + in + " RPT140 --pdf", " was not written: IOError: "},
            {"csv", "report " + in + " RPT140 --csv", " was not written: IOError: "},
            {"pdf", "worksheet " + in + " 5 --pdf", " was not written: IOError: "}};
}

}  // namespace

// A target that is a symbolic link: through a link to a file the file is written and the link
// kept; a link that leads to no file is refused with its name, and stays as it was.
TEST(StirpolaFiles, TargetsThatAreLinks) {
    TempFolder dir;
    std::string in = dir.write("a.per", FILE_TEXT);
    for (const TargetKind& k : targetKinds(in)) {
        SCOPED_TRACE(k.command);
        std::string ext = k.ext;
        std::string real = dir.write("real." + ext, "old");
        std::filesystem::create_symlink("real." + ext, dir / ("good." + ext));
        std::filesystem::create_symlink("gone." + ext, dir / ("dangling." + ext));
        Result good = runBoth(k.command + " " + dir / ("good." + ext));
        EXPECT_EQ(good.code, 0) << good.out;
        EXPECT_TRUE(std::filesystem::is_symlink(dir / ("good." + ext)));
        EXPECT_NE(TempFolder::read(real), "old");

        std::vector<std::string> before = listing(dir);
        Result r = runBoth(k.command + " " + dir / ("dangling." + ext));
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_NE(r.out.find(k.told + dir / ("dangling." + ext) + " (a symbolic link to gone." + ext +
                             ", which leads to no file; the link is left as it is)"),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(std::filesystem::read_symlink(dir / ("dangling." + ext)).string(), "gone." + ext);
        EXPECT_EQ(listing(dir), before);
        for (const char* n : {"real.", "good.", "dangling."}) std::filesystem::remove(dir / (n + ext));
    }
    // The save's box says it as the window's does.
    std::filesystem::create_symlink("gone.per", dir / "dangling.per");
    Result save = run("save " + in + " " + dir / "dangling.per");
    EXPECT_NE(save.out.find("save status: ERROR WHILE FILE SAVING\nwarning: Save Requested File: Error while saving file: | " +
                            dir / "dangling.per" + " | Error was: " + dir / "dangling.per" +
                            " (a symbolic link to gone.per, which leads to no file; the link is left as it is) | No "
                            "file was written.\n"),
              std::string::npos)
        << save.out;
}

// A target name that is not UTF-8 text is refused, and nothing is written under the name a
// String would make of it (U+FFFD in place of the byte), not even over a file of that name; a
// file so named is read as before.
TEST(StirpolaFiles, TargetNamesThatAreNotUtf8) {
    TempFolder dir;
    std::string in = dir.write("i\xFF.per", FILE_TEXT);
    for (const TargetKind& k : targetKinds(in)) {
        SCOPED_TRACE(k.command);
        std::string ext = k.ext;
        dir.write("o\xEF\xBF\xBD." + ext, "keep");
        std::vector<std::string> before = listing(dir);
        Result r = runBoth(k.command + " '" + dir / ("o\xFF." + ext) + "'");
        EXPECT_EQ(r.code, 1) << r.out;
        EXPECT_EQ(r.out, "stirpola-files: " + dir / ("o\\xFF." + ext) +
                             " cannot be written: its name is not UTF-8 text, so it would be written under another "
                             "name. Nothing was written.\n");
        EXPECT_EQ(listing(dir), before);
        EXPECT_EQ(TempFolder::read(dir / ("o\xEF\xBF\xBD." + ext)), "keep");
        // A target of valid text beside it is written.
        Result ok = runBoth(k.command + " " + dir / ("out." + ext));
        EXPECT_EQ(ok.code, 0) << ok.out;
    }
    EXPECT_EQ(run("load '" + in + "'").out, "status: OK\nrecords: 3\ntype C: 2\ntype D: 1\n");
}

// Names up to the system's limit of 255 bytes are written, whatever the kind, and leave nothing
// beside them.
TEST(StirpolaFiles, TargetNamesUpToTheLimit) {
    TempFolder dir;
    std::string in = dir.write("a.per", FILE_TEXT);
    for (size_t length : {243u, 255u}) {
        for (const TargetKind& k : targetKinds(in)) {
            std::string name = std::string(length - 4, 'n') + "." + k.ext;
            SCOPED_TRACE(k.command + " " + std::to_string(length));
            Result r = runBoth(k.command + " " + dir / name);
            EXPECT_EQ(r.code, 0) << r.out;
            EXPECT_EQ(listing(dir), (std::vector<std::string>{"a.per", name}));
            std::filesystem::remove(dir / name);
        }
    }
}

// In a folder deeper than the 4,096 bytes of the system's path: without --workdir the files are
// reached from the current folder; with it, where FILE and OUT cannot be named from there, the
// harness says so and reads and writes nothing (before, it took them from the working folder).
TEST(StirpolaFiles, ACurrentFolderDeeperThanThePathLimit) {
    TempFolder dir, work;
    work.write("a.per", "the working folder's file\n");
    std::string src = dir.write("src.per", FILE_TEXT);
    // The commands run in a folder 25 x 201 bytes below `dir`, holding a copy of the file as a.per.
    auto deep = [&](const std::string& command) {
        std::string seg(200, 'd');
        std::string script = dir.write("deep.sh", "exec 2>&1\ncd " + dir.path() + " || exit 9\nfor i in $(seq 25); do mkdir -p " +
                                                      seg + " && cd " + seg + " || exit 9; done\ncp " + src +
                                                      " a.per || exit 9\n" + STIRPOLA_FILES_EXE + " " + command + "\n");
        return run("bash " + script, false, false);
    };
    Result here = deep("save a.per b.per --plain 2>/dev/null && test -s b.per && echo written");
    EXPECT_EQ(here.code, 0);
    EXPECT_EQ(here.out, "load status: OK\nsave status: OK\nwritten\n");

    Result moved = deep("save a.per b.per --workdir " + work.path());
    EXPECT_EQ(moved.code, 2);
    EXPECT_EQ(moved.out.rfind("stirpola-files: cannot name a.per from the current folder: from the current folder its "
                              "path is ",
                              0),
              0u)
        << moved.out;
    EXPECT_NE(moved.out.find(" bytes long, more than the system takes (4095), and --workdir leaves that folder\n"),
              std::string::npos)
        << moved.out;
    EXPECT_EQ(listing(work), std::vector<std::string>{"a.per"});

    // A working folder that deep cannot hold the program's folders either.
    Result workdir = deep("load " + src + " --workdir .");
    EXPECT_EQ(workdir.code, 2);
    EXPECT_NE(workdir.out.find("stirpola-files: cannot use working folder .: its path is "), std::string::npos)
        << workdir.out;
}
