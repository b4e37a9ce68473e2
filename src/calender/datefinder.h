#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace qm {

// A day of the Gregorian calendar.
struct CivilDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to the month's length

    friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

// The years a date may fall in: every date is written with a four-digit year.
inline constexpr int kFirstYear = 100;
inline constexpr int kLastYear = 9999;

int daysInMonth(int year, int month);
bool isValidDate(const CivilDate& date);
// Days since 1 January 1970 (negative before), and back.
long long dayNumber(const CivilDate& date);
CivilDate dateOfDayNumber(long long days);
// 0 = Sunday ... 6 = Saturday.
int weekday(const CivilDate& date);

// What the finder counts in, by the index of its list: days, calendar weeks, months,
// years.
enum class IntervalType { Day, Week, Month, Year };
IntervalType intervalTypeOfIndex(int index);

// The number of interval boundaries from `from` to `to`, negative when `to` is earlier:
// whole days; Sundays after `from` up to and including `to`; month or year
// boundaries crossed, whatever the day of month.
long long countIntervals(IntervalType type, const CivilDate& from, const CivilDate& to);

// `from` moved by `count` intervals (a week is 7 days). A day of month that the target
// month lacks becomes its last day. Nothing when the result leaves the years above.
std::optional<CivilDate> moveDate(IntervalType type, long long count, const CivilDate& from);

// The whole number of intervals a field asks for: a plain number, blanks around it
// allowed, rounded to the nearest whole number (halves away from zero). Nothing for any
// other text.
std::optional<long long> intervalCount(const std::string& text);

// The day shown in a cell of a month page: six week rows of seven columns, the first
// column being `firstWeekday` (0 = Sunday). Nothing for the cells before the first and
// after the last day of the month.
std::optional<int> dayInMonthCell(int year, int month, int firstWeekday, int row, int column);
// The cell (row, column) of a day on its month page.
std::pair<int, int> monthCellOfDay(const CivilDate& date, int firstWeekday);

// The three fields of the date finder. In the interval mode they are the start date,
// the end date and the interval; in the new-date mode the interval, the beginning date
// and the new date.
struct DateFinderFields {
    std::string first;
    std::string second;
    std::string result;
};

// The captions of the three fields in each mode.
inline constexpr std::array<const char*, 3> kIntervalCaptions = {"Start Date", "End Date",
                                                                 "Interval"};
inline constexpr std::array<const char*, 3> kNewDateCaptions = {"Interval", "Begining Date",
                                                                "New Date"};
inline constexpr const char* kUnreadableTitle = "Wait a Minute !";

struct DateFinderOutcome {
    DateFinderFields fields;
    // The date the new-date mode found, for the calendar to show.
    std::optional<CivilDate> newDate;
    // Why there is no result: the first field that could not be read, by its caption.
    std::string message;
};

// Date reading and writing depend on the user's language, so the window hands them in.
using DateReader = std::function<std::optional<CivilDate>(const std::string&)>;
using DateWriter = std::function<std::string(const CivilDate&)>;

// The Calculate command. A field that is not a date (or an interval that is not a
// number) clears the result, so no old result stands beside new entries, and the
// message names the field; every date field that holds a date is rewritten by `write`.
// " The Start Date Is Not a Date ", " The Interval Is Not a Number ".
std::string unreadableMessage(const char* caption, bool isDate);

DateFinderOutcome calculateDates(bool newDateMode, int intervalIndex,
                                 const DateFinderFields& fields, const DateReader& read,
                                 const DateWriter& write);

} // namespace qm
