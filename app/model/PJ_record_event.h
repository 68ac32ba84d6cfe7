// app/model/PJ_record_event.h - record event: which records of a store changed, how, and on whose behalf.
#pragma once
#include "platform/lang/lang_object.h"

namespace stirpola {

class PL;

/// A record event. Built for one send and never changed afterwards; a listener may keep it.
/// The source (the component that caused the change) and the store are held weakly: an event
/// never keeps either alive, and getSource()/getPL() give null once they are gone.
class PJ : public vexomir::Object {
public:
    static constexpr int RECORD_SELECTED = 1;
    static constexpr int RECORD_MARKED = 2;
    static constexpr int RECORD_ADDED = 4;
    static constexpr int RECORD_CHANGED = 5;
    static constexpr int RECORD_DELETED = 6;
    static constexpr int RECORD_LINKED = 7;
    static constexpr int RECORD_UNLINKED = 8;

    /// Selection-style event: command text (null becomes ""), list index, record id; id2 0.
    PJ(PL* pl, vexomir::Object* source, int type, const vexomir::String& command, int index, int id);
    /// Record-change event: index 0, first and second record ids, command text (null becomes "").
    PJ(PL* pl, vexomir::Object* source, int type, int id1, int id2, const vexomir::String& command);
    const char* className() const override { return "PJ"; }

    vexomir::Object* getSource() const { return source_.get(); }
    PL* getPL() const;
    int getType() const { return type_; }
    const vexomir::String& getCommand() const { return st_; }
    int getSelectedIndex() const { return index1_; }
    int getSelectedId() const { return iid1_; }
    int getId1() const { return iid1_; }
    int getId2() const { return iid2_; }
    /// "PJ[source=<class>,type=<n>,command=<text>,index1=<n>,iid1=<n>,iid2=<n>]"; needs a living
    /// source (NullError otherwise).
    vexomir::String toString1() const;

private:
    vexomir::WeakRef<vexomir::Object> source_;
    vexomir::WeakRef<vexomir::Object> pl_;
    int type_;
    vexomir::String st_;
    int index1_ = 0;
    int iid1_ = 0;
    int iid2_ = 0;
};

}  // namespace stirpola
