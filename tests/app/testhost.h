#pragma once

#include "ui/standalonehost.h"

#include <QWidget>
#include <QtGlobal>

namespace qm::test {

using TestHost = StandaloneHost;

// A control of a window by its name; a test cannot go on without it.
template <typename T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace qm::test
