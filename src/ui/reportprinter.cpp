#include "ui/reportprinter.h"

#include "ui/colors.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace qm {

namespace {

class PagePainter {
public:
    PagePainter(QPrinter& printer, QPainter& painter)
        : printer_(printer), painter_(painter), dpi_(printer.resolution()) {
        font(ReportOp{ReportOp::Kind::Font});
        pen(ReportOp{ReportOp::Kind::Pen});
    }

    void font(const ReportOp& f) {
        QFont font("DejaVu Sans Mono");
        font.setStyleHint(QFont::Monospace);
        font.setPointSizeF(f.size);
        font.setBold(f.bold);
        font.setUnderline(f.underline);
        painter_.setFont(font);
    }
    void pen(const ReportOp& p) {
        QPen pen(toQColor(p.color));
        pen.setWidthF(p.width * dpi_ / 96.0);
        pen.setStyle(p.dashDot ? Qt::DashDotLine : Qt::SolidLine);
        painter_.setPen(pen);
    }
    void item(const ReportOp& item) {
        const QFontMetricsF metrics(painter_.font(), &printer_);
        if (item.column > 0) {
            const double x = (item.column - 1) * metrics.averageCharWidth();
            if (x < x_)
                endLine();
            x_ = x;
        }
        ensureRoom(metrics.height());
        painter_.drawText(QPointF(x_, y_ + metrics.ascent()), QString::fromStdString(item.text));
        x_ += metrics.horizontalAdvance(QString::fromStdString(item.text));
    }
    void endLine() {
        const QFontMetricsF metrics(painter_.font(), &printer_);
        y_ += metrics.lineSpacing();
        x_ = 0;
    }
    void textAt(const ReportOp& t) {
        const QFontMetricsF metrics(painter_.font(), &printer_);
        painter_.drawText(QPointF(inch(t.x1), inch(t.y1) + metrics.ascent()),
                          QString::fromStdString(t.text));
        x_ = 0;
        y_ = inch(t.y1) + metrics.lineSpacing();
    }
    void line(const ReportOp& l) {
        painter_.drawLine(QPointF(inch(l.x1), inch(l.y1)), QPointF(inch(l.x2), inch(l.y2)));
    }
    void circle(const ReportOp& c) {
        painter_.drawEllipse(QPointF(inch(c.x1), inch(c.y1)), inch(c.x2), inch(c.x2));
    }
    bool newPage() {
        x_ = y_ = 0;
        return printer_.newPage();
    }

private:
    double inch(double value) const { return value * dpi_; }
    void ensureRoom(double height) {
        if (y_ + height > printer_.pageRect(QPrinter::DevicePixel).height() && y_ > 0)
            newPage();
    }

    QPrinter& printer_;
    QPainter& painter_;
    double dpi_;
    double x_ = 0;
    double y_ = 0;
};

} // namespace

bool paintReport(const Report& report, QPrinter& printer) {
    printer.setPageOrientation(report.isLandscape() ? QPageLayout::Landscape
                                                    : QPageLayout::Portrait);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PagePainter page(printer, painter);
    const auto& ops = report.ops();
    for (size_t i = 0; i < ops.size(); ++i) {
        const ReportOp& op = ops[i];
        switch (op.kind) {
        case ReportOp::Kind::Font:
            page.font(op);
            break;
        case ReportOp::Kind::Pen:
            page.pen(op);
            break;
        case ReportOp::Kind::Item:
            page.item(op);
            break;
        case ReportOp::Kind::EndLine:
            page.endLine();
            break;
        case ReportOp::Kind::TextAt:
            page.textAt(op);
            break;
        case ReportOp::Kind::Line:
            page.line(op);
            break;
        case ReportOp::Kind::Circle:
            page.circle(op);
            break;
        case ReportOp::Kind::NewPage:
            if (!newPageEndsDocument(ops, i) && !page.newPage())
                return false;
            break;
        case ReportOp::Kind::Landscape:
        case ReportOp::Kind::EndDoc:
            break;
        }
    }
    return painter.end();
}

} // namespace qm
