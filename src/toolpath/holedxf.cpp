#include "toolpath/holedxf.h"

#include <dl_dxf.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include <unistd.h>

namespace qm {

namespace {

// DXF colour numbers.
constexpr int kGreen = 3;
constexpr int kRed = 1;
constexpr int kWhite = 7;

// dxflib writes to a named file only; the drawing is made in a scratch file, read back,
// and the scratch file removed.
std::filesystem::path scratchFile() {
    static std::atomic<unsigned> counter{0};
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec)
        folder = ".";
    return folder / ("quenmark-dxf-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++) + ".dxf");
}

void writeTables(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(3);
    dxf.writeLayer(dw, DL_LayerData("0", 0), DL_Attributes("", kWhite, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kDxfPatternLayer, 0),
                   DL_Attributes("", kGreen, 100, "CONTINUOUS", 1.0));
    dxf.writeLayer(dw, DL_LayerData(kDxfHoleLayer, 0),
                   DL_Attributes("", kRed, 100, "CONTINUOUS", 1.0));
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

void writeBlocks(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionBlocks();
    for (const char* space : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(space, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, space);
    }
    dw.sectionEnd();
}

void writeEntities(DL_Dxf& dxf, DL_WriterA& dw, const HoleDrawing& d) {
    const DL_Attributes pattern(kDxfPatternLayer, 256, -1, "BYLAYER", 1.0);
    const DL_Attributes holes(kDxfHoleLayer, 256, -1, "BYLAYER", 1.0);
    const double r = std::abs(d.radius);
    // The centre lines reach a quarter of the radius past the circle, as on the screen.
    const double reach = 1.25 * r;
    dw.sectionEntities();
    dxf.writeCircle(dw, DL_CircleData(d.centreX, d.centreY, 0.0, r), pattern);
    dxf.writeLine(dw,
                  DL_LineData(d.centreX - reach, d.centreY, 0.0, d.centreX + reach, d.centreY, 0.0),
                  pattern);
    dxf.writeLine(dw,
                  DL_LineData(d.centreX, d.centreY - reach, 0.0, d.centreX, d.centreY + reach, 0.0),
                  pattern);
    for (const HolePoint& hole : d.holes)
        dxf.writeCircle(dw, DL_CircleData(hole.x, hole.y, 0.0, d.drill / 2), holes);
    dw.sectionEnd();
}

} // namespace

HoleDrawing holeDrawing(const DrilledPattern& pattern, double drill, LengthUnit unit) {
    return {pattern.centreX, pattern.centreY, pattern.radius, drill, pattern.points, unit};
}

std::string holePatternDxf(const HoleDrawing& drawing) {
    const std::filesystem::path scratch = scratchFile();
    {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(scratch.c_str(), DL_Codes::AC1015));
        if (!dw)
            return {};
        dxf.writeHeader(*dw);
        // The drawing's units: inches (1) or millimetres (4), imperial or metric.
        const bool inch = drawing.unit == LengthUnit::Inch;
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, inch ? 1 : 4);
        dw->dxfString(9, "$MEASUREMENT");
        dw->dxfInt(70, inch ? 0 : 1);
        dw->sectionEnd();
        writeTables(dxf, *dw);
        writeBlocks(dxf, *dw);
        writeEntities(dxf, *dw, drawing);
        dxf.writeObjects(*dw);
        dxf.writeObjectsEnd(*dw);
        dw->dxfEOF();
        dw->close();
    }
    std::ifstream in(scratch, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    in.close();
    std::error_code ec;
    std::filesystem::remove(scratch, ec);
    return text.str();
}

WriteResult writeHolePatternDxf(const std::filesystem::path& path, const HoleDrawing& drawing) {
    const std::string text = holePatternDxf(drawing);
    if (text.empty())
        return WriteResult{false, "Could not save " + path.filename().string() +
                                      ": the drawing could not be made"};
    return replaceFileContents(path, text);
}

} // namespace qm
