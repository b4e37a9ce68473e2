#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qm {

// The command line that stands for a Windows program name on this system, or an
// empty list when nothing suitable is installed. `findExecutable` looks a name up
// on PATH; `isFile` tells whether a path is an executable file.
QStringList resolveProgram(const QString& name, const QString& programFolder,
                           const std::function<QString(const QString&)>& findExecutable,
                           const std::function<bool(const QString&)>& isFile);

// The same against the real PATH and file system.
QStringList resolveProgram(const QString& name, const QString& programFolder);

// What the user calls a program in the message that says it cannot be started.
QString programDisplayName(const QString& name);

} // namespace qm
