#pragma once

#include "ui/windowhost.h"

#include <QWidget>
#include <QtGlobal>

namespace qm::test {

// Stands in for the main window when a calculator window is tested on its own: it
// counts what the window asks of it and finds no other windows.
class TestHost : public WindowHost {
public:
    void cascade() override { ++cascades; }
    void enablePaste() override { pasteEnabled = true; }
    QSize hostSize() const override { return {800, 600}; }
    CalculatorWindow* findCalculator(const QString&) const override { return nullptr; }

    int cascades = 0;
    bool pasteEnabled = false;
};

// A control of a window by its name; a test cannot go on without it.
template <typename T> T* child(QWidget* window, const QString& name) {
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

} // namespace qm::test
