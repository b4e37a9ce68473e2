// The bolt-hole window's drawing, its row headings, the placing of its drill-out
// dialog and the drawing its NC code dialog saves, which the scenarios cannot see.
#include "shell/mainwindow.h"
#include "ui/calculatorwindow.h"
#include "ui/colors.h"
#include "ui/flexgrid.h"
#include "ui/picturebox.h"
#include "ui/recordingservices.h"
#include "ui/twips.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace qm;

class BoltHoleWindowTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<MainWindow> main_;

    CalculatorWindow* openBoltHoles() {
        main_->show();
        QApplication::setActiveWindow(main_.get());
        CalculatorWindow* window = main_->showCalculator("frmbolthole", "mnumathbolt");
        QCoreApplication::processEvents();
        return window;
    }

    static void enter(CalculatorWindow* window, const char* field, const char* text) {
        auto* edit = window->findChild<QLineEdit*>(field);
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

private slots:
    void init() {
        services_ = std::make_unique<RecordingServices>(work_.path());
        main_ = std::make_unique<MainWindow>(*services_);
    }
    void cleanup() { main_.reset(); }

    void drawsThePitchCircleCentreLinesAndAMarkPerHole() {
        CalculatorWindow* window = openBoltHoles();
        enter(window, "txtradius", "2");
        enter(window, "txtnumholes", "4");
        enter(window, "txtstart", "90");
        enter(window, "txtend", "0");
        auto* picture = window->findChild<PictureBox*>("pctpoints");
        const auto& items = picture->items();
        QCOMPARE(items.size(), size_t(7));

        const PictureBox::Item& pitch = items[0];
        QCOMPARE(pitch.kind, PictureBox::Kind::Circle);
        QCOMPARE(pitch.color, kGreen);
        QVERIFY(pitch.dashDot);
        QCOMPARE(pitch.x2, 2.0);
        for (int i : {1, 2}) {
            QCOMPARE(items[i].kind, PictureBox::Kind::Line);
            QCOMPARE(items[i].color, kBlack);
            QVERIFY(items[i].dashDot);
        }
        QCOMPARE(items[1].x1, -2.5);
        QCOMPARE(items[1].x2, 2.5);
        QCOMPARE(items[2].y1, 2.5);
        QCOMPARE(items[2].y2, -2.5);
        // The first hole, at 90 degrees, is drawn above the centre: y grows downward.
        const PictureBox::Item& first = items[3];
        QCOMPARE(first.kind, PictureBox::Kind::Circle);
        QCOMPARE(first.color, kRed);
        QVERIFY(!first.dashDot);
        QCOMPARE(first.x2, 0.2);
        QVERIFY(std::abs(first.x1) < 1e-9);
        QVERIFY(std::abs(first.y1 + 2) < 1e-9);

        window->findChild<QPushButton*>("cmdclear")->click();
        QCOMPARE(picture->items().size(), size_t(0));
    }

    void drillOutDialogOpensBesideTheWindow() {
        CalculatorWindow* window = openBoltHoles();
        window->findChild<QPushButton*>("cmdslugout")->click();
        QCoreApplication::processEvents();
        CalculatorWindow* dialog = main_->findCalculator("frmdrillslug");
        QVERIFY(dialog);
        auto* boltFrame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
        auto* dialogFrame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
        const int offset = twipsToPixels(250);
        QCOMPARE(dialogFrame->pos(), boltFrame->pos() + QPoint(offset, offset));
        QCOMPARE(dialog->windowTitle(), QString("Drill Out Centre"));
        // The dialog does not rearrange the windows when it becomes active.
        QVERIFY(!dialog->cascadesOnActivation());
    }

    void rowHeadingsNumberTheHoles() {
        CalculatorWindow* window = openBoltHoles();
        enter(window, "txtradius", "1");
        enter(window, "txtnumholes", "3");
        enter(window, "txtstart", "0");
        enter(window, "txtend", "0");
        auto* grid = window->findChild<FlexGrid*>("MSFlexGrid1");
        QVERIFY(grid->verticalHeader()->isVisible());
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->rowCount(), 5);
        const auto heading = [grid](int row) {
            return grid->model()->headerData(row, Qt::Vertical).toString();
        };
        QCOMPARE(heading(0), QString());
        for (int row = 1; row <= 3; ++row)
            QCOMPARE(heading(row), QString::number(row));
        QCOMPARE(heading(4), QString());
    }

    // The DXF is saved where the file question is answered, and a refused drill size
    // writes nothing.
    void ncCodeDialogSavesTheDrawing() {
        CalculatorWindow* window = openBoltHoles();
        enter(window, "txtradius", "1");
        enter(window, "txtnumholes", "3");
        enter(window, "txtstart", "0");
        enter(window, "txtend", "0");
        window->findChild<QPushButton*>("cmdnccode")->click();
        QCoreApplication::processEvents();
        CalculatorWindow* dialog = main_->findCalculator("frmnccode");
        QVERIFY(dialog);
        const QString file = QDir(work_.path()).filePath("holes.dxf");
        services_->queueSaveFile(file);
        dialog->findChild<QPushButton*>("cmddxf")->click();
        QCOMPARE(services_->messages().size(), size_t(1));
        QVERIFY(!QFile::exists(file));
        services_->messages().clear();
        dialog->findChild<QLineEdit*>("txtdrill")->setText("0.25");
        dialog->findChild<QPushButton*>("cmddxf")->click();
        QVERIFY(services_->messages().empty());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY(text.contains("HOLES"));
        QVERIFY(text.contains("BOLTCIRCLE"));
    }
};

QTEST_MAIN(BoltHoleWindowTest)
#include "bolthole_qtest.moc"
