#include "machining/cuttingdata.h"

#include "common/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qm {
namespace {

using Texts = CuttingData::Texts;
using Tab = CuttingData::Tab;

struct Case {
    const char* what;
    bool metric;
    bool external; // thread milling only
    Texts fields;
    // Result labels and their texts without the blanks around them; "" for an empty one.
    std::vector<std::pair<const char*, const char*>> shown;
    std::vector<const char*> red = {}; // result and limit labels shown in red
    const char* message = nullptr;
    const char* clipboard = nullptr; // nullptr: not checked
};

// Limits as a machine with no maximum: efficiency 80 %, no speed or power limit.
Texts withLimits(Texts fields) {
    fields.emplace("txtefficiency", "80");
    return fields;
}

Texts thread(const char* major, const char* cutter, const char* teeth, const char* speed,
             const char* chip) {
    return withLimits({{"txtthreaddia", major},
                       {"txtthreadcutter", cutter},
                       {"txtthreadteeth", teeth},
                       {"txtthreadspeed", speed},
                       {"txtthreadchip", chip}});
}

Texts drill(const char* diameter, const char* speed, const char* feed, const char* depth,
            const char* angle) {
    return withLimits({{"txtdrilldia", diameter},
                       {"txtdrillspeed", speed},
                       {"txtdrillfeed", feed},
                       {"txtdrilldepth", depth},
                       {"txtdrillangle", angle}});
}

const Case kCases[] = {
    // Milling.
    {"milling, the light radial cut with chip thinning",
     false,
     false,
     withLimits({{"txtmilldia", "0.5"},
                 {"txtmillteeth", "3"},
                 {"txtmillspeed", "800"},
                 {"txtmillchip", "0.003"},
                 {"txtmillae", "0.05"},
                 {"txtmillap", "0.5"},
                 {"txtkp", "0.3"}}),
     {{"lblmillrctf", "1.6667"},
      {"lblmillchipadj", "0.0050"},
      {"lblmillrpm", "6,111.55"},
      {"lblmillrun", "800.00"},
      {"lblmillfeed", "91.67"},
      {"lblmillmrr", "2.29"},
      {"lblmillpower", "0.69"},
      {"lblmillmotor", "0.86"},
      {"limmillrpm", ""}},
     {},
     nullptr,
     "S6112 F91.67"},
    {"milling held at a 5,000 rpm maximum runs a lower surface speed",
     false,
     false,
     {{"txtmaxrpm", "5000"},
      {"txtefficiency", "80"},
      {"txtmilldia", "0.5"},
      {"txtmillteeth", "3"},
      {"txtmillspeed", "800"},
      {"txtmillchip", "0.003"},
      {"txtmillae", "0.05"},
      {"txtmillap", "0.5"},
      {"txtkp", "0.3"}},
     {{"lblmillrpm", "5,000.00"},
      {"lblmillrun", "654.50"},
      {"lblmillfeed", "75.00"},
      {"limmillrpm", "Machine max 5,000 rpm"}},
     {"lblmillrpm", "limmillrpm"},
     nullptr,
     "S5000 F75.00"},
    {"milling over the machine's power names the power",
     false,
     false,
     {{"txtpower", "0.5"},
      {"txtefficiency", "80"},
      {"txtmilldia", "0.5"},
      {"txtmillteeth", "3"},
      {"txtmillspeed", "800"},
      {"txtmillchip", "0.003"},
      {"txtmillae", "0.05"},
      {"txtmillap", "0.5"},
      {"txtkp", "0.3"}},
     {{"lblmillmotor", "0.86"}, {"limmillmotor", "Machine 0.50 hp"}},
     {"lblmillmotor", "limmillmotor"}},
    {"milling a full slot has no chip thinning",
     false,
     false,
     withLimits({{"txtmilldia", "0.5"},
                 {"txtmillteeth", "2"},
                 {"txtmillspeed", "300"},
                 {"txtmillchip", "0.002"},
                 {"txtmillae", "0.5"},
                 {"txtmillap", "0.25"}}),
     {{"lblmillrctf", "1.0000"},
      {"lblmillchipadj", "0.0020"},
      {"lblmillrpm", "2,291.83"},
      {"lblmillfeed", "9.17"},
      {"lblmillmrr", "1.15"},
      {"lblmillpower", ""}}},
    {"milling in millimetres",
     true,
     false,
     withLimits({{"txtmilldia", "12"},
                 {"txtmillteeth", "3"},
                 {"txtmillspeed", "240"},
                 {"txtmillchip", "0.08"},
                 {"txtmillae", "1.2"},
                 {"txtmillap", "12"},
                 {"txtkp", "0.0137"}}),
     {{"lblmillrctf", "1.6667"},
      {"lblmillchipadj", "0.1333"},
      {"lblmillrpm", "6,366.20"},
      {"lblmillfeed", "2,546.48"},
      {"lblmillmrr", "36.67"},
      {"lblmillpower", "0.50"},
      {"lblmillmotor", "0.63"}},
     {},
     nullptr,
     "S6366 F2546.5"},
    {"milling with the diameter missing works out nothing that needs it",
     false,
     false,
     withLimits({{"txtmillteeth", "3"},
                 {"txtmillspeed", "800"},
                 {"txtmillchip", "0.003"},
                 {"txtmillae", "0.05"},
                 {"txtmillap", "0.5"},
                 {"txtkp", "0.3"}}),
     {{"lblmillrpm", ""},
      {"lblmillrctf", ""},
      {"lblmillfeed", ""},
      {"lblmillmrr", ""},
      {"lblmillpower", ""}},
     {},
     nullptr,
     ""},
    {"milling with zero teeth and an efficiency of 0 stops at the chip load",
     false,
     false,
     {{"txtefficiency", "0"},
      {"txtmilldia", "0.5"},
      {"txtmillteeth", "0"},
      {"txtmillspeed", "800"},
      {"txtmillchip", "0.003"},
      {"txtmillae", "0.05"},
      {"txtmillap", "0.5"},
      {"txtkp", "0.3"}},
     {{"lblmillrpm", "6,111.55"}, {"lblmillchipadj", "0.0050"}, {"lblmillfeed", ""}}},
    {"milling: an expression that divides by zero reads 0",
     false,
     false,
     withLimits({{"txtmilldia", "1/0"}, {"txtmillspeed", "800"}}),
     {{"lblmillrpm", ""}, {"lblmillrun", ""}}},

    // Turning.
    {"turning",
     false,
     false,
     withLimits({{"txtturndia", "2"},
                 {"txtturnspeed", "500"},
                 {"txtturnfeed", "0.008"},
                 {"txtturndepth", "0.1"},
                 {"txtturnlength", "3"},
                 {"txtturnradius", "1/32"},
                 {"txtkp", "0.65"}}),
     {{"lblturnrpm", "954.93"},
      {"lblturnfeedrate", "7.64"},
      {"lblturnmrr", "4.80"},
      {"lblturntime", "0.39"},
      {"lblturnra", "64.0"},
      {"lblturnpower", "3.12"},
      {"lblturnmotor", "3.90"}},
     {},
     nullptr,
     "S955 F7.64"},
    {"turning held at the maximum removes less metal",
     false,
     false,
     {{"txtmaxrpm", "500"},
      {"txtefficiency", "80"},
      {"txtturndia", "2"},
      {"txtturnspeed", "500"},
      {"txtturnfeed", "0.008"},
      {"txtturndepth", "0.1"}},
     {{"lblturnrpm", "500.00"},
      {"lblturnrun", "261.80"},
      {"lblturnfeedrate", "4.00"},
      {"lblturnmrr", "2.51"},
      {"limturnrpm", "Machine max 500 rpm"}},
     {"lblturnrpm"}},
    {"turning in millimetres",
     true,
     false,
     withLimits({{"txtturndia", "50"},
                 {"txtturnspeed", "150"},
                 {"txtturnfeed", "0.2"},
                 {"txtturndepth", "2"},
                 {"txtturnlength", "100"},
                 {"txtturnradius", "0.8"}}),
     {{"lblturnrpm", "954.93"},
      {"lblturnfeedrate", "190.99"},
      {"lblturnmrr", "60.00"},
      {"lblturntime", "0.52"},
      {"lblturnra", "1.56"}}},
    {"turning with no nose radius gives no finish",
     false,
     false,
     withLimits({{"txtturndia", "2"}, {"txtturnspeed", "500"}, {"txtturnfeed", "0.008"}}),
     {{"lblturnra", ""}, {"lblturntime", ""}, {"lblturnmrr", ""}, {"lblturnfeedrate", "7.64"}}},

    // Drilling.
    {"drilling",
     false,
     false,
     drill("0.5", "100", "0.006", "1", "118"),
     {{"lbldrillrpm", "763.94"},
      {"lbldrillfeedrate", "4.58"},
      {"lbldrillpoint", "0.1502"},
      {"lbldrilltime", "0.25"},
      {"lbldrillmrr", "0.90"}},
     {},
     nullptr,
     "S764 F4.58"},
    {"drilling in millimetres",
     true,
     false,
     drill("10", "30", "0.15", "25", "118"),
     {{"lbldrillrpm", "954.93"},
      {"lbldrillfeedrate", "143.24"},
      {"lbldrillpoint", "3.0043"},
      {"lbldrilltime", "0.20"},
      {"lbldrillmrr", "11.25"}}},
    {"drilling with a flat point and with no angle",
     false,
     false,
     drill("0.5", "100", "0.006", "1", "180"),
     {{"lbldrillpoint", "0.0000"}, {"lbldrilltime", "0.22"}}},
    {"drilling with an angle of 0 has no point and no time",
     false,
     false,
     drill("0.5", "100", "0.006", "1", "0"),
     {{"lbldrillpoint", ""}, {"lbldrilltime", ""}, {"lbldrillfeedrate", "4.58"}}},

    // Thread milling.
    {"thread milling an internal thread feeds slower at the centre",
     false,
     false,
     thread("0.5", "0.375", "4", "400", "0.002"),
     {{"lblthreadrpm", "4,074.37"}, {"lblthreadedge", "32.59"}, {"lblthreadcentre", "8.15"}},
     {},
     nullptr,
     "S4074 F8.15"},
    {"thread milling an external thread feeds faster at the centre",
     false,
     true,
     thread("0.5", "0.375", "4", "400", "0.002"),
     {{"lblthreadedge", "32.59"}, {"lblthreadcentre", "57.04"}}},
    {"thread milling in millimetres, internal",
     true,
     false,
     thread("12", "9.5", "3", "100", "0.05"),
     {{"lblthreadrpm", "3,350.63"}, {"lblthreadedge", "502.59"}, {"lblthreadcentre", "104.71"}}},
    {"thread milling in millimetres, external",
     true,
     true,
     thread("12", "9.5", "3", "100", "0.05"),
     {{"lblthreadcentre", "900.48"}}},
    {"thread milling refuses a cutter too large for the internal thread",
     false,
     false,
     thread("0.5", "0.5", "4", "400", "0.002"),
     {{"lblthreadrpm", ""}, {"lblthreadedge", ""}, {"lblthreadcentre", ""}},
     {},
     " The cutter is too large for this internal thread: its diameter must be less than the "
     "major diameter. ",
     ""},
    {"thread milling takes the same cutter outside",
     false,
     true,
     thread("0.5", "0.5", "4", "400", "0.002"),
     {{"lblthreadcentre", "48.89"}}},
};

Tab tabOfCase(const Case& c) {
    const std::string first = c.shown.front().first;
    if (first.find("mill") != std::string::npos && first.find("thread") == std::string::npos)
        return Tab::Milling;
    if (first.find("turn") != std::string::npos)
        return Tab::Turning;
    if (first.find("drill") != std::string::npos)
        return Tab::Drilling;
    return Tab::ThreadMilling;
}

TEST(CuttingData, WorkedCases) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        CuttingData data({}, {});
        data.start({});
        if (c.metric)
            data.chooseUnits(true, {});
        if (c.external)
            data.chooseThreadKind(false, {});
        const Reply reply = data.leave("txtefficiency", c.fields);
        for (const auto& [control, text] : c.shown) {
            const std::string* got = reply.textOf(control);
            ASSERT_NE(got, nullptr) << control;
            EXPECT_EQ(std::string(trimBlanks(*got)), text) << control;
            EXPECT_EQ(got->find("nan"), std::string::npos);
            EXPECT_EQ(got->find("inf"), std::string::npos);
        }
        for (const char* control : c.red) {
            const unsigned* color = reply.colorOf(control);
            ASSERT_NE(color, nullptr) << control;
            EXPECT_EQ(*color, kReplyRed) << control;
        }
        if (c.red.empty()) {
            for (const auto& [control, text] : c.shown) {
                if (std::string(control).rfind("lbl", 0) == 0 && reply.colorOf(control)) {
                    EXPECT_EQ(*reply.colorOf(control), kReplyBlack) << control;
                }
            }
        }
        if (c.message) {
            ASSERT_TRUE(reply.message.has_value());
            EXPECT_EQ(reply.message->text, c.message);
        } else {
            EXPECT_FALSE(reply.message.has_value()) << reply.message->text;
        }
        if (c.clipboard) {
            EXPECT_EQ(data.clipboardLine(tabOfCase(c), c.fields), c.clipboard);
        }
    }
}

TEST(CuttingData, ResultsShowInTheirPatterns) {
    CuttingData data({}, {});
    data.start({});
    const Reply reply = data.leave("txtmillap", kCases[0].fields);
    EXPECT_EQ(*reply.textOf("lblmillrpm"), " 6,111.55 ");
    EXPECT_EQ(*reply.textOf("lblmillrctf"), " 1.6667 ");
    EXPECT_TRUE(*reply.enabledOf("cmdmillprint"));
    EXPECT_TRUE(*reply.enabledOf("cmdmillclip"));
    EXPECT_FALSE(*reply.enabledOf("cmdturnprint"));
}

TEST(CuttingData, RefusalIsSaidOnceUntilMended) {
    CuttingData data({}, {});
    data.start({});
    Texts fields = kCases[0].fields;
    fields["txtthreaddia"] = "0.25";
    fields["txtthreadcutter"] = "0.5";
    EXPECT_TRUE(data.leave("txtthreadcutter", fields).message.has_value());
    EXPECT_FALSE(data.leave("txtthreadteeth", fields).message.has_value());
    fields["txtthreadcutter"] = "0.2";
    EXPECT_FALSE(data.leave("txtthreadcutter", fields).message.has_value());
    fields["txtthreadcutter"] = "0.3";
    EXPECT_TRUE(data.leave("txtthreadcutter", fields).message.has_value());
}

TEST(CuttingData, FieldsShowWhatTheyRead) {
    CuttingData data({}, {});
    data.start({});
    EXPECT_EQ(*data.leave("txtturnradius", {{"txtturnradius", "1/32"}}).textOf("txtturnradius"),
              "0.03125");
    EXPECT_EQ(*data.leave("txtmillteeth", {{"txtmillteeth", "3.7"}}).textOf("txtmillteeth"), "3");
    EXPECT_EQ(*data.leave("txtmilldia", {{"txtmilldia", "  "}}).textOf("txtmilldia"), "  ");
    // Threads per inch and pitch give each other, in millimetres once metric.
    EXPECT_EQ(*data.leave("txtthreadtpi", {{"txtthreadtpi", "16"}}).textOf("txtthreadpitch"),
              "0.0625");
    EXPECT_EQ(*data.leave("txtthreadpitch", {{"txtthreadpitch", "0.05"}}).textOf("txtthreadtpi"),
              "20");
    data.chooseUnits(true, {});
    EXPECT_EQ(*data.leave("txtthreadpitch", {{"txtthreadpitch", "1.5"}}).textOf("txtthreadtpi"),
              "16.9333");
}

TEST(CuttingData, StartKeepsTheLimitsAndUnitsConvertThem) {
    CuttingData data({}, {{"Aluminium alloys", "0.30", "0.0137"}});
    Reply first = data.start({});
    EXPECT_EQ(*first.textOf("txtefficiency"), "80");
    EXPECT_EQ(*first.textOf("txtmaxrpm"), "");
    EXPECT_EQ(*first.textOf("lblpower"), "Spindle power (hp)");
    Reply kept = data.start({"8000", "10", "85"});
    EXPECT_EQ(*kept.textOf("txtmaxrpm"), "8000");
    EXPECT_EQ(*kept.textOf("txtefficiency"), "85");

    Texts fields{
        {"txtmaxrpm", "8000"}, {"txtpower", "10"}, {"txtefficiency", "85"}, {"txtmilldia", "0.5"}};
    EXPECT_EQ(*data.chooseUnitPower(1, fields).textOf("txtkp"), "0.3");
    fields["txtkp"] = "0.3";
    Reply metric = data.chooseUnits(true, fields);
    EXPECT_EQ(*metric.textOf("txtpower"), "7.46");
    EXPECT_EQ(*metric.textOf("txtkp"), "0.0137");
    EXPECT_EQ(*metric.textOf("txtmilldia"), "");
    EXPECT_EQ(*metric.textOf("lblpower"), "Spindle power (kW)");
    EXPECT_EQ(*metric.textOf("lblmilldia"), "Cutter diameter D (mm)");
    fields["txtpower"] = "7.46";
    EXPECT_EQ(data.limitsToKeep(fields).powerHp, "10.004");
    fields["txtkp"] = "0.0137";
    EXPECT_EQ(*data.chooseUnits(false, fields).textOf("txtpower"), "10");
}

TEST(CuttingData, MaterialsFillSpeedAndChipLoad) {
    MaterialRecord aluminium{"Aluminium", "6061", "800", "0.006", "640", "0.0045", ""};
    CuttingData data({aluminium}, {});
    Reply start = data.start({});
    ASSERT_NE(start.itemsOf("cbomaterial"), nullptr);
    EXPECT_EQ(start.itemsOf("cbomaterial")->at(1), "Aluminium  6061");
    Texts fields{{"txtmilldia", "0.5"}};
    Reply hss = data.chooseMaterial(1, false, false, Tab::Milling, fields);
    EXPECT_EQ(*hss.textOf("txtmillspeed"), "800");
    EXPECT_EQ(*hss.textOf("txtmillchip"), "0.003"); // a half-inch cutter takes half
    Reply carbide = data.chooseMaterial(1, true, true, Tab::Milling, fields);
    EXPECT_EQ(*carbide.textOf("txtmillspeed"), "1600");
    EXPECT_EQ(*carbide.textOf("txtmillchip"), "0.00225");
    Reply turning = data.chooseMaterial(1, false, false, Tab::Turning, fields);
    EXPECT_EQ(*turning.textOf("txtturnspeed"), "800");
    EXPECT_EQ(turning.textOf("txtturnchip"), nullptr);
    data.chooseUnits(true, fields);
    Reply metric = data.chooseMaterial(1, false, false, Tab::Milling, {{"txtmilldia", "12.7"}});
    EXPECT_EQ(*metric.textOf("txtmillspeed"), "243.8");
    EXPECT_EQ(*metric.textOf("txtmillchip"), "0.0762");
}

TEST(CuttingData, DrillFeedRuleOfThumb) {
    EXPECT_EQ(*suggestedDrillFeed(0.1, false), 0.0015);
    EXPECT_EQ(*suggestedDrillFeed(0.25, false), 0.0055);
    EXPECT_EQ(*suggestedDrillFeed(0.5, false), 0.011);
    EXPECT_EQ(*suggestedDrillFeed(1.5, false), 0.02);
    EXPECT_EQ(*suggestedDrillFeed(10, true), 0.14);
    EXPECT_FALSE(suggestedDrillFeed(0, false));
    CuttingData data({}, {});
    data.start({});
    EXPECT_TRUE(data.suggestDrillFeed({}).message.has_value());
    EXPECT_EQ(*data.suggestDrillFeed({{"txtdrilldia", "3/8"}}).textOf("txtdrillfeed"), "0.0055");
}

TEST(CuttingData, ClearEmptiesOneTab) {
    CuttingData data({}, {});
    data.start({});
    Texts fields = kCases[0].fields;
    fields["txtturndia"] = "2";
    const Reply cleared = data.clear(Tab::Milling, fields);
    EXPECT_EQ(*cleared.textOf("txtmilldia"), "");
    EXPECT_EQ(*cleared.textOf("lblmillrpm"), "");
    EXPECT_EQ(cleared.textOf("txtturndia"), nullptr);
    EXPECT_EQ(cleared.focus, "txtmilldia");
    EXPECT_FALSE(*cleared.enabledOf("cmdmillprint"));
    EXPECT_EQ(*data.clear(Tab::Drilling, {}).textOf("txtdrillangle"), "118");
}

TEST(CuttingData, ChipThinningAndSpindleSpeed) {
    EXPECT_NEAR(*chipThinningFactor(0.05, 0.5), 1.0 / 0.6, 1e-12);
    EXPECT_EQ(*chipThinningFactor(0.25, 0.5), 1.0);
    EXPECT_FALSE(chipThinningFactor(0, 0.5));
    EXPECT_FALSE(chipThinningFactor(0.1, 0));
    const auto capped = spindleSpeed(800, 0.5, false, 5000);
    ASSERT_TRUE(capped);
    EXPECT_TRUE(capped->capped);
    EXPECT_NEAR(capped->speed, 654.4985, 1e-4);
    EXPECT_FALSE(spindleSpeed(800, -1, false, 0));
    EXPECT_FALSE(spindleSpeed(1e308, 1e-308, false, 0));
}

} // namespace
} // namespace qm
