#include "shell/singleinstance.h"

#include <QDir>

#include <unistd.h>

namespace qm {

SingleInstance::SingleInstance(const QString& programName, const QString& folder) {
    const QString where = folder.isEmpty() ? QDir::tempPath() : folder;
    const QString file = QString("%1-%2.lock").arg(programName).arg(getuid());
    lock_ = std::make_unique<QLockFile>(QDir(where).filePath(file));
    // Only a dead holder makes the lock stale, never its age.
    lock_->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
    return lock_->tryLock(0);
}

} // namespace qm
