#include "toolpath/drillslug.h"

#include "common/angles.h"
#include "common/entrytext.h"
#include "common/numberformat.h"
#include "toolpath/bolthole.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {

// The fixed diametral allowance between the ring of holes and the finished size.
float allowance(LengthUnit unit) {
    return unit == LengthUnit::Millimetre ? 0.025f * 25.4f : 0.025f;
}

// The value of an entry, or 0 when the entry is no number.
float entryValue(std::string_view text) {
    if (!isNumericText(text))
        return 0;
    const float value = static_cast<float>(fieldNumber(text));
    return std::isfinite(value) ? value : 0;
}

// How many drills of diameter d fit side by side round a circle of diameter
// reduced − d; none when there is no drill, or no room, or more than a 16-bit count.
int drillsOnRing(float reduced, float d) {
    if (d == 0)
        return 0;
    const double fit = std::floor(static_cast<double>(reduced - d) * kPi / d);
    if (!std::isfinite(fit) || fit < 0 || fit > std::numeric_limits<short>::max())
        return 0;
    return static_cast<int>(fit);
}

} // namespace

SlugRing drillOutSlug(std::string_view holeDiameter, std::string_view drillDiameter,
                      LengthUnit unit) {
    const float reduced = entryValue(holeDiameter) - allowance(unit);
    const float d = entryValue(drillDiameter);
    const int n = drillsOnRing(reduced, d);
    const float pitch = static_cast<float>(static_cast<double>(static_cast<float>(n) * d) / kPi);

    SlugRing ring;
    ring.radius = applyPattern(pitch / 2, kBoltCoordinatePattern);
    ring.holes = std::to_string(n);
    ring.start = applyPattern(0.0, kBoltAnglePattern);
    ring.end = applyPattern(360.0, kBoltAnglePattern);
    ring.caption =
        " Slug Dia = " + applyPattern(reduced + allowance(unit), kBoltCoordinatePattern) +
        " - Drill = " + standardTextSingle(d);
    return ring;
}

namespace {

const char* fieldName(DrillSlugCalculator::Field field) {
    return field == DrillSlugCalculator::Field::Hole ? "Text1(0)" : "Text1(1)";
}

const char* captionName(DrillSlugCalculator::Field field) {
    return field == DrillSlugCalculator::Field::Hole ? "Label1(0)" : "Label1(1)";
}

} // namespace

Reply DrillSlugCalculator::enter(Field field) const {
    return Reply().embolden(captionName(field));
}

Reply DrillSlugCalculator::leave(Field field, std::string_view text) const {
    return Reply()
        .statusOf(readField(text, unit_).reason)
        .text(fieldName(field), evaluatedText(text, unit_))
        .embolden(captionName(field), false);
}

std::optional<SlugRing> DrillSlugCalculator::ringOnLeavingDrill(std::string_view hole,
                                                                std::string_view drill,
                                                                bool towardsCancel) {
    if (towardsCancel)
        return std::nullopt;
    return ok(hole, drill);
}

std::optional<SlugRing> DrillSlugCalculator::ok(std::string_view hole, std::string_view drill) {
    if (done_)
        return std::nullopt;
    done_ = true;
    return drillOutSlug(hole, drill, unit_);
}

} // namespace qm
