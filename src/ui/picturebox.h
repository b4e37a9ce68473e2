#pragma once

#include <QString>
#include <QWidget>

#include <vector>

namespace qm {

// A drawing surface with a user scale (left, top, width, height; y grows downward
// unless the height is negative). It keeps what it drew, so it repaints itself and
// tests can look at the drawing.
class PictureBox : public QWidget {
public:
    enum class Kind { Line, Circle, Text };
    struct Item {
        Kind kind;
        double x1, y1, x2, y2; // line ends; circle centre and radius in x1, y1, x2
        unsigned color;
        int width;
        bool dashDot;
        QString text;
    };

    explicit PictureBox(QWidget* parent = nullptr);

    void setScale(double left, double top, double width, double height);
    // Wipes the drawing; the scale stays.
    void cls();

    void setDrawColor(unsigned bgr) { color_ = bgr; }
    void setDrawWidth(int width) { width_ = width; }
    void setDashDot(bool on) { dashDot_ = on; }

    void line(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, unsigned color);
    void circle(double x, double y, double radius);
    void circle(double x, double y, double radius, unsigned color);
    void text(double x, double y, const QString& text);

    const std::vector<Item>& items() const { return items_; }
    // Where a point of the user scale lies in the box, in pixels, and a circle's
    // radius in pixels: what is painted, so a test can see where labels meet lines.
    QPointF toPixels(double x, double y) const;
    double radiusInPixels(double radius) const { return radius * scaleX(); }
    int count(Kind kind) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scaleX() const;

    double left_ = 0, top_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    bool userScale_ = false;
    unsigned color_ = 0;
    int width_ = 1;
    bool dashDot_ = false;
    std::vector<Item> items_;
};

} // namespace qm
