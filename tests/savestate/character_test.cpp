// Std
#include <memory>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "hand_layout.h"
#include "savestate/character.h"
#include "savestate/maximums.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;
namespace hand = testing_support::hand;

namespace {

// A ramp file with hand-picked record bytes for the character under test.
class CharacterFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        image = ramp();
        path = dir.file("party.wss");
    }

    void openWith(const Bytes &bytes)
    {
        writeFile(path, bytes);
        ASSERT_TRUE(state.open(path));
    }

    // The four characters as the open state holds them.
    Party loaded()
    {
        auto party = loadParty(state);
        EXPECT_TRUE(party.ok());
        return party ? *party : Party{};
    }

    TempDir dir;
    std::string path;
    Bytes image;
    SaveState state;
};

TEST_F(CharacterFile, LoadGivesTheClassEntryAndSevenDecimalTexts)
{
    // Character 3: Ninja, level 255, HP -1000, strength 1, agility 2,
    // intelligence 3, vitality 4, luck 5.
    patch(image, hand::kClassCode.of(3), {9});
    patch(image, hand::kLevel.of(3), {255});
    patch(image, hand::kHp.of(3), {0x18, 0xFC});
    patch(image, hand::kStrength.of(3), {1});
    patch(image, hand::kAgility.of(3), {2});
    patch(image, hand::kIntelligence.of(3), {3});
    patch(image, hand::kVitality.of(3), {4});
    patch(image, hand::kLuck.of(3), {5});
    openWith(image);

    const auto panel = loadCharacter(state, 3);
    ASSERT_TRUE(panel.ok());
    EXPECT_EQ(panel->classEntry, 7);
    EXPECT_EQ(panel->storedClassCode, 9);
    const std::array<std::string, kStatCount> expected = {"-1000", "1", "2", "3", "4", "5", "255"};
    EXPECT_EQ(panel->texts, expected);  // HP, strength, agility, intelligence, vitality, luck, level
}

// The open reads the block the party lies in; loading the four characters
// reads the file no more, so a file that stops answering reads after the
// open still loads, from what the open read.
TEST(LoadParty, DecodesWhatTheOpenReadAndNeedsAnOpenFile)
{
    auto faults = std::make_shared<Faults>();
    OpenedFile file(ramp(), faultyOpener(faults));
    faults->failReads = true;
    const auto party = loadParty(file.state());
    ASSERT_TRUE(party.ok()) << dump(party.error());
    const std::pair<StatField, hand::CharacterField> bytes[] = {
        {StatField::Strength, hand::kStrength}, {StatField::Agility, hand::kAgility},
        {StatField::Intelligence, hand::kIntelligence}, {StatField::Vitality, hand::kVitality},
        {StatField::Luck, hand::kLuck}, {StatField::Level, hand::kLevel},
    };
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE("character " + std::to_string(n));
        const PanelValues &panel = (*party)[std::size_t(n - 1)];
        EXPECT_EQ(panel.storedClassCode, rampByte(hand::kClassCode.of(n)));
        const auto hp = std::int16_t(rampByte(hand::kHp.of(n)) | rampByte(hand::kHp.of(n, 1)) << 8);
        EXPECT_EQ(panel.text(StatField::Hp), std::to_string(hp));
        for (const auto &[stat, field] : bytes)
            EXPECT_EQ(panel.text(stat), std::to_string(rampByte(field.of(n)))) << field.name;
    }

    SaveState none;
    const auto nothing = loadParty(none);
    ASSERT_FALSE(nothing.ok());
    EXPECT_EQ(nothing.error().cause, Cause::NoFileOpen);
}

TEST_F(CharacterFile, HpTexts)
{
    const struct {
        Bytes bytes;
        const char *text;
    } rows[] = {{{0xFF, 0xFF}, "-1"}, {{0x10, 0x27}, "10000"}, {{0x00, 0x80}, "-32768"}, {{0xFF, 0x7F}, "32767"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        patch(image, hand::kHp.of(2), row.bytes);
        openWith(image);
        EXPECT_EQ(loadCharacter(state, 2)->text(StatField::Hp), row.text);
    }
}

TEST_F(CharacterFile, UnchangedPanelsWriteBackWhatWasLoaded)
{
    // A class code without a list entry, and a second HP field that differs
    // from the first: the only byte that may change is that second copy.
    patch(image, hand::kClassCode.of(1), {7});
    patch(image, hand::kClassCode.of(2), {200});
    openWith(image);
    const Party party = loaded();
    EXPECT_FALSE(party[0].classEntry.has_value());
    ASSERT_TRUE(saveParty(state, party));

    Bytes expected = image;
    patchHpCopies(expected);
    EXPECT_EQ(readFile(path), expected);
}

TEST_F(CharacterFile, SaveWritesEveryFieldAtItsPlace)
{
    openWith(image);
    Party party = loaded();
    PanelValues &second = party[1];
    second.classEntry = 6;  // Knight
    second.storedClassCode.reset();  // the user picked a class
    second.texts = {"2.5", "", "7x", "1 2", " 9", "&HFF", "20"};  // HP to luck, then level
    ASSERT_TRUE(saveParty(state, party));

    Bytes expected = image;
    patchHpCopies(expected);
    patch(expected, hand::kClassCode.of(2), {8});  // Knight
    patch(expected, hand::kLevel.of(2), {20});
    patch(expected, hand::kHpSecond.of(2), {2, 0});  // both HP fields: 2.5 rounds to 2
    patch(expected, hand::kHp.of(2), {2, 0});
    patch(expected, hand::kStrength.of(2), {0});
    patch(expected, hand::kAgility.of(2), {7});
    patch(expected, hand::kIntelligence.of(2), {12});
    patch(expected, hand::kVitality.of(2), {9});
    patch(expected, hand::kLuck.of(2), {255});
    EXPECT_EQ(readFile(path), expected);
}

TEST_F(CharacterFile, ClassCodes)
{
    const struct {
        std::uint8_t stored;
        std::optional<int> picked;  // what the user picked since the load, if anything
        std::uint8_t written;
    } rows[] = {
        {9, std::nullopt, 9},  // Ninja stays Ninja
        {9, 6, 8},             // picking Knight writes Knight's code
        {7, std::nullopt, 7},  // a code without an entry survives
        {255, std::nullopt, 255},
        {7, 0, 0},             // unless the user picked a class
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(int(row.stored));
        patch(image, hand::kClassCode.of(4), {row.stored});
        openWith(image);
        Party party = loaded();
        if (row.picked) {
            party[3].classEntry = row.picked;
            party[3].storedClassCode.reset();
        }
        ASSERT_TRUE(saveParty(state, party));
        EXPECT_EQ(readFile(path)[hand::kClassCode.of(4)], row.written);
    }

    // A panel that never saw a load and has no selection writes Fighter.
    PanelValues blank;
    const auto writes = characterWrites(1, blank);
    ASSERT_TRUE(writes.ok());
    EXPECT_EQ((*writes)[2], Write::u8(positionAt(hand::kClassCode.of(1)), 0));
}

TEST_F(CharacterFile, OneFieldOutOfRangeWritesNothingAtAll)
{
    const struct {
        int character;
        StatField stat;
        const char *text;
        ValueRange range;
    } rows[] = {
        {3, StatField::Strength, "-1", {0, 255}},
        {1, StatField::Level, "256", {0, 255}},
        {4, StatField::Hp, "1e5", {-32768, 32767}},
        {2, StatField::Luck, "255.5", {0, 255}},
        {4, StatField::Vitality, "-0.6", {0, 255}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(std::string("character ") + std::to_string(row.character) + ", \"" + row.text + "\"");
        openWith(image);
        Party party = loaded();
        for (PanelValues &panel : party)
            panel.text(StatField::Level) = "1";  // every other character has something to write
        party[std::size_t(row.character - 1)].text(row.stat) = row.text;
        const Status saved = saveParty(state, party);
        ASSERT_FALSE(saved);
        EXPECT_EQ(saved.error().cause, Cause::OutOfRange);
        EXPECT_EQ(saved.error().field, (FieldRef{row.character, int(row.stat)}));
        EXPECT_EQ(saved.error().text, row.text);
        EXPECT_EQ(saved.error().range.lowest, row.range.lowest);
        EXPECT_EQ(saved.error().range.highest, row.range.highest);
        EXPECT_EQ(readFile(path), image);
    }
}

TEST_F(CharacterFile, TheFirstBadFieldInWriteOrderIsReported)
{
    openWith(image);
    Party party = loaded();
    party[1].text(StatField::Level) = "-1";
    party[1].text(StatField::Strength) = "-1";
    party[2].text(StatField::Hp) = "99999";
    const Status saved = saveParty(state, party);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().field, (FieldRef{2, int(StatField::Strength)}));
}

TEST_F(CharacterFile, SaveLeavesGoldStepsExperienceAndSpellsAlone)
{
    openWith(image);
    ASSERT_TRUE(maxGold(state));
    ASSERT_TRUE(maxSteps(state));
    const Bytes afterMaximums = readFile(path);
    ASSERT_TRUE(saveParty(state, loaded()));
    const Bytes afterSave = readFile(path);
    EXPECT_EQ(Bytes(afterSave.begin() + hand::kGold, afterSave.begin() + hand::kStepCounter + hand::kPartyFieldWidth),
              (Bytes{255, 255, 14, rampByte(hand::kGold + hand::kPartyFieldWidth), 255, 255, 151}));
    // Every byte but the second HP copies is as the maximums left it:
    // experience, spell charges and the bytes between the fields included.
    Bytes expected = afterMaximums;
    patchHpCopies(expected);
    EXPECT_EQ(afterSave, expected);
}

} // namespace
