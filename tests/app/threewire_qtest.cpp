// The three-wire window without its limits table, and its profile drawings.
#include "machining/threewire.h"
#include "shell/mainwindow.h"
#include "ui/calculatorwindow.h"
#include "ui/picturebox.h"
#include "ui/recordingservices.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

class ThreeWireTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_; // holds no data files
    std::unique_ptr<RecordingServices> services_;
    std::unique_ptr<MainWindow> main_;
    CalculatorWindow* window_ = nullptr;

    template <typename T> T* control(const QString& name) const {
        T* found = window_->findChild<T*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

    // Chooses a thread type and leaves the list, as a Tab would.
    void chooseThread(int index) {
        auto* threads = control<QComboBox>("cbothread");
        threads->setFocus(Qt::MouseFocusReason);
        threads->setCurrentIndex(index);
        emit threads->activated(index); // as a choice with the mouse
        QTest::keyClick(threads, Qt::Key_Tab);
        QCoreApplication::processEvents();
    }

private slots:
    void init() {
        services_ = std::make_unique<RecordingServices>(work_.path());
        main_ = std::make_unique<MainWindow>(*services_);
        main_->show();
        QApplication::setActiveWindow(main_.get());
        window_ = main_->showCalculator("frm3wire", "mnutapdrill3wire");
        QVERIFY(window_);
        QCoreApplication::processEvents();
    }

    void cleanup() {
        main_.reset();
        services_.reset();
    }

    void missingTableIsNamedAndTheListStaysEmpty() {
        chooseThread(1);
        QCOMPARE(services_->messages().size(), size_t(1));
        QCOMPARE(services_->messages().front().text,
                 QString(" The data file ThreadData.Dat could not be found. "));
        auto* sizes = control<QComboBox>("Combo1");
        QCOMPARE(sizes->count(), 0);
        QVERIFY(sizes->isVisible());
        QVERIFY(sizes->hasFocus());
        QCOMPARE(control<QLineEdit>("Text1(0)")->text(), QString());
        QCOMPARE(control<QLineEdit>("Text1(5)")->text(), QString());
        QCOMPARE(control<QLineEdit>("Text1(8)")->text(), QString(kNoLimit));
        // A wire with no size measures nothing.
        auto* wire = control<QLineEdit>("Text1(2)");
        wire->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(wire, "0.03");
        QTest::keyClick(wire, Qt::Key_Return);
        QCOMPARE(wire->text(), QString(" 0.0300 "));
        QCOMPARE(control<QLineEdit>("Text1(13)")->text(), QString());
        QCOMPARE(control<QLineEdit>("Text1(14)")->text(), QString());
    }

    void eachFamilyDrawsItsProfile_data() {
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("caption");
        QTest::newRow("metric") << 2 << "60 deg Unified Form";
        QTest::newRow("british") << 3 << "60 deg Unified Form";
        QTest::newRow("acme") << 4 << "29 deg Acme Form";
    }
    void eachFamilyDrawsItsProfile() {
        QFETCH(int, family);
        QFETCH(QString, caption);
        chooseThread(family);
        const ThreadProfile& profile = family == 4 ? acmeProfile() : sixtyDegreeProfile();
        const auto& items = control<PictureBox>("Picture1")->items();
        QCOMPARE(items.size(), profile.points.size()); // the centre line and the segments
        QVERIFY(items.front().dashDot);
        QCOMPARE(items.front().x1, kCentreLineFrom.x);
        QCOMPARE(items.front().y1, kCentreLineFrom.y);
        QCOMPARE(items.front().x2, kCentreLineTo.x);
        for (size_t i = 1; i < items.size(); ++i) {
            QVERIFY(!items[i].dashDot);
            QCOMPARE(items[i].x1, profile.points[i - 1].x);
            QCOMPARE(items[i].y1, profile.points[i - 1].y);
            QCOMPARE(items[i].x2, profile.points[i].x);
            QCOMPARE(items[i].y2, profile.points[i].y);
        }
        QCOMPARE(control<QLabel>("pctlblthread")->text(), caption);
        // Choosing again draws afresh rather than on top.
        chooseThread(family);
        QCOMPARE(control<PictureBox>("Picture1")->items().size(), profile.points.size());
    }
};

QTEST_MAIN(ThreeWireTest)
#include "threewire_qtest.moc"
