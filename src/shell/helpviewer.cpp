#include "shell/helpviewer.h"

#include "ui/services.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

namespace qm {

namespace {

constexpr const char* kContents = "topic500";

QToolButton* toolButton(QWidget* parent, const QString& name, const QString& text,
                        const QString& tip) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpViewer::HelpViewer(Services& services, QString helpFile, QWidget* parent)
    : QWidget(parent, Qt::Window), services_(services), helpFile_(std::move(helpFile)),
      browser_(new QTextBrowser(this)), topics_(new QListWidget(this)),
      back_(toolButton(this, "helpback", "&Back", "Back (Alt+Left)")),
      forward_(toolButton(this, "helpforward", "&Forward", "Forward (Alt+Right)")),
      home_(toolButton(this, "helphome", "&Contents", "The contents (Alt+Home)")),
      find_(new QLineEdit(this)) {
    setObjectName("helpviewer");
    setWindowTitle("The Quenmark Help");
    resize(900, 620);
    browser_->setObjectName("helptext");
    browser_->setOpenExternalLinks(false);
    topics_->setObjectName("helptopics");
    find_->setObjectName("helpfind");
    find_->setPlaceholderText("Find in the page");
    find_->setClearButtonEnabled(true);
    back_->setShortcut(QKeySequence::Back);
    forward_->setShortcut(QKeySequence::Forward);
    home_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    back_->setEnabled(false);
    forward_->setEnabled(false);

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_);
    bar->addStretch();
    auto* findCaption = new QLabel("F&ind:", this);
    findCaption->setBuddy(find_);
    bar->addWidget(findCaption);
    bar->addWidget(find_);

    auto* split = new QSplitter(this);
    split->addWidget(topics_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 680});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(split, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, [this] { showAnchor(kContents); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(topics_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showAnchor(item->data(Qt::UserRole).toString()); });
    connect(topics_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showAnchor(item->data(Qt::UserRole).toString()); });
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(find_->text()); });
}

QString HelpViewer::anchorFor(int context) {
    return QString("topic%1").arg(context);
}

bool HelpViewer::load() {
    if (!QFileInfo(helpFile_).isFile()) {
        services_.message(" The help file " + helpFile_ + " could not be found. ", "The Quenmark");
        return false;
    }
    if (!loaded_) {
        listTopics();
        loaded_ = true;
    }
    return true;
}

// Every anchor followed by a heading is a topic; the list is read from the file itself,
// so a page added to the help is listed without more ado.
void HelpViewer::listTopics() {
    QFile file(helpFile_);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString html = QString::fromUtf8(file.readAll());
    static const QRegularExpression topic(
        R"re(<a name="([^"]+)"></a>\s*<h[12][^>]*>(.*?)</h[12]>)re",
        QRegularExpression::DotMatchesEverythingOption);
    topics_->clear();
    for (auto it = topic.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        QTextDocument heading;
        heading.setHtml(match.captured(2));
        auto* item = new QListWidgetItem(heading.toPlainText().simplified(), topics_);
        item->setData(Qt::UserRole, match.captured(1));
    }
}

void HelpViewer::showAnchor(const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(helpFile_);
    url.setFragment(anchor);
    browser_->setSource(url);
    for (int row = 0; row < topics_->count(); ++row)
        if (topics_->item(row)->data(Qt::UserRole).toString() == anchor)
            topics_->setCurrentRow(row);
}

void HelpViewer::showTopic(int context) {
    const bool first = !loaded_;
    if (!load())
        return;
    showAnchor(anchorFor(context));
    // The page F1 opened at is where going back ends.
    if (first) {
        browser_->clearHistory();
        back_->setEnabled(false);
        forward_->setEnabled(false);
    }
    show();
    raise();
    activateWindow();
}

bool HelpViewer::findNext(const QString& text) {
    if (text.isEmpty())
        return false;
    if (browser_->find(text))
        return true;
    QTextCursor top = browser_->textCursor();
    top.movePosition(QTextCursor::Start);
    browser_->setTextCursor(top);
    return browser_->find(text);
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Find)) {
        find_->setFocus(Qt::ShortcutFocusReason);
        find_->selectAll();
        return;
    }
    if (event->matches(QKeySequence::FindNext)) {
        findNext(find_->text());
        return;
    }
    QWidget::keyPressEvent(event);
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
