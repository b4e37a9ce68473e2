#pragma once

#include "common/lengthunit.h"

#include "common/reply.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The ring of touching drill holes that frees the slug of a large hole, as the
// texts it puts into the bolt-hole form.
struct SlugRing {
    std::string radius;  // pitch-circle radius
    std::string holes;   // drill holes on the circle
    std::string start;   // first hole's angle
    std::string end;     // a full circle
    std::string caption; // " Slug Dia = ... - Drill = ..."
};

// Lays out the ring for a finished hole diameter and a drill diameter, both in
// single precision, in `unit`. The ring stays 0.0125 inch (0.3175 mm) inside the
// finished size on every side. With no drill, or a drill that leaves no room for a
// ring, the ring has no holes.
SlugRing drillOutSlug(std::string_view holeDiameter, std::string_view drillDiameter,
                      LengthUnit unit = LengthUnit::Inch);

// The drill-out dialog behind its window. It hands the ring over once: after that, or
// once the dialog is closing, nothing more is laid out.
class DrillSlugCalculator {
public:
    enum class Field { Hole, Drill };

    // `unit`: the unit the diameters are in, the one the user works in.
    explicit DrillSlugCalculator(LengthUnit unit = LengthUnit::Inch) : unit_(unit) {}

    // A field was entered: its caption turns bold.
    Reply enter(Field field) const;
    // A field was left: it shows its evaluated entry, its caption plain again.
    Reply leave(Field field, std::string_view text) const;
    // The ring, once leaving the drill field: none when the user is on the way to
    // Cancel.
    std::optional<SlugRing> ringOnLeavingDrill(std::string_view hole, std::string_view drill,
                                               bool towardsCancel);
    // OK: the ring to write into the bolt-hole form; none when it was handed over
    // already or the dialog is closing.
    std::optional<SlugRing> ok(std::string_view hole, std::string_view drill);
    void closing() { done_ = true; }

private:
    LengthUnit unit_;
    bool done_ = false;
};

} // namespace qm
