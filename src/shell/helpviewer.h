#pragma once

#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace qm {

class Services;

// The help file in a window of its own, opened at a topic by its context number: the
// page with back, forward and home (the contents), the list of topics beside it, and
// find in the page (Ctrl+F, Enter for the next match).
class HelpViewer : public QWidget {
public:
    HelpViewer(Services& services, QString helpFile, QWidget* parent = nullptr);

    void showTopic(int context);

    // The anchor of a topic in the help file.
    static QString anchorFor(int context);

    // Looks for `text` from the cursor on, round to the top once; false when the page
    // does not hold it.
    bool findNext(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool load();
    void listTopics();
    void showAnchor(const QString& anchor);

    Services& services_;
    QString helpFile_;
    QTextBrowser* browser_;
    QListWidget* topics_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
    QLineEdit* find_;
    bool loaded_ = false;
};

// A help handler that opens the help file at a topic in a viewer made on first use,
// so start-up does not pay for it.
std::function<void(int)> lazyHelpHandler(Services& services, const QString& helpFile);

} // namespace qm
