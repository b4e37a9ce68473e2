// The window machinery every calculator shares, and the main window's start-up,
// driven offscreen with recording services.
#include "shell/helpviewer.h"
#include "shell/mainwindow.h"
#include "shell/singleinstance.h"
#include "testhost.h"
#include "ui/calculatorwindow.h"
#include "ui/colors.h"
#include "ui/entryfield.h"
#include "ui/recordingservices.h"
#include "ui/reportframe.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <sys/wait.h>
#include <unistd.h>

using namespace qm;

namespace {

// Two fields with captions: the first evaluated under the usual pattern, the second
// plain; Enter in the second presses the button.
class TwoFields : public CalculatorWindow {
public:
    TwoFields(WindowContext context) : CalculatorWindow(context, "frmtest") {
        first = new QLineEdit(this);
        second = new QLineEdit(this);
        firstCaption = new QLabel("First", this);
        secondCaption = new QLabel("Second", this);
        button = new QPushButton("Go", this);
        auto* layout = new QVBoxLayout(this);
        for (QWidget* w : {static_cast<QWidget*>(firstCaption), static_cast<QWidget*>(first),
                           static_cast<QWidget*>(secondCaption), static_cast<QWidget*>(second),
                           static_cast<QWidget*>(button)})
            layout->addWidget(w);
        (new EntryField(first, firstCaption))->evaluated().pattern(" ##,##0.0000 ");
        (new EntryField(second, secondCaption))->onEnter([this] { ++enterRuns; });
        setFirstFocus(first);
    }
    QLineEdit* first;
    QLineEdit* second;
    QLabel* firstCaption;
    QLabel* secondCaption;
    QPushButton* button;
    int enterRuns = 0;
};

} // namespace

class MachineryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::unique_ptr<RecordingServices> services_;
    test::TestHost host_;

    TwoFields* openTwoFields() {
        auto* window = new TwoFields(WindowContext{*services_, host_});
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window);
        window->activated();
        QCoreApplication::processEvents();
        return window;
    }

private slots:
    void init() { services_ = std::make_unique<RecordingServices>(work_.path()); }

    void captionTurnsRedWhileFieldHasFocus() {
        TwoFields* w = openTwoFields();
        QVERIFY(w->first->hasFocus());
        QCOMPARE(foreColor(w->firstCaption), kRed);
        QCOMPARE(foreColor(w->secondCaption), kBlack);
        QTest::keyClick(w->first, Qt::Key_Tab);
        QCOMPARE(foreColor(w->firstCaption), kBlack);
        QCOMPARE(foreColor(w->secondCaption), kRed);
        delete w;
    }

    void enteringSelectsAllAndEnterMovesOn() {
        TwoFields* w = openTwoFields();
        w->second->setText("old");
        QTest::keyClicks(w->first, "2+1/8");
        QTest::keyClick(w->first, Qt::Key_Return);
        QVERIFY(w->second->hasFocus());
        QCOMPARE(w->first->text(), QString(" 2.1250 "));
        QCOMPARE(w->second->selectedText(), QString("old"));
        QTest::keyClick(w->second, Qt::Key_Return);
        QCOMPARE(w->enterRuns, 1);
        QCOMPARE(w->second->text(), QString("old")); // no character inserted
        delete w;
    }

    void leavingFormatsTheEvaluatedValue_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << ""
                               << " 0.0000 ";
        QTest::newRow("expression") << "(4-0.025)*2"
                                    << " 7.9500 ";
        QTest::newRow("grouped") << "1000+250.5"
                                 << " 1,250.5000 ";
        QTest::newRow("ends in operator") << "3+"
                                          << " 0.0000 ";
        QTest::newRow("bare word") << "abc"
                                   << " 0.0000 ";
        QTest::newRow("negative") << "-1.5"
                                  << "- 1.5000 ";
    }
    void leavingFormatsTheEvaluatedValue() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TwoFields* w = openTwoFields();
        QTest::keyClicks(w->first, typed);
        w->second->setFocus();
        QCOMPARE(w->first->text(), shown);
        // A grouped number the field shows is kept when the field is passed through
        // again, and read whole.
        if (shown.contains(',')) {
            w->first->setFocus();
            w->second->setFocus();
            QCOMPARE(w->first->text(), shown);
            QCOMPARE(fieldValue(w->first), 1250.5);
        }
        delete w;
    }

    void closeKeyClosesEscapeDoesNot() {
        QPointer<TwoFields> w = openTwoFields();
        QTest::keyClick(w->first, Qt::Key_Escape);
        QVERIFY(w && w->isVisible());
        QTest::keyClick(w->first, Qt::Key_BracketRight, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!w);
    }

    void printAsksFirstAndPrintsOnlyOnYes() {
        services_->queueAnswer(Services::Button::No);
        int built = 0;
        auto build = [&built] {
            ++built;
            return Report().title(5, "T", 1);
        };
        QVERIFY(!printWithConfirmation(*services_, build));
        QCOMPARE(built, 0);
        QVERIFY(printWithConfirmation(*services_, build));
        QCOMPARE(services_->messages().size(), size_t(2));
        QCOMPARE(services_->messages().front().text, QString(" Is The Printer On ?"));
        QCOMPARE(services_->messages().front().title, QString("Wait Just a Minute !"));
        QCOMPARE(services_->prints().size(), size_t(1));
    }

    void printPreviewIsACheckCommandOfTheDataMenu() {
        MainWindow main(*services_);
        QAction* preview = main.menuAction("mnuprintpreview");
        QVERIFY(preview);
        QVERIFY(preview->isCheckable());
        QVERIFY(!preview->isChecked());
        QVERIFY(preview->isVisible() && preview->isEnabled());
        QCOMPARE(preview->text(), QString("Print Pre&view"));
        QVERIFY(main.menu("mnudata")->actions().contains(preview));

        const auto build = [] { return Report().title(5, "T", 1); };
        QVERIFY(printWithConfirmation(*services_, build));
        QVERIFY(main.runMenuCommand("mnuprintpreview"));
        QVERIFY(preview->isChecked());
        // The printer question stays; the report then goes to the preview.
        QVERIFY(printWithConfirmation(*services_, build));
        QCOMPARE(services_->messages().size(), size_t(2));
        QCOMPARE(services_->messages().back().text, QString(" Is The Printer On ?"));
        services_->queueAnswer(Services::Button::No);
        QVERIFY(!printWithConfirmation(*services_, build));
        QVERIFY(main.runMenuCommand("mnuprintpreview"));
        QVERIFY(!preview->isChecked());
        QVERIFY(printWithConfirmation(*services_, build));
        QCOMPARE(services_->previews(), (std::vector<bool>{false, true, false}));
        QCOMPARE(services_->prints().size(), size_t(3));
        for (QWidget* top : QApplication::topLevelWidgets())
            QVERIFY(!top->inherits("QPrintPreviewDialog"));
    }

    void pocketMenuShowsOnlyForAFileNamedBrantel() {
        {
            MainWindow main(*services_);
            QVERIFY(!main.menu("mnugcode")->menuAction()->isVisible());
        }
        QDir(work_.path()).mkdir("Brantel.exe");
        {
            MainWindow main(*services_);
            QVERIFY(!main.menu("mnugcode")->menuAction()->isVisible());
        }
        QDir(work_.path()).rmdir("Brantel.exe");
        QFile file(QDir(work_.path()).filePath("Brantel.exe"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MainWindow main(*services_);
        QVERIFY(main.menu("mnugcode")->menuAction()->isVisible());
        file.remove();
    }

    // Child windows show the program's icon, not the toolkit's, also in a build that is
    // not installed; and the splash gives way to the first calculator.
    void calculatorsCarryTheIconAndTheSplashGivesWay() {
        MainWindow main(*services_);
        main.show();
        QVERIFY(main.findChild<QWidget*>("frmSplash"));
        CalculatorWindow* bolt = main.showCalculator("frmbolthole", "mnumathbolt");
        QVERIFY(bolt);
        QTRY_VERIFY(!main.findChild<QWidget*>("frmSplash"));
        auto* frame = qobject_cast<QMdiSubWindow*>(bolt->parentWidget());
        QVERIFY(frame && !frame->windowIcon().isNull());
        QCOMPARE(frame->windowIcon().pixmap(32).toImage(), main.windowIcon().pixmap(32).toImage());
        QCOMPARE(frame->pos(), QPoint(0, 0)); // the first place of the cascade is its own
    }

    void programThatCannotStartIsNamedInAMessage_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("text");
        QTest::newRow("note pad") << "mnunotepad"
                                  << " Note Pad is Not Avalible ";
        QTest::newRow("calculator") << "mnucal"
                                    << " Calculator is Not Avalible ";
        QTest::newRow("wordpad") << "mnuwordpad"
                                 << " WordPad is Not Avalible ";
        QTest::newRow("calendar") << "nmucalender"
                                  << " Calendar is Not Avalible ";
        QTest::newRow("pocket") << "mnupockR"
                                << " Pocket G Code is Not Avalible ";
    }
    void programThatCannotStartIsNamedInAMessage() {
        QFETCH(QString, item);
        QFETCH(QString, text);
        services_->setLaunchFails(true);
        MainWindow main(*services_);
        QVERIFY(main.runMenuCommand(item));
        QCOMPARE(services_->messages().size(), size_t(1));
        QCOMPARE(services_->messages().front().text, text);
        QCOMPARE(services_->messages().front().title, QString("The Quenmark"));
    }

    void helpOpensAtTheTopicOrNamesAMissingFile() {
        const QString missing = QDir(work_.path()).filePath("Quenmark.html");
        HelpViewer absent(*services_, missing);
        absent.showTopic(2020);
        QCOMPARE(services_->messages().size(), size_t(1));
        QVERIFY(services_->messages().front().text.contains(missing));
        QVERIFY(!absent.isVisible());

        QFile file(missing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<html><body><a name=\"topic500\"></a><h1>Contents</h1>"
                   "<a name=\"topic2020\"></a><h2>Unit Conversions</h2></body></html>");
        file.close();
        HelpViewer present(*services_, missing);
        present.showTopic(2020);
        QVERIFY(present.isVisible());
        QCOMPARE(services_->messages().size(), size_t(1));
        file.remove();
    }

    // The viewer lists the topics of the file, goes back and forward between the pages
    // the user went to, home to the contents, and finds words in the page.
    void helpViewerNavigatesListsTopicsAndFinds() {
        const QString path = QDir(work_.path()).filePath("Quenmark.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray filler;
        for (int i = 0; i < 80; ++i)
            filler += "<p>line</p>";
        file.write("<html><body><a name=\"topic500\"></a><h1>The Quenmark</h1>" + filler +
                   "<a name=\"topic2020\"></a><h2>Unit Conversions</h2>" + filler +
                   "<p>a gauge block stack</p>"
                   "<a name=\"topic6120\"></a><h2>Bolt <i>Holes</i></h2>" +
                   filler + "</body></html>");
        file.close();
        HelpViewer viewer(*services_, path);
        viewer.showTopic(2020);
        auto* topics = viewer.findChild<QListWidget*>("helptopics");
        QCOMPARE(topics->count(), 3);
        QCOMPARE(topics->item(2)->text(), QString("Bolt Holes"));
        QCOMPARE(topics->currentRow(), 1);
        auto* browser = viewer.findChild<QTextBrowser*>("helptext");
        QCOMPARE(browser->source().fragment(), QString("topic2020"));
        auto* back = viewer.findChild<QToolButton*>("helpback");
        auto* forward = viewer.findChild<QToolButton*>("helpforward");
        QVERIFY(!back->isEnabled());

        topics->setCurrentRow(2);
        emit topics->itemClicked(topics->item(2));
        QCOMPARE(browser->source().fragment(), QString("topic6120"));
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(browser->source().fragment(), QString("topic2020"));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(browser->source().fragment(), QString("topic6120"));
        viewer.findChild<QToolButton*>("helphome")->click();
        QCOMPARE(browser->source().fragment(), QString("topic500"));

        // Find goes round to the top once; a word the page lacks is not found.
        QVERIFY(viewer.findNext("gauge block"));
        QCOMPARE(browser->textCursor().selectedText(), QString("gauge block"));
        QVERIFY(viewer.findNext("gauge block"));
        QVERIFY(!viewer.findNext("tailstock"));
        QTest::keyClick(&viewer, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(viewer.focusWidget(), viewer.findChild<QLineEdit*>("helpfind"));
        QCOMPARE(services_->messages().size(), size_t(0));
        file.remove();
    }

    void secondCopyIsRefusedUntilTheFirstEnds() {
        QTemporaryDir locks;
        auto first = std::make_unique<SingleInstance>("quenmark-test", locks.path());
        QVERIFY(first->acquire());
        SingleInstance second("quenmark-test", locks.path());
        QVERIFY(!second.acquire());
        first.reset();
        SingleInstance third("quenmark-test", locks.path());
        QVERIFY(third.acquire());
    }

    // A copy that dies without releasing its lock must not keep the next one out.
    void lockOfACrashedCopyDoesNotBlock() {
        QTemporaryDir locks;
        const pid_t child = fork();
        if (child == 0) {
            SingleInstance crashing("quenmark-test", locks.path());
            _exit(crashing.acquire() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFile::exists(
            QDir(locks.path()).filePath(QString("quenmark-test-%1.lock").arg(getuid()))));
        SingleInstance next("quenmark-test", locks.path());
        QVERIFY(next.acquire());
    }
};

QTEST_MAIN(MachineryTest)
#include "machinery_qtest.moc"
