#include "common/report.h"

#include "common/numberformat.h"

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

} // namespace qm
