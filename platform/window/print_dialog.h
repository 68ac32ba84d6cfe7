// platform/window/print_dialog.h - PrintDialog: the platform's own dialog of print choices; PrintChoices.
#pragma once
#include <functional>
#include <vector>

#include "platform/io/properties.h"
#include "platform/window/dialog.h"

namespace vexomir {

/// What a print job is asked to do. Stored in Properties under the keys "awt.print.printer",
/// "awt.print.numCopies", "awt.print.paperSize" (letter, legal, executive, a4, a5),
/// "awt.print.orientation" (portrait, landscape), "awt.print.destination" (printer, file)
/// and "awt.print.fileName".
struct PrintChoices {
    String printer{""};
    int copies = 1;
    String paper{"letter"};
    String orientation{"portrait"};
    bool toFile = false;
    String fileName{""};

    /// Choices from p (null: the defaults); unknown or broken values fall back to the defaults.
    static PrintChoices fromProperties(const Properties* p);
    void toProperties(Properties& p) const;
    /// The paper's width and height in inches, turned for landscape.
    void pageInches(double& w, double& h) const;
};

/// A small modal dialog drawn by the platform: printer (from `lpstat -a`), copies, paper,
/// orientation, print to file and the file's name, with OK / Cancel. Up/Down choose a row,
/// Left/Right or a click anywhere on the row (label or value) change its value, each value in
/// turn and round again, typed characters edit the copies and the file
/// name, Space toggles printing to a file, Enter is OK and Escape Cancel. Showing it returns
/// when it is answered; a scripted answer (tests) is taken instead of showing.
class PrintDialog : public Dialog {
public:
    PrintDialog(Window* owner, const String& title, const PrintChoices& seed);
    const char* className() const override { return "PrintDialog"; }
    /// True when OK ended the last show.
    bool isApproved() const { return approved_; }
    const PrintChoices& getChoices() const { return choices_; }
    /// The printers offered (may be empty).
    const std::vector<String>& getPrinters() const { return printers_; }

    void setVisible(bool b) override;

    /// Tests: the next print dialog calls `answer` with its seeded choices instead of showing;
    /// the answer edits them and returns true for OK, false for Cancel. Answers queue up.
    static void scriptNextAnswer(std::function<bool(PrintChoices&)> answer);
    static void clearScriptedAnswers();
    /// The printers named in `lpstat -a` output (the first word of each line).
    static std::vector<String> parsePrinterList(const std::string& lpstatOutput);
    /// The printers the system offers: `lpstat -a`, given at most a few seconds; empty when
    /// there is no print system.
    static std::vector<String> findPrinters();

    void paint(Graphics& g) override;
    void processKeyEvent(KeyEvent& e) override;
    void processMouseEvent(MouseEvent& e) override;
    void processWindowEvent(WindowEvent& e) override;

private:
    void change(int row, int dir);
    void close(bool ok);
    PrintChoices choices_;
    std::vector<String> printers_;
    bool approved_ = false;
    int row_ = 0;
};

}  // namespace vexomir
