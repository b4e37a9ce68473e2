// The tap-drill window and the drill table editor when their data files are missing:
// each missing file is named once, the lists stay empty, and the editor's first save
// makes a new drill table.
#include "machining/drilleditwindow.h"
#include "machining/tapdrillwindow.h"
#include "testhost.h"
#include "ui/recordingservices.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

using qm::test::child;

class DrillFilesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> empty_;
    std::unique_ptr<RecordingServices> services_;
    test::TestHost host_;

    template <typename Window> std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(WindowContext{*services_, host_});
        window->show();
        QApplication::setActiveWindow(window.get());
        return window;
    }

    QStringList messages() {
        QStringList texts;
        for (const auto& m : services_->messages())
            texts << m.text;
        services_->messages().clear();
        return texts;
    }

private slots:
    void init() {
        empty_ = std::make_unique<QTemporaryDir>();
        services_ = std::make_unique<RecordingServices>(empty_->path());
    }

    void tapDrillsWithoutTables() {
        auto window = open<TapDrillWindow>();
        window->afterShow("mnutapdrills");
        QCOMPARE(messages(), QStringList{" The data file Drills.Dat could not be found. "});
        QCOMPARE(child<QComboBox>(window.get(), "cbodia")->count(), 0);

        auto* types = child<QComboBox>(window.get(), "cbothrdtype");
        types->setCurrentIndex(1);
        QTest::keyClick(types, Qt::Key_Return);
        QCOMPARE(messages(), QStringList{" The data file UN_Taps.Dat could not be found. "});
        QCOMPARE(child<QComboBox>(window.get(), "cbothrdsize")->count(), 0);

        auto* percent = child<QLineEdit>(window.get(), "txtpercent");
        percent->setFocus();
        QTest::keyClick(percent, Qt::Key_Return);
        QCOMPARE(child<QLineEdit>(window.get(), "txttapdrill")->text(), QString());

        window->afterShow("mnutapdrilldrillfinder");
        auto* size = child<QLineEdit>(window.get(), "txtsize");
        size->setText("0.25");
        QTest::mouseClick(child<QPushButton>(window.get(), "cmdsearch"), Qt::LeftButton);
        QCOMPARE(messages(), QStringList{});
    }

    void editorMakesANewTable() {
        auto window = open<DrillEditWindow>();
        QCOMPARE(messages(), QStringList{" The data file Drills.Dat could not be found. "});
        QCOMPARE(child<QLabel>(window.get(), "lbldrillcount")->text(), QString(" 0 "));
        QTest::mouseClick(child<QPushButton>(window.get(), "cmdNew"), Qt::LeftButton);
        child<QComboBox>(window.get(), "Combo1")->setEditText("0.2500");
        child<QLineEdit>(window.get(), "text1(1)")->setText("E");
        QTest::mouseClick(child<QPushButton>(window.get(), "cmdSave"), Qt::LeftButton);
        QCOMPARE(messages(), QStringList{});
        QFile file(empty_->filePath("Drills.Dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\"0.2500\",\"E\"\r\n"));
        QCOMPARE(child<QLabel>(window.get(), "lbldrillcount")->text(), QString(" 1 "));
    }
};

QTEST_MAIN(DrillFilesTest)
#include "drillfiles_qtest.moc"
