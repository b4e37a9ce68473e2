#include "ui/launcher.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace qm {

namespace {

const QStringList kCalculators = {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk",
                                  "xcalc"};
const QStringList kTextEditors = {"gnome-text-editor", "gedit", "kate", "mousepad", "xed", "pluma"};

QStringList firstOnPath(const QStringList& candidates,
                        const std::function<QString(const QString&)>& findExecutable) {
    for (const QString& candidate : candidates) {
        const QString path = findExecutable(candidate);
        if (!path.isEmpty())
            return {path};
    }
    return {};
}

// A sibling program beside this one wins over one of the same name on PATH.
QStringList sibling(const QString& file, const QString& programFolder,
                    const std::function<QString(const QString&)>& findExecutable,
                    const std::function<bool(const QString&)>& isFile) {
    const QString besides = QDir(programFolder).filePath(file);
    if (isFile(besides))
        return {besides};
    return firstOnPath({file}, findExecutable);
}

} // namespace

QStringList resolveProgram(const QString& name, const QString& programFolder,
                           const std::function<QString(const QString&)>& findExecutable,
                           const std::function<bool(const QString&)>& isFile) {
    const QString key = name.toLower();
    if (key == "calc.exe")
        return firstOnPath(kCalculators, findExecutable);
    if (key == "notepad.exe")
        return firstOnPath(kTextEditors, findExecutable);
    if (key == "write.exe") {
        const QString office = findExecutable("libreoffice");
        if (!office.isEmpty())
            return {office, "--writer"};
        return firstOnPath(kTextEditors, findExecutable);
    }
    if (key == "calender.exe")
        return sibling("calender", programFolder, findExecutable, isFile);
    if (key == "quenmark.exe")
        return sibling("quenmark", programFolder, findExecutable, isFile);
    if (key == "brantel.exe") {
        const QString exe = QDir(programFolder).filePath("Brantel.exe");
        if (isFile(exe))
            return {exe};
        const QString besides = QDir(programFolder).filePath("brantel");
        if (isFile(besides))
            return {besides};
        return {};
    }
    return firstOnPath({name}, findExecutable);
}

QStringList resolveProgram(const QString& name, const QString& programFolder) {
    return resolveProgram(
        name, programFolder, [](const QString& n) { return QStandardPaths::findExecutable(n); },
        [](const QString& path) {
            const QFileInfo info(path);
            return info.isFile() && info.isExecutable();
        });
}

QString programDisplayName(const QString& name) {
    const QString key = name.toLower();
    if (key == "calc.exe")
        return "Calculator";
    if (key == "notepad.exe")
        return "Note Pad";
    if (key == "write.exe")
        return "WordPad";
    if (key == "calender.exe")
        return "Calendar";
    if (key == "quenmark.exe")
        return "The Quenmark";
    if (key == "brantel.exe")
        return "Pocket G Code";
    return name;
}

} // namespace qm
