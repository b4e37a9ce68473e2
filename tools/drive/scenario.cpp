#include "scenario.h"

#include <QFile>
#include <QTextStream>

namespace qm::drive {

namespace {

QChar unescaped(QChar c) {
    switch (c.unicode()) {
    case 't':
        return '\t';
    case 'r':
        return '\r';
    case 'n':
        return '\n';
    default:
        return c;
    }
}

} // namespace

bool splitLine(const QString& line, QStringList& words) {
    words.clear();
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line[i].isSpace())
            ++i;
        if (i >= n)
            break;
        QString word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == '\\' && i + 1 < n) {
                    word += unescaped(line[i + 1]);
                    i += 2;
                } else if (line[i] == '"') {
                    ++i;
                    closed = true;
                    break;
                } else {
                    word += line[i++];
                }
            }
            if (!closed)
                return false;
        } else {
            while (i < n && !line[i].isSpace())
                word += line[i++];
        }
        words.append(word);
    }
    return true;
}

Scenario readScenario(const QString& file) {
    Scenario scenario;
    scenario.file = file;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        scenario.error = "cannot read the file";
        return scenario;
    }
    QTextStream stream(&in);
    int number = 0;
    while (!stream.atEnd()) {
        const QString line = stream.readLine();
        ++number;
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#'))
            continue;
        QStringList words;
        if (!splitLine(line, words)) {
            scenario.error = "unclosed quote";
            scenario.errorLine = number;
            return scenario;
        }
        Step step;
        step.line = number;
        step.command = words.takeFirst();
        step.args = words;
        scenario.steps.push_back(step);
    }
    return scenario;
}

} // namespace qm::drive
