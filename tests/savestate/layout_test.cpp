// Std
#include <string>
#include <utility>

// Project
#include "hand_layout.h"
#include "savestate/layout.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
namespace hand = testing_support::hand;

namespace {

// Each field of the layout table beside its row of the hand-worked table.
const std::pair<RecordField, hand::CharacterField> kFields[] = {
    {field::kClassCode, hand::kClassCode},       {field::kLevel, hand::kLevel},
    {field::kExperience, hand::kExperience},     {field::kHpSecond, hand::kHpSecond},
    {field::kHp, hand::kHp},                     {field::kStrength, hand::kStrength},
    {field::kAgility, hand::kAgility},           {field::kIntelligence, hand::kIntelligence},
    {field::kVitality, hand::kVitality},         {field::kLuck, hand::kLuck},
    {field::kSpellA, hand::kSpellA},             {field::kSpellB, hand::kSpellB},
};

TEST(Layout, EveryFieldOfEveryCharacterIsWhereTheGameKeepsIt)
{
    // A field added to field::kAll without a row in kFields fails here; otherwise the loop would
    // pass over it unnoticed. Only the counts are compared, not which fields they are.
    ASSERT_EQ(std::size(kFields), std::size(field::kAll));
    for (const auto &[code, byHand] : kFields) {
        EXPECT_EQ(code.width, byHand.width) << code.name;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(std::string(code.name) + ", character " + std::to_string(n));
            // The hand-worked table holds offsets from 0, so the position is turned into an offset
            // before comparing.
            EXPECT_EQ(positionOf(n, code).offset(), byHand.of(n));
            EXPECT_EQ(recordStart(n).offset(), hand::recordStart(n));
        }
    }
}

// The loop over the fields compares offsets only and would not notice if a position's raw value
// stopped being one more than its offset. The last check here looks at the raw value itself.
TEST(Layout, PartyFieldsAndPositionsCountFromOne)
{
    EXPECT_EQ(kPartyGold.at.offset(), hand::kGold);
    EXPECT_EQ(kStepCounter.at.offset(), hand::kStepCounter);
    // The game's layout counts from 1: a position is its offset plus one.
    EXPECT_EQ(recordStart(1).value, hand::recordStart(1) + 1);
}

} // namespace
