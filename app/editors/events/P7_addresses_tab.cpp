// app/editors/events/P7_addresses_tab.cpp - P7: what the Addresses tab lists, makes and opens.
#include "app/editors/events/P7_addresses_tab.h"

#include "app/editors/editor_support.h"
#include "app/editors/events/P4_global_address_editor.h"
#include "app/editors/events/PZ_private_address_editor.h"
#include "app/model/record_slots.h"
#include "app/services/QP_text_catalogue.h"
#include "app/services/file_window_services.h"
#include "app/services/frame_metrics.h"

namespace stirpola {

using namespace vexomir;

namespace {
// Adapts the shared two-list tab to addresses: a table of types, slots, headings and sizes goes to
// the base class, which calls back for row texts, list contents, editors and new records.
// Attaching a file first fills the whole-file list, if need be over several calls, and passes the
// file to the base class only once that fill reports success.
TwoListTab::Kind addressKind() {
    TwoListTab::Kind k{};
    k.global = u'S';
    k.priv = u'N';
    k.word = "Address";
    k.globalHeading = "GLOBAL ADDRESSES";
    k.privateHeading = "PRIVATE ADDRESSES";
    k.globalNav = "Global Address";
    k.privateNav = "Pr Address";
    k.otherNav = nullptr;
    // The current record can be a person or a couple, and each type names its own slot for private
    // addresses.
    k.personSlot = rec::person::slot::PRIVATE_ADDRESSES;
    k.coupleSlot = rec::couple::slot::PRIVATE_ADDRESSES;
    k.globalGroupSlot = rec::globaladdress::slot::PRIVATE_GROUPS;
    k.privateGroupSlot = rec::privateaddress::slot::PRIVATE_GROUPS;
    k.panelKey = QP::getInstance().P7;
    k.capacity1 = 1000;
    k.capacity2 = 100;
    k.globalCode = "P4";
    k.privateCode = "PZ";
    k.listGap = FrameMetrics::GAP4;
    k.boxGap = FrameMetrics::GAP8;
    k.buttonGap = 0;
    k.idColumns = true;
    k.edge = true;
    return k;
}
}  // namespace

P7::P7(bool viewonly) : TwoListTab(addressKind(), viewonly) {}

CharArray P7::globalText(PA& g) const {
    return PB::getAddrLines(&g);
}

void P7::setFile(PL* store) {
    restartKept();
    // The latest possible time point serves as the deadline, so the fill is not cut short by the
    // clock.
    attachFile(store, std::chrono::steady_clock::time_point::max());
}

bool P7::attachFile(PL* store, std::chrono::steady_clock::time_point until) {
    // After false the base class has not been given this store yet, so the caller has to call
    // again until the result is true.
    if (!fillKept(store, until)) return false;
    TwoListTab::setFile(store);
    return true;
}

void P7::fillGlobal(PB& list) {
    fillGlobalKept(list);
}
void P7::fillPrivate(PB& list, const BB* ids) {
    leftNotKept(list);
    list.setAddrList(getFile(), ids);
}
void P7::fillCouples(PB& list, PA& person) {
    list.setPersonCouplesAddrList(getFile(), &person);
}
void P7::fillPartners(PB& list, PA& couple) {
    list.setPartnersAddrList(getFile(), &couple);
}

Ref<RecordEditor> P7::makeGlobalEditor(LC* lc, bool viewonly) {
    return make<P4>(lc, viewonly);
}
Ref<RecordEditor> P7::makePrivateEditor(LC* lc, bool viewonly) {
    return make<PZ>(lc, viewonly);
}

CharArray P7::initGlobal(PA& g) {
    // The same text is stored as an address line and returned, so the record and the returned text
    // agree from the start.
    g.getObjLines(rec::globaladdress::slot::ADDRESS_LINES)->add(String("New Address"));
    return String("New Address").toCharArray();
}

CharArray P7::initPrivate(PA& p) {
    (void)p;
    // A new private address starts without text, and nothing is written to its record here.
    return CharArray(0);
}

void P7::unknownAction(int code) {
    RunLog::line(EditorButtons::text(QP::getInstance().P7).toUtf8() + " unrecognised Action Value: " +
                 std::to_string(code));
}

}  // namespace stirpola
