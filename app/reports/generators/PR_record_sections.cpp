// app/reports/generators/PR_record_sections.cpp - PR's person line and the event text with its address short
// form and ids.
#include "app/model/PL_record_store.h"
#include "app/model/record_slots.h"
#include "app/reports/generators/PR_file_reports.h"

namespace stirpola {

using vexomir::BZ;
using vexomir::CharArray;

void PR::appendPersonName(BZ& b, PA& p) {
    PA::getSurname2(*persons, &p, b);
    b.a(", ");
    PA::getForenames2(*persons, &p, b);
}

void PR::person1(PA& p, bool sex) {
    bz.reset();
    padId(bz, p.iid);
    bz.b2();
    appendPersonName(bz, p);
    if (sex) bz.a("  (").a(PA::getSex(p.type2)).a(u')');
    int birth = p.peekIntValue(rec::person::slot::BIRTH_EVENT);
    CharArray text = birth != 0 ? getEventDateAndAddr(birth, wbz) : PA::zerochar();
    if (text.length() > 0) {
        bz.a("  b. ");
        appendFitting(bz, text);
    }
    addLine(bz);
}

CharArray PR::getEventDateAndLoc(int id, BZ& buf) {
    PA* e = rec(id);
    if (!e || (e->type != PRIVATEEVENT && e->type != GLOBALEVENT)) return PA::zerochar();
    getDate(startDate(*e), buf);
    int privateId = 0;
    if (e->type == PRIVATEEVENT) {
        privateId = e->iid;
        e = rec(e->fwdiid);
        if (!e) return PA::zerochar();
    }
    if (buf.length() == 0) getDate(startDate(*e), buf);
    if (buf.length() == 0) buf.a("?? ??? ????");
    PA* s = rec(e->fwdiid);
    bool address = s && s->type == GLOBALADDRESS;
    if (address) {
        buf.b2();
        appendFitting(buf, userField(*s, rec::globaladdress::user::SHORT_FORM));
    }
    if (buf.length() > LINE - 60) buf.setLength(LINE - 60);
    buf.a("    Event ").lsquare().a(privateId).comma().a(e->iid).rsquare();
    if (address) buf.a("  Address ").lsquare().a(s->iid).rsquare();
    return buf.getChars();
}

}  // namespace stirpola
