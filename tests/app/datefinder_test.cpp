#include "calender/datefinder.h"
#include "calender/datetext.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace qm {
namespace {

using Type = IntervalType;

CivilDate d(int year, int month, int day) {
    return {year, month, day};
}

TEST(CivilDates, DayNumbersRoundTripAcrossTheYears) {
    EXPECT_EQ(dayNumber(d(1970, 1, 1)), 0);
    EXPECT_EQ(dayNumber(d(2000, 3, 1)), 11017);
    EXPECT_EQ(dayNumber(d(1969, 12, 31)), -1);
    for (long long day = dayNumber(d(kFirstYear, 1, 1)); day <= dayNumber(d(kLastYear, 12, 31));
         day += 97) {
        const CivilDate date = dateOfDayNumber(day);
        ASSERT_TRUE(isValidDate(date)) << day;
        ASSERT_EQ(dayNumber(date), day);
    }
}

TEST(CivilDates, WeekdaysAndMonthLengths) {
    EXPECT_EQ(weekday(d(2026, 1, 1)), 4); // Thursday
    EXPECT_EQ(weekday(d(2026, 3, 1)), 0); // Sunday
    EXPECT_EQ(weekday(d(1900, 1, 1)), 1); // Monday
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    EXPECT_FALSE(isValidDate(d(2026, 2, 29)));
    EXPECT_FALSE(isValidDate(d(99, 12, 31)));
}

struct CountCase {
    Type type;
    CivilDate from;
    CivilDate to;
    long long count;
};

TEST(CountIntervals, BoundariesCrossed) {
    const CountCase cases[] = {
        {Type::Day, d(2026, 1, 1), d(2026, 3, 1), 59},
        {Type::Day, d(2026, 3, 1), d(2026, 1, 1), -59},
        {Type::Day, d(2024, 1, 1), d(2025, 1, 1), 366},
        {Type::Year, d(2025, 12, 31), d(2026, 1, 1), 1},
        {Type::Year, d(2026, 1, 1), d(2026, 12, 31), 0},
        {Type::Year, d(2026, 1, 1), d(2025, 12, 31), -1},
        {Type::Month, d(2026, 1, 31), d(2026, 2, 1), 1},
        {Type::Month, d(2026, 1, 1), d(2026, 1, 31), 0},
        {Type::Month, d(2025, 11, 15), d(2027, 2, 1), 15},
        {Type::Month, d(2026, 2, 1), d(2026, 1, 31), -1},
        // Weeks are the Sundays after the first date up to and including the second.
        {Type::Week, d(2026, 1, 3), d(2026, 1, 4), 1},  // Saturday to Sunday
        {Type::Week, d(2026, 1, 4), d(2026, 1, 10), 0}, // Sunday to Saturday
        {Type::Week, d(2026, 1, 4), d(2026, 1, 11), 1},
        {Type::Week, d(2026, 1, 1), d(2026, 3, 1), 9},
        {Type::Week, d(2026, 1, 11), d(2026, 1, 10), -1},
        {Type::Week, d(2026, 1, 5), d(2026, 1, 4), 0},
        {Type::Day, d(2026, 5, 5), d(2026, 5, 5), 0},
    };
    for (const CountCase& c : cases)
        EXPECT_EQ(countIntervals(c.type, c.from, c.to), c.count)
            << c.from.year << "-" << c.from.month << "-" << c.from.day << " to " << c.to.year << "-"
            << c.to.month << "-" << c.to.day;
}

struct MoveCase {
    Type type;
    long long count;
    CivilDate from;
    std::optional<CivilDate> to;
};

TEST(MoveDate, NewDatesClampToTheMonthEnd) {
    const MoveCase cases[] = {
        {Type::Month, 1, d(2026, 1, 31), d(2026, 2, 28)},
        {Type::Month, -1, d(2026, 3, 31), d(2026, 2, 28)},
        {Type::Month, 1, d(2024, 1, 31), d(2024, 2, 29)},
        {Type::Month, 13, d(2025, 12, 15), d(2027, 1, 15)},
        {Type::Month, -12, d(2026, 1, 15), d(2025, 1, 15)},
        {Type::Year, 1, d(2024, 2, 29), d(2025, 2, 28)},
        {Type::Year, -26, d(2026, 6, 30), d(2000, 6, 30)},
        {Type::Week, 2, d(2026, 1, 15), d(2026, 1, 29)},
        {Type::Week, -1, d(2026, 1, 1), d(2025, 12, 25)},
        {Type::Day, 59, d(2026, 1, 1), d(2026, 3, 1)},
        {Type::Day, -1, d(2026, 1, 1), d(2025, 12, 31)},
        {Type::Day, 0, d(2026, 1, 1), d(2026, 1, 1)},
        // Beyond the years a date may have: no date at all.
        {Type::Year, 8000, d(2026, 1, 1), std::nullopt},
        {Type::Day, -1, d(kFirstYear, 1, 1), std::nullopt},
        {Type::Month, 1, d(kLastYear, 12, 1), std::nullopt},
        {Type::Day, 1'000'000'000'000LL, d(2026, 1, 1), std::nullopt},
        {Type::Week, -1'000'000'000'000LL, d(2026, 1, 1), std::nullopt},
    };
    for (const MoveCase& c : cases)
        EXPECT_EQ(moveDate(c.type, c.count, c.from), c.to)
            << static_cast<int>(c.type) << " " << c.count;
}

TEST(IntervalCount, NumbersRoundToTheNearestWholeNumber) {
    const std::pair<const char*, std::optional<long long>> cases[] = {
        {"2", 2},
        {" -1 ", -1},
        {"1.5", 2},
        {"-1.5", -2},
        {"2.4", 2},
        {"1,000", 1000},
        {"0", 0},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"2 weeks", std::nullopt},
        {"1E20", std::nullopt},
    };
    for (const auto& [text, count] : cases)
        EXPECT_EQ(intervalCount(text), count) << text;
}

TEST(MonthCells, DaysSitUnderTheirWeekdays) {
    // January 2026 begins on a Thursday.
    EXPECT_EQ(dayInMonthCell(2026, 1, 0, 0, 4), 1);
    EXPECT_EQ(dayInMonthCell(2026, 1, 0, 0, 3), std::nullopt);
    EXPECT_EQ(dayInMonthCell(2026, 1, 0, 4, 6), 31);
    EXPECT_EQ(dayInMonthCell(2026, 1, 0, 5, 0), std::nullopt);
    EXPECT_EQ(dayInMonthCell(2026, 1, 1, 0, 3), 1); // weeks from Monday
    // August 2026 begins on a Saturday and needs the sixth row.
    EXPECT_EQ(dayInMonthCell(2026, 8, 0, 5, 1), 31);
    for (int day = 1; day <= 31; ++day) {
        const auto [row, column] = monthCellOfDay(d(2026, 8, day), 1);
        EXPECT_EQ(dayInMonthCell(2026, 8, 1, row, column), day);
    }
}

// Dates written as year-month-day, so the steps are seen apart from any language.
std::optional<CivilDate> readIso(const std::string& text) {
    int y = 0, m = 0, day = 0;
    if (std::sscanf(text.c_str(), "%d-%d-%d", &y, &m, &day) != 3 || !isValidDate(d(y, m, day)))
        return std::nullopt;
    return d(y, m, day);
}

std::string writeIso(const CivilDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date.year, date.month, date.day);
    return text;
}

struct FinderCase {
    bool newDate;
    int index;
    DateFinderFields in;
    DateFinderFields out;
    std::optional<CivilDate> shown;
    std::string message = {};
};

TEST(CalculateDates, EachStepStandsAlone) {
    const FinderCase cases[] = {
        {false, 0, {"2026-1-1", "2026-3-1", ""}, {"2026/01/01", "2026/03/01", "59"}, {}},
        {false, 3, {"2025-12-31", "2026-1-1", ""}, {"2025/12/31", "2026/01/01", "1"}, {}},
        {false, 2, {"2026-3-1", "2026-1-31", ""}, {"2026/03/01", "2026/01/31", "-2"}, {}},
        {false, 1, {"2026-1-1", "2026-3-1", ""}, {"2026/01/01", "2026/03/01", "9"}, {}},
        // Not a date: the old result goes, the field is named, and the date that is
        // one is still rewritten.
        {false,
         0,
         {"2026-1-1", "soon", "7"},
         {"2026/01/01", "soon", ""},
         {},
         " The End Date Is Not a Date "},
        {false,
         0,
         {"", "2026-1-1", "7"},
         {"", "2026/01/01", ""},
         {},
         " The Start Date Is Not a Date "},
        {false, 0, {"x", "y", "7"}, {"x", "y", ""}, {}, " The Start Date Is Not a Date "},
        {true, 2, {"1", "2026-1-31", ""}, {"1", "2026/01/31", "2026/02/28"}, d(2026, 2, 28)},
        {true, 2, {"-1", "2026-3-31", ""}, {"-1", "2026/03/31", "2026/02/28"}, d(2026, 2, 28)},
        {true, 1, {"2", "2026-1-15", ""}, {"2", "2026/01/15", "2026/01/29"}, d(2026, 1, 29)},
        {true, 0, {"2.5", "2026-1-15", ""}, {"2.5", "2026/01/15", "2026/01/18"}, d(2026, 1, 18)},
        {true,
         0,
         {"two", "2026-1-15", "x"},
         {"two", "2026/01/15", ""},
         {},
         " The Interval Is Not a Number "},
        {true,
         0,
         {"2", "someday", "x"},
         {"2", "someday", ""},
         {},
         " The Begining Date Is Not a Date "},
        {true, 3, {"9000", "2026-1-15", "x"}, {"9000", "2026/01/15", "x"}, {}},
    };
    for (const FinderCase& c : cases) {
        const DateFinderOutcome got = calculateDates(c.newDate, c.index, c.in, readIso, writeIso);
        EXPECT_EQ(got.fields.first, c.out.first) << c.in.first << " " << c.in.second;
        EXPECT_EQ(got.fields.second, c.out.second) << c.in.first << " " << c.in.second;
        EXPECT_EQ(got.fields.result, c.out.result) << c.in.first << " " << c.in.second;
        EXPECT_EQ(got.newDate, c.shown) << c.in.first << " " << c.in.second;
        EXPECT_EQ(got.message, c.message) << c.in.first << " " << c.in.second;
    }
}

struct ReadCase {
    const char* locale;
    const char* text;
    std::optional<CivilDate> date;
};

TEST(DateText, ReadsTheLocaleFormsAndItsOwn) {
    const ReadCase cases[] = {
        {"C", "01  Mar  2026", d(2026, 3, 1)},  {"C", "01 Mar 2026", d(2026, 3, 1)},
        {"C", " 1 mar 2026 ", d(2026, 3, 1)},   {"C", "01-March-2026", d(2026, 3, 1)},
        {"C", "March 1, 2026", d(2026, 3, 1)},  {"C", "2026-03-01", d(2026, 3, 1)},
        {"en_US", "3/1/2026", d(2026, 3, 1)},   {"en_US", "3/1/26", d(2026, 3, 1)},
        {"en_US", "03/01/45", d(1945, 3, 1)},   {"en_US", "Sunday, March 1, 2026", d(2026, 3, 1)},
        {"en_GB", "01/03/2026", d(2026, 3, 1)}, {"de_DE", "01.03.2026", d(2026, 3, 1)},
        {"de_DE", "1.3.26", d(2026, 3, 1)},     {"C", "", std::nullopt},
        {"C", "31 Feb 2026", std::nullopt},     {"C", "hello", std::nullopt},
        {"C", "01 Mar 0050", std::nullopt},     {"en_US", "13/1/2026", std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(readDate(c.text, QLocale(c.locale)), c.date) << c.locale << " " << c.text;
}

// The other usual ways of typing a date, and a month and day of the current year.
TEST(DateText, ReadsOtherSeparatorsShortYearsAndMonthAndDay) {
    const ReadCase cases[] = {
        {"en_US", "3-1-2026", d(2026, 3, 1)},  {"en_US", "3.1.2026", d(2026, 3, 1)},
        {"en_US", "03-01-26", d(2026, 3, 1)},  {"en_US", "01-Mar-26", d(2026, 3, 1)},
        {"en_US", "01 Mar 26", d(2026, 3, 1)}, {"en_US", "2026/03/01", d(2026, 3, 1)},
        {"en_US", "2026.3.1", d(2026, 3, 1)},  {"en_US", "3/1", d(2026, 3, 1)},
        {"en_US", "2/29", std::nullopt},       {"en_US", "12-31", d(2026, 12, 31)},
        {"en_GB", "1-3-2026", d(2026, 3, 1)},  {"en_GB", "1/3", d(2026, 3, 1)},
        {"de_DE", "1/3/2026", d(2026, 3, 1)},  {"C", "01-Mar-26", d(2026, 3, 1)},
        {"en_US", "13/1", std::nullopt},       {"en_US", "3/1/", std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(readDate(c.text, QLocale(c.locale), 2026), c.date) << c.locale << " " << c.text;
    EXPECT_EQ(readDate("2/29", QLocale("en_US"), 2028), d(2028, 2, 29));
    // Without a current year a month and day are no date.
    EXPECT_EQ(readDate("3/1", QLocale("en_US")), std::nullopt);
}

TEST(DateText, WritesThePatternsOfTheWindows) {
    const QLocale c = QLocale::c();
    EXPECT_EQ(writeDate(d(2026, 3, 1), kFieldDatePattern, c), "01  Mar  2026");
    EXPECT_EQ(writeDate(d(2026, 3, 1), kTodayDatePattern, c), "01 Mar 2026");
    EXPECT_EQ(writeDate(d(2026, 12, 6), kClipboardDatePattern, c), "06-December-2026");
    EXPECT_EQ(writeDate(d(2026, 12, 6), kClipboardDatePattern, QLocale("de_DE")),
              "06-Dezember-2026");
    // What the finder writes it reads back, in any language.
    for (const char* name : {"C", "en_US", "de_DE", "fr_FR", "ja_JP"}) {
        const QLocale locale(name);
        for (int month = 1; month <= 12; ++month) {
            const CivilDate date = d(2026, month, 28);
            EXPECT_EQ(readDate(writeDate(date, kFieldDatePattern, locale), locale), date)
                << name << " " << month;
            EXPECT_EQ(readDate(writeDate(date, kTodayDatePattern, locale), locale), date)
                << name << " " << month;
        }
    }
}

} // namespace
} // namespace qm
