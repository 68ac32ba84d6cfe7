// tests/platform/window/print_dialog_test.cpp - print jobs from Properties, the print dialog, the spooler's arguments.
#include "platform/window/print_dialog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/window/toolkit.h"
#include "tests/platform/io/temp_folder.h"

using namespace vexomir;
using vexomir::testing_support::TempFolder;

namespace {

// Puts a folder of stand-in programs first on PATH for the test's life.
class FakePrograms {
public:
    FakePrograms() : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        setenv("PATH", (t.path() + ":" + old_).c_str(), 1);
    }
    ~FakePrograms() { setenv("PATH", old_.c_str(), 1); }
    void add(const std::string& name, const std::string& script) {
        std::string p = t.write(name, "#!/bin/sh\n" + script);
        ::chmod(p.c_str(), 0755);
    }
    TempFolder t;

private:
    std::string old_;
};

void keys(Window& w, std::initializer_list<int> vks) {
    for (int vk : vks) HeadlessScreen::typeKey(w, vk, vk == KeyEvent::VK_ENTER ? u'\n' : KeyEvent::CHAR_UNDEFINED);
}

}  // namespace

TEST(PrintDialog, JobFollowsTheChoicesSeededFromAndWrittenToProperties) {
    PrintDialog::clearScriptedAnswers();
    TempFolder t;
    Properties props;
    props.setProperty("awt.print.printer", "office");
    props.setProperty("awt.print.numCopies", "3");
    props.setProperty("awt.print.paperSize", "a4");
    props.setProperty("awt.print.orientation", "landscape");
    std::string pdf = t / "sheet.pdf";
    PrintChoices seen;
    PrintDialog::scriptNextAnswer([&](PrintChoices& c) {
        seen = c;
        c.toFile = true;
        c.fileName = String::fromUtf8(pdf);
        return true;
    });
    auto job = Toolkit::getPrintJob(nullptr, "Family group sheet", &props);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(seen.printer, String("office"));
    EXPECT_EQ(seen.copies, 3);
    EXPECT_EQ(job->getPageDimension(), (Dimension{3507, 2480}));  // A4 turned, 300 per inch
    EXPECT_EQ(job->getCopies(), 3);
    EXPECT_EQ(props.getProperty("awt.print.destination"), String("file"));
    EXPECT_EQ(props.getProperty("awt.print.fileName"), String::fromUtf8(pdf));
    job->getGraphics()->dispose();
    job->end();
    EXPECT_EQ(TempFolder::read(pdf).substr(0, 5), "%PDF-");

    // Cancel gives no job and leaves the settings alone.
    PrintDialog::scriptNextAnswer([](PrintChoices& c) {
        c.copies = 9;
        return false;
    });
    EXPECT_EQ(Toolkit::getPrintJob(nullptr, "x", &props), nullptr);
    EXPECT_EQ(props.getProperty("awt.print.numCopies"), String("3"));

    // Broken settings fall back to the defaults.
    Properties bad;
    bad.setProperty("awt.print.numCopies", "many");
    bad.setProperty("awt.print.paperSize", "tabloid");
    PrintChoices d = PrintChoices::fromProperties(&bad);
    EXPECT_EQ(d.copies, 1);
    EXPECT_EQ(d.paper, String("letter"));
    EXPECT_EQ(PrintChoices::fromProperties(nullptr).orientation, String("portrait"));
}

TEST(PrintDialog, PrinterListFromLpstatOutput) {
    struct Case {
        std::string out;
        std::vector<String> names;
    } cases[] = {
        {"office accepting requests since Mon 21 Dec 2026\nlabel_2 accepting requests since Tue\n", {"office", "label_2"}},
        {"", {}},
        {"\n  \nhall not accepting requests\nhall accepting\n", {"hall"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintDialog::parsePrinterList(c.out), c.names) << c.out;
}

TEST(PrintDialog, OwnDialogWithKeysAndWithoutAnyPrinter) {
    PrintDialog::clearScriptedAnswers();
    EventQueue& q = EventQueue::getSystemEventQueue();
    q.dispatchPending();
    {
        FakePrograms fake;
        fake.add("lpstat", "echo 'office accepting requests'\necho 'hall accepting requests'\n");
        auto d = make<PrintDialog>(nullptr, "Print", PrintChoices{});
        EventQueue::invokeLater([&] {
            // Printer: next one; Copies: up twice; Paper: back to the last (a5); Enter.
            keys(*d, {KeyEvent::VK_RIGHT, KeyEvent::VK_DOWN, KeyEvent::VK_RIGHT, KeyEvent::VK_RIGHT, KeyEvent::VK_DOWN,
                      KeyEvent::VK_LEFT, KeyEvent::VK_ENTER});
        });
        d->setVisible(true);
        EXPECT_TRUE(d->isApproved());
        EXPECT_EQ(d->getPrinters().size(), 2u);
        EXPECT_EQ(d->getChoices().printer, String("hall"));
        EXPECT_EQ(d->getChoices().copies, 3);
        EXPECT_EQ(d->getChoices().paper, String("a5"));
        EXPECT_FALSE(d->getChoices().toFile);
        d->dispose();
    }
    {
        // No print system: only a file can be chosen, but the dialog does not choose it for the
        // user; OK with nowhere to print to beeps and stays.
        FakePrograms fake;
        fake.add("lpstat", "echo 'lpstat: No destinations added.' >&2\nexit 1\n");
        auto d = make<PrintDialog>(nullptr, "Print", PrintChoices{});
        HeadlessScreen::resetBeepCount();
        bool stayed = false, chosenForTheUser = true;
        EventQueue::invokeLater([&] {
            keys(*d, {KeyEvent::VK_ENTER});
            EventQueue::invokeLater([&] {
                stayed = d->isVisible();
                chosenForTheUser = d->getChoices().toFile;
                keys(*d, {KeyEvent::VK_UP});  // wraps to the file name row
                for (char c : std::string("out.pdf")) HeadlessScreen::typeKey(*d, KeyEvent::VK_UNDEFINED, char16_t(c));
                keys(*d, {KeyEvent::VK_ENTER});
            });
        });
        d->setVisible(true);
        EXPECT_TRUE(stayed);
        EXPECT_FALSE(chosenForTheUser);
        EXPECT_GE(HeadlessScreen::beepCount(), 1);
        EXPECT_TRUE(d->isApproved());
        EXPECT_TRUE(d->getPrinters().empty());
        EXPECT_TRUE(d->getChoices().toFile);
        EXPECT_EQ(d->getChoices().fileName, String("out.pdf"));
        d->dispose();
    }
    q.dispatchPending();
}

TEST(PrintDialog, SpoolerGetsPrinterAndCopiesAsSeparateArguments) {
    FakePrograms fake;
    std::string args = fake.t / "args";
    fake.add("lp", "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" + args + "'; done\n");
    auto job = Toolkit::getPrintJob("Pedigree; rm -rf x");
    job->setPrinter("office");
    job->setCopies(2);
    job->getGraphics()->dispose();
    job->end();
    std::string got = TempFolder::read(args);
    EXPECT_EQ(got.substr(0, got.rfind("--\n") + 3), "-t\nPedigree; rm -rf x\n-d\noffice\n-n\n2\n--\n");
}

// Clicks on the paper's row, as fast as a hand makes them (the backend counts them as double
// and triple clicks) and wherever on the row they land, go round every paper and start again.
TEST(PrintDialog, PaperClicksGoRoundEveryPaper) {
    PrintDialog::clearScriptedAnswers();
    EventQueue& q = EventQueue::getSystemEventQueue();
    q.dispatchPending();
    FakePrograms fake;
    fake.add("lpstat", "echo 'office accepting requests'\n");
    PrintChoices seed;
    seed.toFile = true;
    seed.fileName = String("tree.pdf");
    auto d = make<PrintDialog>(nullptr, "Print", seed);
    std::vector<std::string> seen, shown;
    EventQueue::invokeLater([&] {
        // On the value, beside it and on the row's label alike.
        const int xs[] = {200, 140, 90, 30};
        for (int i = 0; i < 8; i++) {
            HeadlessScreen::click(*d, xs[i % 4], 12 + 2 * 26 + 13, 16, 1 + i % 3);
            q.dispatchPending();
            seen.push_back(d->getChoices().paper.toUtf8());
        }
        keys(*d, {KeyEvent::VK_ENTER});
    });
    d->setVisible(true);
    EXPECT_TRUE(d->isApproved());
    EXPECT_EQ(seen, (std::vector<std::string>{"legal", "executive", "a4", "a5", "letter", "legal",
                                              "executive", "a4"}));
    EXPECT_EQ(d->getChoices().paper, String("a4"));
    d->dispose();
    q.dispatchPending();
}
