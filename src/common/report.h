#pragma once

#include <string>
#include <vector>

namespace qm {

// A printed solution as a list of print operations, so the same report can be laid
// out on paper or written as a plain-text transcript.
struct ReportOp {
    enum class Kind {
        Font,      // size, bold, underline
        Item,      // text at a character column (0: straight after the previous item)
        EndLine,   //
        TextAt,    // text at page coordinates x1, y1 in inches
        Line,      // x1, y1 to x2, y2
        Circle,    // centre x1, y1, radius x2
        Pen,       // color (0x00BBGGRR), width, dashDot
        Landscape, //
        NewPage,   //
        EndDoc,    //
    };
    explicit ReportOp(Kind k = Kind::EndLine) : kind(k) {}

    Kind kind;
    std::string text;
    int column = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double size = 12;
    bool bold = false;
    bool underline = false;
    unsigned color = 0;
    int width = 1;
    bool dashDot = false;
};

class Report {
public:
    // Two blank lines, the title in 12-point bold underline at its column, then
    // `blankLinesAfter` blank lines and the plain font: the head every report shares.
    Report& title(int column, const std::string& text, int blankLinesAfter);

    Report& font(double size, bool bold, bool underline);
    Report& heading(bool on); // bold and underline together, size kept
    Report& at(int column, const std::string& text);
    Report& add(const std::string& text);
    Report& endLine();
    Report& blankLines(int count);
    // One label-and-value line, the value optionally followed by a unit.
    Report& row(int labelColumn, const std::string& label, int valueColumn,
                const std::string& value, const std::string& unit = {});
    Report& textAt(double x, double y, const std::string& text);
    Report& line(double x1, double y1, double x2, double y2);
    Report& circle(double x, double y, double radius);
    Report& pen(unsigned color, int width = 1, bool dashDot = false);
    Report& landscape();
    Report& newPage();
    Report& endDoc();
    // The usual close: finish the page, then send the document.
    Report& finish();

    const std::vector<ReportOp>& ops() const { return ops_; }
    bool isLandscape() const;

private:
    Report& push(ReportOp op);

    std::vector<ReportOp> ops_;
    ReportOp font_{ReportOp::Kind::Font};
};

// Whether the new page at `index` directly precedes the end of the document; such
// a page break is dropped, so no blank page comes out.
bool newPageEndsDocument(const std::vector<ReportOp>& ops, size_t index);

// The report as plain lines: items padded to their columns, "@X,Y TEXT" for placed
// text, "line X1,Y1 X2,Y2", "circle X,Y R" and "<page>" between pages.
std::vector<std::string> transcript(const Report& report);

// How the printer's font measures, in inches per point of font size. The printer sets
// its text in DejaVu Sans Mono: every character advances 1233/2048 of the size and a
// line takes its ascent and descent, (1901 + 483)/2048, with no extra leading. Bold
// keeps the advance. The page height is the printable height of a letter or A4 sheet
// inside the usual margins, where the printer starts a new page for an item.
struct ReportMetrics {
    double advancePerPoint = 1233.0 / 2048 / 72;
    double lineSpacingPerPoint = 2384.0 / 2048 / 72;
    double pageHeight = 10.5;
};

// The ink of one placed piece of a report, in inches from the printable area's top left.
struct ReportBox {
    enum class Kind {
        Text,    // an item of the text lines
        Label,   // text placed at page coordinates
        Drawing, // a line or a circle
    };
    Kind kind = Kind::Text;
    int page = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string text; // what the piece shows, for messages
};

// The boxes of a finished report as the printer lays it out: items flow line by line
// at their columns, a text's blanks take no ink unless underlined, and placed text
// and drawings go where their coordinates say on the page being printed.
std::vector<ReportBox> reportBoxes(const Report& report, const ReportMetrics& metrics = {});

// Whether two boxes on the same page share any point.
bool boxesMeet(const ReportBox& a, const ReportBox& b);

} // namespace qm
