#pragma once

#include "common/datafile.h"
#include "toolpath/nccode.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qm {

// The layers of a hole-pattern drawing.
inline constexpr const char* kDxfPatternLayer = "BOLTCIRCLE";
inline constexpr const char* kDxfHoleLayer = "HOLES";

struct HoleDrawing {
    double centreX = 0;
    double centreY = 0;
    double radius = 0; // the bolt circle's
    double drill = 0;  // each hole's diameter
    std::vector<HolePoint> holes;
    LengthUnit unit = LengthUnit::Inch;
};

// The drawing of a pattern with holes of the drill's diameter.
HoleDrawing holeDrawing(const DrilledPattern& pattern, double drill, LengthUnit unit);

// The pattern as the text of a DXF drawing: the bolt circle and its centre lines on
// kDxfPatternLayer, each hole a circle of the drill's diameter on kDxfHoleLayer, the
// drawing's units those of the program. Empty when the drawing could not be made.
std::string holePatternDxf(const HoleDrawing& drawing);

// Writes the drawing to `path` through a temporary file and a rename, so a failed
// save leaves the old file whole.
WriteResult writeHolePatternDxf(const std::filesystem::path& path, const HoleDrawing& drawing);

} // namespace qm
