// Std
#include <array>

// Project
#include "savestate/layout.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;

namespace {

struct FieldPositions {
    RecordField field;
    std::array<std::uint32_t, 4> firstPosition;  // characters 1 to 4, as the game's layout lists them
    std::array<std::uint32_t, 4> lastPosition;
};

// Worked out by hand from the game's layout, not from the formula under test.
const FieldPositions kTable[] = {
    {field::kClassCode, {2966, 3054, 3142, 3230}, {2966, 3054, 3142, 3230}},
    {field::kLevel, {2969, 3057, 3145, 3233}, {2969, 3057, 3145, 3233}},
    {field::kExperience, {2970, 3058, 3146, 3234}, {2972, 3060, 3148, 3236}},
    {field::kHpSecond, {2974, 3062, 3150, 3238}, {2975, 3063, 3151, 3239}},
    {field::kHp, {2976, 3064, 3152, 3240}, {2977, 3065, 3153, 3241}},
    {field::kStrength, {2978, 3066, 3154, 3242}, {2978, 3066, 3154, 3242}},
    {field::kAgility, {2979, 3067, 3155, 3243}, {2979, 3067, 3155, 3243}},
    {field::kIntelligence, {2980, 3068, 3156, 3244}, {2980, 3068, 3156, 3244}},
    {field::kVitality, {2981, 3069, 3157, 3245}, {2981, 3069, 3157, 3245}},
    {field::kLuck, {2982, 3070, 3158, 3246}, {2982, 3070, 3158, 3246}},
    {field::kSpellA, {2993, 3081, 3169, 3257}, {3000, 3088, 3176, 3264}},
    {field::kSpellB, {3001, 3089, 3177, 3265}, {3008, 3096, 3184, 3272}},
};

TEST(Layout, EveryFieldOfEveryCharacterIsWhereTheGameKeepsIt)
{
    for (const FieldPositions &row : kTable) {
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::string(row.field.name) + ", character " + std::to_string(n));
            const Position first = positionOf(n, row.field);
            EXPECT_EQ(first.value, row.firstPosition[n - 1]);
            EXPECT_EQ((first + (row.field.width - 1)).value, row.lastPosition[n - 1]);
        }
    }
}

TEST(Layout, RecordStartsAndPartyFields)
{
    EXPECT_EQ(recordStart(1).value, 2966U);
    EXPECT_EQ(recordStart(1).offset(), 0xB95U);
    EXPECT_EQ(recordStart(2).offset(), 0xBEDU);
    EXPECT_EQ(recordStart(3).offset(), 0xC45U);
    EXPECT_EQ(recordStart(4).offset(), 0xC9DU);
    EXPECT_EQ(kPartyGold.at.offset(), 0xB77U);
    EXPECT_EQ(kStepCounter.at.offset(), 0xB7BU);
    EXPECT_EQ(kHighestPosition.offset(), 0xCC7U);
}

} // namespace
