#include "toolpath/holedxf.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace qm {
namespace {

struct Circle {
    std::string layer;
    double x, y, r;
};

struct Line {
    std::string layer;
    double x1, y1, x2, y2;
};

// What dxflib reads back of a drawing.
class Reader : public DL_CreationAdapter {
public:
    void addCircle(const DL_CircleData& data) override {
        circles.push_back({attributes.getLayer(), data.cx, data.cy, data.radius});
    }
    void addLine(const DL_LineData& data) override {
        lines.push_back({attributes.getLayer(), data.x1, data.y1, data.x2, data.y2});
    }
    void addLayer(const DL_LayerData& data) override { layers.push_back(data.name); }

    std::vector<Circle> circles;
    std::vector<Line> lines;
    std::vector<std::string> layers;
};

class HoleDxf : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quenmark-holedxf-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(HoleDxf, EveryHoleReadsBackInItsPlace) {
    const BoltHoleFields fields{"2", "-1", "3", "6", "15", "15"};
    const DrilledPattern pattern = drilledPattern(Calc(fields), fields);
    ASSERT_EQ(pattern.points.size(), 6u);
    const std::filesystem::path file = folder_ / "pattern.dxf";
    ASSERT_TRUE(writeHolePatternDxf(file, holeDrawing(pattern, 0.5, LengthUnit::Inch)).ok);

    Reader reader;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in(file.string(), &reader));
    EXPECT_NE(std::find(reader.layers.begin(), reader.layers.end(), kDxfPatternLayer),
              reader.layers.end());
    EXPECT_NE(std::find(reader.layers.begin(), reader.layers.end(), kDxfHoleLayer),
              reader.layers.end());

    std::vector<Circle> holes;
    int boltCircles = 0;
    for (const Circle& c : reader.circles) {
        if (c.layer == kDxfHoleLayer)
            holes.push_back(c);
        else if (c.layer == kDxfPatternLayer && std::abs(c.r - 3) < 1e-9 &&
                 std::abs(c.x - 2) < 1e-9 && std::abs(c.y + 1) < 1e-9)
            ++boltCircles;
    }
    EXPECT_EQ(boltCircles, 1);
    ASSERT_EQ(holes.size(), 6u);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        const double angle = (15 + 60.0 * static_cast<double>(i)) * M_PI / 180;
        EXPECT_NEAR(holes[i].x, 2 + 3 * std::cos(angle), 1e-6) << i;
        EXPECT_NEAR(holes[i].y, -1 + 3 * std::sin(angle), 1e-6) << i;
        EXPECT_NEAR(holes[i].r, 0.25, 1e-9) << i;
    }
    ASSERT_EQ(reader.lines.size(), 2u);
    for (const Line& line : reader.lines)
        EXPECT_EQ(line.layer, kDxfPatternLayer);

    // The drawing says it is in inches.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("$INSUNITS\n 70\n1\n"), std::string::npos);
}

TEST_F(HoleDxf, AFailedSaveSaysSoAndLeavesWhatWasThere) {
    // A folder of the chosen name cannot be replaced by a file: the rename fails.
    const std::filesystem::path target = folder_ / "pattern.dxf";
    std::filesystem::create_directories(target);
    {
        std::ofstream kept(target / "kept.txt");
        kept << "kept";
    }
    const BoltHoleFields fields{"0", "0", "1", "3", "0", "0"};
    const WriteResult result = writeHolePatternDxf(
        target, holeDrawing(drilledPattern(Calc(fields), fields), 0.25, LengthUnit::Inch));
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("pattern.dxf"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    EXPECT_TRUE(std::filesystem::exists(target / "kept.txt"));
    // No temporary file is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_))
        ++files;
    EXPECT_EQ(files, 1);
}

} // namespace
} // namespace qm
