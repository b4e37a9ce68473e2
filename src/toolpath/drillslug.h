#pragma once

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
// single precision. The ring stays 0.0125 inside the finished size on every side.
// With no drill, or a drill that leaves no room for a ring, the ring has no holes.
SlugRing drillOutSlug(std::string_view holeDiameter, std::string_view drillDiameter);

} // namespace qm
