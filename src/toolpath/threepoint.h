#pragma once

#include "common/lengthunit.h"
#include "common/reply.h"
#include "common/report.h"

#include <array>
#include <string>
#include <string_view>

namespace qm {

inline constexpr const char* kPointPattern = "##0.0000";
inline constexpr const char* kStraightLine = "You Have Input a Straight Line";
inline constexpr const char* kSamePoints = "Two of The Points Are The Same";
inline constexpr const char* kThreePointTitle = "Wait a Minute";

struct ThreePointCircle {
    const char* refusal = nullptr; // the message when no single circle fits
    std::string centreX, centreY, radius;
    double x = 0, y = 0; // the centre
};

// The circle through the three points of fields 0 to 5 (1st X, 1st Y, ... 3rd Y).
ThreePointCircle circleThroughPoints(const std::array<std::string, 6>& fields,
                                     LengthUnit unit = LengthUnit::Inch);

// The arc from the first point through the second to the third as one block: G02 when
// the three points turn clockwise, G03 when they turn counter-clockwise, the end the
// third point's field texts, I and J the centre less the first point. Empty when no
// circle goes through the points.
std::string threePointBlock(const std::array<std::string, 6>& fields,
                            LengthUnit unit = LengthUnit::Inch);

// The label beside a point on the illustration.
std::string pointLabelText(std::string_view x, std::string_view y);

// The label at the centre of the illustration.
std::string circleLabelText(const ThreePointCircle& circle);

// The printed solution from the texts shown in fields 0 to 8.
Report threePointReport(const std::array<std::string, 9>& shown);

// The three-point calculator behind its window: it takes the texts of the nine fields
// (the three points, then centre X, centre Y and radius) with each act and answers
// with what the window shows. Leaving the third point's Y calculates.
class ThreePointCalculator {
public:
    using Fields = std::array<std::string, 9>;

    // `unit`: the unit the points are in, the one the user works in.
    explicit ThreePointCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}
    // The unit the user works in now, taken on a Clear.
    void useUnit(LengthUnit unit) { unit_ = unit; }

    // Field `field` was entered: its caption turns bold.
    Reply enter(int field) const;
    // Field `field` was left: its text in the point pattern, its caption plain, and a
    // point's label once its Y is in.
    Reply leave(int field, const Fields& texts) const;
    // The centre and radius, or the message why there is none.
    Reply calculate(const Fields& texts) const;
    // The labels of the illustration emptied, as each activation shows it.
    Reply activate() const;
    Reply clear() const;
    // The part-program block of the arc through the points; empty when there is none.
    std::string block(const Fields& texts) const;

private:
    LengthUnit unit_;
};

} // namespace qm
