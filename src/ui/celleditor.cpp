#include "ui/celleditor.h"

#include "ui/colors.h"
#include "ui/flexgrid.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace qm {

CellEditor::CellEditor(FlexGrid* grid, const QString& name)
    : QLineEdit(grid->viewport()), grid_(grid) {
    setObjectName(name);
    setFrame(false);
    setBackColor(this, kWhite);
    hide();
    grid_->setTabKeyNavigation(false);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->installEventFilter(this);
    connect(grid_, &FlexGrid::cellDoubleClicked, this, [this] { openWithCellText(); });
    connect(grid_, &FlexGrid::currentCellChanged, this, [this](int row, int column, int, int) {
        commitInPlace();
        keepOffHeadings(row, column);
    });
}

void CellEditor::setCommitText(std::function<QString(int, const QString&)> rule) {
    commitText_ = std::move(rule);
}

void CellEditor::setNextCell(std::function<std::pair<int, int>(int, int)> rule) {
    nextCell_ = std::move(rule);
}

void CellEditor::open(const QString& text) {
    row_ = grid_->currentRow();
    column_ = grid_->currentColumn();
    if (row_ < grid_->fixedRows() || column_ < grid_->fixedCols())
        return;
    const QModelIndex index = grid_->model()->index(row_, column_);
    grid_->scrollTo(index);
    setGeometry(grid_->visualRect(index));
    setText(text);
    setCursorPosition(static_cast<int>(text.size()));
    ending_ = Ending::Commit;
    open_ = true;
    show();
    setFocus(Qt::OtherFocusReason);
}

void CellEditor::openWithCellText() {
    open(grid_->text(grid_->currentRow(), grid_->currentColumn()));
}

bool CellEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched != grid_)
        return false;
    // The grid taking the focus back while an edit is open keeps what was typed.
    if (event->type() == QEvent::FocusIn)
        commitInPlace();
    if (event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent*>(event));
    return false;
}

bool CellEditor::gridKeyPress(QKeyEvent* event) {
    const QString text = event->text();
    // Tab moves between controls; shortcuts and the window's close key are not typing.
    if (text.size() != 1 || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = text.front();
    if (c.unicode() <= 32)
        openWithCellText();
    else if (c.isPrint())
        open(text);
    else
        return false;
    return true;
}

void CellEditor::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        end(Ending::Commit);
        return;
    case Qt::Key_Escape:
        end(Ending::Cancel);
        return;
    case Qt::Key_Up:
        end(Ending::StepUp);
        return;
    case Qt::Key_Down:
        end(Ending::StepDown);
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

// The edit ends when the editor loses the focus; the keys only say how.
void CellEditor::end(Ending ending) {
    ending_ = ending;
    grid_->setFocus(Qt::OtherFocusReason);
}

void CellEditor::focusInEvent(QFocusEvent* event) {
    setBackColor(this, kYellow);
    QLineEdit::focusInEvent(event);
}

void CellEditor::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    setBackColor(this, kWhite);
    // A menu or another window taking the focus for a while does not end the edit.
    if (!open_ || event->reason() == Qt::PopupFocusReason ||
        event->reason() == Qt::ActiveWindowFocusReason)
        return;
    const Ending ending = ending_;
    const int row = row_;
    const int column = column_;
    if (ending == Ending::Cancel) {
        close();
        return;
    }
    commitInPlace();
    int nextRow = row;
    int nextColumn = column;
    if (ending == Ending::StepUp || ending == Ending::StepDown) {
        const int step = ending == Ending::StepUp ? -1 : 1;
        nextRow = std::clamp(row + step, grid_->fixedRows(), grid_->rowCount() - 1);
    } else if (nextCell_) {
        std::tie(nextRow, nextColumn) = nextCell_(row, column);
    }
    grid_->setCurrentCell(nextRow, nextColumn);
}

void CellEditor::commitInPlace() {
    if (!open_)
        return;
    const QString value = commitText_ ? commitText_(column_, text()) : text();
    grid_->setText(row_, column_, value);
    close();
}

void CellEditor::close() {
    open_ = false;
    ending_ = Ending::Commit;
    clear();
    hide();
}

void CellEditor::keepOffHeadings(int row, int column) {
    if (row < 0 || column < 0)
        return;
    const int safeRow = std::max(row, grid_->fixedRows());
    const int safeColumn = std::max(column, grid_->fixedCols());
    if (safeRow != row || safeColumn != column)
        grid_->setCurrentCell(safeRow, safeColumn);
}

} // namespace qm
