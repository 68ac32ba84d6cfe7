// tests/app/templates/certificate_forms_test.cpp - the five certificate forms: entries after a load,
// edit-save-read back, kept texts, emptiness, states and receivers.
#include "app/templates/certificate_forms.h"

#include "tests/app/templates/template_fixture.h"

using namespace templatetest;

namespace {

// What the tests need to know of one form: its class name, its number of entries, which of them
// are dates, and how to make it.
struct FormCase {
    const char* code;
    int n;
    std::vector<int> dates;
    Ref<CertificateForm> (*make)();
};

// Gives the five form types one common signature, so that a plain function pointer in the table
// can make any of them.
template <class T>
Ref<CertificateForm> makeForm() {
    return vexomir::make<T>();
}

// Built once and handed out by reference, so the cases the tests refer to stay valid. The order
// matters: tests below pick RH as [0] and RL as [4].
const std::vector<FormCase>& cases() {
    static const std::vector<FormCase> all = {
        {"RH", 10, {1, 5}, &makeForm<RH>},
        {"RI", 13, {2, 9}, &makeForm<RI>},
        {"RJ", 26, {2, 19, 23}, &makeForm<RJ>},
        {"RK", 25, {3, 7, 19, 22}, &makeForm<RK>},
        {"RL", 29, {2, 26}, &makeForm<RL>},
    };
    return all;
}

// Makes a form from its case and shows it in a window. The harness is declared first, so it
// outlives the form reference held here.
struct CertWindow {
    explicit CertWindow(const FormCase& c) : h(1100, 620) {
        form = c.make();
        h.place(form, 0, 0, 1100, 620);
        h.retheme();
    }
    harness::WidgetHarness h;
    Ref<CertificateForm> form;
};

bool isDate(const FormCase& c, int i) {
    for (int d : c.dates)
        if (d == i) return true;
    return false;
}

// Makes a date that differs for each entry, so that a value saved to the wrong place is noticed.
// The day stays within 1 to 28 and is valid in every month; nothing is padded with zeros. Entry 2
// gives "1852-3-3", entry 26 gives "1876-3-27".
std::string dateFor(int i) {
    return std::to_string(1850 + i) + "-" + std::to_string(1 + i % 12) + "-" + std::to_string(1 + i % 28);
}

}  // namespace

TEST(CertificateForms, EveryFormHasItsEntriesInScreenOrderAndRoundTrips) {
    for (const FormCase& c : cases()) {
        SCOPED_TRACE(c.code);
        CertWindow w(c);
        ASSERT_EQ(w.form->entryCount(), c.n);
        EXPECT_STREQ(w.form->className(), c.code);
        // An entry is either a date or a text: dateField gives null for a text entry, and the loop
        // below relies on textField giving null for a date.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(w.form->dateField(i) != nullptr, isDate(c, i)) << i;
        // Screen order: rows from the top, left to right within a row.
        for (int i = 1; i < c.n; ++i) {
            const auto& a = w.form->grid().fields[static_cast<size_t>(i - 1)];
            const auto& b = w.form->grid().fields[static_cast<size_t>(i)];
            // Within one row the earlier field must end before the next begins, so this rules out
            // overlapping fields as well as a wrong order.
            EXPECT_TRUE(a.row < b.row || (a.row == b.row && a.last < b.first)) << i;
        }
        Evidence ev;
        Ref<PA> v = ev.record();
        w.form->loadInfo(ev.pl, v);
        EXPECT_TRUE(w.form->isEmpty());
        EXPECT_TRUE(entries(*v).empty()) << "a load makes no list";
        for (int i = 0; i < c.n; ++i) {
            // The typed text has blanks on both sides, while the expected value below has none:
            // the save trims what the user typed.
            if (auto* cg = w.form->textField(i))
                typeInto(w.h, cg, u16(" E" + std::to_string(i) + "  "));
            else
                w.form->dateField(i)->setText(String(dateFor(i).c_str()));
        }
        EXPECT_FALSE(w.form->isEmpty());
        EXPECT_EQ(w.form->saveInfo(v), v);
        Entries want;
        for (int i = 0; i < c.n; ++i) want.push_back(isDate(c, i) ? dateFor(i) : "E" + std::to_string(i));
        EXPECT_EQ(entries(*v), want);
        EXPECT_EQ(u8(w.form->textField(0)->getText()), "E0") << "the field shows what was saved";
        // A fresh form reads every value back into the field it came from.
        CertWindow again(c);
        again.form->loadInfo(ev.pl, v);
        for (int i = 0; i < c.n; ++i) {
            std::string shown = u8(again.form->textField(i) ? again.form->textField(i)->getText()
                                                            : again.form->dateField(i)->getText());
            EXPECT_EQ(shown, want[static_cast<size_t>(i)]) << i;
        }
        EXPECT_FALSE(ev.pl->isChanged()) << "the form marks nothing changed";
    }
}

TEST(CertificateForms, EmptySaveWritesDashesAtTheDatesAndShortListsShowEmpty) {
    for (const FormCase& c : cases()) {
        SCOPED_TRACE(c.code);
        CertWindow w(c);
        Evidence ev;
        Entries two = {"Mary Ann", "F"};
        Ref<PA> v = ev.record(&two);
        std::string before = dump(*v);
        w.form->loadInfo(ev.pl, v);
        w.form->loadInfo(ev.pl, v);
        EXPECT_EQ(dump(*v), before) << "shown twice, unchanged, not padded";
        EXPECT_EQ(u8(w.form->textField(0)->getText()), "Mary Ann");
        Ref<PA> blank = ev.record();
        // The form still shows the two entries of the record before, so an empty record has to
        // clear the fields and not just skip them.
        w.form->loadInfo(ev.pl, blank);
        EXPECT_TRUE(w.form->isEmpty());
        w.form->saveInfo(blank);
        Entries got = entries(*blank);
        ASSERT_EQ(static_cast<int>(got.size()), c.n);
        // A save of an empty form still writes the full list. An empty date is three empty parts
        // with their two separators, "--", so a saved date entry is not an empty string.
        for (int i = 0; i < c.n; ++i) EXPECT_EQ(got[static_cast<size_t>(i)], isDate(c, i) ? "--" : "") << i;
    }
}

TEST(CertificateForms, WhatTheFormCannotShowIsKeptUntilTheUserChangesIt) {
    const FormCase& c = cases()[0];  // RH: 10 entries, dates at 1 and 5
    CertWindow w(c);
    Evidence ev;
    std::string longText(250, 'x');
    // Thirteen entries for a form of ten. Entry 0 is longer than its field takes, entry 1 is no
    // date, entry 2 has blanks around it, and the last three have no field at all.
    Entries stored = {longText, "about 1850", " padded ", "3", "", "", "", "", "", "", "extra 1", "extra 2", "extra 3"};
    Ref<PA> v = ev.record(&stored);
    w.form->loadInfo(ev.pl, v);
    EXPECT_EQ(w.form->textField(0)->getLength(), 100) << "shown cut";
    w.form->saveInfo(v);
    EXPECT_EQ(entries(*v), stored) << "an untouched save writes back what was stored, extras included";
    typeInto(w.h, w.form->textField(0), u"Short");
    // A date without a day is accepted and saved as it stands, with its last part empty.
    w.form->dateField(1)->setText(String("1851-2-"));
    w.form->saveInfo(v);
    Entries got = entries(*v);
    ASSERT_EQ(got.size(), stored.size());
    EXPECT_EQ(got[0], "Short");
    EXPECT_EQ(got[1], "1851-2-");
    // The blanks stay because this field was not touched; trimming applies to what the user
    // changes, field by field.
    EXPECT_EQ(got[2], " padded ");
    EXPECT_EQ(got[12], "extra 3");
}

TEST(CertificateForms, StatesReceiversAndRefusals) {
    const FormCase& c = cases()[4];  // RL
    CertWindow w(c);
    Ref<harness::SignalRecorder> rec = make<harness::SignalRecorder>();
    // The same receiver is added twice on purpose. One typed letter must still reach it once, and
    // a single removal further down must silence it.
    w.form->addGenericReceiver(rec.get());
    w.form->addGenericReceiver(rec.get());
    Evidence ev;
    Entries one = {"Kew"};
    Ref<PA> v = ev.record(&one);
    w.form->loadInfo(ev.pl, v);
    w.form->saveInfo(v);
    EXPECT_TRUE(rec->log.empty()) << "loads and saves report nothing";
    typeInto(w.h, w.form->textField(1), u"S");
    EXPECT_EQ(rec->codes(), std::vector<int>{vexomir::IR::TEXT_CHANGED}) << "heard once";
    rec->clear();
    w.form->dateField(2)->part(0)->setText(String("1860"));
    EXPECT_FALSE(rec->log.empty()) << "a date part reports a change";
    rec->clear();
    // Switched off, neither a load nor a changed text reaches the receiver, though it is still
    // registered.
    w.form->setGenericReceiverEnabled(false);
    w.form->loadInfo(ev.pl, v);
    w.form->textField(1)->setText(String("quiet"));
    EXPECT_TRUE(rec->log.empty());
    w.form->setGenericReceiverEnabled(true);
    w.form->removeGenericReceiver(rec.get());
    w.form->textField(1)->setText(String("gone"));
    EXPECT_TRUE(rec->log.empty());

    w.form->setEditable(false);
    for (int i = 0; i < c.n; ++i) {
        // Date entries have no text field, so the loop passes over them.
        if (auto* cg = w.form->textField(i)) {
            EXPECT_FALSE(cg->isEditable()) << i;
        }
    }
    w.form->setEditable(true);
    EXPECT_TRUE(w.form->textField(0)->isEditable());
    w.form->textField(3)->setText(String("   "));
    EXPECT_FALSE(w.form->isEmpty()) << "blanks count until a save trims them";

    // Refusals: no record, no store, a record of another type.
    std::string before = dump(*v);
    EXPECT_EQ(w.form->saveInfo(nullptr), nullptr);
    Ref<PA> person = ev.pl->createFastMode(nullptr, PC::PERSON);
    std::string personBefore = dump(*person);
    // A record of the wrong type is answered with null, where an accepted save returns the record
    // itself, and nothing is written to it.
    EXPECT_EQ(w.form->saveInfo(person), nullptr);
    EXPECT_EQ(dump(*person), personBefore);
    w.form->textField(0)->setText(String("kept"));
    // Without a store or without a record the load leaves the fields alone, so unsaved text stays
    // in place.
    w.form->loadInfo(nullptr, v);
    w.form->loadInfo(ev.pl, nullptr);
    EXPECT_EQ(u8(w.form->textField(0)->getText()), "kept");
    EXPECT_EQ(dump(*v), before);
}

TEST(CertificateForms, MarriageCertificatePicture) {
    CertWindow w(cases()[4]);
    Evidence ev;
    Entries e = {"Richmond", "Surrey", "1875-6-1", "Tuesday", "212", "St Mary", "Kew", "rites of the", "banns",
                 "J. Smith", "A. Smith", "", "Thomas Grey", "25", "bachelor", "Gardener", "Kew Road",
                 "William Grey", "Gardener", "Ann Brown", "22", "spinster", "", "Kew Green", "John Brown",
                 "Labourer", "1990-3-4", "", "MXA 123456"};
    Ref<PA> v = ev.record(&e);
    // The form gets its preferred size in place of the window's, so the picture shows the whole
    // form at the size it asks for.
    w.form->setBounds(0, 0, w.form->getPreferredSize().width, w.form->getPreferredSize().height);
    w.form->validate();
    w.form->loadInfo(ev.pl, v);
    w.h.retheme();
    EXPECT_TRUE(harness::matchesPicture(w.h.snapshot(w.form.get()), "app/templates/marriage_certificate.png"));
}
