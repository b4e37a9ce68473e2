#include "calender/datetext.h"

#include <QRegularExpression>
#include <QStringList>

namespace qm {

namespace {

// Forms read in every language besides the locale's own.
const char* const kCommonForms[] = {
    "d MMM yyyy",  "d MMMM yyyy", "d-MMM-yyyy",   "d-MMMM-yyyy", "MMM d yyyy",
    "MMMM d yyyy", "MMM d, yyyy", "MMMM d, yyyy", "yyyy-M-d",
};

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

QStringList formsToTry(const QLocale& locale) {
    QStringList forms;
    for (const QLocale::FormatType type :
         {QLocale::ShortFormat, QLocale::LongFormat, QLocale::NarrowFormat}) {
        const QString form = lenientForm(locale.dateFormat(type));
        forms.append(form);
        if (form.contains(kTwoDigitYear))
            forms.append(QString(form).replace(kTwoDigitYear, "yyyy"));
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

} // namespace

std::optional<CivilDate> readDate(const QString& text, const QLocale& locale) {
    const QString simplified = text.simplified();
    if (simplified.isEmpty())
        return std::nullopt;
    for (const QString& form : formsToTry(locale)) {
        const QDate date = withCentury(locale.toDate(simplified, form), form);
        if (date.isValid() && isValidDate(toCivilDate(date)))
            return toCivilDate(date);
    }
    return std::nullopt;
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

DateReader fieldDateReader(const QLocale& locale) {
    return [locale](const std::string& text) {
        return readDate(QString::fromStdString(text), locale);
    };
}

DateWriter fieldDateWriter(const QLocale& locale) {
    return [locale](const CivilDate& date) {
        return writeDate(date, kFieldDatePattern, locale).toStdString();
    };
}

} // namespace qm
