#include "common/keptentries.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(KeptEntries, AnyTextAFieldCanHoldComesBackUnchanged) {
    const KeptEntries entries = {
        {"txtradius", " 1,250.0000 "},
        {"txtnotes", "two\nlines\r\nand a \\ back\\nslash"},
        {"txtempty", ""},
        {"txtequals", "a=b=c"},
        {"Option1(2)", "1"},
    };
    EXPECT_EQ(decodeKeptEntries(encodeKeptEntries(entries)), entries);
}

TEST(KeptEntries, ADamagedTextGivesWhatCanBeRead) {
    const struct {
        const char* name;
        const char* text;
        KeptEntries read;
    } cases[] = {
        {"empty", "", {}},
        {"no equals sign", "garbage\nText1=5\n", {{"Text1", "5"}}},
        {"no control name", "=5\nText1=6", {{"Text1", "6"}}},
        {"unknown escape", "Text1=a\\qb", {{"Text1", "aqb"}}},
        {"trailing backslash", "Text1=a\\", {{"Text1", "a\\"}}},
        {"blank lines", "\n\nText1=1\n\n", {{"Text1", "1"}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeKeptEntries(c.text), c.read) << c.name;
}

TEST(KeptEntries, FindsTheValueOfAControl) {
    const KeptEntries entries = {{"Text1", "5"}, {"Combo1", "UNC"}};
    ASSERT_NE(keptValue(entries, "Combo1"), nullptr);
    EXPECT_EQ(*keptValue(entries, "Combo1"), "UNC");
    EXPECT_EQ(keptValue(entries, "Combo2"), nullptr);
}

} // namespace
} // namespace qm
