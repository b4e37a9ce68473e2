#pragma once

#include <QWidget>

#include <functional>

class QTextBrowser;

namespace qm {

class Services;

// The help file in a window of its own, opened at a topic by its context number.
class HelpViewer : public QWidget {
public:
    HelpViewer(Services& services, QString helpFile, QWidget* parent = nullptr);

    void showTopic(int context);

    // The anchor of a topic in the help file.
    static QString anchorFor(int context);

private:
    Services& services_;
    QString helpFile_;
    QTextBrowser* browser_;
    bool loaded_ = false;
};

// A help handler that opens the help file at a topic in a viewer made on first use,
// so start-up does not pay for it.
std::function<void(int)> lazyHelpHandler(Services& services, const QString& helpFile);

} // namespace qm
