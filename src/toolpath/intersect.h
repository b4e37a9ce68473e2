#pragma once

#include "common/numberformat.h"

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

inline constexpr const char* kInterceptPattern = "##0.0000";
inline constexpr const char* kCornerPattern = kLengthPattern;
inline constexpr const char* kNoVerticalLines = "  No Vertical Lines  ";
inline constexpr const char* kNoParallelLines = "  No Parallel Lines  ";

// Line 1 from (x1, y1) to (x2, y2), line 2 from (x3, y3) to (x4, y4).
struct TwoLines {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

struct Intersection {
    const char* refusal = nullptr; // the message when the lines cannot be taken
    // Line 1 running towards +X and line 2 towards -X, whichever way they were typed:
    // the tangent directions below rest on that order.
    TwoLines lines;
    float xi = 0, yi = 0;
    std::string xText, yText;
};

// Where the two lines of fields 0 to 7 (as they stand) cross.
Intersection intersectLines(const std::array<std::string, 8>& fields,
                            LengthUnit unit = LengthUnit::Inch);

// The user scale of the drawing, centred on the intersection; points are plotted at
// (x, -y) so that Y points up.
struct View {
    double left, top, width, height;
};
View drawingView(const Intersection& at);

struct Point {
    double x, y;
};

// One of the four corners the lines form: the cutter centre lies `distance` along
// `bisector` from the intersection, the tangent points a radius from the centre along
// `toLine2` and `toLine1`.
struct Corner {
    double bisector, distance, toLine2, toLine1;
};

struct CornerPoints {
    Point centre, onLine2, onLine1;
};

struct Tangents {
    double radius = 0;
    double theta1 = 0, theta2 = 0; // line angles, radians
    double a1 = 0, a2 = 0;         // back along line 1, along line 2
    std::array<Corner, 4> corners{};
    std::string angle1, angle2; // the angles of the lines as the fields show them
};

// The cutter of diameter `cutterDia` in each corner of the intersection.
Tangents tangentPoints(const Intersection& at, std::string_view cutterDia,
                       LengthUnit unit = LengthUnit::Inch);

// A corner placed about `origin`, in the same axes as the corner's angles.
CornerPoints cornerPoints(const Corner& corner, double radius, Point origin);

// Centre, tangent 1 and tangent 2 as the fields show them (X, Y each).
std::array<std::string, 6> cornerTexts(const CornerPoints& points);

// The corner shown after `corner` (1 to 4, then 1 again).
int nextCorner(int corner);

// The landscape report: the texts shown in fields 0 to 18, and a schematic of the
// lines with the cutter in corner `corner`.
Report intersectionReport(const std::array<std::string, 19>& shown, const Tangents& tangents,
                          int corner);

// The two-line calculator behind its window. Its fields "Text1(0)" to "Text1(18)" are
// the two lines, the intersection, the cutter diameter, the corner's centre and tangent
// points and the angles of the lines. It keeps the crossing, the corners, which corner
// the space bar shows (counting on through Clear) and what the drawing shows.
class IntersectCalculator {
public:
    using Fields = std::array<std::string, 19>;
    static constexpr int kFields = 19;

    // `unit`: the unit the lines and the cutter are in, the one the user works in.
    explicit IntersectCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // What the last act asks of the drawing.
    enum class Drawing { Keep, Clear, Lines, Corner };

    // Field `field` was left holding `text`: the intercept pattern.
    Reply leave(int field, std::string_view text);
    // Enter in field `field`. Once the last co-ordinate is in it works the crossing out
    // (and on to the cutter diameter); before that it works out the field's expression
    // and moves on as Tab would. With a cutter diameter in, the corners follow.
    Reply enter(int field, const Fields& texts);
    // The space bar on the drawing: the next corner, once there are corners to show.
    Reply nextCorner();
    Reply clear();
    // The form as it opens: empty, with the results disabled.
    Reply reset();

    // Whether the window is sized as it is shown: only the first time.
    bool sizesOnShowing() { return !std::exchange(sized_, true); }

    Drawing drawing() const { return drawing_; }
    // The fields the last act left or filled with the crossing: they show centred.
    const std::vector<int>& centred() const { return centred_; }
    const Intersection& crossing() const { return at_; }
    const Tangents& tangents() const { return tangents_; }
    int corner() const { return corner_; }
    int previousCorner() const { return previous_; }
    Report report(const Fields& texts) const;

private:
    // The focus as the act moves it: a field's index, or kPicture.
    static constexpr int kPicture = -1;
    void moveFocus(Reply& reply, Fields& now, int& focus, int to);
    Reply intersect(Fields& now, int& focus);
    Reply calcTangents(Fields& now, int& focus);
    void begin();

    LengthUnit unit_;
    Intersection at_;
    Tangents tangents_;
    bool hasTangents_ = false;
    bool resultsEnabled_ = false;
    bool sized_ = false;
    short corner_ = 2; // so that the first space bar shows corner 3
    short previous_ = 2;
    Drawing drawing_ = Drawing::Keep;
    std::vector<int> centred_;
};

} // namespace qm
