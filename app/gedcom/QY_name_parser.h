// app/gedcom/QY_name_parser.h - turns GEDCOM personal names and their sub-tags into forename, surname and title records.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/model/PA_record.h"
#include "app/model/PL_record_store.h"
#include "platform/lang/lang_object.h"

namespace stirpola {

/// Personal-name parser of the GEDCOM record reader, which owns one for its whole life and binds
/// it to each store with setFile. A NAME value such as "Dr John Henry /van der Berg/ Jr" becomes
/// forename records ("G", person slot 8), surname records ("H", slot 9, with the particles in
/// user field 2), title records ("I", slot 10) and a narrative surname record for words after the
/// surname that are no titles. Every record is linked both ways (the person's id list and the
/// record's refby); a word the person already has, ignoring case, is not made again. Outside
/// fast mode each new record sends RECORD_LINKED (person, record) through the store.
/// The last word of the surname part is always a surname, even when it reads like a title
/// ("/Major/", "/Judge/"). Keeps the store by pointer: the store outlives the load that binds it.
/// One thread at a time (the loader thread).
class QY : public vexomir::Object {
public:
    /// The name pieces of one NAME structure (its GIVN, NPFX, NSFX or TITL, SPFX and SURN lines),
    /// read ahead of its value: when there is any, they decide which words of the value are
    /// titles, forenames and surnames. Each list holds the pieces' words as matchKey gives them,
    /// in the order of their lines.
    struct NamePieces {
        bool any = false;
        std::vector<std::u16string> prefixes, suffixes, given, surnames;
        /// Adds the words of a piece's value to its list (NPFX to prefixes, NSFX and TITL to
        /// suffixes, GIVN to given, SURN to surnames; SPFX only counts as a piece).
        void add(std::u16string_view tag, std::u16string_view value);
    };

    QY();
    const char* className() const override { return "QY"; }

    /// Binds the parser to a store and its creation mode (fast: no record events).
    void setFile(PL* persons, bool fast);

    /// Parses the NAME value at line[start..] into the person's name records and returns the last
    /// record made other than the narrative record, or null (nothing made, start at or past the
    /// end, or a null person). ",", ";", ":", "{" and "}" are blanked in the caller's line.
    /// With pieces (the NAME structure has GIVN, NPFX, NSFX, SPFX or SURN lines), a word of the
    /// value that an NPFX or NSFX line names is a title, made by that line and never a forename;
    /// a word that GIVN names is a forename, never a title; a word that SURN names is a surname,
    /// never a title. Words the pieces do not name are read as without pieces.
    Ref<PA> extractNAME(const vexomir::CharArray& line, int start, PA* person, const NamePieces* pieces = nullptr);

    /// Start of an INDI record: nothing pending.
    void startOfTag();
    /// End of a NAME structure: the pending particle text goes into the pending surname record.
    void endOfTag();
    /// The sub-tags under NAME (and level-1 NICK/NICN). Each takes the line, the value's start and
    /// the person; blanks its separators in the caller's line; does nothing for an empty value.
    void extractGIVN(const vexomir::CharArray& line, int start, PA* person);
    void extractSURN(const vexomir::CharArray& line, int start, PA* person);
    void extractNPFX(const vexomir::CharArray& line, int start, PA* person);
    /// NSFX and TITL. NPFX and NSFX make one title of each comma-separated part of the value
    /// (GEDCOM's separator of name piece parts): "Dr med" is one title, "Dr, med" two.
    void extractNSFX(const vexomir::CharArray& line, int start, PA* person);
    /// Titles of NPFX and NSFX lines as written (this program's own file): without this, a final
    /// full stop of each part is taken off, as of every title word of another program's file.
    void setTitlesAsWritten(bool asWritten) { titlesAsWritten_ = asWritten; }
    void extractSPFX(const vexomir::CharArray& line, int start, PA* person);
    /// NICK: one nickname a word, known as "yes".
    void extractNICK(const vexomir::CharArray& line, int start, PA* person);
    /// NICK, appending one entry to `made` for each word of the value, in order: the nickname it
    /// made, or null (a word that made none).
    void extractNICK(const vexomir::CharArray& line, int start, PA* person, std::vector<Ref<PA>>& made);
    /// AKA, _AKA and _AKAN.
    void extractAKA(const vexomir::CharArray& line, int start, PA* person);

    /// The word tables, looked up ignoring case (the word as written is upper-cased first).
    static bool isNamePrefix(const std::u16string& w);
    static bool isNamePrefix2(const std::u16string& w);
    static bool isNameSuffix(const std::u16string& w);
    static bool isSurnameParticle(const std::u16string& w);
    /// True for a surname prefix that a NAME value gives back as written: words that are all
    /// particles ("van", "de la").
    static bool readsAsParticles(std::u16string_view prefix);
    /// The replacement of a title spelling ("MR" -> "Mr", "M.D" -> "MD"), matched exactly, or the
    /// word itself.
    static std::u16string editFix(const std::u16string& w);
    /// The parts of a title text as NPFX and NSFX lines give them: the text cut at commas, each
    /// part's words joined by one blank; empty parts and parts that stand for an unknown name
    /// ("?", "(?)") are left out.
    static std::vector<std::u16string> titleParts(std::u16string_view text);
    /// A name word as the pieces and the NAME value are matched: enclosing quotes, parentheses
    /// and square brackets and one final full stop taken off, upper-cased.
    static std::u16string matchKey(std::u16string_view word);
    /// The words of a name text as the NAME value's reading parts them: at blanks and at the
    /// characters it blanks or parts at ("/" ",;:{}").
    static std::vector<std::u16string> nameWords(std::u16string_view text);
    /// "?" and "(?)": a name word that stands for an unknown name and makes no record.
    static bool isUnknown(std::u16string_view w);
    /// "or" in any case: between two names it joins alternatives and makes no record.
    static bool isOr(const std::u16string& w);
    /// Takes a final close character off the word and, only then, a leading open one; true when
    /// both went (the word was enclosed).
    static bool stripPair(std::u16string& w, char16_t open, char16_t close);
    /// Takes one final full stop off the word.
    static void fullStop(std::u16string& w);
    /// A forename word as read: an enclosing pair of double quotes or parentheses (and, in a NAME
    /// value, single quotes) taken off as "known as", or of square brackets as the other name
    /// group; then a final full stop.
    static std::u16string forenameWord(std::u16string t, bool& knownAs, bool& group2, bool singleQuotes);

private:
    /// The words of a text, as views into it: the text must outlive them.
    using Words = std::vector<std::u16string_view>;

    Ref<PA> create(char16_t type);
    Ref<PA> makeName(PA* person, char16_t type, int slot, std::u16string_view word);
    void linked(PA* person, PA* rec);
    Ref<PA> found(PA* person, int slot, std::u16string_view text) const;
    static void blank(const vexomir::CharArray& line, int start, const char16_t* chars);
    /// The words of the text in the parser's one word list (reused from call to call, so only one
    /// list of words is in use at a time).
    const Words& words(std::u16string_view text);
    const Words& words(const vexomir::CharArray& line, int start);
    void subTagTitle(const vexomir::CharArray& line, int start, PA* person, int position);
    void subTagForename(const vexomir::CharArray& line, int start, PA* person, int type2, int type4,
                        std::vector<Ref<PA>>* made = nullptr);

    PL* persons_ = nullptr;
    bool fast_ = false;
    bool titlesAsWritten_ = false;
    Ref<PA> surpa_;        // the surname record the last SURN word made or matched
    std::u16string spfx_;  // surname particles pending for surpa_
    Words words_;          // the list words() fills
    Words namewords_;      // the words extractNAME works through
};

}  // namespace stirpola
