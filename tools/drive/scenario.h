#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace qm::drive {

// One line of a scenario: the command word and its arguments, quotes removed.
struct Step {
    int line = 0;
    QString command;
    QStringList args;
};

struct Scenario {
    QString file;
    std::vector<Step> steps;
    QString error; // a line that could not be read
    int errorLine = 0;
};

// Splits a line into words and double-quoted texts (escapes \" \\ \t \r \n).
// False when a quote is not closed.
bool splitLine(const QString& line, QStringList& words);

Scenario readScenario(const QString& file);

} // namespace qm::drive
