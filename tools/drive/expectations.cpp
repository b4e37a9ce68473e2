// The expect- commands: each compares one thing the program shows or did with what
// the scenario says.
#include "controls.h"
#include "driver.h"

#include "shell/mainwindow.h"
#include "ui/calculatorwindow.h"
#include "ui/colors.h"
#include "ui/recordingservices.h"
#include "ui/twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>

namespace qm::drive {

namespace {

QString rightTrimmed(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString got(const QString& what, const QString& expected, const QString& actual) {
    return "expected " + what + " " + expected + " got " + actual;
}

int itemCount(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->count();
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        return view->model()->rowCount();
    return -1;
}

QString itemText(QWidget* widget, int index) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->itemText(index);
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        return view->model()->index(index, 0).data().toString();
    return {};
}

int currentIndex(QWidget* widget) {
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentIndex();
    if (auto* view = qobject_cast<QAbstractItemView*>(widget))
        return view->currentIndex().row();
    return -2;
}

// The outer frame of a child window, or the window itself.
QWidget* outerFrame(QWidget* widget) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        return frame;
    return widget;
}

} // namespace

Driver::Result Driver::expect(const Step& s) {
    const QString& what = s.command;
    const QStringList& a = s.args;

    if (what == "expect-message") {
        auto& messages = services_->messages();
        if (messages.empty())
            return Failure{got("message", quoted(a.value(0)) + " " + quoted(a.value(1)), "none")};
        const auto message = messages.front();
        messages.pop_front();
        const bool textOk = a.value(0) == "*" || a.value(0) == message.text;
        const bool titleOk = a.value(1) == "*" || a.value(1) == message.title;
        if (!textOk || !titleOk)
            return Failure{got("message", quoted(a.value(0)) + " " + quoted(a.value(1)),
                               quoted(message.text) + " " + quoted(message.title))};
        return std::nullopt;
    }
    if (what == "expect-no-message") {
        auto& messages = services_->messages();
        if (!messages.empty())
            return Failure{got("no message", "", quoted(messages.front().text))};
        return std::nullopt;
    }
    if (what == "expect-clipboard") {
        const QString text = QGuiApplication::clipboard()->text();
        return text == a.value(0) ? Result{}
                                  : Failure{got("clipboard", quoted(a.value(0)), quoted(text))};
    }
    if (what == "expect-launch") {
        auto& launches = services_->launches();
        if (launches.empty())
            return Failure{got("launch", quoted(a.value(0)), "none")};
        const QString name = launches.front();
        launches.pop_front();
        return name == a.value(0) ? Result{}
                                  : Failure{got("launch", quoted(a.value(0)), quoted(name))};
    }
    if (what == "expect-help") {
        const auto& help = services_->helpRequests();
        if (help.size() <= helpChecked_)
            return Failure{got("help", a.value(0), "none")};
        const int context = help.back();
        helpChecked_ = help.size();
        return QString::number(context) == a.value(0)
                   ? Result{}
                   : Failure{got("help", a.value(0), QString::number(context))};
    }
    if (what == "expect-print" || what == "expect-no-print") {
        const auto& prints = services_->prints();
        const bool fresh = prints.size() > printsChecked_;
        printsChecked_ = prints.size();
        if (what == "expect-no-print")
            return fresh ? Failure{got("no print", "", "a report")} : Result{};
        if (prints.empty())
            return Failure{got("print line", quoted(a.value(0)), "no report")};
        const QString wanted = rightTrimmed(a.value(0));
        QStringList lines;
        for (const std::string& line : prints.back()) {
            const QString text = QString::fromStdString(line);
            if (rightTrimmed(text) == wanted)
                return std::nullopt;
            lines.append(quoted(text));
        }
        return Failure{got("print line", quoted(a.value(0)), "report lines " + lines.join(", "))};
    }
    if (what == "expect-file") {
        QFile file(a.value(0));
        if (!file.open(QIODevice::ReadOnly))
            return Failure{got("file " + a.value(0), quoted(a.value(1)), "no file")};
        const QString text = QString::fromUtf8(file.readAll());
        return text == a.value(1)
                   ? Result{}
                   : Failure{got("file " + a.value(0), quoted(a.value(1)), quoted(text))};
    }
    if (what == "expect-status") {
        const auto* main = qobject_cast<MainWindow*>(top_.data());
        const QString status = main ? main->statusBar()->currentMessage() : QString();
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(a.value(0)).replace("\\*", ".*")));
        return pattern.match(status).hasMatch()
                   ? Result{}
                   : Failure{got("status", quoted(a.value(0)), quoted(status))};
    }
    if (what == "expect-title") {
        const QString title = current_ ? current_->windowTitle() : QString();
        return title == a.value(0) ? Result{}
                                   : Failure{got("title", quoted(a.value(0)), quoted(title))};
    }
    if (what == "expect-open") {
        bool open = false;
        if (auto* main = qobject_cast<MainWindow*>(top_.data()))
            for (QMdiSubWindow* frame : main->mdiArea()->subWindowList())
                open |= frame->widget() && frame->widget()->windowTitle() == a.value(0);
        for (QWidget* w : QApplication::topLevelWidgets())
            open |= w->isVisible() && w->windowTitle() == a.value(0);
        return yesNo(open) == a.value(1)
                   ? Result{}
                   : Failure{got("open " + quoted(a.value(0)), a.value(1), yesNo(open))};
    }

    // The rest look at one control.
    QObject* object = findObject(a.value(0));
    // A submenu is shown or hidden through the item that opens it.
    if (auto* submenu = qobject_cast<QMenu*>(object))
        object = submenu->menuAction();
    if (!object)
        return Failure{got("control", a.value(0), "none")};
    auto* widget = qobject_cast<QWidget*>(object);
    if (what == "expect") {
        const QString text = controlText(object);
        return text == a.value(1) ? Result{}
                                  : Failure{got(a.value(0), quoted(a.value(1)), quoted(text))};
    }
    if (what == "expect-enabled" || what == "expect-visible" || what == "expect-checked" ||
        what == "expect-bold") {
        bool value = false;
        if (what == "expect-enabled")
            value = widget ? widget->isEnabled() : object->property("enabled").toBool();
        else if (what == "expect-visible")
            value = widget ? widget->isVisibleTo(widget->window())
                           : object->property("visible").toBool();
        else if (what == "expect-checked")
            value = object->property("checked").toBool();
        else
            value = widget && widget->font().bold();
        return yesNo(value) == a.value(1)
                   ? Result{}
                   : Failure{got(what.mid(7) + " " + a.value(0), a.value(1), yesNo(value))};
    }
    if (!widget)
        return Failure{a.value(0) + " is not a control"};
    if (what == "expect-focus") {
        QWidget* focus = QApplication::focusWidget();
        const QString name = focus ? focus->objectName() : "nothing";
        return focus == widget ? Result{} : Failure{got("focus", a.value(0), name)};
    }
    if (what == "expect-color") {
        const QString color = QString::number(foreColor(widget));
        return color == a.value(1) ? Result{}
                                   : Failure{got("color of " + a.value(0), a.value(1), color)};
    }
    if (what == "expect-width") {
        const int pixels = outerFrame(widget)->width();
        const int wanted = twipsToPixels(a.value(1).toInt());
        return std::abs(pixels - wanted) <= 1
                   ? Result{}
                   : Failure{got("width of " + a.value(0), a.value(1),
                                 QString::number(pixelsToTwips(pixels)))};
    }
    if (what == "expect-cell") {
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        if (!view)
            return Failure{a.value(0) + " is not a grid"};
        const QString text =
            view->model()->index(a.value(1).toInt(), a.value(2).toInt()).data().toString();
        return text == a.value(3) ? Result{}
                                  : Failure{got("cell " + a.mid(0, 3).join(' '), quoted(a.value(3)),
                                                quoted(text))};
    }
    if (what == "expect-rows" || what == "expect-items") {
        const int count = itemCount(widget);
        return QString::number(count) == a.value(1)
                   ? Result{}
                   : Failure{got(what.mid(7) + " of " + a.value(0), a.value(1),
                                 QString::number(count))};
    }
    if (what == "expect-item") {
        const QString text = itemText(widget, a.value(1).toInt());
        return text == a.value(2) ? Result{}
                                  : Failure{got("item " + a.value(0) + " " + a.value(1),
                                                quoted(a.value(2)), quoted(text))};
    }
    if (what == "expect-index") {
        const int index = currentIndex(widget);
        return QString::number(index) == a.value(1)
                   ? Result{}
                   : Failure{got("index of " + a.value(0), a.value(1), QString::number(index))};
    }
    return Failure{"unknown command " + what};
}

} // namespace qm::drive
