#include "geometry/chamferwindow.h"

#include "ui/twips.h"
#include "ui/widgets.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qm {

ChamferWindow::ChamferWindow(WindowContext context) : CalculatorWindow(context, "frmChamfer") {
    setWindowTitle("Chamfer OffSet");
    setCloseKey(false);
    QPushButton* close = makeButton(this, arrayName("cmdchamfer", 0), "Cl&ose");
    QPushButton* clear = makeButton(this, arrayName("cmdchamfer", 1), "&Clear");
    auto* layout = new QHBoxLayout(this);
    layout->addStretch();
    layout->addWidget(clear);
    layout->addWidget(close);
    setMinimumSize(twipsToPixels(4800), twipsToPixels(2400));
    connect(close, &QPushButton::clicked, this, &CalculatorWindow::closeWindow);
}

} // namespace qm
