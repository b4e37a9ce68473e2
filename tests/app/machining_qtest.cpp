// The machining windows where a scenario cannot reach: saves into a folder that
// refuses them, a missing material file, the editor's placement, a double click in the
// material grid, and quitting with unsaved material data.
#include "machining/mateditwindow.h"
#include "machining/speedswindow.h"
#include "shell/mainwindow.h"
#include "testhost.h"
#include "ui/flexgrid.h"
#include "ui/recordingservices.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace qm;

using qm::test::child;

namespace {

const QByteArray kTable =
    "\"Carbon Steel\",\"1018\",\"110\",\"0.004\",\"90\",\"0.003\",\"Low carbon\"\r\n"
    "\"Brass\",\"C360\",\"400\",\"0.005\",\"320\",\"0.004\",\"Free cutting\"\r\n";

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A folder nobody may write into for as long as this lives. Root passes over folder
// permissions unless it lowers its permission override, so it does that meanwhile.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(path.toStdString()) {
        ::chmod(path_.c_str(), 0555);
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
            lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
        }
    }
    ~ReadOnlyFolder() {
        if (lowered_)
            ::syscall(SYS_capset, &header_, saved_);
        ::chmod(path_.c_str(), 0755);
    }
    bool refusesNewFiles() const {
        const std::string probe = path_ + "/probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0)
            return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

private:
    std::string path_;
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

} // namespace

class MachiningTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::unique_ptr<RecordingServices> services_;
    test::TestHost host_;

    QString tablePath() const { return QDir(work_.path()).filePath("Mat_SF.Dat"); }

    std::unique_ptr<MatEditWindow> openEditor() {
        auto editor = std::make_unique<MatEditWindow>(WindowContext{*services_, host_});
        editor->show();
        return editor;
    }

private slots:
    void init() {
        QVERIFY(work_.isValid());
        for (const QString& name : QDir(work_.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(QDir(work_.path()).filePath(name));
        services_ = std::make_unique<RecordingServices>(work_.path());
    }

    void savesIntoAReadOnlyFolderChangeNothing_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("edited record") << "cmdedit";
        QTest::newRow("new record") << "cmdNew";
    }

    void savesIntoAReadOnlyFolderChangeNothing() {
        QFETCH(QString, button);
        writeFile(tablePath(), kTable);
        auto editor = openEditor();
        child<QPushButton>(editor.get(), button)->click();
        child<QLineEdit>(editor.get(), "Text1(0)")->setText("1020");
        {
            ReadOnlyFolder readOnly(work_.path());
            QVERIFY(readOnly.refusesNewFiles());
            child<QPushButton>(editor.get(), "cmdSave")->click();
        }
        QCOMPARE(readAll(tablePath()), kTable);
        QCOMPARE(QDir(work_.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(services_->messages().size(), size_t(1));
        QCOMPARE(services_->messages().front().text,
                 QString(" Could not save Mat_SF.Dat: Permission denied "));
        // What the user typed is still there, ready to be saved again.
        QCOMPARE(child<QLineEdit>(editor.get(), "Text1(0)")->text(), QString("1020"));
        QVERIFY(child<QPushButton>(editor.get(), "cmdSave")->isEnabled());
        QVERIFY(!child<QPushButton>(editor.get(), "cmdNew")->isEnabled());
    }

    void aNewRecordStartsAMissingFile() {
        auto editor = openEditor();
        QCOMPARE(services_->messages().size(), size_t(1));
        QVERIFY(services_->messages().front().text.contains("Mat_SF.Dat"));
        QVERIFY(!child<QPushButton>(editor.get(), "cmdedit")->isEnabled());
        QVERIFY(!child<QPushButton>(editor.get(), "cmdDelete")->isEnabled());
        child<QPushButton>(editor.get(), "cmdNew")->click();
        child<QComboBox>(editor.get(), "Combo1")->setEditText("Plastic");
        child<QLineEdit>(editor.get(), "Text1(0)")->setText("Acetal");
        child<QPushButton>(editor.get(), "cmdSave")->click();
        QCOMPARE(readAll(tablePath()),
                 QByteArray("\"Plastic\",\"Acetal\",\"\",\"\",\"\",\"\",\"\"\r\n"));
        QCOMPARE(child<QLabel>(editor.get(), "Label2")->text(), QString(" 1 "));
    }

    void aDoubleClickAppliesTheRow() {
        writeFile(tablePath(), kTable);
        SpeedsWindow speeds(WindowContext{*services_, host_});
        speeds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&speeds));
        child<QLineEdit>(&speeds, "Text1(0)")->setText("1");
        child<QLineEdit>(&speeds, "Text1(1)")->setText("4");
        auto* grid = child<FlexGrid>(&speeds, "gdmat");
        const QRect cell = grid->visualRect(grid->model()->index(3, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(child<QLabel>(&speeds, "Label2(1)")->text(), QString("C360"));
        QCOMPARE(child<QLineEdit>(&speeds, "Text1(4)")->text(), QString(" 400.00 "));
        QCOMPARE(child<QLineEdit>(&speeds, "Text1(5)")->text(), QString(" 0.0050 "));
    }

    void theEditorIsPlacedCentredAQuarterDown() {
        writeFile(tablePath(), kTable);
        MainWindow main(*services_);
        main.show();
        CalculatorWindow* editor = main.showCalculator("frmmatedit", "mnudatfilematerial");
        QVERIFY(editor);
        auto* frame = qobject_cast<QMdiSubWindow*>(editor->parentWidget());
        const QSize area = main.mdiArea()->size();
        QCOMPARE(frame->pos(), QPoint((area.width() - frame->width()) / 2,
                                      (area.height() - frame->height()) / 4));
        // Chosen again, it stays where the user left it.
        frame->move(5, 5);
        main.showCalculator("frmmatedit", "mnudatfilematerial");
        QCOMPARE(frame->pos(), QPoint(5, 5));
    }

    void quittingWithDataThatCannotBeSavedKeepsTheProgramOpen() {
        writeFile(tablePath(), kTable);
        MainWindow main(*services_);
        main.show();
        CalculatorWindow* editor = main.showCalculator("frmmatedit", "mnudatfilematerial");
        child<QPushButton>(editor, "cmdedit")->click();
        child<QLineEdit>(editor, "Text1(0)")->setText("10\"18");
        QVERIFY(!main.close());
        QVERIFY(main.findCalculator("frmmatedit"));
        QCOMPARE(services_->messages().size(), size_t(2));
        QCOMPARE(services_->messages()[0].title, QString("Wait Just a Minute !"));
        QCOMPARE(services_->messages()[1].title, QString("Wait a Minute !"));
        QCOMPARE(readAll(tablePath()), kTable);
        services_->queueAnswer(Services::Button::No);
        QVERIFY(main.close());
        QCOMPARE(readAll(tablePath()), kTable);
    }
};

QTEST_MAIN(MachiningTest)
#include "machining_qtest.moc"
