#pragma once

#include "calender/datefinder.h"

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace qm {

// How the calendar program writes dates and times, in the user's language.
inline constexpr const char* kFieldDatePattern = "dd  MMM  yyyy";
inline constexpr const char* kTodayDatePattern = "dd MMM yyyy";
inline constexpr const char* kClipboardDatePattern = "dd-MMMM-yyyy";
inline constexpr const char* kClockPattern = " HH:mm:ss ";

// A date typed in any of the usual forms of the locale or in the forms the calendar
// program writes ("01  Mar  2026", "01 Mar 2026", "01-March-2026"). Runs of blanks
// count as one, month names are read in either case, and a two-digit year means
// 1930 to 2029. The locale's numeric form is read with any of the separators / - .
// ("3-1-2026" where 3/1/26 is usual), and a month and day alone in the locale's order
// ("3/1") fall in `currentYear` when one is given. Nothing for text that is not a
// date of the years allowed.
std::optional<CivilDate> readDate(const QString& text, const QLocale& locale, int currentYear = 0);

QString writeDate(const CivilDate& date, const QString& pattern, const QLocale& locale);

QDate toQDate(const CivilDate& date);
CivilDate toCivilDate(const QDate& date);

// The finder's reading and writing of its date fields.
DateReader fieldDateReader(const QLocale& locale, int currentYear);
DateWriter fieldDateWriter(const QLocale& locale);

} // namespace qm
