#include "shell/helpviewer.h"

#include "ui/services.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace qm {

HelpViewer::HelpViewer(Services& services, QString helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), helpFile_(std::move(helpFile)),
      browser_(new QTextBrowser(this)) {
    setObjectName("helpviewer");
    setWindowTitle("The Quenmark Help");
    resize(720, 600);
    browser_->setObjectName("helptext");
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

QString HelpViewer::anchorFor(int context) {
    return QString("topic%1").arg(context);
}

void HelpViewer::showTopic(int context) {
    if (!QFileInfo(helpFile_).isFile()) {
        services_.message(" The help file " + helpFile_ + " could not be found. ", "The Quenmark");
        return;
    }
    if (!loaded_) {
        browser_->setSource(QUrl::fromLocalFile(helpFile_));
        loaded_ = true;
    }
    browser_->scrollToAnchor(anchorFor(context));
    show();
    raise();
    activateWindow();
}

std::function<void(int)> lazyHelpHandler(Services& services, const QString& helpFile) {
    auto viewer = std::make_shared<std::unique_ptr<HelpViewer>>();
    return [viewer, &services, helpFile](int context) {
        if (!*viewer)
            *viewer = std::make_unique<HelpViewer>(services, helpFile);
        (*viewer)->showTopic(context);
    };
}

} // namespace qm
