#pragma once

#include <QWidget>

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

} // namespace qm
