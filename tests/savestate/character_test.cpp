// Project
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

    static std::size_t offsetOf(int n, std::size_t fromStart) { return hand::recordStart(n) + fromStart; }

    Party loadParty()
    {
        Party party;
        for (int n = 1; n <= 4; ++n) {
            auto loaded = loadCharacter(state, n);
            EXPECT_TRUE(loaded.ok());
            if (loaded)
                party[std::size_t(n - 1)] = *loaded;
        }
        return party;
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
    patch(image, offsetOf(3, 0), {9});
    patch(image, offsetOf(3, 3), {255});
    patch(image, offsetOf(3, 10), {0x18, 0xFC});
    patch(image, offsetOf(3, 12), {1, 2, 3, 4, 5});
    openWith(image);

    const auto panel = loadCharacter(state, 3);
    ASSERT_TRUE(panel.ok());
    EXPECT_EQ(panel->classEntry, 7);
    EXPECT_EQ(panel->storedClassCode, 9);
    const std::array<std::string, kStatCount> expected = {"-1000", "1", "2", "3", "4", "5", "255"};
    EXPECT_EQ(panel->texts, expected);  // HP, strength, agility, intelligence, vitality, luck, level
}

TEST_F(CharacterFile, HpTexts)
{
    const struct {
        Bytes bytes;
        const char *text;
    } rows[] = {{{0xFF, 0xFF}, "-1"}, {{0x10, 0x27}, "10000"}, {{0x00, 0x80}, "-32768"}, {{0xFF, 0x7F}, "32767"}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text);
        patch(image, offsetOf(2, 10), row.bytes);
        openWith(image);
        EXPECT_EQ(loadCharacter(state, 2)->text(StatField::Hp), row.text);
    }
}

TEST_F(CharacterFile, UnchangedPanelsWriteBackWhatWasLoaded)
{
    // A class code without a list entry, and a second HP field that differs
    // from the first: the only byte that may change is that second copy.
    patch(image, offsetOf(1, 0), {7});
    patch(image, offsetOf(2, 0), {200});
    openWith(image);
    const Party party = loadParty();
    EXPECT_FALSE(party[0].classEntry.has_value());
    ASSERT_TRUE(saveParty(state, party));

    Bytes expected = image;
    for (int n = 1; n <= 4; ++n)
        patch(expected, offsetOf(n, 8), {image[offsetOf(n, 10)], image[offsetOf(n, 11)]});
    EXPECT_EQ(readFile(path), expected);
}

TEST_F(CharacterFile, SaveWritesEveryFieldAtItsPlace)
{
    openWith(image);
    Party party = loadParty();
    PanelValues &second = party[1];
    second.classEntry = 6;  // Knight
    second.storedClassCode.reset();  // the user picked a class
    second.texts = {"2.5", "", "7x", "1 2", " 9", "&HFF", "20"};  // HP to luck, then level
    ASSERT_TRUE(saveParty(state, party));

    Bytes expected = image;
    for (int n = 1; n <= 4; ++n)
        patch(expected, offsetOf(n, 8), {image[offsetOf(n, 10)], image[offsetOf(n, 11)]});
    patch(expected, 0xBED, {8});           // Knight
    patch(expected, 0xBF0, {20});          // level
    patch(expected, 0xBF5, {2, 0, 2, 0});  // both HP fields: 2.5 rounds to 2
    patch(expected, 0xBF9, {0, 7, 12, 9, 255});  // strength, agility, intelligence, vitality, luck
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
        patch(image, offsetOf(4, 0), {row.stored});
        openWith(image);
        Party party = loadParty();
        if (row.picked) {
            party[3].classEntry = row.picked;
            party[3].storedClassCode.reset();
        }
        ASSERT_TRUE(saveParty(state, party));
        EXPECT_EQ(readFile(path)[offsetOf(4, 0)], row.written);
    }

    // A panel that never saw a load and has no selection writes Fighter.
    PanelValues blank;
    const auto writes = characterWrites(1, blank);
    ASSERT_TRUE(writes.ok());
    EXPECT_EQ((*writes)[2], Write::u8(Position{2966}, 0));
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
        Party party = loadParty();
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
    Party party = loadParty();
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
    ASSERT_TRUE(saveParty(state, loadParty()));
    const Bytes afterSave = readFile(path);
    EXPECT_EQ(Bytes(afterSave.begin() + hand::kGold, afterSave.begin() + hand::kStepCounter + 3),
              (Bytes{255, 255, 14, rampByte(hand::kGold + 3), 255, 255, 151}));
    for (int n = 1; n <= 4; ++n) {
        for (std::size_t i = 4; i <= 7; ++i) {
            EXPECT_EQ(afterSave[offsetOf(n, i)], afterMaximums[offsetOf(n, i)]);
        }
        for (std::size_t i = 17; i < 88; ++i)
            EXPECT_EQ(afterSave[offsetOf(n, i)], afterMaximums[offsetOf(n, i)]);
    }
}

TEST_F(CharacterFile, AShortFileLoadsAsZerosAndIsNotWritten)
{
    const Bytes shortImage = ramp(3000);  // ends inside character 1's record
    openWith(shortImage);
    const auto fourth = loadCharacter(state, 4);
    ASSERT_TRUE(fourth.ok());
    EXPECT_EQ(fourth->texts, (std::array<std::string, kStatCount>{"0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(fourth->classEntry, 0);

    const Status saved = saveParty(state, loadParty());
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error().cause, Cause::TooShort);
    EXPECT_EQ(readFile(path), shortImage);
}

} // namespace
