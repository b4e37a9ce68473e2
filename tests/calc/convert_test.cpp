#include "stock/convert.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

struct Case {
    int index;
    const char* entry;
    const char* shown;
};

// Every row with the entry 2 (the angle rows with angles that show their rule), the
// expected sentences worked out by hand from the factors.
TEST(ConvertEntry, EveryConversionRow) {
    const Case cases[] = {
        {1, "2", "2.0000  in   = 50.8000  mm"},
        {2, "2", "2.0000  mm  = .0787  in"},
        {3, "30.5", " 30.5000  deg  =  30.3000  dms "},
        {4, "30.3", "30.3000  dms   =  30.5000  deg "},
        {5, "2", " 2.0000 deg =  .034907  rad"},
        {6, "2", " 2.00000 rad =  114.5916  deg"},
        {7, "2", " 2.0000  dia =  6.2832  circum"},
        {8, "2", " 2.0000  circum =  0.6366  dia"},
        {9, "2", " 2.0000  HP =  1.4914  Kw"},
        {10, "2", " 2.0000  Kw =  2.6820  HP"},
        {11, "2", " 2.0000  Kg =  4.4092  lbs"},
        {12, "2", " 2.0000  lbs =  .9072  Kg"},
        {13, "2", " 2.0000  Deg F = - 16.6667  Deg C"},
        {14, "2", " 2.0000  Deg C =  35.6000  Deg F"},
        {15, "2", "2.0000 ins/ft =  9.4623  Degs"},
        {16, "2", "2.0000 Degs =  0.4190  in/ft"},
        {17, "2", "2.0000 mm/metre =  0.1146  Degs"},
        {18, "2", "2.0000 Degs =  34.9208  mm/Metre"},
        {19, "2", " 2.00  US Gal =  7.57  litres"},
        {20, "2", " 2.00  Litres =  0.53  US Gal"},
        {21, "2", " 2.00  US Gal =  1.67  Imp Gal"},
        {22, "2", " 2.00  Imp Gal =  2.40  US Gal"},
        {23, "2", " 2.00  Imp Gal =  9.09  Litres"},
        {24, "2", " 2.00  Litres =  0.44  Imp Gal"},
        {25, "2", " 2.00  Oz(advp) =  56.70  Grams"},
        {26, "2", " 2.00  Grams =  0.07  Oz(advp)"},
        {27, "2", " 2.00  Cu.Ins =  32.77  CC"},
        {28, "2", " 2.00  CC =  0.12 Cu.Ins"},
        {29, "2", " 2.00  Cu.Ft =  0.06  Cu.Metres"},
        {30, "2", " 2.00  Cu.Metres =  70.63  Cu.Ft"},
        {31, "2", " 2.00  Km =  1.08  NMiles"},
        {32, "2", " 2.00  NMiles =  3.70  Km"},
        {33, "2", " 2.00  Km =  1.24  Miles"},
        {34, "2", " 2.00  Miles =  3.22  Km"},
        {35, "2", " 2.00 NMiles =  2.30  Miles"},
        {36, "2", " 2.00  Miles =  1.74  NMiles"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertEntry(c.index, c.entry), c.shown) << "conversion " << c.index;
}

TEST(ConvertEntry, WorkedExamples) {
    const Case cases[] = {
        {1, "1", "1.0000  in   = 25.4000  mm"},
        {1, "0.5", ".5000  in   = 12.7000  mm"},
        {1, "1/2+1/2", "1.0000  in   = 25.4000  mm"},
        {0, "3/8", "0.375"},
        {4, "45", "45.0000  dms   =  45.0000  deg "},
        {15, "1", "1.0000 ins/ft =  4.7636  Degs"},
        {16, "4.7636", "4.7636 Degs =  1.0000  in/ft"},
        {13, "212", " 212.0000  Deg F =  100.0000  Deg C"},
        {14, "100", " 100.0000  Deg C =  212.0000  Deg F"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertEntry(c.index, c.entry), c.shown) << c.index << " " << c.entry;
}

// A negative angle keeps its sign through the packed form and the slopes; the
// positive angle beside each shows the same digits.
TEST(ConvertEntry, NegativeAnglesKeepTheirSign) {
    const Case cases[] = {
        {3, "-10.5", "- 10.5000  deg  = - 10.3000  dms "},
        {3, "10.5", " 10.5000  deg  =  10.3000  dms "},
        {3, "-0.25", "- .2500  deg  = - .1500  dms "},
        {3, "-10.2575", "- 10.2575  deg  = - 10.1527  dms "},
        {4, "-10.3", "-10.3000  dms   = - 10.5000  deg "},
        {4, "-10.15", "-10.1500  dms   = - 10.2500  deg "},
        {4, "10.15", "10.1500  dms   =  10.2500  deg "},
        {4, "-0.3", "-.3000  dms   = - .5000  deg "},
        {16, "-4.7636", "-4.7636 Degs = - 1.0000  in/ft"},
        {16, "4.7636", "4.7636 Degs =  1.0000  in/ft"},
        {18, "-2", "-2.0000 Degs = - 34.9208  mm/Metre"},
        {15, "-1", "-1.0000 ins/ft = - 4.7636  Degs"},
        {17, "-2", "-2.0000 mm/metre = - 0.1146  Degs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertEntry(c.index, c.entry), c.shown) << c.index << " " << c.entry;
}

// Entries that have no answer show the number they evaluated to, never nan or inf.
TEST(ConvertEntry, NoAnswerShowsTheEvaluatedEntry) {
    const Case cases[] = {
        {16, "90", "90"},           {18, "90", "90"},      {9, "10^39", "1E+39"},
        {10, "-(10^39)", "-1E+39"}, {3, "10^39", "1E+39"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(convertEntry(c.index, c.entry), c.shown) << c.index << " " << c.entry;
}

TEST(ConvertEntry, ASentenceLeftAgainConvertsZero) {
    const std::string sentence = convertEntry(1, "1");
    EXPECT_EQ(convertEntry(1, sentence), ".0000  in   = .0000  mm");
    EXPECT_EQ(convertEntry(7, "not a number"), " 0.0000  dia =  0.0000  circum");
}

TEST(ConversionNames, PromptThenThirtySixEntries) {
    const auto& names = conversionNames();
    ASSERT_EQ(names.size(), 37u);
    EXPECT_EQ(names.front(), "Select Conversion");
    EXPECT_EQ(names[3], "Degress to D.M.S");
    EXPECT_EQ(names.back(), "Mile to Nautical Mile");
}

TEST(ConvertCalculator, OpensWithTheListAndThePrompt) {
    ConvertCalculator calc;
    calc.choose(5);
    const Reply reply = calc.open();
    ASSERT_NE(reply.itemsOf("cboconvert"), nullptr);
    EXPECT_EQ(reply.itemsOf("cboconvert")->size(), 37u);
    ASSERT_NE(reply.chosenOf("cboconvert"), nullptr);
    EXPECT_EQ(*reply.chosenOf("cboconvert"), 0);
    EXPECT_EQ(calc.conversion(), 0);
    EXPECT_TRUE(reply.focus.empty());
}

// Each act with the entry "2": the entry it shows, and where the focus goes.
TEST(ConvertCalculator, Acts) {
    struct Case {
        const char* name;
        int conversion;
        Reply (*act)(const ConvertCalculator&);
        const char* entry;
        const char* focus;
    };
    const Case cases[] = {
        {"leaving with the prompt chosen", 0,
         [](const ConvertCalculator& c) { return c.leave("2"); }, "2", ""},
        {"leaving with inches to millimetres", 1,
         [](const ConvertCalculator& c) { return c.leave("2"); }, "2.0000  in   = 50.8000  mm", ""},
        {"Enter in the field goes on to Clear", 7,
         [](const ConvertCalculator& c) { return c.enterInField("1+1"); },
         " 2.0000  dia =  6.2832  circum", "cmdclear"},
        {"Enter in the list empties the field", 1,
         [](const ConvertCalculator& c) { return c.enterInList(); }, "", "txtcnvert"},
        {"Clear", 3, [](const ConvertCalculator& c) { return c.clear(); }, "", "txtcnvert"},
    };
    for (const Case& c : cases) {
        ConvertCalculator calc;
        calc.choose(c.conversion);
        const Reply reply = c.act(calc);
        ASSERT_NE(reply.textOf("txtcnvert"), nullptr) << c.name;
        EXPECT_EQ(*reply.textOf("txtcnvert"), c.entry) << c.name;
        EXPECT_EQ(reply.focus, c.focus) << c.name;
        EXPECT_FALSE(reply.message) << c.name;
    }
}

} // namespace
} // namespace qm
