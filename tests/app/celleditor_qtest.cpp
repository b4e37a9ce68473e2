// The floating cell editor of the editable grids, on a bare grid offscreen.
#include "ui/celleditor.h"
#include "ui/colors.h"
#include "ui/flexgrid.h"

#include <QTest>
#include <QVBoxLayout>

using namespace qm;

class CellEditorTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window_;
    FlexGrid* grid_ = nullptr;
    CellEditor* editor_ = nullptr;

    unsigned background() const { return fromQColor(editor_->palette().color(QPalette::Base)); }

    void clickCell(int row, int column, bool twice) {
        const QPoint point = grid_->visualRect(grid_->model()->index(row, column)).center();
        if (twice)
            QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        else
            QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::NoModifier, point);
    }

private slots:
    void init() {
        window_ = std::make_unique<QWidget>();
        grid_ = new FlexGrid(window_.get(), "grid");
        grid_->setRowCount(4);
        grid_->setColumnCount(3);
        grid_->setFixedRows(1);
        grid_->setFixedCols(1);
        editor_ = new CellEditor(grid_, "txtedit");
        editor_->setCommitText([](int, const QString& text) { return text.toUpper(); });
        (new QVBoxLayout(window_.get()))->addWidget(grid_);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        grid_->setText(2, 2, "cell");
        clickCell(2, 2, false);
    }

    void typingOpensYellowEditorAndEnterCommitsWhite() {
        QVERIFY(!editor_->isVisible());
        QCOMPARE(background(), kWhite);
        QTest::keyClick(grid_, Qt::Key_A, Qt::NoModifier);
        QVERIFY(editor_->isVisible());
        QVERIFY(editor_->hasFocus());
        QCOMPARE(editor_->text(), QString("a"));
        QCOMPARE(background(), kYellow);
        QTest::keyClick(editor_, Qt::Key_B);
        QTest::keyClick(editor_, Qt::Key_Return);
        QVERIFY(!editor_->isVisible());
        QVERIFY(grid_->hasFocus());
        QCOMPARE(background(), kWhite);
        QCOMPARE(grid_->text(2, 2), QString("AB"));
        QCOMPARE(editor_->text(), QString());
    }

    void doubleClickOpensOnTheCellText() {
        clickCell(2, 2, true);
        QVERIFY(editor_->isVisible());
        QCOMPARE(editor_->text(), QString("cell"));
        QCOMPARE(editor_->cursorPosition(), 4);
        QTest::keyClick(editor_, Qt::Key_Escape);
        QVERIFY(!editor_->isVisible());
        QCOMPARE(grid_->text(2, 2), QString("cell"));
        QCOMPARE(grid_->currentRow(), 2);
    }

    void currentCellStaysOffTheHeadings() {
        grid_->setCurrentCell(0, 0);
        QCOMPARE(grid_->currentRow(), 1);
        QCOMPARE(grid_->currentColumn(), 1);
    }

    void cleanup() { window_.reset(); }
};

QTEST_MAIN(CellEditorTest)
#include "celleditor_qtest.moc"
