#pragma once

#include "ui/calculatorwindow.h"

class QTimer;

namespace qm {

// frmSplash: the logo and version at start-up and as the About window. Any key, a
// click or 24 seconds close it.
class SplashWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit SplashWindow(WindowContext context);

    bool cascadesOnActivation() const override { return false; }
    bool keepsEntries() const override { return false; }
    void activated() override;
    // A quarter of the way down the main window, centred across.
    void placeOnHost();

    static QString versionText();

protected:
    bool windowKeyPress(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTimer* timer_;
};

} // namespace qm
