#pragma once

#include "ui/windowhost.h"

namespace qm {

// Stands in for the main window when a calculator window runs on its own (window
// tests, benchmarks): it counts what the window asks of it and finds no other windows.
class StandaloneHost : public WindowHost {
public:
    void cascade() override { ++cascades; }
    void enablePaste() override { pasteEnabled = true; }
    QSize hostSize() const override { return {1024, 720}; }
    CalculatorWindow* findCalculator(const QString&) const override { return nullptr; }

    int cascades = 0;
    bool pasteEnabled = false;
};

} // namespace qm
