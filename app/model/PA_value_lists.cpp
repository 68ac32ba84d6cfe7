// app/model/PA_value_lists.cpp - entries of the value lists and the record type names.
#include "app/model/PA_value_lists.h"

#include "platform/lang/lang_errors.h"

namespace stirpola {

using vexomir::String;

namespace {

// An entry's position is its code, so the order of the texts is part of the data's meaning: a text
// inserted in the middle would change what every later code shows. A new text at the end leaves
// existing codes alone. Positions are private to a list, so the same word may have different codes
// in two lists, and a code must be read with the getter of its own list.
struct Lists {
    // Code 0 is the unset state here, and the last two codes, 6 and 7, are other and unknown. Many
    // of the lists below are framed in the same way, but not all, so code must not assume that
    // frame.
    StringArray fusage{String("unset"), String("any"), String("non-commercial only"), String("private family use only"), String("with explicit permission only"), String("none - strictly private"), String("other"), String("unknown")};
    // There is no unset or unknown entry: 0 already means general, so a zeroed field reads as a
    // real category.
    StringArray taskcat{String("general"), String("visit"), String("interview"), String("discussion"), String("correspondence"), String("online"), String("reading"), String("analysis"), String("write-up"), String("data entry"), String("other")};
    // Two entries look alike but are separate codes: 2 is not known and 7 is unknown.
    StringArray conf{String("unset"), String("not applicable"), String("not known"), String("speculative"), String("probable"), String("part confirmed"), String("all confirmed"), String("unknown")};
    StringArray sex{String("unset"), String("male"), String("female"), String("anomalous"), String("unknown")};
    // Foster is 7 and informal 8, while in the couple list informal is 4; the words are shared but
    // the codes are not.
    StringArray parentage{String("unset"), String("natural"), String("assumed"), String("step"), String("adopted"), String("guardian"), String("relative"), String("foster"), String("informal"), String("other"), String("unknown")};
    // How a couple is joined is kept apart from how it ended, which has its own list next; divorce
    // is therefore not found here.
    StringArray coupletype{String("unset"), String("married"), String("never married"), String("common law"), String("informal"), String("transient"), String("other"), String("unknown")};
    // Code 1, not applicable, is distinct from 0, where nothing has been chosen.
    StringArray coupleend{String("unset"), String("not applicable"), String("death"), String("separation"), String("annulment"), String("divorce"), String("other"), String("unknown")};
    // This list has no not applicable entry, so natural is 1, while in the death and burial lists
    // the first specific entry is 2.
    StringArray birthtypes{String("unset"), String("natural"), String("caesarean"), String("stillborn"), String("other"), String("unknown")};
    StringArray deathtypes{String("unset"), String("not applicable"), String("illness"), String("old-age"), String("accidental"), String("war"), String("other"), String("unknown")};
    StringArray burialtypes{String("unset"), String("not applicable"), String("interment"), String("cremation"), String("at sea"), String("no known grave"), String("other"), String("unknown")};
    // The first entry serves as group 1: code 1 shows group 2 and code 4 shows group 5, so the
    // number in the text is one more than the code.
    StringArray namegroup{String("default"), String("group 2"), String("group 3"), String("group 4"), String("group 5")};
    // Pseudonym, assumed and alias are 3, 4 and 5 here but 6, 7 and 8 in the surname type list, so
    // a code cannot be carried from a forename to a surname.
    StringArray forenametype{String("unset"), String("birth"), String("nickname"), String("pseudonym"), String("assumed"), String("alias"), String("other"), String("unknown")};
    StringArray surnameref{String("unset"), String("n/a"), String("mother"), String("father"), String("grandmother"), String("grandfather"), String("other"), String("unknown")};
    // Code 4, both, follows the hyphenated and compound entries at 2 and 3 and makes sense only
    // beside them.
    StringArray surnamestruc{String("unset"), String("simple"), String("hyphenated"), String("compound"), String("both"), String("other"), String("unknown")};
    // Codes 1 to 4 are the four kinds of birth surname, so a test for a birth name has to cover
    // that range and not just 1.
    StringArray surnametype{String("unset"), String("birth (family)"), String("birth (patronym)"), String("birth (matronym)"), String("birth (other)"), String("marriage"), String("pseudonym"), String("assumed"), String("alias"), String("narrative / epithet"), String("other"), String("unknown")};
    StringArray titlepos{String("unset"), String("pre-fix"), String("in-fix"), String("post-fix"), String("other"), String("unknown")};
    StringArray titletype{String("unset"), String("customary"), String("civil"), String("military"), String("professional"), String("academic"), String("honorary"), String("succession"), String("monarchy"), String("assumed"), String("other"), String("unknown")};
    // This list and the two after it hold the same four texts but are separate arrays, so one can
    // be extended without changing the others.
    StringArray nameuse{String("unset"), String("yes"), String("no"), String("unknown")};
    StringArray knownas{String("unset"), String("yes"), String("no"), String("unknown")};
    StringArray mononame{String("unset"), String("yes"), String("no"), String("unknown")};
    // Unknown is 3 and there is no other entry, unlike most name lists above.
    StringArray culturetype{String("unset"), String("by birth"), String("adopted"), String("unknown")};
    StringArray addrcat{String("unset"), String("general locality"), String("residential"), String("commercial"), String("educational"), String("medical"), String("civil"), String("military"), String("religious"), String("archive"), String("publisher"), String("other"), String("unknown")};
    // Both end entries spell out their whole phrase, so a text comparison with unset or unknown
    // would not match them; compare the codes 0 and 2.
    StringArray addrstyle{String("unspecified address style"), String("UK style"), String("unknown address style")};
    // n/a comes after other here, at 5, whereas the surname reference list has it at 1.
    StringArray addr1type{String("unset"), String("main residence"), String("2nd residence"), String("temporary residence"), String("other"), String("n/a"), String("unknown")};
    // Kinds of contact share one list with kinds of place: telephone is 6, email 7 and fax 8,
    // after the postal entries.
    StringArray addr2type{String("unset"), String("composite"), String("geographic/postal"), String("PLAC"), String("PO Box"), String("poste restante"), String("telephone"), String("email"), String("fax"), String("personal ID"), String("other"), String("unknown")};
    // Birth, death, burial and marriage are 1, 2, 3 and 4. The evidence category list puts
    // marriage second, so 2 is a death here and a marriage there.
    StringArray eventtype{String("unset"), String("birth"), String("death"), String("burial"), String("marriage"), String("adoption"), String("religious"), String("ceremonial"), String("census"), String("electoral roll"), String("emigration"), String("immigration"), String("naturalisation"), String("probate"), String("will"), String("other legal"), String("other"), String("unknown")};
    // None, at 17, is a chosen answer and differs from unset at 0 and unknown at 19.
    StringArray eventrole{String("unset"), String("couple"), String("bride"), String("groom"), String("witness"), String("officiator"), String("mother"), String("father"), String("baby"), String("godparent"), String("sponsor"), String("guardian"), String("testator"), String("subject"), String("guest"), String("present"), String("invited"), String("none"), String("other"), String("unknown")};
    StringArray evidimportance{String("unset"), String("primary"), String("secondary"), String("unknown")};
    StringArray eviddirectness{String("unset"), String("direct"), String("indirect"), String("unknown")};
    // The first four events run birth, marriage, death, burial, an order that differs from the
    // event type list. Census is 9 here and 8 there, so an event type has to be mapped by meaning
    // and not copied as a number.
    StringArray evidcategory{String("unset"), String("birth"), String("marriage"), String("death"), String("burial"), String("church"), String("will/probate"), String("divorce"), String("property"), String("census"), String("electoral roll"), String("passport"), String("identity card/papers"), String("emigration"), String("immigration"), String("naturalisation"), String("education"), String("apprenticeship"), String("employment"), String("professional body"), String("military"), String("index/directory"), String("personal letter"), String("family"), String("social"), String("other"), String("unknown")};
    StringArray evidweight{String("unset"), String("positive"), String("negative"), String("unknown")};
    StringArray evidstatus{String("unset"), String("not checked"), String("to be rechecked"), String("checked"), String("unknown")};
    // Codes 7 and 8 split computerised sources into databases and the rest, ahead of unpublished
    // at 9.
    StringArray eviddoc{String("unset"), String("book"), String("journal"), String("periodical"), String("newspaper"), String("newsletter"), String("pamphlet"), String("computer database"), String("other computerised"), String("unpublished"), String("other"), String("unknown")};
    // Read through getEvidType, whose name differs from this field; documentation here is the kind
    // of source, while the kind of document is in eviddoc.
    StringArray evidsource{String("unset"), String("witnessed event"), String("documentation"), String("interview"), String("known fact"), String("family tradition"), String("third party"), String("other"), String("unknown")};
    StringArray evidmedium{String("unset"), String("published document"), String("original document"), String("official copy"), String("photocopy"), String("microfiche"), String("computer printout"), String("floppy/CD/DVD etc"), String("computer file"), String("internet"), String("other online"), String("transcribed text"), String("other notes"), String("sketch"), String("photograph"), String("other picture"), String("sound recording"), String("video recording"), String("other"), String("unknown")};
    // Destroyed is 6 here and 5 in the security list that follows, which also has lost at 4.
    StringArray evidcondition{String("unset"), String("sound"), String("defaced"), String("damaged"), String("aging"), String("fragile"), String("destroyed"), String("other"), String("unknown")};
    StringArray evidsecurity{String("unset"), String("secure"), String("neutral"), String("vulnerable"), String("lost"), String("destroyed"), String("other"), String("unknown")};
    // The scale rises from false at 1 to proven at 4, but 5 is unknown, so a higher code does not
    // always mean stronger evidence.
    StringArray evidconf{String("unset"), String("false"), String("unreliable"), String("reliable"), String("proven"), String("unknown")};
    // The digit inside a text is one less than its code, because unset takes position 0: code 1
    // shows 0 - unreliable and code 4 shows 3 - primary. Take one off the code to get the printed
    // level, and only for codes 1 to 4.
    StringArray gedconf{String("unset"), String("0 - unreliable"), String("1 - questionable"), String("2 - secondary"), String("3 - primary"), String("unknown")};
    // Differs from filetype on the next line: both have plain text at 2, but 3 is composed text
    // here and other there.
    StringArray evidfiletype{String("unset"), String("photograph"), String("plain text"), String("composed text"), String("video"), String("audio"), String("other"), String("unknown")};
    StringArray filetype{String("unset"), String("image"), String("plain text"), String("other"), String("unknown")};
    StringArray filecapture{String("unset"), String("scanned image"), String("OCR copy"), String("e-mail"), String("downloaded"), String("re-keyed text"), String("existing file"), String("other"), String("unknown")};
    // Codes 2 to 8 are the censuses in ten-year steps, so the year is 1841 plus ten times the code
    // less 2: code 5 gives 1871. Certificates follow from 9 to 13. The list has no other or
    // unknown entry, and code 14 already reads as the out-of-range text.
    StringArray templatetype{String("unset"), String("non-specific"), String("UK 1841 Census (Household)"), String("UK 1851 Census (Household)"), String("UK 1861 Census (Household)"), String("UK 1871 Census (Household)"), String("UK 1881 Census (Household)"), String("UK 1891 Census (Household)"), String("UK 1901 Census (Household)"), String("England & Wales Certificate of Registry of Birth"), String("England & Wales \"Short\" Birth Certificate"), String("England & Wales Birth Certificate"), String("England & Wales Death Certificate"), String("England & Wales Marriage Certificate")};
    // Widow and widower are separate codes, 3 and 4, so a test for a bereaved spouse needs both.
    StringArray marriagecondition{String("unset"), String("unmarried"), String("married"), String("widow"), String("widower"), String("n/a"), String("other"), String("unknown")};
    StringArray employmentstatus{String("unset"), String("employer"), String("worker"), String("own acc"), String("n/a"), String("unknown")};
    // With n/a at 3, unknown moves to 4; in the plain yes and no lists above unknown is 3.
    StringArray workingathome{String("unset"), String("yes"), String("no"), String("n/a"), String("unknown")};
    // The four infirmity lists differ in wording order and length, so a code is meaningful only
    // with its letter. Here blind is 2 and deafdumb 3; in B, C and D these two are the other way
    // round.
    StringArray infirmityA{String("unset"), String("none"), String("blind"), String("deafdumb"), String("n/a"), String("unknown")};
    // Imbecile is 4 and lunatic 5 here, while D has lunatic at 4 and imbecile at 5.
    StringArray infirmityB{String("unset"), String("none"), String("deafdumb"), String("blind"), String("imbecile"), String("lunatic"), String("n/a"), String("unknown")};
    // Has no imbecile entry, so n/a is 5 and unknown 6, one lower than in B and D.
    StringArray infirmityC{String("unset"), String("none"), String("deafdumb"), String("blind"), String("lunatic"), String("n/a"), String("unknown")};
    StringArray infirmityD{String("unset"), String("none"), String("deafdumb"), String("blind"), String("lunatic"), String("imbecile"), String("n/a"), String("unknown")};
    StringArray aroptype{String("unset"), String("own records"), String("government body"), String("religious body"), String("parish records"), String("cemetory/graveyard"), String("corporate body"), String("genealogical body"), String("private"), String("other"), String("unknown")};
    // Postal, telephone and internet access are 6, 7 and 8; no visitors at 5 is a separate answer
    // from no access at 9.
    StringArray araccess{String("unset"), String("normal opening"), String("restricted times"), String("by appointment"), String("by invitation only"), String("no visitors"), String("postal only"), String("telephone only"), String("internet only"), String("no access"), String("other"), String("unknown")};
    // Code 3 is a fixed form of exclusive, so a check for exclusive has to accept both 2 and 3.
    StringArray exclusive{String("unset"), String("non-exclusive"), String("exclusive"), String("exclusive (fixed)"), String("unknown")};
    // Duplicate findings take codes 2 to 4, from possible to confirmed to ruled out; the sources
    // of a group begin with census at 5.
    StringArray group{String("unset"), String("possible relations"), String("possible duplicates"), String("duplicates"), String("not duplicates"), String("census"), String("address"), String("electoral roll"), String("school roll"), String("passenger list"), String("military list"), String("employer"), String("employed"), String("society/club"), String("program-assigned"), String("other"), String("unknown")};
};

// The arrays are built on the first call, and C++ runs that initialisation once even with several
// threads calling. They last until the program ends, which lets the getters hand out references
// instead of copies.
const Lists& lists() {
    static const Lists l;
    return l;
}

/// Entry i of a list; "???" at or past the end; a negative code fails with IndexError(i).
const String& entry(const StringArray& list, int i) {
    if (i < 0) throw vexomir::IndexError(i);
    if (i >= list.length()) return PAValueLists::unknownCode();
    return list[i];
}

}  // namespace

// One shared string, so the reference that entry passes on does not point to a local. It differs
// from the list entry unknown, which is a real code that a user can have stored.
const String& PAValueLists::unknownCode() {
    static const String s("???");
    return s;
}

// The getters from here on come in pairs over one array: the first turns a stored code into its
// text with the range rules of entry, the second returns the whole array, where the index is the
// code. Both members of a pair must name the same list, or a choice made from the array would be
// shown back with another text.
const String& PAValueLists::getFileUsage(int i) { return entry(lists().fusage, i); }
const StringArray& PAValueLists::getFileUsageList() { return lists().fusage; }
const String& PAValueLists::getTaskCategory(int i) { return entry(lists().taskcat, i); }
const StringArray& PAValueLists::getTaskCategoryList() { return lists().taskcat; }
const String& PAValueLists::getConfidence(int i) { return entry(lists().conf, i); }
const StringArray& PAValueLists::getConfidenceList() { return lists().conf; }
const String& PAValueLists::getSex(int i) { return entry(lists().sex, i); }
const StringArray& PAValueLists::getSexList() { return lists().sex; }
const String& PAValueLists::getParentage(int i) { return entry(lists().parentage, i); }
const StringArray& PAValueLists::getParentageList() { return lists().parentage; }
const String& PAValueLists::getCoupleType(int i) { return entry(lists().coupletype, i); }
const StringArray& PAValueLists::getCoupleTypeList() { return lists().coupletype; }
const String& PAValueLists::getCoupleEnd(int i) { return entry(lists().coupleend, i); }
const StringArray& PAValueLists::getCoupleEndList() { return lists().coupleend; }
const String& PAValueLists::getBirthType(int i) { return entry(lists().birthtypes, i); }
const StringArray& PAValueLists::getBirthTypeList() { return lists().birthtypes; }
const String& PAValueLists::getDeathType(int i) { return entry(lists().deathtypes, i); }
const StringArray& PAValueLists::getDeathTypeList() { return lists().deathtypes; }
const String& PAValueLists::getBurialType(int i) { return entry(lists().burialtypes, i); }
const StringArray& PAValueLists::getBurialTypeList() { return lists().burialtypes; }
const String& PAValueLists::getNameGroup(int i) { return entry(lists().namegroup, i); }
const StringArray& PAValueLists::getNameGroupList() { return lists().namegroup; }
const String& PAValueLists::getForenameType(int i) { return entry(lists().forenametype, i); }
const StringArray& PAValueLists::getForenameTypeList() { return lists().forenametype; }
const String& PAValueLists::getSurnameRef(int i) { return entry(lists().surnameref, i); }
const StringArray& PAValueLists::getSurnameRefList() { return lists().surnameref; }
const String& PAValueLists::getSurnameStruc(int i) { return entry(lists().surnamestruc, i); }
const StringArray& PAValueLists::getSurnameStrucList() { return lists().surnamestruc; }
const String& PAValueLists::getSurnameType(int i) { return entry(lists().surnametype, i); }
const StringArray& PAValueLists::getSurnameTypeList() { return lists().surnametype; }
const String& PAValueLists::getTitlePosition(int i) { return entry(lists().titlepos, i); }
const StringArray& PAValueLists::getTitlePositionList() { return lists().titlepos; }
const String& PAValueLists::getTitleType(int i) { return entry(lists().titletype, i); }
const StringArray& PAValueLists::getTitleTypeList() { return lists().titletype; }
const String& PAValueLists::getNameUse(int i) { return entry(lists().nameuse, i); }
const StringArray& PAValueLists::getNameUseList() { return lists().nameuse; }
const String& PAValueLists::getKnownas(int i) { return entry(lists().knownas, i); }
const StringArray& PAValueLists::getKnownasList() { return lists().knownas; }
const String& PAValueLists::getMononame(int i) { return entry(lists().mononame, i); }
const StringArray& PAValueLists::getMononameList() { return lists().mononame; }
const String& PAValueLists::getCultureType(int i) { return entry(lists().culturetype, i); }
const StringArray& PAValueLists::getCultureTypeList() { return lists().culturetype; }
const String& PAValueLists::getAddrCat(int i) { return entry(lists().addrcat, i); }
const StringArray& PAValueLists::getAddrCatList() { return lists().addrcat; }
const String& PAValueLists::getAddrStyle(int i) { return entry(lists().addrstyle, i); }
const StringArray& PAValueLists::getAddrStyleList() { return lists().addrstyle; }
// Reads addr1type, a list separate from the addr2type list used by the next pair: code 2 is 2nd
// residence here and geographic/postal there.
const String& PAValueLists::getAddr1Type(int i) { return entry(lists().addr1type, i); }
const StringArray& PAValueLists::getAddr1List() { return lists().addr1type; }
const String& PAValueLists::getAddr2Type(int i) { return entry(lists().addr2type, i); }
const StringArray& PAValueLists::getAddr2List() { return lists().addr2type; }
const String& PAValueLists::getEventType(int i) { return entry(lists().eventtype, i); }
const StringArray& PAValueLists::getEventTypeList() { return lists().eventtype; }
const String& PAValueLists::getEventRole(int i) { return entry(lists().eventrole, i); }
const StringArray& PAValueLists::getEventRoleList() { return lists().eventrole; }
const String& PAValueLists::getEvidImportance(int i) { return entry(lists().evidimportance, i); }
const StringArray& PAValueLists::getEvidImportanceList() { return lists().evidimportance; }
const String& PAValueLists::getEvidDirectness(int i) { return entry(lists().eviddirectness, i); }
const StringArray& PAValueLists::getEvidDirectnessList() { return lists().eviddirectness; }
const String& PAValueLists::getEvidCategory(int i) { return entry(lists().evidcategory, i); }
const StringArray& PAValueLists::getEvidCategoryList() { return lists().evidcategory; }
const String& PAValueLists::getEvidWeight(int i) { return entry(lists().evidweight, i); }
const StringArray& PAValueLists::getEvidWeightList() { return lists().evidweight; }
const String& PAValueLists::getEvidStatus(int i) { return entry(lists().evidstatus, i); }
const StringArray& PAValueLists::getEvidStatusList() { return lists().evidstatus; }
// Uses eviddoc, the kind of document; code 1 gives book, while getEvidType(1) gives witnessed
// event.
const String& PAValueLists::getEvidDocType(int i) { return entry(lists().eviddoc, i); }
const StringArray& PAValueLists::getEvidDocTypeList() { return lists().eviddoc; }
const String& PAValueLists::getEvidType(int i) { return entry(lists().evidsource, i); }
const StringArray& PAValueLists::getEvidTypeList() { return lists().evidsource; }
const String& PAValueLists::getEvidMedium(int i) { return entry(lists().evidmedium, i); }
const StringArray& PAValueLists::getEvidMediumList() { return lists().evidmedium; }
const String& PAValueLists::getEvidCondition(int i) { return entry(lists().evidcondition, i); }
const StringArray& PAValueLists::getEvidConditionList() { return lists().evidcondition; }
const String& PAValueLists::getEvidSecurity(int i) { return entry(lists().evidsecurity, i); }
const StringArray& PAValueLists::getEvidSecurityList() { return lists().evidsecurity; }
const String& PAValueLists::getEvidConfidence(int i) { return entry(lists().evidconf, i); }
const StringArray& PAValueLists::getEvidConfidenceList() { return lists().evidconf; }
// Takes the list position and not the digit shown in the text: for the level printed as 2 pass 3,
// which gives 2 - secondary.
const String& PAValueLists::getGedConfidence(int i) { return entry(lists().gedconf, i); }
const StringArray& PAValueLists::getGedConfidenceList() { return lists().gedconf; }
const String& PAValueLists::getEvidFileType(int i) { return entry(lists().evidfiletype, i); }
const StringArray& PAValueLists::getEvidFileTypeList() { return lists().evidfiletype; }
// Code 1 gives image, while getEvidFileType(1) gives photograph; the two getters are not
// interchangeable.
const String& PAValueLists::getFileType(int i) { return entry(lists().filetype, i); }
const StringArray& PAValueLists::getFileTypeList() { return lists().filetype; }
const String& PAValueLists::getFileCapture(int i) { return entry(lists().filecapture, i); }
const StringArray& PAValueLists::getFileCaptureList() { return lists().filecapture; }
const String& PAValueLists::getTemplateType(int i) { return entry(lists().templatetype, i); }
const StringArray& PAValueLists::getTemplateTypeList() { return lists().templatetype; }
const String& PAValueLists::getMarriageCondition(int i) { return entry(lists().marriagecondition, i); }
const StringArray& PAValueLists::getMarriageConditionList() { return lists().marriagecondition; }
const String& PAValueLists::getEmploymentStatus(int i) { return entry(lists().employmentstatus, i); }
const StringArray& PAValueLists::getEmploymentStatusList() { return lists().employmentstatus; }
const String& PAValueLists::getWorkingAtHome(int i) { return entry(lists().workingathome, i); }
const StringArray& PAValueLists::getWorkingAtHomeList() { return lists().workingathome; }
// The code must come from a field of the same letter: 4 gives n/a from A, imbecile from B, and
// lunatic from C and D.
const String& PAValueLists::getInfirmityA(int i) { return entry(lists().infirmityA, i); }
const StringArray& PAValueLists::getInfirmityAList() { return lists().infirmityA; }
const String& PAValueLists::getInfirmityB(int i) { return entry(lists().infirmityB, i); }
const StringArray& PAValueLists::getInfirmityBList() { return lists().infirmityB; }
const String& PAValueLists::getInfirmityC(int i) { return entry(lists().infirmityC, i); }
const StringArray& PAValueLists::getInfirmityCList() { return lists().infirmityC; }
const String& PAValueLists::getInfirmityD(int i) { return entry(lists().infirmityD, i); }
const StringArray& PAValueLists::getInfirmityDList() { return lists().infirmityD; }
const String& PAValueLists::getArchiveOperatorType(int i) { return entry(lists().aroptype, i); }
const StringArray& PAValueLists::getArchiveOperatorTypeList() { return lists().aroptype; }
const String& PAValueLists::getArchiveAccess(int i) { return entry(lists().araccess, i); }
const StringArray& PAValueLists::getArchiveAccessList() { return lists().araccess; }
const String& PAValueLists::getExclusive(int i) { return entry(lists().exclusive, i); }
const StringArray& PAValueLists::getExclusiveList() { return lists().exclusive; }
const String& PAValueLists::getGroup(int i) { return entry(lists().group, i); }
const StringArray& PAValueLists::getGroupList() { return lists().group; }

namespace {

// Two parallel tables indexed by the type letter less A, with 58 places to span A to z, including
// the signs between Z and a. B is place 1 and a is place 32. Places the constructor does not set,
// such as the one for A, keep a default String, and typeName answers with none where it finds a
// null one.
struct TypeNames {
    String full[58];
    String abbr[58];
    String none{"?"};
    // A new type letter needs an entry in both tables, since the full and short names are looked
    // up separately and neither falls back on the other.
    TypeNames() {
        full[u'B' - u'A'] = String("Task");
        abbr[u'B' - u'A'] = String("Task");
        full[u'C' - u'A'] = String("Notes");
        abbr[u'C' - u'A'] = String("Notes");
        full[u'D' - u'A'] = String("Person");
        abbr[u'D' - u'A'] = String("Person");
        full[u'E' - u'A'] = String("Couple");
        abbr[u'E' - u'A'] = String("Couple");
        full[u'F' - u'A'] = String("Parentage");
        abbr[u'F' - u'A'] = String("Parentage");
        full[u'G' - u'A'] = String("Forename");
        abbr[u'G' - u'A'] = String("Forename");
        full[u'H' - u'A'] = String("Surname");
        abbr[u'H' - u'A'] = String("Surname");
        full[u'I' - u'A'] = String("Title");
        abbr[u'I' - u'A'] = String("Title");
        full[u'J' - u'A'] = String("Nationality");
        abbr[u'J' - u'A'] = String("Nationality");
        full[u'K' - u'A'] = String("Religion");
        abbr[u'K' - u'A'] = String("Religion");
        full[u'L' - u'A'] = String("Education");
        abbr[u'L' - u'A'] = String("Education");
        full[u'M' - u'A'] = String("Occupation");
        abbr[u'M' - u'A'] = String("Occupation");
        // From here some short names differ from the full ones, with Private cut to Pr and Global
        // to Gl.
        full[u'N' - u'A'] = String("Private Address");
        abbr[u'N' - u'A'] = String("Pr Address");
        full[u'O' - u'A'] = String("Private Event");
        abbr[u'O' - u'A'] = String("Pr Event");
        full[u'P' - u'A'] = String("Private Group");
        abbr[u'P' - u'A'] = String("Pr Group");
        full[u'Q' - u'A'] = String("Private Evidence");
        abbr[u'Q' - u'A'] = String("Pr Evidence");
        // R, and W and Z below, have their own letter as name, so these types show that letter and
        // not the question mark.
        full[u'R' - u'A'] = String("R");
        abbr[u'R' - u'A'] = String("R");
        full[u'S' - u'A'] = String("Global Address");
        abbr[u'S' - u'A'] = String("Gl Address");
        full[u'T' - u'A'] = String("Global Event");
        abbr[u'T' - u'A'] = String("Gl Event");
        full[u'U' - u'A'] = String("Global Group");
        abbr[u'U' - u'A'] = String("Gl Group");
        full[u'V' - u'A'] = String("Global Evidence");
        abbr[u'V' - u'A'] = String("Gl Evidence");
        full[u'W' - u'A'] = String("W");
        abbr[u'W' - u'A'] = String("W");
        full[u'X' - u'A'] = String("Archive");
        abbr[u'X' - u'A'] = String("Archive");
        full[u'Y' - u'A'] = String("Computer File");
        abbr[u'Y' - u'A'] = String("Cmptr FIle");
        full[u'Z' - u'A'] = String("Z");
        abbr[u'Z' - u'A'] = String("Z");
        // The one lower-case type, place 97 - 65 = 32; it is why the tables reach beyond Z.
        full[u'a' - u'A'] = String("Medical Notes");
        abbr[u'a' - u'A'] = String("Medical");
    }
};

// Built once on first use and kept to the end of the program, so references to its names stay
// valid.
const TypeNames& typeNames() {
    static const TypeNames t;
    return t;
}

// table must be one of the 58-place arrays of TypeNames, since only that bound is checked.
const String& typeName(const String* table, char16_t type) {
    // Types below A give a negative k, so both ends need testing: the digit 0 gives 48 - 65 = -17
    // and the question mark. Unlike entry, this lookup does not throw on a negative index.
    int k = static_cast<int>(type) - u'A';
    // The range tests must come before table[k], as the null test reads that place.
    if (k < 0 || k >= 58 || table[k].isNull()) return typeNames().none;
    return table[k];
}

}  // namespace

// Shares the lookup with the short form below and differs only in the table: N gives Private
// Address here and Pr Address there.
const String& PAValueLists::getRecordTypeName(char16_t type) { return typeName(typeNames().full, type); }
const String& PAValueLists::getRecordTypeAbbrName(char16_t type) { return typeName(typeNames().abbr, type); }

// The range F to Q covers Parentage through Private Evidence, including types such as Forename and
// Religion whose names do not say private. Medical Notes, a, lies outside the range and needs its
// own test. Task, Notes, Person and Couple, B to E, give false, as do the global types S to V.
bool PAValueLists::isPrivate(char16_t type) {
    return (type >= u'F' && type <= u'Q') || type == u'a';
}

}  // namespace stirpola
