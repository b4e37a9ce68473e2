#pragma once

#include <QLineEdit>

#include <functional>
#include <utility>

namespace qm {

class FlexGrid;

// The floating editor of an editable grid. Typing a printable character in the grid
// opens it over the current cell with that character; a double click, or a control
// key such as Space or Enter, opens it with the cell's text. It is yellow while it
// has the focus. Enter commits and moves on, Escape drops the edit, Up and Down
// commit and step one row, staying on the grid's data rows. Leaving it any other way
// commits too. The current cell never rests on a heading.
class CellEditor : public QLineEdit {
public:
    CellEditor(FlexGrid* grid, const QString& name);

    // What a committed edit puts into its cell (default: the text as typed).
    void setCommitText(std::function<QString(int column, const QString& text)> rule);
    // Where the current cell goes after an edit is committed (default: it stays).
    void setNextCell(std::function<std::pair<int, int>(int row, int column)> rule);

    // Opens the editor over the current cell holding `text`, the caret at its end.
    void open(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    enum class Ending { Commit, StepUp, StepDown, Cancel };

    bool gridKeyPress(QKeyEvent* event);
    void openWithCellText();
    void end(Ending ending);
    void commitInPlace();
    void close();
    void keepOffHeadings(int row, int column);

    FlexGrid* grid_;
    bool open_ = false;
    int row_ = 0;
    int column_ = 0;
    Ending ending_ = Ending::Commit;
    std::function<QString(int, const QString&)> commitText_;
    std::function<std::pair<int, int>(int, int)> nextCell_;
};

} // namespace qm
