// app/tools/help_texts.cpp - the texts of the program's own help documents, in the dot-command markup.
#include "app/tools/help_documents.h"

namespace stirpola {

namespace {

// Each text is a whole file: the first line is the title the contents list shows; the lines
// after it are formatted. A blank line ends a paragraph; ".sp 1" opens a numbered list of
// headings, ".nl .hr 1 .ip" starts a heading with a rule above it, ".sp -" a dash list, ".sp"
// closes the innermost list. Every list opened is closed again, so that each document leaves
// the margins as it found them.

const char* const kContents = R"(Contents of the Stirpola Help
.sp 1
.nl .hr 1 .ip About this help
.np Stirpola keeps the records of a family history: persons and couples with
their names, births, marriages, deaths and burials, the events and places of
their lives, the evidence for them and the archives that hold it, groups,
notes and tasks. Each open data file has its own navigator, with the people
and couples of the file and the tabs of its record editors.
.np The documents of this help are listed in the contents list. Choose one
and press "View..." or double click it. On the document page "Previous" and
"Next" walk through the documents in list order, and "Return" goes back to
the contents list. "Print..." prints the chosen document.
.nl .hr 1 .ip The documents
.sp - 0
.ip HELP0002 Starting Stirpola and the working folder
.ip HELP0003 Data files: load, new, save and close
.ip HELP0004 GEDCOM import and export
.ip HELP0005 The navigator of an open file
.ip HELP0006 The person, couple and record editors
.ip HELP0007 Evidence, archives and transcription templates
.ip HELP0008 Reports, printing and PDF files
.ip HELP0009 The tree window and the ancestor worksheet
.ip HELP0010 The tool windows
.sp
.nl .hr 1 .ip Your own help files
.np The help files are the files HELP0001.HLP to HELP0010.HLP in the HELP
folder of the working folder. They are written there when Stirpola starts
and the folder holds no help file. A help file of your own, named HELP and
four digits with the extension HLP, whose first line is its title, is listed
beside them; once the folder holds any help file, Stirpola writes none of its
own and never replaces a file that is there.
.sp
)";

// `HelpDocuments::title` cuts the text at its first line end, so the title must follow the opening
// parenthesis directly; a line break there would give an empty title. The dash list of folders is
// nested in the second heading: the first bare ".sp" closes it, the paragraph on the run log then
// still belongs to that heading, and the last ".sp" closes the numbered list. Later texts name the
// same folders again (MEDIA/TEMP for imports, PDF and CSV for reports, PAD for note pads), so a
// renamed folder has to be changed there too.
const char* const kStarting = R"(Starting Stirpola and the working folder
.sp 1
.nl .hr 1 .ip Starting the program
.np Start the program stirpola from the folder that is to hold your family
history: that folder is the working folder, and everything Stirpola reads and
writes lies in it. The argument viewonly=y starts in view-only mode, in which
the records can be looked at but not changed.
.np The main window holds the menu bar (File, Window, Edit, Options and
Help), the CURRENT FILE selector with the open files, and below it the
navigator of the file chosen there. While no file is open the title card
shows instead. The progress line at the foot shows what a long step is doing.
.nl .hr 1 .ip The folders of the working folder
.np At start Stirpola makes these folders where they are missing:
.sp - 0
.ip DATA: the data files; the load and save dialogs open here first.
.ip MEDIA and MEDIA/TEMP: the pictures and other files of computer-file
records, and the media that a GEDCOM import brings with it.
.ip PAD: the note pad texts.
.ip REPORTS, PDF and CSV: the outputs of reports, PDF files and CSV files.
.ip CONFIG: the settings file SETTINGS.PRP and the print settings.
.ip HELP, MSG and USERMEMO: the help files, the system message files and your
own memo files.
.sp
.np The run log STIRLOGA.TXT in the working folder receives what the program
reports as it runs: files loaded and saved, problems and their reasons.
.nl .hr 1 .ip Settings
.np The Options menu holds the colour theme and switches such as "Show surname
in uppercase", "Create Compound Records" (a person added in the navigator
gets a surname, a forename and a title record), "Remember Open Files on Exit",
"Show Clipboard" and "Show exit confirm window". "Save Settings Now" writes
them to CONFIG/SETTINGS.PRP at once; with "Save Settings on Exit" ticked they
are written when the program ends. The settings are read again at the next
start, and the files open at the end are loaded again when Stirpola is to
remember them.
.nl .hr 1 .ip Leaving the program
.np File, "Exit Program" ends Stirpola. An editor with changes not yet applied,
or a file with unsaved changes, is asked about first; where you answer Yes to
saving, the file is saved before the program ends.
.sp
)";

// In a raw string, quotes need no escape, but a closing parenthesis directly followed by a double
// quote ends the text. An aside before a quoted caption therefore needs something between the two,
// like the colon and blank after "(Misc.)" here. The extensions .per and .ged stand inside their
// lines, while the markup commands stand at the start of theirs; a rewrap that moved an extension
// to the front would put it where commands stand. There is one list level only: five headings,
// closed by the single ".sp" at the end.
const char* const kFiles = R"(Data files: load, new, save and close
.sp 1
.nl .hr 1 .ip Loading a file
.np File, "Load..." opens the dialog "Load Data File" on the DATA folder, for
Stirpola's own data files (extension per) and GEDCOM files (extension ged).
The file is read while the window goes on answering; the progress line shows
how far it is. When it has loaded, the box "File Load Completed" says so, and
the file's navigator shows in the main window. A file that is open already is
not loaded twice; a missing or unreadable file is refused with the reason.
.nl .hr 1 .ip Several open files
.np Each open file has its own navigator. The CURRENT FILE selector under the
menu bar, and File, "Select", bring another open file forward.
.nl .hr 1 .ip A new file
.np File, "New" opens an empty file without a name. Give it a name with
"Save As" when you save it the first time.
.nl .hr 1 .ip Saving
.np File, "Save" and "Save As" list the open files; choose the file to save.
"Save As" asks for a new name, which must end in .per or .ged: a name ending
in .per writes Stirpola's own data file, a name ending in .ged a GEDCOM file.
A save that did not complete keeps the old file and its name. The same
actions are on the file window, the navigator's last tab (Misc.): "Save",
"Save As" and "Close", with the file's name, description, originator, notes
and statistics.
.nl .hr 1 .ip Closing a file
.np File, "Close" lists the open files; the chosen file is closed with its
navigator and windows. Changes not yet applied in an editor, and changes not
yet saved, are asked about first.
.sp
)";

// What the endings .per and .ged mean is told here and in the text on data files, and the load
// report is described here and in the text on reports, so a change to import or saving touches
// several documents. The closing delimiter stands on a line of its own, which makes the text end
// with a line end after ".sp". `linesOf` finds nothing left after that line end and stops, so no
// empty line is added at the foot of the document.
const char* const kGedcom = R"(GEDCOM import and export
.sp 1
.nl .hr 1 .ip Reading a GEDCOM file
.np A GEDCOM file is loaded like any data file: File, "Load...", and choose a
file ending in .ged. Stirpola reads lineage-linked GEDCOM in the character
sets ANSEL, ANSI, IBM PC, ASCII, UTF-8 and Unicode. Individuals and families
become persons and couples with their names, events, places and notes;
sources, repositories and media become evidence, archives and computer-file
records. Media held inside the file are written to the MEDIA/TEMP folder.
.np While the file is read, everything Stirpola could not take in is noted in
the load report: unrecognised tags, by their GEDCOM path in capitals, and
records that had to be passed over. The load report shows in the Reports tab
of the file's navigator once the load has ended.
.np A GEDCOM file that has been loaded is kept in memory like any other file.
Save it under a name ending in .per to keep it as Stirpola's own data file.
.nl .hr 1 .ip Writing a GEDCOM file
.np Saving a file under a name ending in .ged ("Save As") writes GEDCOM 5.5,
lineage-linked, in UTF-8: the persons, couples, notes, evidence and archives
of the file. The media files that the evidence names are copied into the
MEDIA folder.
.sp
)";

// Line breaks in the source reach the file, since `linesOf` makes one line of each. A line without
// a command continues the item before it: the item that begins with "Person" adds a person runs
// over four lines, up to the next ".ip". The third heading goes straight into its dash list
// without a ".np". The ".sp" after the last dash item is what brings the text back to the numbered
// list, so that "Cross-reference" is the fourth heading; without it that heading would fall inside
// the dash list.
const char* const kNavigator = R"(The navigator of an open file
.sp 1
.nl .hr 1 .ip The tabs
.np The navigator of a file has the tabs Selection, Persons, Couples, Events,
Addresses, Evidence, Groups, Notes, Reports, Utilities, Tasks and, last, the
file window (Misc.); each can be chosen with Ctrl, Alt and its underlined
letter. CURRENT SELECTION
above the tabs names the current record: a person, a couple, or the whole
file. The Persons and Couples tabs work on the current person or couple; the
other tabs show the whole file, or the records of the current person or
couple. A tab with changes not yet applied keeps you on it until they are
applied or reset.
.nl .hr 1 .ip The Selection tab
.np The People list holds every person of the file (id, surname, initials and
the years of birth and death), the Couples list every couple (id, the
partners' ids and surnames, "=" for a married or unset couple, "~" for the
others, and the year of the marriage). "Sort..." and "Find" work on each
list. A click chooses a line; a double click makes the person or couple
current and opens its tab. The SELECT buttons "Person", "Couple" and "Whole
File" make the chosen person, the chosen couple or the whole file current.
.nl .hr 1 .ip Adding, linking and deleting
.sp - 0
.ip "Person Quick Add" opens the quick data entry window, which creates a
person with names, dates and culture records in one go.
.ip "Person" adds a person on its own; "Couple for Person x" a couple for the
chosen person; "Partner of Person" a partner and their couple; "Child of
Couple" a child of the chosen couple; "Parents of Child" a couple as the
parents of the chosen person.
.ip "1 Child/Couple" and "2 Person/Couple" link the chosen person to the
chosen couple as a child or as a partner, or unlink them when they are
linked, each after a question.
.ip "3 Person" and "4 Couple" delete the chosen person or couple, after a
question.
.sp
.nl .hr 1 .ip Cross-reference
.np With "Partners-Couples" a chosen person marks the couples it is a partner
of, and a chosen couple its partners; with "Children-Parents" the children
and parents are marked instead; "None" marks nothing. The colour code above
the lists tells the current record, the chosen line, the cross-reference and
the noted (highlighted) records apart.
.sp
)";

// The five dash items have to cover the ten tabs the sentence above them promises: Summary is 1,
// Birth, Death and Burial are 3, Parents and Couples 2, Naming, Culture and Occupation 3, and
// Medical 1, which makes 10. A tab added or taken away changes both the number and an item. The
// first heading holds the rules common to the editors ("Apply", "Reset", "Return", the question on
// leaving), and the headings after it rely on them without saying them again, so an editor that
// differs needs its own words.
const char* const kEditors = R"(The person, couple and record editors
.sp 1
.nl .hr 1 .ip How every editor works
.np An editor shows one record. Typing in a field makes "Apply" and "Reset"
available: "Apply" writes the fields into the record, "Reset" (or the Esc
key) shows the record as it is again, and "Return" goes back to the list or
editor it was opened from. Leaving a record whose changes are not applied
asks first. The arrows at the top move through the records of the list.
Every change is shown at once by the other lists and editors of the file.
.nl .hr 1 .ip The person editor (Persons tab)
.np The person of the current selection is shown on ten numbered tabs:
.sp - 0
.ip Summary: names, dates, appellation, sex, the culture records, notes and
picture, the record statistics, the documentation flags and the assigned
evidence; "View Task List..." and "View Notes List..." open the person's
tasks and notes records.
.ip Birth, Death and Burial: the special event, with "1 Add" or "1 View...",
"2 Link..." or "2 Unlink", its place and its evidence.
.ip Parents and Couples: the person's parentages and couples.
.ip Naming (surnames, forenames and titles), Culture (nationalities and
religions) and Occupation (education and occupations): lists to add, view,
delete and reorder.
.ip Medical: the medical notes, conditions and evidence.
.sp
.nl .hr 1 .ip The couple editor (Couples tab)
.np The couple of the current selection with its type, its marriage form and
marriage event, the marriage certificate flag, the notes, the children, the
twins lists and the couple's evidence.
.nl .hr 1 .ip Events, Addresses and Groups
.np These three tabs each show two lists. For the whole file the left list
holds the global records (events, addresses or groups of the whole file);
for a current person or couple it holds that record's own private records,
each standing for a global one, and the right list those of its couples or
partners. "View...", "Add", "Delete", "Move Up" and "Move Down" act on the
left list; a private record's editor shows its global record, which
"View..." there opens in turn.
.nl .hr 1 .ip Notes and Tasks
.np The Notes and Tasks tabs list the notes records and tasks of the whole file
or of the current record, to add, link, unlink, delete, reorder and edit.
.sp
)";

// The digits and dots belong to the quoted captions. "1 Evidence..." opens a record, "5 Evidence"
// adds one and "8 Evidence" deletes one; without the digits the last two would read alike. The
// number six in the second heading counts the tabs named after it: Basic, Document, Computer
// Files, Data Template, Notes and Sub-Groups. The text keeps two kinds of record apart: the global
// evidence is the source itself, and a private evidence record is one assignment of it, with its
// own confidence and notes. Rewording has to keep that difference.
const char* const kEvidence = R"(Evidence, archives and transcription templates
.sp 1
.nl .hr 1 .ip The Evidence tab
.np For the whole file the Evidence tab lists the global evidence (the
sources) beside the archives that hold them. "1 Evidence..." and
"2 Archive..." open the chosen record, "3 Evidence Task List..." and
"4 Archive Task List..." its tasks; "5 Evidence", "6 Evidence in Sel Arc" and
"7 Archive" add records; "8 Evidence" and "9 Archive" delete them; "Sel Evid
to Sel Arc", "Link Evid/Arc" and "Unlink Evid/Arc" file evidence in
archives. For a current person or couple the tab lists the evidence
assigned to it.
.nl .hr 1 .ip The global evidence editor
.np A source is edited on six numbered tabs: Basic, Document (the document's
details), Computer Files (scans and other files of the source, kept in the
MEDIA folder: "Add" takes a file, copying one from outside MEDIA in under a
free name, "Remove" takes it out of the evidence), Data Template, Notes and
Sub-Groups. Where a tab is larger than the window, a bar at its side or foot
moves it.
.nl .hr 1 .ip Transcription templates
.np On the Data Template tab a source gets a template for its transcription: the
UK census households of 1841 to 1901, and the England and Wales
certificates of birth, death and marriage. The census tables take one row
per person ("Add" and "Delete"). The template type can be changed only while
nothing is pending and the template is empty.
.nl .hr 1 .ip Assigning evidence
.np The "Assigned Evidence Records" panel of the person, couple and event
editors links a source to the record ("Link..."), shows it ("View...") and
takes it away ("Unlink"). Each assignment is a private evidence record with
its own confidence and notes about the source.
.sp
)";

// The number of tabs is written out and the report families are listed after it, ten names from
// General to Tasks, so a new family means changing both. The contents list of the help window
// shows this document as "HELP0008", two blanks and the first line, which makes that line the only
// description a reader has before opening it. The last heading covers a report that the user does
// not generate: it is there after a GEDCOM load.
const char* const kReports = R"(Reports, printing and PDF files
.sp 1
.nl .hr 1 .ip The Reports tab
.np The Reports tab is the report window of the file. Its ten tabs hold the
report families General, Persons, Couples, Events, Addresses, Evidence,
Archives, Groups, Notes and Tasks. Choose a report, check the record under
"Currently Selected Record is" (the current record of the navigator, or one
made current before), and press "Generate Selected Report". The report's
lines show under "Results", where they can be sorted. "Clear" empties the
results.
.nl .hr 1 .ip Printing, PDF and CSV
.np "Print..." prints the report shown. "Write PDF..." writes it as a PDF file
(the dialog opens on the PDF folder), and "Write CSV..." writes it as a CSV
file where the report allows it (the dialog opens on the CSV folder). A file
of the name chosen that exists already is replaced only when you say so.
.nl .hr 1 .ip The load report
.np After a GEDCOM file has loaded, its load report stands in the Reports tab:
what was read, and every tag and record that could not be taken in.
.sp
)";

// Five generations count the person as the first: 1 person, 2 parents, 4 grandparents, 8
// great-grandparents and 16 of their parents, 31 places in all. The second heading has no
// paragraph of its own before the dash list of the three menus; the paragraph on reopening windows
// comes after the list's ".sp" and so belongs to the heading, not to the Options item. `linesOf`
// cuts only at line ends, so the long first line of the Window item stays one line in the file.
const char* const kTree = R"(The tree window and the ancestor worksheet
.sp 1
.nl .hr 1 .ip Opening the tree window
.np "Open Tree Chart" on the file window (the navigator's tab Misc.) opens the
file's tree window. It shows the five-generation ancestor worksheet of the current
person: the person, the parents, grandparents, great-grandparents and their
parents, in boxes with their names and dates. When another person becomes
current in the navigator, the worksheet follows.
.nl .hr 1 .ip The menus of the tree window
.sp - 0
.ip Window: "Print" prints the worksheet on one A4 page; "Write PDF" writes it as a one-page PDF file
(the dialog opens on the PDF folder); "Close" closes the tree window.
.ip View: the "5-Generation Ancestor Worksheet".
.ip Options: the box style for males, females and persons of unknown sex
(sharp-cornered, round-cornered or flat-cornered), "Show Certificate Flags"
and "Distinguish Parentage".
.sp
.np The tree windows that are open when the settings are saved are opened
again at the next start, with their files.
.sp
)";

// Several sentences say what a tool does not do: "Load" and "Save As" of the note pad do nothing,
// the character grid does not type into the tool windows, and the clipboard viewer does not show
// text copied later. They go out of date as soon as one of those tools gains the function, so they
// need checking with any change there. The last heading describes `RA` from both sides: this help
// is its type 1 on the HELP folder, the user memo files its type 3 on USERMEMO.
const char* const kTools = R"(The tool windows
.sp 1
.nl .hr 1 .ip Note pads
.np Window, Open, "Note Pad" opens a note pad for free text, with an Edit
menu (Cut, Copy, Paste, Select All) and a File menu. When the settings are
saved, the text of every open note pad is saved in a file of the PAD folder,
and the note pads are opened again with their files at the next start.
.np A note pad opened again at the start has its file: File, "Save" and
closing the note pad write its text back there. File, "New" first saves the
text into that file, where it stays, and then empties the note pad, which has
no file of its own afterwards: the next settings save puts its new text into
a new file of the PAD folder. On a note pad without a file, "New" only
empties it. File, "Close" leaves the text on the note pad and forgets its
file. File, "Load" and "Save As" do nothing: a note pad cannot open another
file or save under another name. File, "Print" prints the text.
.nl .hr 1 .ip The character map
.np Window, Open, "Character Map" (or Edit, "Character Map...") shows a grid
of characters, for the letters a keyboard does not have. A click on a
character puts it into the field of the main window that last had the typing
cursor; the note pad and the other tool windows do not take characters from
the grid.
.nl .hr 1 .ip The clipboard viewer
.np With Options, "Show Clipboard" ticked, the clipboard viewer shows the text
that the clipboard held when Stirpola started. Text cut or copied later goes
to the clipboard, where Edit, "Paste" finds it, but the viewer does not show
it. Window, "Clear" empties the viewer and the clipboard; Window, "Hide"
hides the viewer. The Mode menu ("Replace" or "Append") is shown on the
viewer's menu bar and kept with the settings.
.nl .hr 1 .ip Images
.np "Open Image Gallery" on the file window (the tab Misc.) opens the file's
image gallery: a
grid of the pictures of its computer-file records. "View Selected Image..."
shows the chosen picture in the image viewer, which prints it and writes it
as a PDF file.
.nl .hr 1 .ip Help and user memo files
.np Help, "Help..." opens this help. Help, "User Memo Files..." keeps notes of
your own as files USER0001.TXT and on in the USERMEMO folder: "Add User
File" makes a new one, "Edit Mode" lets you change the one shown, "Apply"
saves it, and "Delete User File" deletes a memo that is empty. Help,
"About..." shows what the program is.
.sp
)";

}  // namespace

// Each name must pass `RA::listsName(1, ...)`, that is begin with HELP and end in .HLP. A file
// with another name would not appear in the contents list, and `seed` would not count it as a help
// file at the next start. The numbers are padded to four digits so that file-name order is also
// number order: HELP0010 follows HELP0009, while an unpadded HELP10 would sort before HELP2. The
// table is ordered by hand; nothing sorts it.
const std::vector<HelpDocuments::Document>& HelpDocuments::all() {
    // Built once at the first call, which the language makes safe between threads, and kept until
    // the program ends, so the reference returned stays valid. A new document needs a line here
    // and an entry in `kContents`, which repeats the title of each other document and names the
    // range HELP0001.HLP to HELP0010.HLP. Edited texts reach only a HELP folder without help
    // files: `seed` returns as soon as it finds one listed name, so a working folder already
    // filled keeps its old wording.
    static const std::vector<Document> documents = {
        {"HELP0001.HLP", kContents}, {"HELP0002.HLP", kStarting}, {"HELP0003.HLP", kFiles},
        {"HELP0004.HLP", kGedcom},   {"HELP0005.HLP", kNavigator}, {"HELP0006.HLP", kEditors},
        {"HELP0007.HLP", kEvidence}, {"HELP0008.HLP", kReports},  {"HELP0009.HLP", kTree},
        {"HELP0010.HLP", kTools},
    };
    return documents;
}

}  // namespace stirpola
