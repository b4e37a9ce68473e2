// Every window of the menu, driven through its tabs, lists, options and a typical
// calculation as a user would, at the default font and at one two points larger (and,
// run again by the suite, at a device pixel ratio of 2): no visible text may be cut
// off, a grid's headings included, no two sibling controls may overlap, no control may
// lie outside the window that holds it, and no label of a sketch may lie across one of
// its lines.
#include "shell/mainwindow.h"
#include "shell/menutable.h"
#include "ui/calculatorwindow.h"
#include "ui/picturebox.h"
#include "ui/recordingservices.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <set>

using namespace qm;

namespace {

// How a control is named in a failure.
QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty())
        name = w->metaObject()->className();
    if (auto* label = qobject_cast<const QLabel*>(w))
        return name + " \"" + label->text().simplified() + "\"";
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return name + " \"" + button->text() + "\"";
    return name;
}

// Where a mnemonic underlines a letter its '&' is not drawn.
QString shownText(const QString& text, bool mnemonic) {
    if (!mnemonic)
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

// Why the control cannot show its whole text; empty when it can.
QString clipped(QWidget* w) {
    const QFontMetrics metrics(w->font());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        QString text = label->text();
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setHtml(text);
            text = doc.toPlainText();
        }
        text = shownText(text, label->buddy() != nullptr);
        QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                    -label->margin(), -label->margin());
        int indent = label->indent();
        if (indent < 0)
            indent = label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0;
        room.setWidth(room.width() - indent);
        QSize need;
        if (label->wordWrap())
            need = metrics
                       .boundingRect(QRect(0, 0, room.width(), 100000),
                                     int(label->alignment()) | Qt::TextWordWrap, text)
                       .size();
        else
            need = metrics.size(0, text);
        if (need.width() > room.width() || need.height() > room.height())
            return QString("text needs %1x%2, has %3x%4")
                .arg(need.width())
                .arg(need.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto* box = qobject_cast<QCheckBox*>(w); box || qobject_cast<QRadioButton*>(w)) {
        auto* button = static_cast<QAbstractButton*>(w);
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect room = w->style()->subElementRect(
            box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, w);
        const QSize need = QFontMetrics(w->font()).size(Qt::TextShowMnemonic, button->text());
        if (need.width() > room.width() || need.height() > w->height())
            return QString("text needs %1 wide, has %2").arg(need.width()).arg(room.width());
        return {};
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        const int margin = w->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, w) +
                           2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, w);
        QSize need = metrics.size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull())
            need.rwidth() += button->iconSize().width() + 4;
        if (need.width() + margin > w->width() || need.height() > w->height())
            return QString("text needs %1 wide with margins, has %2")
                .arg(need.width() + margin)
                .arg(w->width());
        return {};
    }
    if (auto* field = qobject_cast<QLineEdit*>(w)) {
        const QString text = field->displayText().trimmed();
        if (text.isEmpty())
            return {};
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame()
                               ? w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, w)
                               : 0;
        QRect room = w->style()->subElementRect(QStyle::SE_LineEditContents, &option, w);
        room = room.marginsRemoved(field->textMargins());
        const int need = metrics.horizontalAdvance(text) + 2 * 2; // the field's own margins
        if (need > room.width())
            return QString("\"%1\" needs %2 wide, has %3").arg(text).arg(need).arg(room.width());
        return {};
    }
    if (auto* table = qobject_cast<QTableView*>(w)) {
        const QHeaderView* header = table->horizontalHeader();
        if (header->isHidden())
            return {};
        for (int col = 0; col < header->count(); ++col) {
            if (header->isSectionHidden(col))
                continue;
            const QString heading =
                table->model()->headerData(col, Qt::Horizontal).toString().simplified();
            if (header->sectionSize(col) < header->sectionSizeHint(col))
                return QString("heading \"%1\" needs %2 wide, has %3")
                    .arg(heading)
                    .arg(header->sectionSizeHint(col))
                    .arg(header->sectionSize(col));
        }
        return {};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        const QString text = combo->currentText().trimmed();
        if (text.isEmpty())
            return {};
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        const QRect room = w->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, w);
        const int need = metrics.horizontalAdvance(text);
        if (need > room.width())
            return QString("\"%1\" needs %2 wide, has %3").arg(text).arg(need).arg(room.width());
        return {};
    }
    return {};
}

// Controls whose insides are the toolkit's own business.
bool isComposite(const QWidget* w) {
    return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QTabBar*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// A label without text or picture draws nothing, so it cannot cover anything.
bool drawsNothing(const QWidget* w) {
    auto* label = qobject_cast<const QLabel*>(w);
    return label && label->text().trimmed().isEmpty() && label->pixmap().isNull() &&
           !label->autoFillBackground() && label->frameShape() == QFrame::NoFrame;
}

// The part of a label its text is drawn in, in the label's parent's pixels, a pixel
// in from each side.
QRectF inkOf(const QLabel* label) {
    const QString text = label->text();
    const QString inner = text.trimmed();
    const QFontMetricsF metrics(label->font());
    const QRectF room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                       -label->margin(), -label->margin());
    if (text.contains('\n'))
        return metrics.boundingRect(room, int(label->alignment()), text)
            .translated(label->pos())
            .adjusted(1, 1, -1, -1);
    const double full = metrics.horizontalAdvance(text);
    double left = room.left();
    if (label->alignment() & Qt::AlignHCenter)
        left = room.center().x() - full / 2;
    else if (label->alignment() & Qt::AlignRight)
        left = room.right() - full;
    left += metrics.horizontalAdvance(text.left(text.indexOf(inner)));
    double top = room.top();
    if (label->alignment() & Qt::AlignVCenter)
        top = room.center().y() - metrics.height() / 2;
    else if (label->alignment() & Qt::AlignBottom)
        top = room.bottom() - metrics.height();
    const QRectF ink(left, top, metrics.horizontalAdvance(inner), metrics.height());
    return ink.translated(label->pos()).adjusted(1, 1, -1, -1);
}

bool crosses(const QLineF& line, const QRectF& box) {
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const QLineF edges[] = {{box.topLeft(), box.topRight()},
                            {box.topRight(), box.bottomRight()},
                            {box.bottomRight(), box.bottomLeft()},
                            {box.bottomLeft(), box.topLeft()}};
    for (const QLineF& edge : edges)
        if (line.intersects(edge, nullptr) == QLineF::BoundedIntersection)
            return true;
    return false;
}

// A circle's outline passes through a box when the box has points nearer the centre
// than the radius and points farther.
bool crosses(QPointF centre, double radius, const QRectF& box) {
    const double nearX = std::clamp(centre.x(), box.left(), box.right());
    const double nearY = std::clamp(centre.y(), box.top(), box.bottom());
    const double nearest = std::hypot(nearX - centre.x(), nearY - centre.y());
    double farthest = 0;
    for (const QPointF corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        farthest = std::max(farthest, std::hypot(corner.x() - centre.x(), corner.y() - centre.y()));
    return nearest < radius && radius < farthest;
}

// The labels of a sketch are written beside its lines, never across one.
void inspectSketch(PictureBox* sketch, const QString& where, QStringList& failures) {
    for (QLabel* label : sketch->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isVisible() || label->text().trimmed().isEmpty())
            continue;
        const QRectF ink = inkOf(label);
        for (const PictureBox::Item& item : sketch->items()) {
            bool hit = false;
            if (item.kind == PictureBox::Kind::Line)
                hit = crosses(
                    QLineF(sketch->toPixels(item.x1, item.y1), sketch->toPixels(item.x2, item.y2)),
                    ink);
            else if (item.kind == PictureBox::Kind::Circle)
                hit = crosses(sketch->toPixels(item.x1, item.y1), sketch->radiusInPixels(item.x2),
                              ink);
            if (hit) {
                failures << where + ": " + nameOf(label) + " lies on a line of " + nameOf(sketch);
                break;
            }
        }
    }
}

void inspect(QWidget* parent, const QString& where, QStringList& failures) {
    if (auto* sketch = dynamic_cast<PictureBox*>(parent))
        inspectSketch(sketch, where, failures);
    QList<QWidget*> shown;
    for (QObject* object : parent->children()) {
        auto* w = qobject_cast<QWidget*>(object);
        if (!w || w->isWindow() || !w->isVisible())
            continue;
        shown.append(w);
        if (const QString why = clipped(w); !why.isEmpty())
            failures << where + ": " + nameOf(w) + " is cut off: " + why;
        if (!drawsNothing(w) && !parent->rect().contains(w->geometry()))
            failures << QString("%1: %2 lies outside %3 (%4,%5 %6x%7 in %8x%9)")
                            .arg(where, nameOf(w), nameOf(parent))
                            .arg(w->x())
                            .arg(w->y())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(parent->width())
                            .arg(parent->height());
        if (!isComposite(w))
            inspect(w, where, failures);
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            if (drawsNothing(shown[i]) || drawsNothing(shown[j]))
                continue;
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                failures << where + ": " + nameOf(shown[i]) + " overlaps " + nameOf(shown[j]);
        }
}

void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    QFont defaultFont_;
    QStringList failures_;
    QString window_;
    CalculatorWindow* calculator_ = nullptr;

    void check(const QString& state) {
        settle();
        if (calculator_->isVisible())
            inspect(calculator_, window_ + " [" + state + "]", failures_);
    }

    // Types a value into every open field and presses Enter, as a user working an
    // example through would.
    void calculate(const QString& state) {
        const QList<QLineEdit*> fields = calculator_->findChildren<QLineEdit*>();
        QList<QPointer<QLineEdit>> open;
        for (QLineEdit* field : fields)
            if (field->isVisible() && field->isEnabled() && !field->isReadOnly() &&
                !qobject_cast<QComboBox*>(field->parentWidget()))
                open.append(field);
        int n = 0;
        for (const QPointer<QLineEdit>& field : open) {
            if (!field || !field->isVisible() || !field->isEnabled() || field->isReadOnly())
                continue;
            field->setFocus(Qt::MouseFocusReason);
            field->selectAll();
            QTest::keyClicks(field, n++ % 2 ? "0.625" : "1.375");
            QTest::keyClick(field, Qt::Key_Return);
        }
        check(state + ", calculated");
    }

    void choose(QComboBox* combo, int index) {
        combo->setFocus(Qt::MouseFocusReason);
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        QTest::keyClick(combo, Qt::Key_Tab);
    }

    // Every tab of a tab widget or bar not walked yet; whether there was one.
    template <class Tabs> bool walkTabs(Tabs* tabs, std::set<QObject*>& visited) {
        if (visited.count(tabs) || !tabs->isVisible())
            return false;
        visited.insert(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            check("tab " + tabs->tabText(i));
            calculate("tab " + tabs->tabText(i));
        }
        return true;
    }

    // The window's modes: every tab, every entry of a short list (a few of a long
    // one), every option and check box, each followed by a calculation.
    void walkStates() {
        std::set<QObject*> visited;
        for (int pass = 0; pass < 3; ++pass) {
            bool found = false;
            for (QTabWidget* tabs : calculator_->findChildren<QTabWidget*>())
                found |= walkTabs(tabs, visited);
            for (QTabBar* tabs : calculator_->findChildren<QTabBar*>())
                if (!qobject_cast<QTabWidget*>(tabs->parentWidget()))
                    found |= walkTabs(tabs, visited);
            for (QComboBox* combo : calculator_->findChildren<QComboBox*>()) {
                if (visited.count(combo) || !combo->isVisible() || !combo->isEnabled())
                    continue;
                visited.insert(combo);
                found = true;
                QList<int> picks;
                if (combo->count() <= 12)
                    for (int i = 0; i < combo->count(); ++i)
                        picks << i;
                else
                    picks << 0 << combo->count() / 2 << combo->count() - 1;
                for (int i : picks) {
                    if (!combo->isVisible() || i >= combo->count())
                        continue;
                    const QString state = combo->objectName() + " = " + combo->itemText(i);
                    choose(combo, i);
                    check(state);
                    calculate(state);
                }
            }
            for (QAbstractButton* button : calculator_->findChildren<QAbstractButton*>()) {
                if (visited.count(button) || !button->isVisible() || !button->isEnabled() ||
                    !(qobject_cast<QRadioButton*>(button) || qobject_cast<QCheckBox*>(button)))
                    continue;
                visited.insert(button);
                found = true;
                const QString state = "clicked " + button->objectName();
                button->setFocus(Qt::MouseFocusReason);
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
                check(state);
                calculate(state);
            }
            if (!found)
                break;
        }
    }

private slots:
    void initTestCase() {
        defaultFont_ = QApplication::font();
        const QDir shipped(QM_SHIPPED_DATA);
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), QDir(work_.path()).filePath(name));
    }

    void everyWindowFits_data() {
        QTest::addColumn<int>("larger");
        QTest::addColumn<bool>("millimetres");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        for (bool millimetres : {false, true})
            for (int larger : {0, 2})
                for (const MenuEntry& entry : menuEntries()) {
                    if (!entry.window)
                        continue;
                    const QString name = QString("%1 %2 +%3pt%4")
                                             .arg(entry.name, entry.window)
                                             .arg(larger)
                                             .arg(millimetres ? " mm" : "");
                    QTest::newRow(qPrintable(name))
                        << larger << millimetres << QString(entry.name) << QString(entry.window);
                }
    }
    void everyWindowFits() {
        QFETCH(int, larger);
        QFETCH(bool, millimetres);
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFont font = defaultFont_;
        font.setPointSize(defaultFont_.pointSize() + larger);
        QApplication::setFont(font);

        // In millimetres the captions and results are others, some longer.
        RecordingServices services(work_.path());
        services.setLengthUnit(millimetres ? LengthUnit::Millimetre : LengthUnit::Inch);
        MainWindow main(services);
        main.show();
        QApplication::setActiveWindow(&main);
        settle();
        failures_.clear();
        window_ = QString("%1 (%2, +%3pt%4)")
                      .arg(window, command)
                      .arg(larger)
                      .arg(millimetres ? ", mm" : "");
        calculator_ = main.showCalculator(window, command);
        QVERIFY(calculator_);
        QPointer<CalculatorWindow> alive = calculator_;
        // The suite runs this test a second time at a device pixel ratio of 2.
        if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
            QCOMPARE(calculator_->devicePixelRatio(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        check("opened");
        calculate("opened");
        walkStates();
        QVERIFY(alive);
        QApplication::setFont(defaultFont_);

        failures_.removeDuplicates();
        QVERIFY2(failures_.isEmpty(), qPrintable("\n" + failures_.join('\n')));
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_qtest.moc"
