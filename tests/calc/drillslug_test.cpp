#include "toolpath/drillslug.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(DrillSlugCalculator, FieldsTurnTheirCaptionBoldWhileInThem) {
    const DrillSlugCalculator calc;
    using Field = DrillSlugCalculator::Field;
    const Reply entered = calc.enter(Field::Drill);
    ASSERT_EQ(entered.bold.size(), 1u);
    EXPECT_EQ(entered.bold[0].first, "Label1(1)");
    EXPECT_TRUE(entered.bold[0].second);

    const Reply left = calc.leave(Field::Hole, "3/8");
    ASSERT_NE(left.textOf("Text1(0)"), nullptr);
    EXPECT_EQ(*left.textOf("Text1(0)"), "0.375");
    ASSERT_EQ(left.bold.size(), 1u);
    EXPECT_EQ(left.bold[0].first, "Label1(0)");
    EXPECT_FALSE(left.bold[0].second);
    EXPECT_TRUE(left.focus.empty());
}

// The ring is handed over once: by leaving the drill field (unless towards Cancel) or
// by OK, never after the dialog began closing.
TEST(DrillSlugCalculator, HandsTheRingOverOnce) {
    struct Case {
        const char* name;
        bool towardsCancel;
        bool closing;
        bool leavingGives;
        bool okGives;
    };
    const Case cases[] = {
        {"leaving the drill field", false, false, true, false},
        {"on the way to Cancel", true, false, false, true},
        {"closing", false, true, false, false},
    };
    for (const Case& c : cases) {
        DrillSlugCalculator calc;
        if (c.closing)
            calc.closing();
        const auto left = calc.ringOnLeavingDrill("4", "0.5", c.towardsCancel);
        EXPECT_EQ(left.has_value(), c.leavingGives) << c.name;
        if (left) {
            EXPECT_EQ(left->caption, drillOutSlug("4", "0.5").caption) << c.name;
        }
        EXPECT_EQ(calc.ok("4", "0.5").has_value(), c.okGives) << c.name;
    }
}

} // namespace
} // namespace qm
