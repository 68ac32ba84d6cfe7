// tests/app/editors/evidence/evidence_fixture.h - a family store with evidence, archives and computer
// files, a working folder whose MEDIA holds a picture and a text file, and the Evidence tab in a window.
#pragma once
#include <filesystem>
#include <fstream>

#include "app/editors/editor_kinds.h"
#include "app/editors/evidence/P9_evidence_tab.h"
#include "toolkit/composites/EA_combo_box.h"
#include "toolkit/core/AH_theme.h"
#include "tests/app/editors/editor_fixture.h"
#include "tests/app/tools/media_fixture.h"

namespace evidencetest {

using namespace editortest;
using namespace vexomir;
namespace fs = std::filesystem;
namespace vs = rec::globalevidence::slot;
namespace cfu = rec::computerfile::user;

/// On top of the family store (persons 1 and 2, notes 3, task 4):
///   couple 5 (person 1 its male partner), child 6 of the couple (parentage 7),
///   private address 8 of person 1;
///   archive 9 "County Record Office", archive 10 "Parish Chest" (exclusive, holding 12);
///   global evidence 11 "Census 1881" (files 13 picture, 14 text), 12 "Parish register"
///   (filed in archive 10);
///   computer files 13 ("church.png", "Church photo") and 14 ("notes.txt", "Transcript");
///   private evidence 15 of person 1 citing 12, 16 of the private address 8 citing 11,
///   17 of the couple citing 11, 18 of the parentage 7 citing 12.
class EvidenceTest : public EditorTest {
protected:
    void SetUp() override {
        EditorKinds::clear();  // none that an earlier test (a main frame it built) registered
        EditorTest::SetUp();
        RecordEdits e(*pl, nullptr, RecordEdits::Mode::Fast);
        c5 = e.create(u'E');
        e.linkPartner(*p1, *c5, rec::couple::slot::MALE_PARTNER);
        ch6 = e.create(u'D');
        par7 = e.linkChild(*ch6, *c5, 0);
        adr8 = e.create(u'N');
        e.link(*p1, RecordEdits::Place::ids(rec::person::slot::PRIVATE_ADDRESSES), *adr8);
        a9 = archive(e, "County Record Office", 1);
        a10 = archive(e, "Parish Chest", 2);
        g11 = global(e, "Census 1881");
        g12 = global(e, "Parish register");
        e.link(*g12, RecordEdits::Place::forward(), *a10);
        f13 = file(e, "church.png", "Church photo");
        f14 = file(e, "notes.txt", "Transcript");
        e.link(*g11, RecordEdits::Place::ids(vs::FILES), *f13);
        e.link(*g11, RecordEdits::Place::ids(vs::FILES), *f14);
        q15 = cite(e, *p1, *g12);
        q16 = cite(e, *adr8, *g11);
        q17 = cite(e, *c5, *g11);
        q18 = cite(e, *par7, *g12);
        media.picture("church.png", 40, 30);
        std::ofstream(media.dir / "MEDIA" / "notes.txt") << "Transcript\n";
        pl->setChanged(false);
    }
    void TearDown() override {
        EditorKinds::clear();
        EditorTest::TearDown();
    }
    Ref<PA> archive(RecordEdits& e, const char* name, int exclusive) {
        Ref<PA> a = e.create(u'X');
        a->user->set(rec::archive::user::NAME, String(name));
        a->type4 = static_cast<int8_t>(exclusive);
        return a;
    }
    Ref<PA> global(RecordEdits& e, const char* title) {
        Ref<PA> g = e.create(u'V');
        g->user->set(rec::globalevidence::user::DESCRIPTION, String(title));
        return g;
    }
    Ref<PA> file(RecordEdits& e, const char* name, const char* description) {
        Ref<PA> f = e.create(u'Y');
        f->user->setMinimumElements(cfu::COUNT);
        f->user->set(cfu::FILE_NAME, String(name));
        f->user->set(cfu::DESCRIPTION, String(description));
        return f;
    }
    Ref<PA> cite(RecordEdits& e, PA& owner, PA& g) {
        Ref<PA> q = e.create(u'Q');
        e.link(owner, RecordEdits::Place::evidence(), *q);
        e.link(*q, RecordEdits::Place::forward(), g);
        return q;
    }
    /// The tab in a window with the store and the spy attached.
    Ref<P9> tab() {
        auto t = make<P9>(false);
        h.place(t, 0, 0, 1000, 640);
        t->setFile(pl.get());
        spy = make<Spy>();
        pl->addPersonReceiver(spy.get());
        h.idle();
        return t;
    }
    /// The theme at font step `step`; the tab with the first global evidence open.
    Ref<P9> globalEditorAt(int step) {
        Ref<AH> theme = AH::createNewInstance();
        theme->setFonts(step);
        h.rootPane()->setIH(theme);
        h.retheme();
        auto p9 = tab();
        p9->evidenceList()->setSelectedIndex(0);
        p9->button(P9::SEL1)->doClick();
        return p9;
    }
    /// Opens a combo box's list with its arrow and clicks its row `row`, as the user does.
    void chooseRow(EA* box, int row) {
        CR* arrow = box->getArrow();
        h.click(arrow->getWidth() / 2, arrow->getHeight() / 2, 1, InputEvent::BUTTON1_MASK, arrow);
        ASSERT_TRUE(box->isPoppedUp());
        CE* list = box->getList();
        h.click(10, list->getRowHeight() * row + list->getRowHeight() / 2, 1, InputEvent::BUTTON1_MASK, list);
        ASSERT_FALSE(box->isPoppedUp());
        ASSERT_EQ(box->getSelectedIndex(), row);
    }
    static std::vector<std::string> lines(PB* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->dataSize(); i++) out.push_back(u8(list->get(i)));
        return out;
    }

    tooltest::MediaFolder media;
    Ref<PA> c5, ch6, par7, adr8, a9, a10, g11, g12, f13, f14, q15, q16, q17, q18;
};

}  // namespace evidencetest
