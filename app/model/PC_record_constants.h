// app/model/PC_record_constants.h - record type letters, continuation-line letters and other record constants.
#pragma once

#include <string_view>

namespace stirpola {

/// Constants shared by the record class and the classes that read and write records. Classes
/// that need them unqualified derive from PC (it has no state).
struct PC {
    // Record type letters (the value of PA::type).
    static constexpr char16_t FILEHEADER = u'A';
    static constexpr char16_t TASK = u'B';
    static constexpr char16_t NOTESRECORD = u'C';
    static constexpr char16_t PERSON = u'D';
    static constexpr char16_t COUPLE = u'E';
    static constexpr char16_t PARENTAGE = u'F';
    static constexpr char16_t FORENAME = u'G';
    static constexpr char16_t SURNAME = u'H';
    static constexpr char16_t TITLE = u'I';
    static constexpr char16_t NATIONALITY = u'J';
    static constexpr char16_t RELIGION = u'K';
    static constexpr char16_t EDUCATION = u'L';
    static constexpr char16_t OCCUPATION = u'M';
    static constexpr char16_t PRIVATEADDRESS = u'N';
    static constexpr char16_t PRIVATEEVENT = u'O';
    static constexpr char16_t PRIVATEGROUP = u'P';
    static constexpr char16_t PRIVATEEVIDENCE = u'Q';
    static constexpr char16_t GLOBALADDRESS = u'S';
    static constexpr char16_t GLOBALEVENT = u'T';
    static constexpr char16_t GLOBALGROUP = u'U';
    static constexpr char16_t GLOBALEVIDENCE = u'V';
    static constexpr char16_t ARCHIVE = u'X';
    static constexpr char16_t COMPUTERFILE = u'Y';
    static constexpr char16_t MEDICAL = u'a';
    static constexpr char16_t FILETRAILER = u'z';

    // Line kinds of the native data file: a main line starts with MAIN, a continuation line with
    // CONTINUATION followed by one of the letters below.
    static constexpr char16_t MAIN = u'A';
    static constexpr char16_t CONTINUATION = u'B';
    static constexpr char16_t TASKLINK = u'A';
    static constexpr char16_t NOTESLINK = u'B';
    static constexpr char16_t DATES = u'C';
    static constexpr char16_t USER = u'D';
    static constexpr char16_t NOTES = u'E';
    static constexpr char16_t EVIDENCELINK = u'F';
    static constexpr char16_t COUPLELINK = u'G';
    static constexpr char16_t FORELINK = u'H';
    static constexpr char16_t SURNAMELINK = u'I';
    static constexpr char16_t TITLELINK = u'J';
    static constexpr char16_t EDUCATIONLINK = u'K';
    static constexpr char16_t OCCUPATIONLINK = u'L';
    static constexpr char16_t PRIVATEADDRESSLINK = u'M';
    static constexpr char16_t MULTIPLEBIRTHLIST = u'N';
    static constexpr char16_t PRIVATEEVENTLINK = u'O';
    static constexpr char16_t PRIVATEGROUPLINK = u'P';
    static constexpr char16_t KEYWORDS = u'Q';
    static constexpr char16_t REFBYLINK = u'R';
    static constexpr char16_t CHILDLINK = u'S';
    static constexpr char16_t PARENTAGELINK = u'T';
    static constexpr char16_t NATIONALITYLINK = u'U';
    static constexpr char16_t RELIGIONLINK = u'V';
    static constexpr char16_t NAMESPELLING = u'W';
    static constexpr char16_t RELEVANCE = u'X';
    static constexpr char16_t SUBGROUPINGLINK = u'Z';
    static constexpr char16_t TASKCATEGORIES = u'a';
    static constexpr char16_t COMPUTERFILELIST = u'b';
    static constexpr char16_t EVID1 = u'c';
    static constexpr char16_t EVID2 = u'd';
    static constexpr char16_t EVID3 = u'e';
    static constexpr char16_t ADDRESSLINES = u'f';
    /// Same letter as ADDRESSLINES; told apart by the place of the lines in the record.
    static constexpr char16_t STRUCTUREDADDRESSLINES = u'f';
    static constexpr char16_t OTHERIDS = u'g';

    static constexpr int BJLENGTH = 128;
    static constexpr char16_t DELIM = u':';
    static constexpr int UNSET = 0;
    static constexpr int MAXCHARS = 100;
    static constexpr int SEX_MALE = 1;
    static constexpr int SEX_FEMALE = 2;
    static constexpr int SEX_UNKNOWN = 3;

    static constexpr const char* PRODUCTNAME = "Stirpola";
    /// The one version text: the native and GEDCOM headers, the report footers and --version.
    static constexpr const char* PRODUCTVERSION = "0.1.0";
    static constexpr const char* PRODUCTVERSIONLONG = "Stirpola version 0.1.0";
};
static_assert(std::string_view(PC::PRODUCTVERSIONLONG).ends_with(PC::PRODUCTVERSION));

}  // namespace stirpola
