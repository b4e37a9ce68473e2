// The headings of the result grids stay in view however far the grid scrolls: the
// bolt holes' column headings above the last hole, the speeds table's material type
// beside its row when the columns scroll sideways. No heading is cut off.
#include "machining/speedswindow.h"
#include "shell/mainwindow.h"
#include "testhost.h"
#include "ui/calculatorwindow.h"
#include "ui/flexgrid.h"
#include "ui/recordingservices.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace qm;

using qm::test::child;

namespace {

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Where a control lies in the grid's own coordinates.
QRect inGrid(const FlexGrid* grid, const QWidget* control) {
    return QRect(control->mapTo(grid, QPoint(0, 0)), control->size());
}

// Every shown column is at least as wide as its heading needs.
void headingsWhole(const FlexGrid* grid) {
    const QHeaderView* header = grid->horizontalHeader();
    for (int col = 0; col < grid->columnCount(); ++col)
        if (!grid->isColumnHidden(col))
            QVERIFY2(header->sectionSize(col) >= header->sectionSizeHint(col),
                     qPrintable(QString("heading %1 is cut off").arg(col)));
}

} // namespace

class GridHeadingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::unique_ptr<RecordingServices> services_;
    test::TestHost host_;

private slots:
    void init() {
        QVERIFY(work_.isValid());
        services_ = std::make_unique<RecordingServices>(work_.path());
    }

    void boltHoleHeadingsStayAboveTheLastHole_data() {
        QTest::addColumn<int>("holes");
        QTest::newRow("a score of holes") << 20;
        QTest::newRow("a thousand holes") << 1000;
    }

    void boltHoleHeadingsStayAboveTheLastHole() {
        QFETCH(int, holes);
        MainWindow main(*services_);
        main.show();
        CalculatorWindow* window = main.showCalculator("frmbolthole", "mnumathbolt");
        QVERIFY(window);
        const std::pair<const char*, QString> entries[] = {
            {"txtradius", "2"}, {"txtnumholes", QString::number(holes)}, {"txtstart", "0"}};
        for (const auto& [name, text] : entries)
            child<QLineEdit>(window, name)->setText(text);
        auto* end = child<QLineEdit>(window, "txtend");
        end->setFocus();
        QTest::keyClicks(end, "0");
        QTest::keyClick(end, Qt::Key_Return);
        auto* grid = child<FlexGrid>(window, "MSFlexGrid1");
        QCOMPARE(grid->rowCount(), holes + 2);

        grid->scrollToBottom();
        settle();
        const int lastHole = holes;
        const int port = grid->viewport()->height();
        QVERIFY(grid->rowViewportPosition(1) < 0);
        QVERIFY(grid->rowViewportPosition(lastHole) >= 0);
        QVERIFY(grid->rowViewportPosition(lastHole) + grid->rowHeight(lastHole) <= port);

        const QHeaderView* header = grid->horizontalHeader();
        QVERIFY(header->isVisible());
        QVERIFY(inGrid(grid, header).bottom() < inGrid(grid, grid->viewport()).top());
        const QStringList headings = {"X Coord", "Y Coord", "Degree"};
        for (int col = 0; col < 3; ++col) {
            QCOMPARE(grid->model()->headerData(col, Qt::Horizontal).toString(), headings[col]);
            QCOMPARE(grid->text(0, col), headings[col]);
        }
        headingsWhole(grid);
        // The last hole is numbered beside its row.
        const int y = grid->rowViewportPosition(lastHole) + grid->rowHeight(lastHole) / 2;
        QCOMPARE(grid->verticalHeader()->logicalIndexAt(y), lastHole);
        QCOMPARE(grid->model()->headerData(lastHole, Qt::Vertical).toString(),
                 QString::number(lastHole));
    }

    void speedsMaterialTypeStaysBesideItsRow_data() {
        QTest::addColumn<bool>("down");
        QTest::newRow("scrolled sideways") << false;
        QTest::newRow("scrolled sideways and down") << true;
    }

    void speedsMaterialTypeStaysBesideItsRow() {
        QFETCH(bool, down);
        const QString table = QDir(work_.path()).filePath("Mat_SF.Dat");
        QFile::remove(table);
        QVERIFY(QFile::copy(QM_SHIPPED_DATA "/Mat_SF.Dat", table));
        SpeedsWindow speeds(WindowContext{*services_, host_});
        speeds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&speeds));
        child<QRadioButton>(&speeds, "Option1(1)")->click();
        settle();
        auto* grid = child<FlexGrid>(&speeds, "gdmat");
        QVERIFY(grid->isVisible());

        QScrollBar* across = grid->horizontalScrollBar();
        QVERIFY(across->maximum() > 0);
        across->setValue(across->maximum());
        if (down)
            grid->scrollToBottom();
        settle();
        // The grade has scrolled out of sight; the notes are in view.
        QVERIFY(grid->columnViewportPosition(1) + grid->columnWidth(1) <= 0);
        QVERIFY(grid->columnViewportPosition(6) < grid->viewport()->width());

        const QHeaderView* names = grid->verticalHeader();
        QVERIFY(names->isVisible());
        QVERIFY(inGrid(grid, names).right() < inGrid(grid, grid->viewport()).left());
        const int y = grid->viewport()->height() / 2;
        const int row = grid->rowAt(y);
        QVERIFY(row > 1);
        QCOMPARE(names->logicalIndexAt(y), row);
        QVERIFY(!grid->text(row, 0).isEmpty());
        QCOMPARE(grid->model()->headerData(row, Qt::Vertical).toString(), grid->text(row, 0));

        const QHeaderView* headings = grid->horizontalHeader();
        QVERIFY(headings->isVisible());
        QVERIFY(inGrid(grid, headings).bottom() < inGrid(grid, grid->viewport()).top());
        QCOMPARE(grid->model()->headerData(6, Qt::Horizontal).toString(), QString("Notes"));
        headingsWhole(grid);
    }

    // The material type beside a row is part of it: a double click on it chooses the
    // material, as one on the row's cells does.
    void speedsDoubleClickOnAMaterialTypeChoosesIt() {
        QFile table(QDir(work_.path()).filePath("Mat_SF.Dat"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write("\"Carbon Steel\",\"1018\",\"110\",\"0.004\",\"90\",\"0.003\",\"Low\"\r\n"
                    "\"Brass\",\"C360\",\"400\",\"0.005\",\"320\",\"0.004\",\"Free\"\r\n");
        table.close();
        SpeedsWindow speeds(WindowContext{*services_, host_});
        speeds.show();
        QVERIFY(QTest::qWaitForWindowExposed(&speeds));
        child<QLineEdit>(&speeds, "Text1(0)")->setText("1");
        child<QLineEdit>(&speeds, "Text1(1)")->setText("4");
        auto* grid = child<FlexGrid>(&speeds, "gdmat");
        QCOMPARE(grid->text(3, 0), QString("Brass"));
        QHeaderView* names = grid->verticalHeader();
        const QPoint brass(names->width() / 2,
                           names->sectionViewportPosition(3) + names->sectionSize(3) / 2);
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, brass);
        QTest::mouseDClick(names->viewport(), Qt::LeftButton, {}, brass);
        QCOMPARE(grid->currentRow(), 3);
        QCOMPARE(child<QLabel>(&speeds, "Label2(1)")->text(), QString("C360"));
        QCOMPARE(child<QLineEdit>(&speeds, "Text1(4)")->text(), QString(" 400.00 "));
    }

    // Every text of the material table fits its column, and every material type and
    // the corner's heading fit beside the rows.
    void speedsColumnsShowTheirTextsWhole() {
        const QString table = QDir(work_.path()).filePath("Mat_SF.Dat");
        QFile::remove(table);
        QVERIFY(QFile::copy(QM_SHIPPED_DATA "/Mat_SF.Dat", table));
        SpeedsWindow speeds(WindowContext{*services_, host_});
        speeds.show();
        child<QRadioButton>(&speeds, "Option1(1)")->click();
        settle();
        auto* grid = child<FlexGrid>(&speeds, "gdmat");
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("Material Type"));
        const QFontMetrics cells(grid->font());
        QFont bold = grid->verticalHeader()->font();
        bold.setBold(true);
        const QFontMetrics names(bold);
        int widestName = names.horizontalAdvance("Material Type");
        for (int row = 1; row < grid->rowCount(); ++row) {
            widestName = std::max(widestName, names.horizontalAdvance(grid->text(row, 0)));
            for (int col = 1; col < grid->columnCount(); ++col)
                QVERIFY2(cells.horizontalAdvance(grid->text(row, col)) < grid->columnWidth(col),
                         qPrintable(QString("cell %1,%2 is cut off").arg(row).arg(col)));
        }
        QVERIFY(widestName < grid->verticalHeader()->width());
        headingsWhole(grid);
    }
};

QTEST_MAIN(GridHeadingsTest)
#include "gridheadings_qtest.moc"
