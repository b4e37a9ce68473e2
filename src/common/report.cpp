#include "common/report.h"

#include "common/numberformat.h"

#include <algorithm>

namespace qm {

Report& Report::title(int column, const std::string& text, int blankLinesAfter) {
    blankLines(2);
    font(12, true, true);
    at(column, text).endLine();
    blankLines(blankLinesAfter);
    return heading(false);
}

Report& Report::push(ReportOp op) {
    ops_.push_back(std::move(op));
    return *this;
}

Report& Report::font(double size, bool bold, bool underline) {
    font_.size = size;
    font_.bold = bold;
    font_.underline = underline;
    return push(font_);
}

Report& Report::heading(bool on) {
    return font(font_.size, on, on);
}

Report& Report::at(int column, const std::string& text) {
    ReportOp op{ReportOp::Kind::Item};
    op.column = column;
    op.text = text;
    return push(std::move(op));
}

Report& Report::add(const std::string& text) {
    return at(0, text);
}

Report& Report::endLine() {
    return push(ReportOp{ReportOp::Kind::EndLine});
}

Report& Report::blankLines(int count) {
    for (int i = 0; i < count; ++i)
        endLine();
    return *this;
}

Report& Report::row(int labelColumn, const std::string& label, int valueColumn,
                    const std::string& value, const std::string& unit) {
    at(labelColumn, label).at(valueColumn, value);
    if (!unit.empty())
        add(unit);
    return endLine();
}

Report& Report::textAt(double x, double y, const std::string& text) {
    ReportOp op{ReportOp::Kind::TextAt};
    op.x1 = x;
    op.y1 = y;
    op.text = text;
    return push(std::move(op));
}

Report& Report::line(double x1, double y1, double x2, double y2) {
    ReportOp op{ReportOp::Kind::Line};
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return push(std::move(op));
}

Report& Report::circle(double x, double y, double radius) {
    ReportOp op{ReportOp::Kind::Circle};
    op.x1 = x;
    op.y1 = y;
    op.x2 = radius;
    return push(std::move(op));
}

Report& Report::pen(unsigned color, int width, bool dashDot) {
    ReportOp op{ReportOp::Kind::Pen};
    op.color = color;
    op.width = width;
    op.dashDot = dashDot;
    return push(std::move(op));
}

Report& Report::landscape() {
    return push(ReportOp{ReportOp::Kind::Landscape});
}

Report& Report::newPage() {
    return push(ReportOp{ReportOp::Kind::NewPage});
}

Report& Report::endDoc() {
    return push(ReportOp{ReportOp::Kind::EndDoc});
}

Report& Report::finish() {
    return newPage().endDoc();
}

bool Report::isLandscape() const {
    for (const auto& op : ops_)
        if (op.kind == ReportOp::Kind::Landscape)
            return true;
    return false;
}

namespace {

// Builds transcript lines the way a line printer moves its head.
class TranscriptWriter {
public:
    void item(const ReportOp& item) {
        if (item.column > 0) {
            const size_t start = static_cast<size_t>(item.column - 1);
            if (line_.size() > start)
                flush();
            line_.append(start - line_.size(), ' ');
        }
        line_ += item.text;
        open_ = true;
    }
    void endLine() { flush(); }
    void own(std::string text) {
        closeOpenLine();
        lines_.push_back(std::move(text));
    }
    void page(bool last) {
        closeOpenLine();
        if (!last)
            lines_.push_back("<page>");
    }
    std::vector<std::string> take() {
        closeOpenLine();
        return std::move(lines_);
    }

private:
    void flush() {
        lines_.push_back(std::move(line_));
        line_.clear();
        open_ = false;
    }
    void closeOpenLine() {
        if (open_)
            flush();
    }
    std::vector<std::string> lines_;
    std::string line_;
    bool open_ = false;
};

std::string point(double x, double y) {
    return standardText(x) + "," + standardText(y);
}

} // namespace

bool newPageEndsDocument(const std::vector<ReportOp>& ops, size_t index) {
    for (size_t i = index + 1; i < ops.size(); ++i) {
        if (ops[i].kind == ReportOp::Kind::EndDoc)
            return true;
        if (ops[i].kind != ReportOp::Kind::Font && ops[i].kind != ReportOp::Kind::Pen)
            return false;
    }
    return true;
}

std::vector<std::string> transcript(const Report& report) {
    TranscriptWriter out;
    const auto& ops = report.ops();
    for (size_t i = 0; i < ops.size(); ++i) {
        const ReportOp& op = ops[i];
        switch (op.kind) {
        case ReportOp::Kind::Item:
            out.item(op);
            break;
        case ReportOp::Kind::EndLine:
            out.endLine();
            break;
        case ReportOp::Kind::TextAt:
            out.own("@" + point(op.x1, op.y1) + " " + op.text);
            break;
        case ReportOp::Kind::Line:
            out.own("line " + point(op.x1, op.y1) + " " + point(op.x2, op.y2));
            break;
        case ReportOp::Kind::Circle:
            out.own("circle " + point(op.x1, op.y1) + " " + standardText(op.x2));
            break;
        case ReportOp::Kind::NewPage:
            out.page(newPageEndsDocument(ops, i));
            break;
        default:
            break;
        }
    }
    return out.take();
}

namespace {

// Lays the report out the way the printer moves along its page.
class BoxLayout {
public:
    explicit BoxLayout(const ReportMetrics& metrics) : metrics_(metrics) {}

    void font(const ReportOp& f) {
        size_ = f.size;
        underline_ = f.underline;
    }
    void item(const ReportOp& item) {
        if (item.column > 0) {
            const double x = (item.column - 1) * advance();
            if (x < x_)
                endLine();
            x_ = x;
        }
        if (y_ + lineSpacing() > metrics_.pageHeight && y_ > 0)
            newPage();
        place(ReportBox::Kind::Text, x_, y_, item.text);
        x_ += characters(item.text) * advance();
    }
    void endLine() {
        y_ += lineSpacing();
        x_ = 0;
    }
    void textAt(const ReportOp& t) {
        place(ReportBox::Kind::Label, t.x1, t.y1, t.text);
        x_ = 0;
        y_ = t.y1 + lineSpacing();
    }
    void drawing(double left, double top, double right, double bottom) {
        ReportBox box;
        box.kind = ReportBox::Kind::Drawing;
        box.page = page_;
        box.left = left, box.top = top, box.right = right, box.bottom = bottom;
        boxes_.push_back(box);
    }
    void newPage() {
        ++page_;
        x_ = y_ = 0;
    }
    std::vector<ReportBox> take() { return std::move(boxes_); }

private:
    double advance() const { return size_ * metrics_.advancePerPoint; }
    double lineSpacing() const { return size_ * metrics_.lineSpacingPerPoint; }
    static size_t characters(const std::string& text) {
        size_t count = 0;
        for (const unsigned char c : text)
            count += (c & 0xC0) != 0x80;
        return count;
    }
    void place(ReportBox::Kind kind, double x, double y, const std::string& text) {
        // An underline inks the blanks too; otherwise only the characters between them.
        size_t first = 0, last = text.size();
        if (!underline_) {
            first = text.find_first_not_of(' ');
            if (first == std::string::npos)
                return;
            last = text.find_last_not_of(' ') + 1;
        }
        if (first == last)
            return;
        ReportBox box;
        box.kind = kind;
        box.page = page_;
        box.left = x + characters(text.substr(0, first)) * advance();
        box.right = x + characters(text.substr(0, last)) * advance();
        box.top = y;
        box.bottom = y + lineSpacing();
        box.text = text;
        boxes_.push_back(box);
    }

    const ReportMetrics& metrics_;
    std::vector<ReportBox> boxes_;
    double size_ = ReportOp{ReportOp::Kind::Font}.size;
    bool underline_ = false;
    double x_ = 0;
    double y_ = 0;
    int page_ = 0;
};

} // namespace

std::vector<ReportBox> reportBoxes(const Report& report, const ReportMetrics& metrics) {
    BoxLayout layout(metrics);
    const auto& ops = report.ops();
    for (size_t i = 0; i < ops.size(); ++i) {
        const ReportOp& op = ops[i];
        switch (op.kind) {
        case ReportOp::Kind::Font:
            layout.font(op);
            break;
        case ReportOp::Kind::Item:
            layout.item(op);
            break;
        case ReportOp::Kind::EndLine:
            layout.endLine();
            break;
        case ReportOp::Kind::TextAt:
            layout.textAt(op);
            break;
        case ReportOp::Kind::Line:
            layout.drawing(std::min(op.x1, op.x2), std::min(op.y1, op.y2), std::max(op.x1, op.x2),
                           std::max(op.y1, op.y2));
            break;
        case ReportOp::Kind::Circle:
            layout.drawing(op.x1 - op.x2, op.y1 - op.x2, op.x1 + op.x2, op.y1 + op.x2);
            break;
        case ReportOp::Kind::NewPage:
            if (!newPageEndsDocument(ops, i))
                layout.newPage();
            break;
        default:
            break;
        }
    }
    return layout.take();
}

bool boxesMeet(const ReportBox& a, const ReportBox& b) {
    return a.page == b.page && a.left <= b.right && b.left <= a.right && a.top <= b.bottom &&
           b.top <= a.bottom;
}

} // namespace qm
