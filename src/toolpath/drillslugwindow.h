#pragma once

#include "toolpath/drillslug.h"
#include "ui/calculatorwindow.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qm {

// frmdrillslug: the "Drill Out Centre" dialog of the bolt-hole window. It works out a
// ring of drill holes that frees the slug of a large hole and writes it into the
// bolt-hole form.
class DrillSlugWindow : public CalculatorWindow {
    Q_OBJECT
public:
    explicit DrillSlugWindow(WindowContext context);

    bool cascadesOnActivation() const override { return false; }

    // Writes the ring into the bolt-hole form, hands it the focus and closes.
    void OK();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setUpField(int index);
    void handOver(const std::optional<SlugRing>& ring);

    QLineEdit* text1_[2] = {};
    QLabel* label1_[2] = {};
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    DrillSlugCalculator calc_;
};

} // namespace qm
