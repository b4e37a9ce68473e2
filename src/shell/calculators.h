#pragma once

#include "ui/windowhost.h"

#include <QString>
#include <QStringList>

namespace qm {

class CalculatorWindow;

// Creates the calculator window of that object name ("frmconvert"), or returns
// nullptr for a calculator this build does not have.
CalculatorWindow* createCalculator(const QString& name, WindowContext context);

// The object names of every calculator this build can create.
QStringList calculatorNames();

} // namespace qm
