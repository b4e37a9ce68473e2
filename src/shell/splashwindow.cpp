#include "shell/splashwindow.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace qm {

namespace {

// The logo: a bolt-hole circle round a Q, drawn rather than shipped as a picture.
class Logo : public QWidget {
public:
    explicit Logo(QWidget* parent) : QWidget(parent) {
        setObjectName("imgLogo");
        setFixedSize(120, 120);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(60, 60);
        p.setPen(QPen(QColor(30, 60, 140), 4));
        p.setBrush(QColor(220, 228, 245));
        p.drawEllipse(centre, 52, 52);
        p.setBrush(QColor(30, 60, 140));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            QTransform turn;
            turn.translate(centre.x(), centre.y()).rotate(60.0 * i);
            p.drawEllipse(turn.map(QPointF(0, -38)), 6, 6);
        }
        QFont font = p.font();
        font.setPointSize(30);
        font.setBold(true);
        p.setFont(font);
        p.setPen(QColor(180, 30, 30));
        p.drawText(rect(), Qt::AlignCenter, "Q");
    }
};

// The version and the text take their clicks themselves: a click there is someone
// reading, not someone wanting the window gone.
class ReadingLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

QLabel* label(const QString& name, const QString& text, QWidget* parent, bool reading = true) {
    auto* result = reading ? new ReadingLabel(text, parent) : new QLabel(text, parent);
    result->setObjectName(name);
    result->setAlignment(Qt::AlignCenter);
    return result;
}

} // namespace

SplashWindow::SplashWindow(WindowContext context)
    : CalculatorWindow(context, "frmSplash"), timer_(new QTimer(this)) {
    setWindowTitle("About The Quenmark");
    setCloseKey(false);
    setFocusPolicy(Qt::StrongFocus);

    auto* frame = new QFrame(this);
    frame->setObjectName("Frame1");
    frame->setFrameShape(QFrame::Box);
    auto* picture = new QWidget(frame);
    picture->setObjectName("Picture1");
    auto* pictureLayout = new QHBoxLayout(picture);
    pictureLayout->addWidget(new Logo(picture));

    QLabel* product = label("lblCompanyProduct", "The Quenmark", frame, false);
    QFont big = product->font();
    big.setPointSize(20);
    big.setBold(true);
    product->setFont(big);
    QLabel* version = label("lblVersion", versionText(), frame);
    QLabel* text = label("txtlic",
                         "Shop calculators for machinists, CNC programmers and engineers.\n\n"
                         "Press ANY Key to Continue",
                         frame);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(picture, 0, Qt::AlignHCenter);
    frameLayout->addWidget(product);
    frameLayout->addWidget(version);
    frameLayout->addWidget(text);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    // The caption passes its clicks on to the window, which closes.
    product->setAttribute(Qt::WA_TransparentForMouseEvents);

    timer_->setObjectName("Timer1");
    timer_->setInterval(24000);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &CalculatorWindow::closeWindow);
    timer_->start();
}

QString SplashWindow::versionText() {
    return QString("Version %1.%2.%3")
        .arg(QM_VERSION_MAJOR)
        .arg(QM_VERSION_MINOR)
        .arg(QM_VERSION_PATCH);
}

void SplashWindow::activated() {
    setFocus(Qt::OtherFocusReason);
}

void SplashWindow::placeOnHost() {
    centreOnHost();
}

bool SplashWindow::windowKeyPress(QKeyEvent*) {
    closeWindow();
    return true;
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
    closeWindow();
}

} // namespace qm
