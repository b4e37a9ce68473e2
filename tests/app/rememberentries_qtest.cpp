// Remember Entries: with it on, every calculator of the menu gives back what the user
// set when it opens again, also in a new main window over the same settings (the
// program started again); with it off, windows open as new; a kept entry that no
// longer fits the window is dropped without harm.
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "ui/calculatorwindow.h"
#include "ui/recordingservices.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qm;

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QString describe(const KeptEntries& entries) {
    QStringList lines;
    for (const KeptEntry& entry : entries)
        lines << QString::fromStdString(entry.control + " = \"" + entry.value + "\"");
    return lines.join('\n');
}

// Each list set to its last entry, each box ticked, then a value typed into each open
// field and Enter pressed, as a user working an example would.
void fillIn(CalculatorWindow* window) {
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        if (!list->isVisible() || !list->isEnabled() || list->count() < 2)
            continue;
        const int last = list->count() - 1;
        list->setCurrentIndex(last);
        emit list->activated(last);
        settle();
    }
    for (QCheckBox* box : window->findChildren<QCheckBox*>())
        if (box->isVisible() && box->isEnabled() && !box->isChecked())
            box->click(), settle();
    int n = 0;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isEnabled() || field->isReadOnly() ||
            qobject_cast<QComboBox*>(field->parentWidget()))
            continue;
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        QTest::keyClicks(field, n++ % 2 ? "0.625" : "1 3/8");
        QTest::keyClick(field, Qt::Key_Return);
        settle();
    }
}

} // namespace

class RememberEntriesTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;

    struct Program {
        std::unique_ptr<MainWindow> main;
        explicit Program(RecordingServices& services)
            : main(std::make_unique<MainWindow>(services)) {
            main->show();
            settle();
        }
        CalculatorWindow* open(const QString& window, const QString& command) {
            CalculatorWindow* calculator = main->showCalculator(window, command);
            settle();
            return calculator;
        }
        void remember(bool on) {
            QAction* action = main->menuAction("mnurememberentries");
            if (action->isChecked() != on)
                action->trigger();
        }
    };

    static void addWindowRows() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        for (const MenuEntry& entry : menuEntries())
            if (entry.window)
                QTest::newRow(qPrintable(QString("%1 %2").arg(entry.name, entry.window)))
                    << QString(entry.name) << QString(entry.window);
    }

private slots:
    void initTestCase() {
        const QDir shipped(QM_SHIPPED_DATA);
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), QDir(work_.path()).filePath(name));
    }

    void offAtFirstAndKeptBetweenSessions() {
        RecordingServices services(work_.path());
        {
            Program program(services);
            QVERIFY(!program.main->menuAction("mnurememberentries")->isChecked());
            program.remember(true);
        }
        Program again(services);
        QVERIFY(again.main->menuAction("mnurememberentries")->isChecked());
    }

    void everyWindowGivesBackItsEntries_data() { addWindowRows(); }
    void everyWindowGivesBackItsEntries() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        RecordingServices services(work_.path());
        Program program(services);
        program.remember(true);
        QPointer<CalculatorWindow> calculator = program.open(window, command);
        QVERIFY(calculator);
        if (!calculator->keepsEntries())
            QSKIP("a table editor keeps no entries");
        fillIn(calculator);
        QVERIFY(calculator);
        const KeptEntries typed = calculator->keptEntries();
        calculator->closeWindow();
        settle();
        QVERIFY(!calculator);

        calculator = program.open(window, command);
        QVERIFY(calculator);
        // A field the typing left disabled may open enabled again: every entry kept
        // must come back, the window may offer more.
        const KeptEntries restored = calculator->keptEntries();
        KeptEntries lost;
        for (const KeptEntry& entry : typed)
            if (const std::string* value = keptValue(restored, entry.control);
                !value || *value != entry.value)
                lost.push_back(entry);
        QVERIFY2(lost.empty(), qPrintable("\nnot given back:\n" + describe(lost) + "\nrestored:\n" +
                                          describe(restored)));
    }

    void offOpensAsNew_data() { addWindowRows(); }
    void offOpensAsNew() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        RecordingServices services(work_.path());
        Program program(services);
        QPointer<CalculatorWindow> calculator = program.open(window, command);
        QVERIFY(calculator);
        KeptEntries fresh = calculator->keptEntries();
        fillIn(calculator);
        QVERIFY(calculator);
        calculator->closeWindow();
        settle();

        calculator = program.open(window, command);
        QVERIFY(calculator);
        KeptEntries reopened = calculator->keptEntries();
        // The cutting-data machine limits are kept whatever this choice says.
        for (const char* limit : {"txtmaxrpm", "txtpower", "txtefficiency"})
            for (KeptEntries* entries : {&fresh, &reopened})
                std::erase_if(*entries, [&](const KeptEntry& e) { return e.control == limit; });
        QCOMPARE(reopened, fresh);
    }

    // The main window closed and a new one started over the same settings store.
    void keptAfterTheProgramClosed() {
        RecordingServices services(work_.path());
        {
            Program program(services);
            program.remember(true);
            CalculatorWindow* bolt = program.open("frmbolthole", "mnumathbolt");
            auto* radius = bolt->findChild<QLineEdit*>("txtradius");
            QVERIFY(radius);
            radius->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(radius, "1,250");
            program.main->close();
            settle();
        }
        Program again(services);
        CalculatorWindow* bolt = again.open("frmbolthole", "mnumathbolt");
        QCOMPARE(bolt->findChild<QLineEdit*>("txtradius")->text(), QString("1,250"));
    }

    // Entries kept by an older table or version: a list entry that is gone, a tab that
    // is not there, a box with no yes or no, controls that do not exist.
    void entriesThatNoLongerFitAreDropped_data() { addWindowRows(); }
    void entriesThatNoLongerFitAreDropped() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        RecordingServices services(work_.path());
        Program program(services);
        QPointer<CalculatorWindow> calculator = program.open(window, command);
        QVERIFY(calculator);
        KeptEntries fresh = calculator->keptEntries();
        KeptEntries damaged = {{"NoSuchControl", "1"}, {"Text1(99)", "5"}};
        for (const KeptEntry& entry : fresh) {
            auto* control = calculator->findChild<QWidget*>(QString::fromStdString(entry.control));
            if (!qobject_cast<QLineEdit*>(control))
                damaged.push_back({entry.control, "99"});
        }
        calculator->closeWindow();
        settle();
        program.remember(true);
        services.setSetting("Entries/" + window,
                            QString::fromStdString(encodeKeptEntries(damaged)));

        calculator = program.open(window, command);
        QVERIFY(calculator);
        QCOMPARE(calculator->keptEntries(), fresh);
    }
};

QTEST_MAIN(RememberEntriesTest)
#include "rememberentries_qtest.moc"
