// app/services/message_table.cpp - the texts and titles of the numbered messages.
#include "app/services/message_table.h"

#include <cstdio>

#include "app/model/PC_record_constants.h"
#include "platform/text/message_format.h"

namespace stirpola {

using vexomir::String;

namespace {

// One numbered message as the source lists it. The pointers refer to string literals, which live
// as long as the program, so a row owns nothing and is never freed. Rows are only read while the
// Table is built; the lookups go to the Table, not to the rows.
struct Row {
    // The number callers ask for, such as 141, and not an index: the Table subtracts
    // MessageTable::FIRST from it to find the slot. It must lie between FIRST and FIRST + maxmsg,
    // because the constructor stores by it without a check. It should also be unique, since of two
    // rows with one number the later one would win.
    int n;
    // The bare heading, without the "MSG" number that MessageTable::title puts before it. It is
    // never passed through the formatter, so a placeholder such as {0} written here would be shown
    // as it stands.
    const char* title;
    // The pattern for MessageFormat. The digit in a placeholder is the argument's position in the
    // caller's list, not its order in the sentence: 141 reads "{1} is an ancestor of {0}", so the
    // ancestor is the second argument. A placeholder may be repeated, as in 151, where {0} and {1}
    // each stand twice. Renumbering the placeholders of a text therefore means changing the
    // callers that fill it.
    const char* text;
};

// Every line of a text ends with a line feed; the line breaks are part of the texts.
const Row rows[] = {
    {100, "Internal Error",
     "Problem:\n"
     "\n"
     "The requested message {0} cannot be shown.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The message number is invalid.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Contact Customer Support.\n"},
    {101, "Link/Unlink",
     "Problem:\n"
     "\n"
     "Cannot perform link/unlink.\n"
     "\n"
     "Reason:\n"
     "\n"
     "One or both ends of the connection have not been selected.\n"
     "\n"
     "Solution:\n"
     "\n"
     "To perform a link or inlink operation, first ensure that\n"
     "both ends of the connection have been selected.\n"},
    {102, "Address Link",
     "Problem:\n"
     "\n"
     "Cannot link Private Address Data {0}\n"
     "to Global Address {1}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Global Address is marked exclusive\n"
     "and already has a private link.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider whether the Global Address\n"
     "should be marked exclusive.\n"
     "Change the Exclusive flag,\n"
     "or unlink the existing connection,\n"
     "or use a different Global Address.\n"},
    {103, "Confirm Task Deletion",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to delete\n"
     "Task {0}.\n"},
    {104, "Confirm Deletion",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to delete\n"
     "{0} {1}\n"
     "\n"
     "Private Record information may be lost as a result.\n"},
    {105, "Evidence Link",
     "Problem:\n"
     "\n"
     "Cannot link Evidence {0}\n"
     "to Archive {1}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Archive is marked exclusive\n"
     "and already has a link.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider whether the Archive\n"
     "should be marked exclusive.\n"
     "Change the Exclusive flag,\n"
     "or unlink the existing connection,\n"
     "or use a different Archive.\n"},
    {106, "Confirm Evidence Unlink",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to unlink\n"
     "Evidence {0} from Archive {1}?\n"
     "\n"
     "The link information will be lost.\n"},
    {107, "Multimedia File View/Play",
     "Problem:\n"
     "\n"
     "Cannot view or play the file\n"
     "{0}\n"
     "\n"
     "Reason:\n"
     "\n"
     "The file cannot be found or is not\n"
     "of a supported type.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Check the file name and location\n"
     "and try again.\n"},
    {108, "Unlink Assigned Evidence",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to unlink\n"
     "Assigned Evidence Record {0}?\n"
     "\n"
     "Private Record information may be lost as a result.\n"},
    {109, "Confirm Source Unlink",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to unlink\n"
     "Evidence Record {0}?\n"},
    {110, "Unconfirmed Changes",
     "Problem:\n"
     "\n"
     "Cannot leave the current panel.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Unconfirmed changes have been made to the data.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Confirming these changes by pressing the 'Yes' key will\n"
     "retain these changes and take you to the requested panel.\n"
     "Note that you will still need to save the File to make\n"
     "a permanent change to the data.\n"
     "Pressing the 'No' key will leave you on the current panel.\n"
     "Then press 'Apply' or 'Reset' as required.\n"},
    {111, "Confirm Row Delete",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to delete\n"
     "the selected row from the table?\n"},
    {112, "Link Evidence",
     "Problem:\n"
     "\n"
     "Cannot link Item {0}\n"
     "to Evidence Record {1}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Evidence Record is marked exclusive\n"
     "and already has a link.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider whether the Evidence Record\n"
     "should be marked exclusive.\n"
     "Change the Exclusive flag,\n"
     "or unlink the existing connection,\n"
     "or use a different Evidence Record.\n"},
    {113, "Delete Item",
     "Problem:\n"
     "\n"
     "Cannot delete Item {0}\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Item is referenced by other items.\n"
     "\n"
     "Solution:\n"
     "\n"
     "The item cannot be deleted until all\n"
     "references to it have been removed.\n"},
    {114, "Error",
     "Problem:\n"
     "\n"
     "Unable to find {0} item {1}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Possible Data Error.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Unlink from this item and\n"
     "either try re-linking to it,\n"
     "or link to another item.\n"},
    {115, "Archive Deletion",
     "Problem:\n"
     "\n"
     "Cannot delete Archive {0}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Archive is referenced by Evidence records.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Remove the references to the Archive\n"
     "and try again.\n"},
    {116, "File Load",
     "Problem:\n"
     "\n"
     "Cannot load the file\n"
     "{0}\n"
     "\n"
     "Reason:\n"
     "\n"
     "The file is not a valid data file.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Check the file name and its contents\n"
     "and try again.\n"},
    {117, "Perform Action",
     "Problem:\n"
     "\n"
     "Cannot perform the requested action.\n"
     "\n"
     "Reason:\n"
     "\n"
     "There is no file attached to this window.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Please use the File Menu to provide one -\n"
     "If necessary, use one of the options New or Open\n"
     "to make the required file available. Then use\n"
     "option Connect to attach it to the window.\n"},
    {118, "Add Partner",
     "Problem:\n"
     "\n"
     "Cannot add a Partner to Couple {0}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Couple already has two Partners.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Create a new Couple for the Person\n"
     "and add the Partner to it.\n"},
    {119, "Confirm Couple/Child Unlink",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to unlink\n"
     "Couple {0} and\n"
     "Child {1}?\n"
     "\n"
     "Private Record information may be lost as a result.\n"},
    {120, "Link Couple/Child",
     "Problem:\n"
     "\n"
     "Cannot link the selected Couple and Child.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Child is already defined as a Partner in the\n"
     "Couple.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider whether the Person is intended to be\n"
     "a Partner in the Couple or a Child of the Couple\n"
     "and set the information accordingly.\n"
     "To add the Person as a Child, you must first delete\n"
     "it as a Partner.\n"},
    {121, "Confirm Couple/Child Link",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to link\n"
     "Couple {0} and\n"
     "Child {1}?\n"},
    {122, "Link Couple/Child",
     "Problem:\n"
     "\n"
     "Cannot link Child {0} to Couple {1}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Child is a Partner of the Couple.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Select another Child or Couple\n"
     "and try again.\n"},
    {123, "Confirm Couple/Partner Unlink",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to unlink\n"
     "Couple {0} and\n"
     "Partner {1}?\n"
     "\n"
     "Private Record information may be lost as a result.\n"},
    {124, "Confirm Couple/Partner Unlink",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to unlink\n"
     "Couple {0} and\n"
     "Partner {1}?\n"
     "\n"
     "Private Record information may be lost as a result.\n"},
    {125, "Confirm Computer File Removal",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to remove\n"
     "the computer file\n"
     "{0}?\n"},
    {126, "Confirm Couple/Partner Link",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to link\n"
     "Couple {0} and\n"
     "Partner {1}?\n"},
    {127, "Link Couple/Partner",
     "Problem:\n"
     "\n"
     "Cannot link the selected Couple and Person.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Couple already has two partners defined.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider the membership of this or other Couples\n"
     "and set the information accordingly.\n"},
    {128, "Link Couple/Partner",
     "Problem:\n"
     "\n"
     "Cannot link the selected Couple and Person.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Couple already has a partner of the same sex\n"
     "as Person {0}.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider the membership of this or other Couples\n"
     "and set the information accordingly.\n"},
    {129, "Confirm Person Deletion",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to delete\n"
     "Person {0}?\n"
     "\n"
     "Private Record information may be lost as a result.\n"},
    {130, "Archive Deletion",
     "Problem:\n"
     "\n"
     "Cannot delete the Archive.\n"
     "\n"
     "Reason:\n"
     "\n"
     "No Archive has been selected.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Select an Archive from the list\n"
     "and try again.\n"},
    {131, "Evidence/Archive Link",
     "Problem:\n"
     "\n"
     "Cannot link Evidence {0} to Archive {1}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Evidence is already filed in an Archive.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Use Move to file it in another Archive,\n"
     "or unlink it first and try again.\n"},
    {132, "Evidence/Archive Unlink",
     "Problem:\n"
     "\n"
     "Cannot unlink Evidence {0} from an Archive.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Evidence is not filed in an Archive.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
    {133, "Delete Global Group",
     "Problem:\n"
     "\n"
     "Cannot delete Global Group {0}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Group still has subordinate Groups.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Remove the subordinate Groups\n"
     "and try again.\n"},
    {134, "Link Private/Global Event",
     "Problem:\n"
     "\n"
     "Cannot link Private Event {0}\n"
     "to a Global Event.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Private Event is already linked\n"
     "to another Global Event.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider which Global Event the Private Event\n"
     "should be linked to and adjust as necessary.\n"},
    {135, "Link Object to Evidence",
     "Problem:\n"
     "\n"
     "Cannot link the Object to the Evidence.\n"
     "\n"
     "Reason:\n"
     "\n"
     "No Evidence record has been selected.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Select an Evidence record from the list\n"
     "and try again.\n"},
    {136, "Evidence/Archive Unlink",
     "Problem:\n"
     "\n"
     "Cannot unlink the Evidence from the Archive.\n"
     "\n"
     "Reason:\n"
     "\n"
     "No Evidence record has been selected.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Select an Evidence record from the list\n"
     "and try again.\n"},
    {137, "Confirm changes to Global Object",
     "Caution - This Global {0} is also referenced\n"
     "by other Private Objects. Any changes made will be seen by\n"
     "those as well as the current Object.\n"
     "\n"
     "Do you wish to make the changes?\n"},
    {138, "Unlink Private and Global",
     "Caution - This Private Object {0} will be unlinked\n"
     "from Global Object {1}. The Private Object will keep\n"
     "a copy of the Global information.\n"
     "\n"
     "Do you wish to unlink them?\n"},
    {139, "Outstanding Changes",
     "Problem:\n"
     "\n"
     "Cannot change to another tab.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Cannot select a different tab while changes are\n"
     "outstanding on this one.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Confirm or cancel the unconfirmed changes by\n"
     "pressing 'Apply' or 'Reset' on the appropriate panel.\n"},
    {140, "Stirpola Suite - Screen Size Too Small",
     "The installed screen width of\n"
     "{0} is too small.\n"
     "A screen width of 1024 or greater\n"
     "is required.\n"
     "\n"
     "If possible, Set the computer to a\n"
     "screen width of 1024 or greater.\n"},
    {141, "Link",
     "Problem:\n"
     "\n"
     "Cannot link as requested.\n"
     "\n"
     "Reason:\n"
     "\n"
     "{1} is an ancestor of {0}.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
    {142, "Stirpola Suite - Unsupported Operating System",
     "The operating system\n"
     "{0}\n"
     "is not supported.\n"},
    {143, "Adding to Twins List",
     "Problem:\n"
     "\n"
     "Cannot add Child {0} to Twins List.\n"
     "\n"
     "Reason:\n"
     "\n"
     "It is already present in a list.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
    {144, "Cannot Delete Record",
     "Warning:\n"
     "\n"
     "Event {0} not deleted.\n"
     "\n"
     "Reason:\n"
     "\n"
     "It is specified as a personal event.\n"
     "\n"
     "Solution:\n"
     "\n"
     "To be able to delete this record\n"
     "you must first remove it from the\n"
     "personal details under {1}.\n"},
    {145, "Unconfirmed Changes",
     "Problem:\n"
     "\n"
     "Cannot leave the current panel.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Unconfirmed changes have been made to the data.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Confirming these changes by pressing the 'Yes' key will\n"
     "retain these changes and take you to the requested panel.\n"
     "Pressing the 'No' key will leave you on the current panel.\n"
     "Then press 'Apply' or 'Reset' as required.\n"},
    {146, "Unconfirmed Changes",
     "Problem:\n"
     "\n"
     "Cannot exit EDIT mode.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Unconfirmed changes have been made to the data.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Confirming these changes by pressing the 'Yes' key will\n"
     "retain these changes and exit EDIT mode.\n"
     "Pressing the 'No' key will leave you still in EDIT mode.\n"
     "Then press 'Apply' or 'Reset' as required.\n"},
    {147, "Delete Archive",
     "Problem:\n"
     "\n"
     "Cannot delete Archive {0}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Archive is still linked to Evidence records.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Unlink the Evidence records first\n"
     "and try again.\n"},
    {148, "Delete User Text File",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to delete\n"
     "User Text File {0}?\n"},
    {149, "Delete User Text File",
     "Problem:\n"
     "\n"
     "Cannot Delete a non-empty User Text File.\n"
     "\n"
     "Reason:\n"
     "\n"
     "This is a precaution to prevent inadvertent deletion\n"
     "of information.\n"
     "\n"
     "Solution:\n"
     "\n"
     "On viewing panel, use EDIT mode to delete the contents\n"
     "before attempting to delete the file.\n"},
    {150, "Link Twins",
     "Problem:\n"
     "\n"
     "Cannot link person {0} as a twin.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The current couple is not marked as the natural parents.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Select the natural parents couple before attempting\n"
     "to link as a twin.\n"},
    {151, "List Children and Twins",
     "Problem:\n"
     "\n"
     "Couple {0} Twins List contains an error.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Twin {1} is not in Couple Children list.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Check the Twins Lists for Couple {0}.\n"
     "Unlink {1} from Twins List if appropriate.\n"},
    {152, "Link Special Event",
     "Problem:\n"
     "\n"
     "Cannot link Special Event {0}\n"
     "to an Event.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Special Event is already linked\n"
     "to another Event.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Consider which Event the Special Event\n"
     "should be linked to and adjust as necessary.\n"},
    {153, "Unlink Special Event",
     "Problem:\n"
     "\n"
     "Cannot unlink Special Event {0}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "The Special Event is not presently linked\n"
     "to another Event.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Not applicable.\n"},
    {154, "Add Parents",
     "Confirmation:\n"
     "\n"
     "Person {0} already has at least one set\n"
     "of parents defined.\n"
     "\n"
     "Are you sure you want another set?\n"},
    {155, "Maximum Record Limit Reached",
     "Problem:\n"
     "\n"
     "An attempt has been made to create a record\n"
     "using an already existing id.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Most likely this is an error in the program.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Contact Product Support.\n"},
    {156, "Attempting to Change Template Type",
     "Problem:\n"
     "\n"
     "Cannot change to another template type when\n"
     "current template contains data\n"
     "or when there is an Apply/Reset state pending.\n"
     "\n"
     "Solution:\n"
     "\n"
     "Set the current template empty or\n"
     "press Apply or Reset as appropriate\n"
     "and try again.\n"},
    {157, "Confirm Couple Deletion",
     "Confirmation:\n"
     "\n"
     "Are you sure you want to delete\n"
     "Couple {0}?\n"
     "\n"
     "Information may be lost as a result.\n"},
    {158, "Delete Couple",
     "Problem:\n"
     "\n"
     "Cannot delete Couple {0}.\n"
     "\n"
     "Reason:\n"
     "\n"
     "Person {1} is still linked ({2}).\n"
     "\n"
     "Solution:\n"
     "\n"
     "Partner and Child links must be removed\n"
     "from a Couple before it can be deleted.\n"},
    // 159 to 162: the other relations of the link check, in the form of 141 (an ancestor).
    {159, "Link",
     "Problem:\n"
     "\n"
     "Cannot link as requested.\n"
     "\n"
     "Reason:\n"
     "\n"
     "{1} is a descendant of {0}.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
    {160, "Link",
     "Problem:\n"
     "\n"
     "Cannot link as requested.\n"
     "\n"
     "Reason:\n"
     "\n"
     "{1} is a brother or sister of {0}.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
    {161, "Link",
     "Problem:\n"
     "\n"
     "Cannot link as requested.\n"
     "\n"
     "Reason:\n"
     "\n"
     "{1} is a partner of {0}.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
    {162, "Link",
     "Problem:\n"
     "\n"
     "Cannot link as requested.\n"
     "\n"
     "Reason:\n"
     "\n"
     "{0} and {1} are the same person.\n"
     "\n"
     "Solution:\n"
     "\n"
     "(not applicable).\n"},
};

// The rows turned into Strings once and laid out by number, so that a lookup is one subtraction
// and one array access instead of a search through the rows. The two arrays run in parallel: the
// same index gives the title and the text of the same message.
struct Table {
    // Both arrays have maxmsg + 1 entries because maxmsg is the highest index, not the count:
    // FIRST is stored at 0 and FIRST + maxmsg at maxmsg. A new message above that top number needs
    // a larger maxmsg first.
    String title[MessageTable::maxmsg + 1];
    // Texts are kept with their placeholders unfilled; the arguments are put in anew at each call
    // of MessageTable::text, so one stored pattern serves every caller.
    String msg[MessageTable::maxmsg + 1];
    // Fills the arrays in three steps whose order matters: blanks for every slot, then the rows,
    // then the one text that is put together here. Each step may overwrite what the one before it
    // stored, so the blanks have to come first.
    Table() {
        // Gives every number in range a defined, empty title and text, whether or not it has a
        // row. 163 and 164 have none and so keep these blanks; asking for them gives an empty
        // text, not the invalid-number message, which is only for numbers out of range.
        for (int i = 0; i <= MessageTable::maxmsg; i++) title[i] = msg[i] = String("");
        // The order of the rows does not matter for the result, as each one is stored by its own
        // number. Gaps between the numbers are allowed and simply stay blank.
        for (const Row& r : rows) {
            // The index is the distance from FIRST. With a FIRST of 100, for example, row 100
            // would go to slot 0 and row 162 to slot 62. A row numbered below FIRST would give a
            // negative index and write outside the array.
            title[r.n - MessageTable::FIRST] = String(r.title);
            // The text must use the same index as the title above, or a message would appear under
            // the heading of another one.
            msg[r.n - MessageTable::FIRST] = String(r.text);
        }
        // 165, the product information text.
        std::string info = std::string(PC::PRODUCTNAME) + "  Family History System\n" +
                           "Version      :  " + PC::PRODUCTVERSION + "\n\n" + "2026  The Stirpola Project\n" +
                           "This software is provided as it is, without any\n" +
                           "warranty. You may use it and copy it freely for\n" +
                           "your own family history research.\n";
        // This text is built here and not in a row because it takes the product name and version
        // from the PC constants. Being stored after the loop, it would replace the text of any row
        // 165. Only the text is set: the title of 165 stays blank, so MessageTable::title(165)
        // gives "MSG1065" and two spaces with nothing behind them. FIRST + maxmsg must be at least
        // 165 for this slot to exist.
        msg[165 - MessageTable::FIRST] = String(info);
    }
};

// The single access point to the Table, used by both getMsg and titleText. The reference stays
// valid until the program's static objects are destroyed, and it is const, so no caller can alter
// a message for the others.
const Table& table() {
    // Built at the first call and not at program start, so a run that shows no message never
    // converts the rows. The language makes this initialization happen once even when several
    // threads arrive together: the others wait until the constructor has finished. If the
    // constructor throws, the next call tries again.
    static const Table t;
    return t;
}

// Tells whether a number has a slot in the arrays, which is not the same as having a row: 163 lies
// between numbers that are stored and so passes, though its slot is blank. Every lookup asks this
// before it subtracts FIRST.
bool inRange(int n) {
    // Both ends are included, to match the maxmsg + 1 entries of the arrays. Comparing the number
    // itself, before any subtraction, also means that a very large negative n is refused without
    // an overflow.
    return n >= MessageTable::FIRST && n <= MessageTable::FIRST + MessageTable::maxmsg;
}

}  // namespace

// Gives the raw text, placeholders and all; MessageTable::text is the one that fills them in. A
// number out of range is not an error for the caller: it gets the text of FIRST instead.
String MessageTable::getMsg(int n) {
    // The number is replaced before FIRST is taken off, so the index is always within 0 to maxmsg.
    // For an n out of range it comes to FIRST - FIRST, that is slot 0.
    return table().msg[(inRange(n) ? n : FIRST) - FIRST];
}

// Gives the heading alone. It falls back to FIRST under the same condition as getMsg, so for any
// number the heading and the text belong to the same message.
String MessageTable::titleText(int n) {
    return table().title[(inRange(n) ? n : FIRST) - FIRST];
}

// Gives the heading as shown, with the displayed message number before it. The displayed number is
// 900 above the internal one: 141 gives "MSG1041", two spaces, then "Link".
String MessageTable::title(int n) {
    // The number is settled once and used for both the printed number and the heading. Were n
    // printed directly, a number out of range would stand before the heading that belongs to
    // FIRST.
    int shown = inRange(n) ? n : FIRST;
    char head[24];  // room for any int, so the format is never cut
    // The padding to four digits only matters for sums below 1000; from message 100 on, the sum
    // has four digits already, as in 100 + 900 = 1000. The sum cannot overflow, because the number
    // was brought into range before.
    std::snprintf(head, sizeof head, "MSG%04d  ", shown + 900);
    // The parts are joined as UTF-8 bytes and turned back into a String. The range check inside
    // titleText passes here, since the number is already settled.
    return String(std::string(head) + titleText(shown).toUtf8());
}

// Gives the text ready to show, with args[0] put in for {0}, args[1] for {1} and so on. The
// arguments come as Strings, so the caller decides how numbers and names are written.
String MessageTable::text(int n, const std::vector<String>& args) {
    // getMsg would fall back to the text of FIRST by itself, but only here is the requested number
    // still known. With no arguments it becomes {0}: text(7, {}) fills the pattern of FIRST with
    // "7". Arguments that the caller did pass are used unchanged instead of the number.
    if (!inRange(n))
        return vexomir::MessageFormat::format(getMsg(FIRST),
                                              args.empty() ? std::vector<String>{String::valueOf(n)} : args);
    // A number in range but without a row, such as 163, comes here too and formats an empty
    // pattern, whatever the arguments are.
    return vexomir::MessageFormat::format(getMsg(n), args);
}

}  // namespace stirpola
