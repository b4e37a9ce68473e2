#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace qm {

// One copy of a program per user. The lock names the process that holds it, so a
// copy that crashed does not keep the next one out.
class SingleInstance {
public:
    explicit SingleInstance(const QString& programName, const QString& folder = {});

    // False when another running copy holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace qm
