// tests/app/navigator/navigator_messages_test.cpp - the texts of the messages the navigator shows.
#include <gtest/gtest.h>

#include "app/services/message_table.h"
#include "app/ui/PM_message_dialog.h"

// A message is fetched by its number alone, with no values to insert, so the expected texts keep
// their {0}, {1} and {2} as they stand: 154 must come back with "Person {0}" in it. The comparison
// takes in the whole text, so a moved line break or a lost newline at the end fails just as a
// changed word does.
TEST(NavigatorMessages, TextsAsQuoted) {
    // Adjacent literals join into one string, so a row that runs over several source lines has a
    // line break only where \n is written; a space between two joined words has to be inside the
    // quotes. Rows are looked up one by one and their order has no effect. Numbers 123 and 124
    // carry the same text, and both rows are needed because a change to one number would not show
    // in the other.
    struct M { int n; const char* text;
    } ms[] = {
        {117,
         "Problem:\n\nCannot perform the requested action.\n\nReason:\n\nThere is no file attached to this "
         "window.\n\nSolution:\n\nPlease use the File Menu to provide one -\nIf necessary, use one of the "
         "options New or Open\nto make the required file available. Then use\noption Connect to attach it to "
         "the window.\n"},
        {139,
         "Problem:\n\nCannot change to another tab.\n\nReason:\n\nCannot select a different tab while "
         "changes are\noutstanding on this one.\n\nSolution:\n\nConfirm or cancel the unconfirmed changes "
         "by\npressing 'Apply' or 'Reset' on the appropriate panel.\n"},
        {154,
         "Confirmation:\n\nPerson {0} already has at least one set\nof parents defined.\n\nAre you sure you "
         "want another set?\n"},
        {119,
         "Confirmation:\n\nAre you sure you want to unlink\nCouple {0} and\nChild {1}?\n\nPrivate Record "
         "information may be lost as a result.\n"},
        {120,
         "Problem:\n\nCannot link the selected Couple and Child.\n\nReason:\n\nThe Child is already defined "
         "as a Partner in the\nCouple.\n\nSolution:\n\nConsider whether the Person is intended to be\na "
         "Partner in the Couple or a Child of the Couple\nand set the information accordingly.\nTo add the "
         "Person as a Child, you must first delete\nit as a Partner.\n"},
        {121, "Confirmation:\n\nAre you sure you want to link\nCouple {0} and\nChild {1}?\n"},
        {126, "Confirmation:\n\nAre you sure you want to link\nCouple {0} and\nPartner {1}?\n"},
        {127,
         "Problem:\n\nCannot link the selected Couple and Person.\n\nReason:\n\nThe Couple already has two "
         "partners defined.\n\nSolution:\n\nConsider the membership of this or other Couples\nand set the "
         "information accordingly.\n"},
        {128,
         "Problem:\n\nCannot link the selected Couple and Person.\n\nReason:\n\nThe Couple already has a "
         "partner of the same sex\nas Person {0}.\n\nSolution:\n\nConsider the membership of this or other "
         "Couples\nand set the information accordingly.\n"},
        {129,
         "Confirmation:\n\nAre you sure you want to delete\nPerson {0}?\n\nPrivate Record information may be "
         "lost as a result.\n"},
        {141,
         "Problem:\n\nCannot link as requested.\n\nReason:\n\n{1} is an ancestor of "
         "{0}.\n\nSolution:\n\n(not applicable).\n"},
        {159,
         "Problem:\n\nCannot link as requested.\n\nReason:\n\n{1} is a descendant of "
         "{0}.\n\nSolution:\n\n(not applicable).\n"},
        {160,
         "Problem:\n\nCannot link as requested.\n\nReason:\n\n{1} is a brother or sister of "
         "{0}.\n\nSolution:\n\n(not applicable).\n"},
        {161,
         "Problem:\n\nCannot link as requested.\n\nReason:\n\n{1} is a partner of {0}.\n\nSolution:\n\n(not "
         "applicable).\n"},
        {162,
         "Problem:\n\nCannot link as requested.\n\nReason:\n\n{0} and {1} are the same "
         "person.\n\nSolution:\n\n(not applicable).\n"},
        {157,
         "Confirmation:\n\nAre you sure you want to delete\nCouple {0}?\n\nInformation may be lost as a "
         "result.\n"},
        {158,
         "Problem:\n\nCannot delete Couple {0}.\n\nReason:\n\nPerson {1} is still linked "
         "({2}).\n\nSolution:\n\nPartner and Child links must be removed\nfrom a Couple before it can be "
         "deleted.\n"},
        {123,
         "Confirmation:\n\nAre you sure you want to unlink\nCouple {0} and\nPartner {1}?\n\nPrivate Record "
         "information may be lost as a result.\n"},
        {124,
         "Confirmation:\n\nAre you sure you want to unlink\nCouple {0} and\nPartner {1}?\n\nPrivate Record "
         "information may be lost as a result.\n"},
    };
    // toUtf8 gives a std::string, so this compares contents and not pointers. EXPECT lets the loop
    // go on after a mismatch, and the number streamed at the end tells which message differs.
    for (const M& m : ms) EXPECT_EQ(stirpola::PM::getMsg(m.n).toUtf8(), m.text) << m.n;
    // The title comes from MessageTable by the same number and is separate from the text, which
    // for these five opens with "Problem:". They are the refusals worded "Cannot link as
    // requested."; the other link messages in the table, such as 120 and 127, have no title
    // checked here.
    for (int n : {141, 159, 160, 161, 162})
        EXPECT_EQ(stirpola::MessageTable::titleText(n).toUtf8(), "Link") << n;
}
