// The centre-drill window without its screw-head table.
#include "shell/mainwindow.h"
#include "ui/calculatorwindow.h"
#include "ui/recordingservices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

class CentresWindowTest : public QObject {
    Q_OBJECT

private slots:
    void missingScrewTableIsNamedAndTheWindowStillWorks() {
        QTemporaryDir empty;
        RecordingServices services(empty.path());
        MainWindow main(services);
        QVERIFY(main.runMenuCommand("mnuscruhds"));
        CalculatorWindow* window = main.findCalculator("frmcentrs");
        QVERIFY(window);

        QCOMPARE(services.messages().size(), size_t(1));
        QCOMPARE(services.messages().front().text,
                 QString(" The data file Scru_Hd.Dat could not be found. "));
        QCOMPARE(window->windowTitle(), QString("Screw Heads"));
        QCOMPARE(window->findChild<QComboBox*>("cboscrew")->count(), 0);
        QCOMPARE(window->findChild<QLabel*>("lblscrewdia")->text(), QString());

        QVERIFY(main.runMenuCommand("mnuchamfer"));
        window->findChild<QLineEdit*>("txtcsinkholedia")->setText("0.25");
        window->findChild<QLineEdit*>("txtcsinkdia")->setText("0.5");
        QCOMPARE(window->findChild<QLineEdit*>("txtcsinkdepth")->text(), QString(" 0.1438 "));
        QCOMPARE(services.messages().size(), size_t(1));
    }
};

QTEST_MAIN(CentresWindowTest)
#include "centres_qtest.moc"
