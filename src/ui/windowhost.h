#pragma once

#include <QSize>
#include <QString>

namespace qm {

class CalculatorWindow;
class Services;

// What a calculator window may ask of the main window.
class WindowHost {
public:
    virtual ~WindowHost() = default;
    virtual void cascade() = 0;
    virtual void enablePaste() = 0;
    // The main window's outer size, for the windows that centre themselves on it.
    virtual QSize hostSize() const = 0;
    // An open calculator by its object name, or nullptr.
    virtual CalculatorWindow* findCalculator(const QString& name) const = 0;
    // Shows a calculator as a menu command would, for a window that opens another;
    // nullptr when there is no such calculator.
    virtual CalculatorWindow* showCalculator(const QString& /*name*/, const QString& /*command*/) {
        return nullptr;
    }
    // Says something in the main window's status bar for a few seconds.
    virtual void showStatus(const QString& /*text*/) {}
    // A calculator's close was accepted; it is still whole, its entries can be kept.
    virtual void windowClosing(CalculatorWindow& /*window*/) {}
};

// Handed to every calculator window when it is created.
struct WindowContext {
    Services& services;
    WindowHost& host;
};

} // namespace qm
