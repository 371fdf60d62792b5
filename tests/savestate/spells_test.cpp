// Project
#include "fixture.h"
#include "hand_layout.h"
#include "savestate/spells.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;

namespace {

// The filler replaces only texts of zero length. A space or a letter counts as typed and stays,
// though saving later stores either as 0. All indexes are checked, so a field that is missed or
// overwritten shows up under its own number.
TEST(Spells, CheckForNoValueFillsOnlyEmptyFields)
{
    SpellTexts texts;
    texts[spellIndex(2, true)] = "7";
    texts[spellIndex(4, false)] = " ";
    texts[spellIndex(5, false)] = "x";
    fillEmptySpellTexts(texts);
    for (int i = 0; i < kSpellChargeCount; ++i) {
        SCOPED_TRACE("block index " + std::to_string(i));
        const char *expected = i == spellIndex(2, true)    ? "7"
                               : i == spellIndex(4, false) ? " "
                               : i == spellIndex(5, false) ? "x"
                                                           : "0";
        EXPECT_EQ(texts[std::size_t(i)], expected);
    }
}

TEST(Spells, SaveMagWritesTheSelectedCharactersBlockOnly)
{
    // Text without a number, such as "x", "-" or ".", is stored as 0 rather than refused, unlike
    // "-1" in the next test.
    const struct {
        int character;
        int level;
        bool second;
        const char *text;
        std::size_t blockOffset;  // 0-based offset of the block
        std::size_t changedOffset;
        std::uint8_t value;
    } rows[] = {
        {1, 1, false, "", hand::kSpellA.of(1), hand::kSpellA.of(1), 0},
        {2, 3, true, "7", hand::kSpellA.of(2), hand::kSpellB.of(2, 2), 7},
        {3, 1, false, "5", hand::kSpellA.of(3), hand::kSpellA.of(3), 5},
        {4, 8, true, "9", hand::kSpellA.of(4), hand::kSpellB.of(4, 7), 9},
        {4, 2, false, "x", hand::kSpellA.of(4), hand::kSpellA.of(4, 1), 0},
        {1, 6, true, "-", hand::kSpellA.of(1), hand::kSpellB.of(1, 5), 0},
        {2, 7, false, ".", hand::kSpellA.of(2), hand::kSpellA.of(2, 6), 0},
        {3, 4, true, " ", hand::kSpellA.of(3), hand::kSpellB.of(3, 3), 0},
        {2, 5, false, "200", hand::kSpellA.of(2), hand::kSpellA.of(2, 4), 200},  // a stored value above 9, written back whole
        {1, 3, true, "\xEF\xBC\x96", hand::kSpellA.of(1), hand::kSpellB.of(1, 2), 6},  // a full-width six
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::to_string(row.character) + " " + row.text);
        // Each row gets a newly opened file, so the expected bytes can start from the plain ramp
        // again.
        OpenedFile file;
        SpellTexts texts;
        texts[std::size_t(spellIndex(row.level, row.second))] = row.text;
        // Fifteen or sixteen texts are still empty here; they become "0", which is why the rest of
        // the block is expected to be zero.
        fillEmptySpellTexts(texts);
        ASSERT_TRUE(saveSpellCharges(file.state(), row.character, texts));

        Bytes expected = ramp();
        // The block is cleared before the one value is set; the other order would erase it. For
        // character 2, level 3, second value "7", sixteen zeros go in first, then 7 lands ten
        // bytes into the block.
        patch(expected, row.blockOffset, Bytes(16, 0));
        patch(expected, row.changedOffset, {row.value});
        EXPECT_EQ(file.bytes(), expected);
    }
}

TEST(Spells, OutOfRangeTextNamesTheFieldAndWritesNothing)
{
    OpenedFile file;
    SpellTexts texts;
    fillEmptySpellTexts(texts);
    texts[std::size_t(spellIndex(3, true))] = "-1";
    const Status saved = saveSpellCharges(file.state(), 2, texts);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().cause, Cause::OutOfRange);
    // A charge is named by its index in the texts, and the panel field stays unset, so a caller
    // can tell which kind of field to focus.
    EXPECT_EQ(saved.error().spellCharge, spellIndex(3, true));
    EXPECT_EQ(saved.error().field, std::nullopt);
    EXPECT_EQ(saved.error().text, "-1");
    EXPECT_EQ(saved.error().range.highest, 255);
    // The other fifteen texts are valid zeros, so an untouched file shows that one bad text stops
    // the whole block.
    EXPECT_EQ(file.bytes(), ramp());
}

TEST(Spells, ReadSpellChargesGivesTheStoredBlock)
{
    OpenedFile file;
    const auto charges = readSpellCharges(file.state(), 3);
    ASSERT_TRUE(charges.ok());
    // From i = 8 the offset runs on into the second values, so both halves are read as one
    // continuous block.
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ((*charges)[i], rampByte(hand::kSpellA.of(3, i)));
}

} // namespace
