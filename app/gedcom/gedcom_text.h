// app/gedcom/gedcom_text.h - gedtext, the GEDCOM reader's text helpers: upper case, comparisons, counted buffers, fields of a line, map coordinates.
#pragma once
#include <string>
#include <string_view>

#include "app/model/record_slots.h"
#include "platform/lang/lang_array.h"
#include "platform/lang/lang_string.h"

namespace stirpola::gedtext {

using vexomir::CharArray;
using vexomir::String;

/// The upper case of a character as the record texts have it (PA::upper).
char16_t upper(char16_t c);
/// A new array of a's characters upper-cased as upperInPlace does (null for null): for the
/// texts a field copy and the other record-text makers give, which are shared and never written.
CharArray upperCopy(const CharArray& a);
/// Upper-cases a in place: only for an array the caller made itself (a clone, a tag buffer),
/// never for a text a field copy or another record-text maker gave (see upperCopy).
const CharArray& upperInPlace(const CharArray& a);
/// The same characters (a null array is empty).
bool equals(const CharArray& a, const CharArray& b);
/// The same characters over the shorter one's length.
bool partialequals(const CharArray& a, const CharArray& b);
bool equals2(const CharArray& a, const String& s);
/// The same with an ASCII literal (no string is made).
bool equals2(const CharArray& a, const char* ascii);
bool partialequals2(const CharArray& a, const String& s);
/// The text of a counted buffer (its first element the count) as a new array: countedView copied.
CharArray countedText(const CharArray& buf);
/// The text of a counted buffer, valid until the buffer changes.
std::u16string_view countedView(const CharArray& buf);
/// line[from..] as a view into the line, empty when from is negative or past the end.
std::u16string_view fieldView(const CharArray& line, int from);

/// A field that continuation lines go on with, joined in one buffer and stored once, after the
/// last of them: a field of any number of lines is read in time proportional to its length.
class FieldJoin {
public:
    /// Starts from the field as it stands (null: empty); once started, later calls do nothing.
    void start(const CharArray& stored) {
        if (started_) return;
        text_.assign(fieldView(stored, 0));
        started_ = true;
    }
    void append(std::u16string_view piece) { text_ += piece; }
    bool started() const { return started_; }
    const std::u16string& str() const { return text_; }
    CharArray text() const { return CharArray::of(text_.data(), static_cast<int>(text_.size())); }

private:
    std::u16string text_;
    bool started_ = false;
};
/// The number a value of digits alone writes; -1 for an empty value, one holding anything else
/// (blanks included), or a number of `below` or more.
int smallNumber(std::u16string_view value, int below);
/// The title the import gives a NOTE record of that first line of text (null: a record of no
/// text): the line cut to 100 characters, or "Gedcom NOTE record".
CharArray notesRecordTitle(const CharArray& firstLine);
/// The alias group the import makes of a person's ALIA lines (its name and purpose), and the
/// note line each ALIA line gives it: "Gedcom ALIA tag cites id " and the id a cross-reference
/// is given, or, for a line whose value is no cross-reference, "Gedcom ALIA tag names " and the
/// value. The export writes such a group back as those ALIA lines (RX::writeAliasLines).
inline constexpr char kAliasGroupName[] = "Person alias group";
inline constexpr char kAliasGroupPurpose[] = "Person alias group from gedcom";
inline constexpr char kAliasCites[] = "Gedcom ALIA tag cites id ";
inline constexpr char kAliasNames[] = "Gedcom ALIA tag names ";
/// What a note line of an alias group stands for: the id it cites (above 0), or 0 with `value`
/// set to the value it names; -1 for a line of no such kind.
int aliasOfNote(const CharArray& note, std::u16string_view& value);
/// The labels of a document's details on the CONT lines of its SOUR record's PUBL line, each with
/// its entry (rec::globalevidence::details), which the import of the program's own file takes back.
struct PublicationLabel {
    const char* label;
    int entry;
};
inline constexpr PublicationLabel kPublicationLabels[] = {
    {"Publisher's Catalogue No. ", rec::globalevidence::details::PUBLISHER_REF},
    {"ISBN ", rec::globalevidence::details::ISBN},
    {"Library of Congress No. ", rec::globalevidence::details::LOC_NUMBER},
    {"Other Catalogue No. ", rec::globalevidence::details::OTHER_CATALOGUE},
    {"Copyright", rec::globalevidence::details::RIGHTS},
    {"Volume No. ", rec::globalevidence::details::VOLUME},
    {"Issue No. ", rec::globalevidence::details::ISSUE},
};
/// The labels of an archive's description, owner, contact, other operator type and other access
/// (its user lines from DESCRIPTION on)
/// in the note of its REPO record, which the import of the program's own file takes back.
inline constexpr const char* kArchiveTextLabels[] = {"Description: ", "Owner        ",
                                                     "Contact:     ", "Operator:    ", "Access:      "};
/// A GEDCOM latitude / longitude value ("N50.381667") as hemisphere-degrees-minutes-seconds
/// ("N-50-22-54"); empty when the value is not in that form.
CharArray convertLati(const CharArray& line, int pos);
CharArray convertLong(const CharArray& line, int pos);
/// The file type (rec::code::filetype) a multimedia format in capitals gives: an image for JPG,
/// BMP, GIF and PNG, other for any other.
int fileTypeOfFormat(const CharArray& upperForm);
/// The format a file's name gives: its extension in lower case ("jpg" of "photos/Louis.JPG"),
/// when it has one of one to eight letters and digits after the last "." of its last part;
/// else empty.
CharArray formatOfFileName(const CharArray& name);

}  // namespace stirpola::gedtext
