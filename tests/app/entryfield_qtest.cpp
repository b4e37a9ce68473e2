// A leave handler that moves the focus on: the field the focus was heading for is
// passed over, neither entered nor left.
#include "ui/entryfield.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace qm;

class EntryFieldTest : public QObject {
    Q_OBJECT

private slots:
    void fieldPassedOverByALeaveHandlerIsNotLeft() {
        QWidget window;
        auto* first = new QLineEdit(&window);
        auto* second = new QLineEdit(&window);
        auto* secondCaption = new QLabel("Second", &window);
        auto* button = new QPushButton("Go", &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(secondCaption);
        layout->addWidget(second);
        layout->addWidget(button);
        int secondLeaves = 0;
        (new EntryField(first))->onLeave([button] { button->setFocus(Qt::OtherFocusReason); });
        (new EntryField(second, secondCaption))->evaluated().afterLeave([&] { ++secondLeaves; });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);

        QTest::keyClick(first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(second->text(), QString());
        QCOMPARE(secondLeaves, 0);

        // Entered and left for real, it runs its leave rule as usual.
        second->setFocus(Qt::OtherFocusReason);
        button->setFocus(Qt::OtherFocusReason);
        QCOMPARE(second->text(), QString("0"));
        QCOMPARE(secondLeaves, 1);
    }
};

QTEST_MAIN(EntryFieldTest)
#include "entryfield_qtest.moc"
