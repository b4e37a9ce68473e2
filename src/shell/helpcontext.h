#pragma once

#include <QString>

namespace qm {

// The help topic for the window in front, found by its title; 500 for any other.
int helpContextForTitle(const QString& title);

} // namespace qm
