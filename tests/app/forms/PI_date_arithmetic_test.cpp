// tests/app/forms/PI_date_arithmetic_test.cpp - the form's spans, date order, month lengths, readable dates
// and ages.
#include "tests/app/forms/form_fixture.h"

using namespace formtest;

TEST(PIDates, DiffTable) {
    struct Case {
        const char *later, *earlier, *expect;
    } cases[] = {
        // The worked examples.
        {"1850-03-21", "1820-05-10", "29 years 10 months 11 days"},
        {"1851-05-10", "1850-05-20", "11 months 21 days"},
        {"1850-04-02", "1850-03-21", "1 week 5 days"},
        {"1852-03-01", "1852-02-29", "1 day"},
        {"1850--", "1820-05-10", "30 years"},
        {"1850-03-21", "1850-03-21", "0"},
        // Weeks, a year, month and year borrows.
        {"1850-03-15", "1850-03-01", "2 weeks 0 days"},
        {"1850-03-08", "1850-03-01", "1 week 0 days"},
        {"1850-03-07", "1850-03-01", "6 days"},
        {"1851-03-01", "1850-03-01", "1 year 0 months 0 days"},
        {"1851-01-05", "1850-12-20", "2 weeks 2 days"},
        // February: 28 days in 1900, 29 in 2000 and 1852 (the borrow takes the earlier month).
        {"1900-03-01", "1900-02-28", "1 day"},
        {"2000-03-01", "2000-02-28", "2 days"},
        {"1900-03-01", "1900-02-01", "1 month 0 days"},
        // Partial dates: no months without both months, no days without both days.
        {"1850-06-", "1850-03-21", "3 months"},
        {"1860-06-", "1850-03-21", "10 years 3 months"},
        {"1850-03-21", "1850--", "0"},
        // A negative year count is passed over like 0; dates before year 1 are just numbers.
        {"1820-01-01", "1850-01-01", "0"},
        {"1820-05-10", "1850-03-21", "1 month 20 days"},
        {"0005-01-01", "0001-01-01", "4 years 0 months 0 days"},
        // Texts that are not dates give a text, never a failure.
        {"", "", "0"},
        {"--", "--", "0"},
        {"abc", "1850-01-01", "0"},
        {"1850-13-02", "1850-13-01", "0"},
        {"1850-01-01", "1849-13-05", "1 year"},
        {"1850-01-01", "1849-?-05", "1 year"},
        {"?-?-?", "1850-01-01", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u8(PI::diff(chars(c.later), chars(c.earlier))), c.expect)
            << c.later << " from " << c.earlier;
}

TEST(PIDates, HostileTextsEndInText) {
    std::string longYear(600, '9');
    std::string big = "99999999999-12-31";
    for (const std::string& t :
         {longYear + "-01-01", big, std::string("-03-21"), std::string("----"), std::string(2000, '-')}) {
        EXPECT_NO_THROW(PI::diff(chars(t.c_str()), chars("1850-01-01"))) << t.substr(0, 20);
        EXPECT_NO_THROW(PI::diff(chars("1850-01-01"), chars(t.c_str()))) << t.substr(0, 20);
        EXPECT_NO_THROW(PI::getFormattedDate(chars(t.c_str()))) << t.substr(0, 20);
    }
    EXPECT_EQ(u8(PI::diff(chars(big.c_str()), chars("1850-12-31"))), "999998149 years 0 months 0 days");
}

TEST(PIDates, CompareIsPlainTextOrder) {
    struct Case {
        const char *a, *b;
        int expect;
    } cases[] = {
        {"1850--", "1850-03-21", -1},
        {"1850-3-5", "1850-03-21", 1},
        {"1850-03-21", "1850-03-21", 0},
        {"1850", "1850-01", -1},
        {"1851", "1850-12-31", 1},
        {"", "", 0},
        {"", "1", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PI::compare(chars(c.a), chars(c.b)), c.expect) << c.a << " ? " << c.b;
}

TEST(PIDates, MonthLengths) {
    EXPECT_EQ(PI::days(1900, 2), 28);
    EXPECT_EQ(PI::days(2000, 2), 29);
    EXPECT_EQ(PI::days(1852, 2), 29);
    EXPECT_EQ(PI::days(1851, 2), 28);
    EXPECT_EQ(PI::days(1850, 4), 30);
    EXPECT_EQ(PI::days(1850, 12), 31);
    EXPECT_EQ(PI::days(1850, 0), 0);
    EXPECT_EQ(PI::days(1850, 13), 0);
    EXPECT_EQ(PI::days(1850, -1), 0);
    EXPECT_EQ(PI::days(-4, 2), 29);
}

TEST(PIDates, FormattedDates) {
    struct Case {
        const char *in, *out;
    } cases[] = {
        {"1850-03-21", "21st Mar 1850"},
        {"1850-03-05", "5th Mar 1850"},
        {"1850-11-12", "12th Nov 1850"},
        {"1850-03-", "Mar 1850"},
        {"1850--", "1850"},
        {"1850-13-02", "2nd 1850"},
        {"--", ""},
        {"", ""},
        {"1850-01-01", "1st Jan 1850"},
        {"1850-01-02", "2nd Jan 1850"},
        {"1850-01-03", "3rd Jan 1850"},
        {"1850-01-11", "11th Jan 1850"},
        {"1850-01-13", "13th Jan 1850"},
        {"1850-01-22", "22nd Jan 1850"},
        {"1850-01-23", "23rd Jan 1850"},
        {"1850-01-31", "31st Jan 1850"},
        {"1850-3-5", "5th Mar 1850"},
        {"-03-21", "03"},
        {"1850-?-21", "21st 1850"},
    };
    for (const Case& c : cases) EXPECT_EQ(u8(PI::getFormattedDate(chars(c.in))), c.out) << c.in;
}

TEST(PIDates, AgeAtEventRules) {
    Family f;
    Ref<PA> p = f.person("Brown", "Ann");
    Ref<PA> gBirth = f.globalEvent("1850-03-21");
    Ref<PA> birth =
        f.event(*p, rec::person::slot::BIRTH_EVENT, nullptr, gBirth.get());  // dated by its global event
    Ref<PA> death = f.event(*p, rec::person::slot::DEATH_EVENT, "1900-05-01");
    Ref<PA> burial = f.event(*p, rec::person::slot::BURIAL_EVENT, "1900-05-09");
    Ref<PA> mid = f.event(*p, -1, "1870-06-01");
    mid->editSdp().date1type = RB::BEF;  // a qualifier does not move the date the age is taken at
    mid->editSdp().date2 = chars("1871-01-01");
    Ref<PA> before = f.event(*p, -1, "1849-01-01");
    Ref<PA> after = f.event(*p, -1, "1901-01-01");
    Ref<PA> yearOnly = f.event(*p, -1, "1850--");
    Ref<PA> undated = f.event(*p, -1, "--");
    Ref<PA> orphan = f.pl->createFastMode(nullptr, u'O');
    Ref<PA> c = f.couple(p.get(), nullptr);
    Ref<PA> wedding = f.event(*c, -1, "1875-01-01");
    wedding->editRefby().add(p->iid);  // a later person referrer does not count
    Ref<PA> lost = f.event(*p, -1, "1870-01-01");
    lost->editRefby().set(0, 9999);
    Ref<PA> forwarded = f.event(*p, -1, nullptr, mid.get());  // empty own date takes the forward record's
    Ref<PA> dashes = f.event(*p, -1, "--", mid.get());        // "--" is a date text of its own: no forwarding
    std::string before_ = dumpStore(*f.pl);
    struct Case {
        PA* event;
        const char* expect;
    } cases[] = {
        {birth.get(), "0"},
        {burial.get(), "not applicable"},
        {death.get(), "50 years 1 month 11 days"},
        {mid.get(), "20 years 2 months 11 days"},
        {before.get(), "not applicable"},
        {after.get(), "not applicable"},
        {yearOnly.get(), "not applicable"},
        {undated.get(), "not determined"},
        {orphan.get(), "not determined"},
        {wedding.get(), "not applicable"},
        {lost.get(), "not determined"},
        {forwarded.get(), "20 years 2 months 11 days"},
        {dashes.get(), "not determined"},
    };
    for (const Case& k : cases) EXPECT_EQ(u8(PI::ageAtEvent(*f.pl, *k.event)), k.expect) << k.event->iid;
    EXPECT_EQ(dumpStore(*f.pl), before_) << "ages read records without changing them";

    // Without a birth date there is no age, and without a death date no upper limit.
    Ref<PA> q = f.person("Grey", "Tom");
    Ref<PA> qEvent = f.event(*q, -1, "1870-01-01");
    EXPECT_EQ(u8(PI::ageAtEvent(*f.pl, *qEvent)), "not determined");
    f.event(*q, rec::person::slot::BIRTH_EVENT, "1850--");
    Ref<PA> late = f.event(*q, -1, "2050-01-01");
    EXPECT_EQ(u8(PI::ageAtEvent(*f.pl, *late)), "200 years");
    Ref<PA> sameYear = f.event(*q, -1, "1850-03-21");
    EXPECT_EQ(u8(PI::ageAtEvent(*f.pl, *sameYear)), "0");
}
