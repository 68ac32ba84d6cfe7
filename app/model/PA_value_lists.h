// app/model/PA_value_lists.h - the fixed value lists of the record class and the record type names.
#pragma once
#include "platform/lang/lang_string.h"

namespace stirpola {

using StringArray = vexomir::Array<vexomir::String>;

/// The value lists of the record class: a coded field of a record holds the index of an entry.
/// Every list is made once, shared by all callers for the whole run and never changed; the
/// list getters return the shared array itself (read only). PA derives from this class, so the
/// lookups are reached as PA::getSex and so on. Entries are data that files depend on: their
/// order and wording never change.
struct PAValueLists {
    /// The one shared text of a code at or past the end of its list.
    static const vexomir::String& unknownCode();

    static const vexomir::String& getFileUsage(int i);
    static const StringArray& getFileUsageList();
    static const vexomir::String& getTaskCategory(int i);
    static const StringArray& getTaskCategoryList();
    static const vexomir::String& getConfidence(int i);
    static const StringArray& getConfidenceList();
    static const vexomir::String& getSex(int i);
    static const StringArray& getSexList();
    static const vexomir::String& getParentage(int i);
    static const StringArray& getParentageList();
    static const vexomir::String& getCoupleType(int i);
    static const StringArray& getCoupleTypeList();
    static const vexomir::String& getCoupleEnd(int i);
    static const StringArray& getCoupleEndList();
    static const vexomir::String& getBirthType(int i);
    static const StringArray& getBirthTypeList();
    static const vexomir::String& getDeathType(int i);
    static const StringArray& getDeathTypeList();
    static const vexomir::String& getBurialType(int i);
    static const StringArray& getBurialTypeList();
    static const vexomir::String& getNameGroup(int i);
    static const StringArray& getNameGroupList();
    static const vexomir::String& getForenameType(int i);
    static const StringArray& getForenameTypeList();
    static const vexomir::String& getSurnameRef(int i);
    static const StringArray& getSurnameRefList();
    static const vexomir::String& getSurnameStruc(int i);
    static const StringArray& getSurnameStrucList();
    static const vexomir::String& getSurnameType(int i);
    static const StringArray& getSurnameTypeList();
    static const vexomir::String& getTitlePosition(int i);
    static const StringArray& getTitlePositionList();
    static const vexomir::String& getTitleType(int i);
    static const StringArray& getTitleTypeList();
    static const vexomir::String& getNameUse(int i);
    static const StringArray& getNameUseList();
    static const vexomir::String& getKnownas(int i);
    static const StringArray& getKnownasList();
    static const vexomir::String& getMononame(int i);
    static const StringArray& getMononameList();
    static const vexomir::String& getCultureType(int i);
    static const StringArray& getCultureTypeList();
    static const vexomir::String& getAddrCat(int i);
    static const StringArray& getAddrCatList();
    static const vexomir::String& getAddrStyle(int i);
    static const StringArray& getAddrStyleList();
    static const vexomir::String& getAddr1Type(int i);
    static const StringArray& getAddr1List();
    static const vexomir::String& getAddr2Type(int i);
    static const StringArray& getAddr2List();
    static const vexomir::String& getEventType(int i);
    static const StringArray& getEventTypeList();
    static const vexomir::String& getEventRole(int i);
    static const StringArray& getEventRoleList();
    static const vexomir::String& getEvidImportance(int i);
    static const StringArray& getEvidImportanceList();
    static const vexomir::String& getEvidDirectness(int i);
    static const StringArray& getEvidDirectnessList();
    static const vexomir::String& getEvidCategory(int i);
    static const StringArray& getEvidCategoryList();
    static const vexomir::String& getEvidWeight(int i);
    static const StringArray& getEvidWeightList();
    static const vexomir::String& getEvidStatus(int i);
    static const StringArray& getEvidStatusList();
    static const vexomir::String& getEvidDocType(int i);
    static const StringArray& getEvidDocTypeList();
    static const vexomir::String& getEvidType(int i);
    static const StringArray& getEvidTypeList();
    static const vexomir::String& getEvidMedium(int i);
    static const StringArray& getEvidMediumList();
    static const vexomir::String& getEvidCondition(int i);
    static const StringArray& getEvidConditionList();
    static const vexomir::String& getEvidSecurity(int i);
    static const StringArray& getEvidSecurityList();
    static const vexomir::String& getEvidConfidence(int i);
    static const StringArray& getEvidConfidenceList();
    static const vexomir::String& getGedConfidence(int i);
    static const StringArray& getGedConfidenceList();
    static const vexomir::String& getEvidFileType(int i);
    static const StringArray& getEvidFileTypeList();
    static const vexomir::String& getFileType(int i);
    static const StringArray& getFileTypeList();
    static const vexomir::String& getFileCapture(int i);
    static const StringArray& getFileCaptureList();
    static const vexomir::String& getTemplateType(int i);
    static const StringArray& getTemplateTypeList();
    static const vexomir::String& getMarriageCondition(int i);
    static const StringArray& getMarriageConditionList();
    static const vexomir::String& getEmploymentStatus(int i);
    static const StringArray& getEmploymentStatusList();
    static const vexomir::String& getWorkingAtHome(int i);
    static const StringArray& getWorkingAtHomeList();
    static const vexomir::String& getInfirmityA(int i);
    static const StringArray& getInfirmityAList();
    static const vexomir::String& getInfirmityB(int i);
    static const StringArray& getInfirmityBList();
    static const vexomir::String& getInfirmityC(int i);
    static const StringArray& getInfirmityCList();
    static const vexomir::String& getInfirmityD(int i);
    static const StringArray& getInfirmityDList();
    static const vexomir::String& getArchiveOperatorType(int i);
    static const StringArray& getArchiveOperatorTypeList();
    static const vexomir::String& getArchiveAccess(int i);
    static const StringArray& getArchiveAccessList();
    static const vexomir::String& getExclusive(int i);
    static const StringArray& getExclusiveList();
    static const vexomir::String& getGroup(int i);
    static const StringArray& getGroupList();

    /// Display name of a record type letter ("Person", "Global Address"); "?" for a letter
    /// that names no type, A and z included.
    static const vexomir::String& getRecordTypeName(char16_t type);
    /// Abbreviated display name ("Pr Event", "Gl Address"); "?" as above.
    static const vexomir::String& getRecordTypeAbbrName(char16_t type);
    /// True for the types that belong to one person or couple: F to Q and a.
    static bool isPrivate(char16_t type);
};

}  // namespace stirpola
