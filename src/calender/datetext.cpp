#include "calender/datetext.h"

#include <QRegularExpression>
#include <QStringList>

namespace qm {

namespace {

// Forms read in every language besides the locale's own.
const char* const kCommonForms[] = {
    "d MMM yyyy",  "d MMMM yyyy", "d-MMM-yyyy",   "d-MMMM-yyyy", "MMM d yyyy",
    "MMMM d yyyy", "MMM d, yyyy", "MMMM d, yyyy", "yyyy-M-d",    "yyyy/M/d",
    "yyyy.M.d",    "d-MMM-yy",    "d MMM yy",
};

// The separators a numeric date is typed with, whatever the locale writes.
const char* const kSeparators[] = {"/", "-", "."};

// A lone "yy" in a pattern: a two-digit year.
const QRegularExpression kTwoDigitYear("(?<!y)yy(?!y)");

// The numeric day and month read with or without a leading zero; the form is otherwise
// taken as the locale gives it, its blanks collapsed as the text's are.
QString lenientForm(const QString& form) {
    static const QRegularExpression twoDigitDay("(?<!d)dd(?!d)");
    static const QRegularExpression twoDigitMonth("(?<!M)MM(?!M)");
    QString lenient = form.simplified();
    lenient.replace(twoDigitDay, "d");
    lenient.replace(twoDigitMonth, "M");
    return lenient;
}

// The form with a four-digit year besides, when it has a two-digit one.
void addWithLongYear(QStringList& forms, const QString& form) {
    forms.append(form);
    if (form.contains(kTwoDigitYear))
        forms.append(QString(form).replace(kTwoDigitYear, "yyyy"));
}

// A numeric form of three parts ("M/d/yy") written with each usual separator.
void addSeparatorVariants(QStringList& forms, const QString& form) {
    static const QRegularExpression numeric("^([dMy]+)([^dMy])([dMy]+)\\2([dMy]+)$");
    const QRegularExpressionMatch parts = numeric.match(form);
    if (!parts.hasMatch())
        return;
    for (const char* separator : kSeparators) {
        const QString sep = QString::fromLatin1(separator);
        addWithLongYear(forms,
                        parts.captured(1) + sep + parts.captured(3) + sep + parts.captured(4));
    }
}

QStringList formsToTry(const QLocale& locale) {
    QStringList forms;
    for (const QLocale::FormatType type :
         {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        const QString form = lenientForm(locale.dateFormat(type));
        addWithLongYear(forms, form);
        addSeparatorVariants(forms, form);
    }
    for (const char* form : kCommonForms)
        forms.append(QString::fromLatin1(form));
    forms.removeDuplicates();
    return forms;
}

// Two-digit years are read into the 1900s; those below 30 belong to this century.
QDate withCentury(const QDate& date, const QString& form) {
    if (form.contains(kTwoDigitYear) && date.year() < 1930)
        return date.addYears(100);
    return date;
}

// A month and a day without a year ("3/1"), in the order the locale writes them.
std::optional<CivilDate> monthAndDay(const QString& text, const QLocale& locale, int year) {
    static const QRegularExpression twoNumbers("^(\\d{1,2}) ?[/.-] ?(\\d{1,2})$");
    const QRegularExpressionMatch numbers = twoNumbers.match(text);
    if (year == 0 || !numbers.hasMatch())
        return std::nullopt;
    const QString form = locale.dateFormat(QLocale::ShortFormat);
    const bool dayFirst = form.indexOf('d') >= 0 && form.indexOf('d') < form.indexOf('M');
    const int first = numbers.captured(1).toInt(), second = numbers.captured(2).toInt();
    const CivilDate date{year, dayFirst ? second : first, dayFirst ? first : second};
    return isValidDate(date) ? std::optional<CivilDate>(date) : std::nullopt;
}

} // namespace

std::optional<CivilDate> readDate(const QString& text, const QLocale& locale, int currentYear) {
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return std::nullopt;
    for (const QString& form : formsToTry(locale)) {
        const QDate date = withCentury(locale.toDate(simplified, form), form);
        if (date.isValid() && isValidDate(toCivilDate(date)))
            return toCivilDate(date);
    }
    return monthAndDay(simplified, locale, currentYear);
}

QString writeDate(const CivilDate& date, const QString& pattern, const QLocale& locale) {
    return locale.toString(toQDate(date), pattern);
}

QDate toQDate(const CivilDate& date) {
    return QDate(date.year, date.month, date.day);
}

CivilDate toCivilDate(const QDate& date) {
    return {date.year(), date.month(), date.day()};
}

DateReader fieldDateReader(const QLocale& locale, int currentYear) {
    return [locale, currentYear](const std::string& text) {
        return readDate(QString::fromStdString(text), locale, currentYear);
    };
}

DateWriter fieldDateWriter(const QLocale& locale) {
    return [locale](const CivilDate& date) {
        return writeDate(date, kFieldDatePattern, locale).toStdString();
    };
}

} // namespace qm
