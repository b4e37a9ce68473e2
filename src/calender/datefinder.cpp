#include "calender/datefinder.h"

#include "common/entrytext.h"
#include "common/numberformat.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// 1 January 1970 was a Thursday.
constexpr long long kEpochWeekday = 4;

// Far more intervals than the years allowed can hold; refusing them early keeps the
// arithmetic below clear of overflow.
constexpr long long kMaxCount = 100'000'000;

std::optional<CivilDate> withinYears(const CivilDate& date) {
    if (date.year < kFirstYear || date.year > kLastYear)
        return std::nullopt;
    return date;
}

std::optional<CivilDate> moveMonths(long long months, const CivilDate& from) {
    const long long total = from.year * 12LL + (from.month - 1) + months;
    const long long year = floorDiv(total, 12);
    if (year < kFirstYear || year > kLastYear)
        return std::nullopt;
    CivilDate moved{static_cast<int>(year), static_cast<int>(total - year * 12) + 1, from.day};
    moved.day = std::min(moved.day, daysInMonth(moved.year, moved.month));
    return moved;
}

} // namespace

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isValidDate(const CivilDate& date) {
    return date.year >= kFirstYear && date.year <= kLastYear && date.day >= 1 &&
           date.day <= daysInMonth(date.year, date.month);
}

// The civil-calendar algorithms of Howard Hinnant: eras of 400 years from 1 March.
long long dayNumber(const CivilDate& date) {
    const long long y = date.year - (date.month <= 2);
    const long long era = floorDiv(y, 400);
    const long long yearOfEra = y - era * 400;
    const long long dayOfYear =
        (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

CivilDate dateOfDayNumber(long long days) {
    days += 719468;
    const long long era = floorDiv(days, 146097);
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long year = yearOfEra + era * 400 + (month <= 2);
    return {static_cast<int>(year), month, day};
}

int weekday(const CivilDate& date) {
    const long long shifted = dayNumber(date) + kEpochWeekday;
    return static_cast<int>(shifted - floorDiv(shifted, 7) * 7);
}

IntervalType intervalTypeOfIndex(int index) {
    switch (index) {
    case 1:
        return IntervalType::Week;
    case 2:
        return IntervalType::Month;
    case 3:
        return IntervalType::Year;
    default:
        return IntervalType::Day;
    }
}

long long countIntervals(IntervalType type, const CivilDate& from, const CivilDate& to) {
    switch (type) {
    case IntervalType::Day:
        return dayNumber(to) - dayNumber(from);
    case IntervalType::Week:
        // Each Sunday starts a new count of seven.
        return floorDiv(dayNumber(to) + kEpochWeekday, 7) -
               floorDiv(dayNumber(from) + kEpochWeekday, 7);
    case IntervalType::Month:
        return (to.year * 12LL + to.month) - (from.year * 12LL + from.month);
    case IntervalType::Year:
        return to.year - from.year;
    }
    return 0;
}

std::optional<CivilDate> moveDate(IntervalType type, long long count, const CivilDate& from) {
    if (count > kMaxCount || count < -kMaxCount || !isValidDate(from))
        return std::nullopt;
    switch (type) {
    case IntervalType::Day:
        return withinYears(dateOfDayNumber(dayNumber(from) + count));
    case IntervalType::Week:
        return withinYears(dateOfDayNumber(dayNumber(from) + 7 * count));
    case IntervalType::Month:
        return moveMonths(count, from);
    case IntervalType::Year:
        return moveMonths(12 * count, from);
    }
    return std::nullopt;
}

std::optional<long long> intervalCount(const std::string& text) {
    if (!isNumericText(text))
        return std::nullopt;
    const double value = std::round(fieldNumber(text)); // "1,000" is a thousand
    if (!std::isfinite(value) || std::abs(value) > static_cast<double>(kMaxCount))
        return std::nullopt;
    return static_cast<long long>(value);
}

std::optional<int> dayInMonthCell(int year, int month, int firstWeekday, int row, int column) {
    const int offset = (weekday({year, month, 1}) - firstWeekday + 7) % 7;
    const int day = row * 7 + column - offset + 1;
    if (row < 0 || row > 5 || column < 0 || column > 6 || day < 1 || day > daysInMonth(year, month))
        return std::nullopt;
    return day;
}

std::pair<int, int> monthCellOfDay(const CivilDate& date, int firstWeekday) {
    const int offset = (weekday({date.year, date.month, 1}) - firstWeekday + 7) % 7;
    const int place = offset + date.day - 1;
    return {place / 7, place % 7};
}

std::string unreadableMessage(const char* caption, bool isDate) {
    return std::string(" The ") + caption + (isDate ? " Is Not a Date " : " Is Not a Number ");
}

DateFinderOutcome calculateDates(bool newDateMode, int intervalIndex,
                                 const DateFinderFields& fields, const DateReader& read,
                                 const DateWriter& write) {
    DateFinderOutcome out{fields, std::nullopt, {}};
    const IntervalType type = intervalTypeOfIndex(intervalIndex);
    const auto& captions = newDateMode ? kNewDateCaptions : kIntervalCaptions;
    const std::optional<CivilDate> second = read(fields.second);
    if (newDateMode) {
        const std::optional<long long> count = intervalCount(fields.first);
        if (!count)
            out.message = unreadableMessage(captions[0], false);
        else if (!second)
            out.message = unreadableMessage(captions[1], true);
        else {
            out.newDate = moveDate(type, *count, *second);
            if (out.newDate)
                out.fields.result = write(*out.newDate);
        }
    } else {
        const std::optional<CivilDate> first = read(fields.first);
        if (!first)
            out.message = unreadableMessage(captions[0], true);
        else if (!second)
            out.message = unreadableMessage(captions[1], true);
        else
            out.fields.result = std::to_string(countIntervals(type, *first, *second));
        if (first)
            out.fields.first = write(*first);
    }
    if (!out.message.empty())
        out.fields.result.clear();
    if (second)
        out.fields.second = write(*second);
    return out;
}

} // namespace qm
