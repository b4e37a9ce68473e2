// What the tool-path windows draw: the drive scenarios cannot see into a picture.
#include "testhost.h"
#include "toolpath/arccentrewindow.h"
#include "toolpath/intersectwindow.h"
#include "toolpath/threepointwindow.h"
#include "ui/colors.h"
#include "ui/picturebox.h"
#include "ui/recordingservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace qm;

namespace {

using Item = PictureBox::Item;
using Kind = PictureBox::Kind;

int countItems(const PictureBox* picture, Kind kind, unsigned color, bool dashDot = false) {
    const auto& items = picture->items();
    return static_cast<int>(std::count_if(items.begin(), items.end(), [&](const Item& i) {
        return i.kind == kind && i.color == color && i.dashDot == dashDot;
    }));
}

QLineEdit* field(QWidget* window, int index) {
    return window->findChild<QLineEdit*>(QString("Text1(%1)").arg(index));
}

PictureBox* picture(QWidget* window) {
    return window->findChild<PictureBox*>("Picture1");
}

} // namespace

class ToolpathDrawingsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir work_;
    std::unique_ptr<RecordingServices> services_;
    test::TestHost host_;

    template <typename Window> std::unique_ptr<Window> open() {
        auto window = std::make_unique<Window>(WindowContext{*services_, host_});
        window->show();
        QApplication::setActiveWindow(window.get());
        window->activated();
        QCoreApplication::processEvents();
        return window;
    }

    // Lines (0, 0)-(5, 5) and (10, 0)-(5, 5), Enter in the last field.
    std::unique_ptr<IntersectWindow> openCrossing() {
        auto w = open<IntersectWindow>();
        const char* points[] = {"0", "0", "5", "5", "10", "0", "5", "5"};
        for (int i = 0; i < 8; ++i)
            field(w.get(), i)->setText(points[i]);
        field(w.get(), 7)->setFocus();
        QTest::keyClick(field(w.get(), 7), Qt::Key_Return);
        return w;
    }

private slots:
    void init() { services_ = std::make_unique<RecordingServices>(work_.path()); }

    void intersectionDrawsAxesAndLines() {
        auto w = openCrossing();
        const PictureBox* pic = picture(w.get());
        QCOMPARE(countItems(pic, Kind::Line, kRed, true), 2);
        QCOMPARE(countItems(pic, Kind::Line, kGreen), 1);
        QCOMPARE(countItems(pic, Kind::Line, kBlue), 1);
        // Y up: the end of line 1 at (5, 5) is plotted at (5, -5).
        const auto& items = pic->items();
        const auto green = std::find_if(items.begin(), items.end(),
                                        [](const Item& i) { return i.color == kGreen; });
        QCOMPARE(green->x2, 5.0);
        QCOMPARE(green->y2, -5.0);
    }

    void spaceBarDrawsTheCurrentCorner() {
        auto w = openCrossing();
        QTest::keyClicks(field(w.get(), 10), "1");
        QTest::keyClick(field(w.get(), 10), Qt::Key_Return);
        PictureBox* pic = picture(w.get());
        QVERIFY(pic->hasFocus());
        const size_t before = pic->items().size();
        QTest::keyClick(pic, Qt::Key_Space);
        const std::vector<Item> added(pic->items().begin() + static_cast<long>(before),
                                      pic->items().end());
        // The previous corner's radii and the other cutters in white, then the current
        // cutter in black and its radii in red, drawn last so nothing covers them.
        QCOMPARE(added.size(), size_t{8});
        QCOMPARE(added[6].color, kRed);
        QCOMPARE(added[7].color, kRed);
        QCOMPARE(added[5].kind, Kind::Circle);
        QCOMPARE(added[5].color, kBlack);
        QVERIFY(std::abs(added[5].x1 - 5.70710678) < 1e-6); // corner 3, right of (5, 5)
        QCOMPARE(added[5].y1, -5.0);
        QCOMPARE(added[5].x2, 0.5);
        QCOMPARE(std::count_if(
                     added.begin(), added.end(),
                     [](const Item& i) { return i.kind == Kind::Circle && i.color == kWhite; }),
                 3);
    }

    void arcSketchMarksWhereTheMoveStarts() {
        auto w = open<ArcCentreWindow>();
        const PictureBox* pic = picture(w.get());
        const auto radiusLines = [pic] {
            std::vector<Item> lines;
            for (const Item& i : pic->items())
                if (i.x1 == 1800 && i.y1 == 2000)
                    lines.push_back(i);
            return lines;
        };
        QCOMPARE(countItems(pic, Kind::Line, kRed), 61);
        auto lines = radiusLines();
        QCOMPARE(lines.size(), size_t{1});
        QVERIFY(lines[0].x2 < 1800 && lines[0].y2 < 2000); // upper left: a clockwise start
        w->findChild<QRadioButton*>("Option1(1)")->click();
        lines = radiusLines();
        QCOMPARE(lines.size(), size_t{1});
        QVERIFY(lines[0].x2 > 3000); // right: a counter-clockwise start
        // The long arc has the same two ends and goes round below the centre; the
        // counter-clockwise move along it starts at the upper end.
        w->findChild<QCheckBox*>("chkLongArc")->click();
        lines = radiusLines();
        QCOMPARE(lines.size(), size_t{1});
        QVERIFY(lines[0].x2 < 1800 && lines[0].y2 < 2000);
        QVERIFY(std::any_of(pic->items().begin(), pic->items().end(),
                            [](const Item& i) { return i.color == kRed && i.y1 > 3200; }));
        w->findChild<QCheckBox*>("chkLongArc")->click();
        w->findChild<QRadioButton*>("Option1(2)")->click();
        QCOMPARE(radiusLines().size(), size_t{0});
        QCOMPARE(countItems(pic, Kind::Line, kRed), 60);
    }

    void threePointIllustration() {
        auto w = open<ThreePointWindow>();
        const PictureBox* pic = picture(w.get());
        const double h = pic->height() / 2.0;
        QCOMPARE(pic->count(Kind::Circle), 3);
        QCOMPARE(countItems(pic, Kind::Circle, kRed), 1);
        QCOMPARE(countItems(pic, Kind::Circle, kBlack), 2);
        QCOMPARE(pic->items()[0].x2, 0.6 * h);
        QCOMPARE(pic->items()[0].x1, pic->width() / 2.0);
    }
};

QTEST_MAIN(ToolpathDrawingsTest)
#include "toolpath_drawings_qtest.moc"
