// Project
#include "savestate/classes.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;

namespace {

// Checks the class table in both directions: each list position must carry the expected name, give
// its code and be found again from that code. Position and code differ from entry 6 on, where
// Knight has code 8.
TEST(Classes, ListOrderNamesAndCodesGoBothWays)
{
    const struct {
        const char *name;
        int code;
    } expected[] = {
        {"Fighter", 0}, {"Thief", 1},  {"Monk", 2},   {"Red Mage", 3},   {"White Mage", 4},   {"Black Mage", 5},
        {"Knight", 8},  {"Ninja", 9},  {"Master", 10}, {"Red Wizard", 11}, {"White Wizard", 12}, {"Black Wizard", 13},
    };
    ASSERT_EQ(std::size(expected), kClasses.size());
    for (int entry = 0; entry < kClassCount; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(kClasses[static_cast<std::size_t>(entry)].name, expected[entry].name);
        EXPECT_EQ(classCodeForEntry(entry), expected[entry].code);
        EXPECT_EQ(classEntryForCode(static_cast<std::uint8_t>(expected[entry].code)), entry);
    }
}

TEST(Classes, CodesWithoutAnEntry)
{
    // 6 and 7 fill the gap between Black Mage's 5 and Knight's 8; 14 is the first code past Black
    // Wizard's 13.
    for (int code : {6, 7, 14, 15, 128, 255}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(classEntryForCode(static_cast<std::uint8_t>(code)).has_value());
    }
}

} // namespace
