// tests/app/services/message_table_test.cpp - titles, raw texts and filled-in texts of the numbered messages.
#include "app/services/message_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stirpola;
using vexomir::String;

// Checks the numbered messages from the stored row to the text a user sees. A number picks a row;
// getMsg() gives its raw text, titleText() its bare title and title() the same with a number in
// front, while text() puts the arguments in place of {0}, {1} and so on and drops the single
// quotes. One test holds the wording to the character, and others check rules such as line length
// and filled placeholders. They share no state and run in any order, but a change of wording has
// to be made in the table and in the expected rows here.
TEST(MessageTable, Titles) {
    // The number in a title is the message number plus 900, followed by two blanks and the title
    // text: 100 shows as MSG1000 and 140 as MSG1040.
    EXPECT_EQ(MessageTable::title(100), String("MSG1000  Internal Error"));
    EXPECT_EQ(MessageTable::title(110), String("MSG1010  Unconfirmed Changes"));
    EXPECT_EQ(MessageTable::title(140), String("MSG1040  Stirpola Suite - Screen Size Too Small"));
    // A message with an empty title still gets its prefix and the two blanks, so title() cannot be
    // tested for emptiness to find such a row.
    EXPECT_EQ(MessageTable::title(165), String("MSG1065  "));
    EXPECT_EQ(MessageTable::title(166), String("MSG1066  "));
    // A row without text gives an empty String here; it does not turn into message 100 as a number
    // outside the table does.
    EXPECT_EQ(MessageTable::getMsg(166), String(""));
}

TEST(MessageTable, FormattingAndQuotes) {
    // The kind of record and its id are separate arguments, {0} and {1}, joined by the blank in
    // the row: "Task" and "12" read "Task 12". The result is the body alone, without the title.
    EXPECT_EQ(MessageTable::text(104, {String("Task"), String("12")}),
              String("Confirmation:\n\nAre you sure you want to delete\nTask 12\n\n"
                     "Private Record information may be lost as a result.\n"));
    // With too few arguments nothing fails: the placeholder stays in the text as it is written, so
    // the user would read "Task {1}". That is why the last test of this file looks for leftover
    // braces.
    EXPECT_NE(MessageTable::text(104, {String("Task")}).toUtf8().find("Task {1}\n"), std::string::npos);
    EXPECT_EQ(MessageTable::text(142, {String("os/2")}),
              String("The operating system\nos/2\nis not supported.\n"));
    // Only the width found is an argument. The required 1024 is part of the row's wording, in two
    // places, so another minimum has to be changed there too.
    EXPECT_EQ(
        MessageTable::text(140, {String("1023")}),
        String("The installed screen width of\n1023 is too small.\nA screen width of 1024 or greater\n"
               "is required.\n\nIf possible, Set the computer to a\nscreen width of 1024 or greater.\n"));
    // The raw text keeps the single quotes around key names, and text() takes them out even when
    // there are no arguments: "pressing the 'Yes' key" is shown as "pressing the Yes key". Code
    // that compares or searches a message must therefore know which of the two forms it holds.
    String raw = MessageTable::getMsg(110);
    EXPECT_NE(raw.toUtf8().find("'Yes'"), std::string::npos);
    std::string shown = MessageTable::text(110, {}).toUtf8();
    EXPECT_EQ(shown.find('\''), std::string::npos);
    EXPECT_NE(shown.find("pressing the Yes key will\n"), std::string::npos);
    EXPECT_NE(shown.find("Then press Apply or Reset as required.\n"), std::string::npos);
    // Arguments are counted from zero: "1" fills {0}, the couple, "2" fills {1}, the person, and
    // "Partner" fills {2}, the kind of link. The line looked for holds the second and third, so a
    // shift by one would show.
    EXPECT_EQ(MessageTable::text(158, {String("1"), String("2"), String("Partner")})
                      .toUtf8()
                      .find("Person 2 is still linked (Partner).\n") != std::string::npos,
              true);
    // This row goes straight from its problem to its solution, so code that takes a message apart
    // must not count on a "Reason" section.
    EXPECT_EQ(MessageTable::getMsg(156).toUtf8().find("Reason"), std::string::npos);
    // A number outside the table shows message 100 about it.
    EXPECT_EQ(MessageTable::title(99), MessageTable::title(100));
    // text() itself puts the number asked for into {0} of message 100, though the caller passed no
    // arguments: the user reads "The requested message 200 cannot be shown."
    EXPECT_NE(MessageTable::text(200, {}).toUtf8().find("message 200 cannot"), std::string::npos);
}

TEST(MessageTable, EveryTextLineEndsAndIsShort) {
    // The range goes on past the rows spelled out below, which end at 158, so a text under 159 to
    // 162 has to keep these line rules as well.
    for (int n = 100; n <= 166; n++) {
        // The raw text is measured, so {0} counts as three characters whatever is put in later. A
        // long file name in message 107 can make the shown line longer than the limit.
        std::string t = MessageTable::getMsg(n).toUtf8();
        // Empty texts must be left out before the next check, because calling back() on an empty
        // string is undefined.
        if (n == 165 || t.empty()) continue;
        // This also makes the loop below complete: it measures only stretches that end in a
        // newline, so a last line without one would go unmeasured.
        EXPECT_EQ(t.back(), '\n') << n;
        size_t start = 0;
        // Here e is the newline that ends the line begun at start, so e - start is the length
        // without it. For "Confirmation:\n\nAre" the first newline is at 13, giving length 13;
        // start then moves to 14, where the next newline stands, giving 0 for the blank line. The
        // step must set start before searching again, since find() begins there.
        for (size_t e = t.find('\n'); e != std::string::npos; start = e + 1, e = t.find('\n', start))
            EXPECT_LE(e - start, 60u) << n << ": " << t.substr(start, e - start);
    }
}

// Every row of the table, title and raw text, as the program shows them; a changed character,
// a lost line or a dropped placeholder fails here.
TEST(MessageTable, EveryRowToTheCharacter) {
    // The rows run from 100 to 158 without a gap, and each carries its own number, so their order
    // here does not matter. Titles do not identify a message: 110, 145 and 146 share one. Even
    // whole rows can be equal, as 123 and 124 are, yet each is compared under its own number, so
    // an edit to one does not reach the other.
    struct M {
        int n;
        const char* title;
        // Written as stored, with placeholders and single quotes. The number in the braces picks
        // the argument, not its place in the sentence: message 141 has "{1} is an ancestor of
        // {0}", so the arguments "5" and "9" read "9 is an ancestor of 5". A placeholder may also
        // come twice, as both do in 151.
        const char* text;
    } rows[] = {
        {100, "Internal Error",
         "Problem:\n\nThe requested message {0} cannot be shown.\n\nReason:\n\nThe message number is invalid.\n\nSolution:\n\nContact Customer Support.\n"},
        {101, "Link/Unlink",
         "Problem:\n\nCannot perform link/unlink.\n\nReason:\n\nOne or both ends of the connection have not been selected.\n\nSolution:\n\nTo perform a link or inlink operation, first ensure that\nboth ends of the connection have been selected.\n"},
        {102, "Address Link",
         "Problem:\n\nCannot link Private Address Data {0}\nto Global Address {1}.\n\nReason:\n\nThe Global Address is marked exclusive\nand already has a private link.\n\nSolution:\n\nConsider whether the Global Address\nshould be marked exclusive.\nChange the Exclusive flag,\nor unlink the existing connection,\nor use a different Global Address.\n"},
        {103, "Confirm Task Deletion",
         "Confirmation:\n\nAre you sure you want to delete\nTask {0}.\n"},
        {104, "Confirm Deletion",
         "Confirmation:\n\nAre you sure you want to delete\n{0} {1}\n\nPrivate Record information may be lost as a result.\n"},
        {105, "Evidence Link",
         "Problem:\n\nCannot link Evidence {0}\nto Archive {1}.\n\nReason:\n\nThe Archive is marked exclusive\nand already has a link.\n\nSolution:\n\nConsider whether the Archive\nshould be marked exclusive.\nChange the Exclusive flag,\nor unlink the existing connection,\nor use a different Archive.\n"},
        {106, "Confirm Evidence Unlink",
         "Confirmation:\n\nAre you sure you want to unlink\nEvidence {0} from Archive {1}?\n\nThe link information will be lost.\n"},
        {107, "Multimedia File View/Play",
         "Problem:\n\nCannot view or play the file\n{0}\n\nReason:\n\nThe file cannot be found or is not\nof a supported type.\n\nSolution:\n\nCheck the file name and location\nand try again.\n"},
        {108, "Unlink Assigned Evidence",
         "Confirmation:\n\nAre you sure you want to unlink\nAssigned Evidence Record {0}?\n\nPrivate Record information may be lost as a result.\n"},
        {109, "Confirm Source Unlink",
         "Confirmation:\n\nAre you sure you want to unlink\nEvidence Record {0}?\n"},
        {110, "Unconfirmed Changes",
         "Problem:\n\nCannot leave the current panel.\n\nReason:\n\nUnconfirmed changes have been made to the data.\n\nSolution:\n\nConfirming these changes by pressing the 'Yes' key will\nretain these changes and take you to the requested panel.\nNote that you will still need to save the File to make\na permanent change to the data.\nPressing the 'No' key will leave you on the current panel.\nThen press 'Apply' or 'Reset' as required.\n"},
        {111, "Confirm Row Delete",
         "Confirmation:\n\nAre you sure you want to delete\nthe selected row from the table?\n"},
        {112, "Link Evidence",
         "Problem:\n\nCannot link Item {0}\nto Evidence Record {1}.\n\nReason:\n\nThe Evidence Record is marked exclusive\nand already has a link.\n\nSolution:\n\nConsider whether the Evidence Record\nshould be marked exclusive.\nChange the Exclusive flag,\nor unlink the existing connection,\nor use a different Evidence Record.\n"},
        {113, "Delete Item",
         "Problem:\n\nCannot delete Item {0}\n\nReason:\n\nThe Item is referenced by other items.\n\nSolution:\n\nThe item cannot be deleted until all\nreferences to it have been removed.\n"},
        {114, "Error",
         "Problem:\n\nUnable to find {0} item {1}.\n\nReason:\n\nPossible Data Error.\n\nSolution:\n\nUnlink from this item and\neither try re-linking to it,\nor link to another item.\n"},
        {115, "Archive Deletion",
         "Problem:\n\nCannot delete Archive {0}.\n\nReason:\n\nThe Archive is referenced by Evidence records.\n\nSolution:\n\nRemove the references to the Archive\nand try again.\n"},
        {116, "File Load",
         "Problem:\n\nCannot load the file\n{0}\n\nReason:\n\nThe file is not a valid data file.\n\nSolution:\n\nCheck the file name and its contents\nand try again.\n"},
        {117, "Perform Action",
         "Problem:\n\nCannot perform the requested action.\n\nReason:\n\nThere is no file attached to this window.\n\nSolution:\n\nPlease use the File Menu to provide one -\nIf necessary, use one of the options New or Open\nto make the required file available. Then use\noption Connect to attach it to the window.\n"},
        {118, "Add Partner",
         "Problem:\n\nCannot add a Partner to Couple {0}.\n\nReason:\n\nThe Couple already has two Partners.\n\nSolution:\n\nCreate a new Couple for the Person\nand add the Partner to it.\n"},
        {119, "Confirm Couple/Child Unlink",
         "Confirmation:\n\nAre you sure you want to unlink\nCouple {0} and\nChild {1}?\n\nPrivate Record information may be lost as a result.\n"},
        {120, "Link Couple/Child",
         "Problem:\n\nCannot link the selected Couple and Child.\n\nReason:\n\nThe Child is already defined as a Partner in the\nCouple.\n\nSolution:\n\nConsider whether the Person is intended to be\na Partner in the Couple or a Child of the Couple\nand set the information accordingly.\nTo add the Person as a Child, you must first delete\nit as a Partner.\n"},
        {121, "Confirm Couple/Child Link",
         "Confirmation:\n\nAre you sure you want to link\nCouple {0} and\nChild {1}?\n"},
        {122, "Link Couple/Child",
         "Problem:\n\nCannot link Child {0} to Couple {1}.\n\nReason:\n\nThe Child is a Partner of the Couple.\n\nSolution:\n\nSelect another Child or Couple\nand try again.\n"},
        {123, "Confirm Couple/Partner Unlink",
         "Confirmation:\n\nAre you sure you want to unlink\nCouple {0} and\nPartner {1}?\n\nPrivate Record information may be lost as a result.\n"},
        {124, "Confirm Couple/Partner Unlink",
         "Confirmation:\n\nAre you sure you want to unlink\nCouple {0} and\nPartner {1}?\n\nPrivate Record information may be lost as a result.\n"},
        {125, "Confirm Computer File Removal",
         "Confirmation:\n\nAre you sure you want to remove\nthe computer file\n{0}?\n"},
        {126, "Confirm Couple/Partner Link",
         "Confirmation:\n\nAre you sure you want to link\nCouple {0} and\nPartner {1}?\n"},
        {127, "Link Couple/Partner",
         "Problem:\n\nCannot link the selected Couple and Person.\n\nReason:\n\nThe Couple already has two partners defined.\n\nSolution:\n\nConsider the membership of this or other Couples\nand set the information accordingly.\n"},
        {128, "Link Couple/Partner",
         "Problem:\n\nCannot link the selected Couple and Person.\n\nReason:\n\nThe Couple already has a partner of the same sex\nas Person {0}.\n\nSolution:\n\nConsider the membership of this or other Couples\nand set the information accordingly.\n"},
        {129, "Confirm Person Deletion",
         "Confirmation:\n\nAre you sure you want to delete\nPerson {0}?\n\nPrivate Record information may be lost as a result.\n"},
        {130, "Archive Deletion",
         "Problem:\n\nCannot delete the Archive.\n\nReason:\n\nNo Archive has been selected.\n\nSolution:\n\nSelect an Archive from the list\nand try again.\n"},
        {131, "Evidence/Archive Link",
         "Problem:\n\nCannot link Evidence {0} to Archive {1}.\n\nReason:\n\nThe Evidence is already filed in an Archive.\n\nSolution:\n\nUse Move to file it in another Archive,\nor unlink it first and try again.\n"},
        {132, "Evidence/Archive Unlink",
         "Problem:\n\nCannot unlink Evidence {0} from an Archive.\n\nReason:\n\nThe Evidence is not filed in an Archive.\n\nSolution:\n\n(not applicable).\n"},
        {133, "Delete Global Group",
         "Problem:\n\nCannot delete Global Group {0}.\n\nReason:\n\nThe Group still has subordinate Groups.\n\nSolution:\n\nRemove the subordinate Groups\nand try again.\n"},
        {134, "Link Private/Global Event",
         "Problem:\n\nCannot link Private Event {0}\nto a Global Event.\n\nReason:\n\nThe Private Event is already linked\nto another Global Event.\n\nSolution:\n\nConsider which Global Event the Private Event\nshould be linked to and adjust as necessary.\n"},
        {135, "Link Object to Evidence",
         "Problem:\n\nCannot link the Object to the Evidence.\n\nReason:\n\nNo Evidence record has been selected.\n\nSolution:\n\nSelect an Evidence record from the list\nand try again.\n"},
        {136, "Evidence/Archive Unlink",
         "Problem:\n\nCannot unlink the Evidence from the Archive.\n\nReason:\n\nNo Evidence record has been selected.\n\nSolution:\n\nSelect an Evidence record from the list\nand try again.\n"},
        {137, "Confirm changes to Global Object",
         "Caution - This Global {0} is also referenced\nby other Private Objects. Any changes made will be seen by\nthose as well as the current Object.\n\nDo you wish to make the changes?\n"},
        {138, "Unlink Private and Global",
         "Caution - This Private Object {0} will be unlinked\nfrom Global Object {1}. The Private Object will keep\na copy of the Global information.\n\nDo you wish to unlink them?\n"},
        {139, "Outstanding Changes",
         "Problem:\n\nCannot change to another tab.\n\nReason:\n\nCannot select a different tab while changes are\noutstanding on this one.\n\nSolution:\n\nConfirm or cancel the unconfirmed changes by\npressing 'Apply' or 'Reset' on the appropriate panel.\n"},
        {140, "Stirpola Suite - Screen Size Too Small",
         "The installed screen width of\n{0} is too small.\nA screen width of 1024 or greater\nis required.\n\nIf possible, Set the computer to a\nscreen width of 1024 or greater.\n"},
        {141, "Link",
         "Problem:\n\nCannot link as requested.\n\nReason:\n\n{1} is an ancestor of {0}.\n\nSolution:\n\n(not applicable).\n"},
        {142, "Stirpola Suite - Unsupported Operating System",
         "The operating system\n{0}\nis not supported.\n"},
        {143, "Adding to Twins List",
         "Problem:\n\nCannot add Child {0} to Twins List.\n\nReason:\n\nIt is already present in a list.\n\nSolution:\n\n(not applicable).\n"},
        {144, "Cannot Delete Record",
         "Warning:\n\nEvent {0} not deleted.\n\nReason:\n\nIt is specified as a personal event.\n\nSolution:\n\nTo be able to delete this record\nyou must first remove it from the\npersonal details under {1}.\n"},
        {145, "Unconfirmed Changes",
         "Problem:\n\nCannot leave the current panel.\n\nReason:\n\nUnconfirmed changes have been made to the data.\n\nSolution:\n\nConfirming these changes by pressing the 'Yes' key will\nretain these changes and take you to the requested panel.\nPressing the 'No' key will leave you on the current panel.\nThen press 'Apply' or 'Reset' as required.\n"},
        {146, "Unconfirmed Changes",
         "Problem:\n\nCannot exit EDIT mode.\n\nReason:\n\nUnconfirmed changes have been made to the data.\n\nSolution:\n\nConfirming these changes by pressing the 'Yes' key will\nretain these changes and exit EDIT mode.\nPressing the 'No' key will leave you still in EDIT mode.\nThen press 'Apply' or 'Reset' as required.\n"},
        {147, "Delete Archive",
         "Problem:\n\nCannot delete Archive {0}.\n\nReason:\n\nThe Archive is still linked to Evidence records.\n\nSolution:\n\nUnlink the Evidence records first\nand try again.\n"},
        {148, "Delete User Text File",
         "Confirmation:\n\nAre you sure you want to delete\nUser Text File {0}?\n"},
        {149, "Delete User Text File",
         "Problem:\n\nCannot Delete a non-empty User Text File.\n\nReason:\n\nThis is a precaution to prevent inadvertent deletion\nof information.\n\nSolution:\n\nOn viewing panel, use EDIT mode to delete the contents\nbefore attempting to delete the file.\n"},
        {150, "Link Twins",
         "Problem:\n\nCannot link person {0} as a twin.\n\nReason:\n\nThe current couple is not marked as the natural parents.\n\nSolution:\n\nSelect the natural parents couple before attempting\nto link as a twin.\n"},
        {151, "List Children and Twins",
         "Problem:\n\nCouple {0} Twins List contains an error.\n\nReason:\n\nTwin {1} is not in Couple Children list.\n\nSolution:\n\nCheck the Twins Lists for Couple {0}.\nUnlink {1} from Twins List if appropriate.\n"},
        {152, "Link Special Event",
         "Problem:\n\nCannot link Special Event {0}\nto an Event.\n\nReason:\n\nThe Special Event is already linked\nto another Event.\n\nSolution:\n\nConsider which Event the Special Event\nshould be linked to and adjust as necessary.\n"},
        {153, "Unlink Special Event",
         "Problem:\n\nCannot unlink Special Event {0}.\n\nReason:\n\nThe Special Event is not presently linked\nto another Event.\n\nSolution:\n\nNot applicable.\n"},
        {154, "Add Parents",
         "Confirmation:\n\nPerson {0} already has at least one set\nof parents defined.\n\nAre you sure you want another set?\n"},
        {155, "Maximum Record Limit Reached",
         "Problem:\n\nAn attempt has been made to create a record\nusing an already existing id.\n\nReason:\n\nMost likely this is an error in the program.\n\nSolution:\n\nContact Product Support.\n"},
        {156, "Attempting to Change Template Type",
         "Problem:\n\nCannot change to another template type when\ncurrent template contains data\nor when there is an Apply/Reset state pending.\n\nSolution:\n\nSet the current template empty or\npress Apply or Reset as appropriate\nand try again.\n"},
        {157, "Confirm Couple Deletion",
         "Confirmation:\n\nAre you sure you want to delete\nCouple {0}?\n\nInformation may be lost as a result.\n"},
        {158, "Delete Couple",
         "Problem:\n\nCannot delete Couple {0}.\n\nReason:\n\nPerson {1} is still linked ({2}).\n\nSolution:\n\nPartner and Child links must be removed\nfrom a Couple before it can be deleted.\n"},
    };
    for (const M& m : rows) {
        // Compared with titleText(), because title() would add the "MSG1000  " part in front.
        EXPECT_EQ(MessageTable::titleText(m.n).toUtf8(), m.title) << m.n;
        // Both sides are compared by content, as toUtf8() gives a std::string. EXPECT_EQ lets the
        // loop go on after a mismatch, so one run reports every row that differs, each with its
        // number.
        EXPECT_EQ(MessageTable::getMsg(m.n).toUtf8(), m.text) << m.n;
    }
    // These numbers belong to the table but have no text. An empty text is expected from them, not
    // the message about an invalid number that text(200) gives.
    for (int n = 163; n <= 166; n++) {
        if (n == 165) continue;  // the product information, built at start
        EXPECT_EQ(MessageTable::getMsg(n), String("")) << n;
    }
}

// The arguments the callers give fill every placeholder of the link and archive messages.
TEST(MessageTable, CallersArgumentsFillEveryPlaceholder) {
    // Each case gives the arguments in the order the row numbers them: in the link and archive
    // messages the record being linked or unlinked comes first, then the one at the other end.
    struct C {
        int n;
        // Where there are two, the ids differ on purpose of the check: with 12 and 34 swapped,
        // message 106 would read "Evidence 34 from Archive 12?" and the search would fail.
        std::vector<String> args;
        // A piece of the filled text, long enough to hold every argument of its case along with
        // the words and punctuation around them. It may run over a line break, and it need not end
        // at one: in 138 another sentence follows on the same line.
        const char* line;
    } cases[] = {
        {102, {String("12"), String("34")}, "Cannot link Private Address Data 12\nto Global Address 34.\n"},
        {103, {String("7")}, "Task 7.\n"},
        {105, {String("12"), String("34")}, "Cannot link Evidence 12\nto Archive 34.\n"},
        {106, {String("12"), String("34")}, "Evidence 12 from Archive 34?\n"},
        {108, {String("56")}, "Assigned Evidence Record 56?\n"},
        {109, {String("56")}, "Evidence Record 56?\n"},
        {112, {String("12"), String("34")}, "Cannot link Item 12\nto Evidence Record 34.\n"},
        {131, {String("12"), String("34")}, "Cannot link Evidence 12 to Archive 34.\n"},
        {132, {String("12")}, "Cannot unlink Evidence 12 from an Archive.\n"},
        {134, {String("12")}, "Cannot link Private Event 12\nto a Global Event.\n"},
        {138, {String("12"), String("34")}, "This Private Object 12 will be unlinked\nfrom Global Object 34."},
        {152, {String("9")}, "Cannot link Special Event 9\nto an Event.\n"},
        {153, {String("9")}, "Cannot unlink Special Event 9.\n"},
    };
    for (const C& c : cases) {
        std::string t = MessageTable::text(c.n, c.args).toUtf8();
        // The whole filled text is printed on a failure, since the number alone would not show
        // which argument went astray.
        EXPECT_NE(t.find(c.line), std::string::npos) << c.n << ":\n" << t;
        // Searches the whole text, not just the piece above, so a placeholder elsewhere in the row
        // is caught too. If 105 were given only "12", "to Archive {1}." would remain and fail
        // here. A row that gains a placeholder fails in the same way until its case gets another
        // argument.
        EXPECT_EQ(t.find('{'), std::string::npos) << c.n << ":\n" << t;
    }
}
