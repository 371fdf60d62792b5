// The words of every error the core reports: the English message the editor
// has always shown, the system's reason in the C library's own words, and
// file names and typed texts shown as they are, whatever characters they hold.

// Std
#include <cstring>
#include <set>
#include <string>

// Project
#include "error_samples.h"
#include "savestate/character.h"
#include "savestate/spells.h"
#include "session/error_words.h"
#include "session/words.h"

// GoogleTest
#include <gtest/gtest.h>

using testing_support::errorSamples;

namespace {

TEST(ErrorWords, EveryErrorHasItsEnglishMessage)
{
    for (const testing_support::ErrorSample &s : errorSamples()) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(session::errorText(s.error), s.english);
    }
}

// A cause added to the core without a sample here would go unworded unseen.
TEST(ErrorWords, EveryCauseIsWorded)
{
    std::set<int> sampled;
    for (const testing_support::ErrorSample &s : errorSamples())
        sampled.insert(int(s.error.cause));
    for (int cause = 0; cause <= int(savestate::Cause::OutOfRange); ++cause)
        EXPECT_EQ(sampled.count(cause), 1U) << "no sample of cause " << cause;
}

// Under the C locale, the reasons the program words itself must be the
// library's English words, and every other one the library's own.
TEST(ErrorWords, SystemReasonsAreTheLibrarysWords)
{
    for (int number = 1; number < 134; ++number) {
        // Copied first: for a number it does not know, the library words
        // "Unknown error N" in a buffer that its next call frees.
        const std::string library = std::strerror(number);
        EXPECT_EQ(session::systemReason(number), library) << "errno " << number;
    }
}

TEST(ErrorWords, PlaceholdersInNamesAndTextsStayAsTheyAre)
{
    savestate::Error error = savestate::fileError(savestate::Cause::OpenRefused, "/saves/50% %2 %1.wss", EACCES);
    EXPECT_EQ(session::errorText(error), "Could not open \"/saves/50% %2 %1.wss\": Permission denied.");

    error = savestate::fileError(savestate::Cause::CutShortWhileSaving, "/saves/%3.wss");
    error.length = {10, 20};
    EXPECT_EQ(session::errorText(error), "Another program cut \"/saves/%3.wss\" short while the editor was saving it: "
                                         "it was 20 bytes long and is now 10. Open it again to see what it holds.");

    savestate::Error typed(savestate::Cause::OutOfRange);
    typed.field = savestate::FieldRef{2, static_cast<int>(savestate::StatField::Level)};
    typed.text = "%5%1";
    typed.range = {0, 255};
    EXPECT_EQ(session::errorText(typed),
              "Character 2, Level: \"%5%1\" is out of range. Enter a whole number from 0 to 255. Nothing was saved.");

    // A name that is not UTF-8 keeps its bytes.
    const std::string latin1 = "/saves/M\xfc" "ller.wss";
    error = savestate::fileError(savestate::Cause::DeletedSinceRead, latin1);
    EXPECT_EQ(session::errorText(error).rfind("\"" + latin1 + "\"", 0), 0U);
}

// A message names each value of a panel by the word the editor has always
// used, looked up in the "fields" context; a number that is no value has no
// name. A spell charge is named by its level and value, in the magic level
// editor's context, where its field has the same name.
TEST(ErrorWords, EveryValueAndChargeHasItsName)
{
    using savestate::StatField;
    const struct {
        StatField stat;
        const char *english;
    } names[] = {
        {StatField::Hp, "HP"},           {StatField::Strength, "Strength"}, {StatField::Agility, "Agility"},
        {StatField::Intelligence, "Intelligence"}, {StatField::Vitality, "Vitality"}, {StatField::Luck, "Luck"},
        {StatField::Level, "Level"},
    };
    session::setTranslator([](const char *context, const char *source) { return std::string(context) + "|" + source; });
    for (const auto &name : names)
        EXPECT_EQ(session::statName(name.stat), std::string("fields|") + name.english);
    EXPECT_EQ(session::statName(static_cast<StatField>(savestate::kStatCount)), "");
    EXPECT_EQ(session::chargeName(savestate::spellIndex(1, false)), "magic_editor|Spell level 1, first value");
    EXPECT_EQ(session::chargeName(savestate::spellIndex(8, false)), "magic_editor|Spell level 8, first value");
    EXPECT_EQ(session::chargeName(savestate::spellIndex(1, true)), "magic_editor|Spell level 1, second value");
    EXPECT_EQ(session::chargeName(savestate::spellIndex(8, true)), "magic_editor|Spell level 8, second value");
    session::setTranslator({});
}

// A translator reorders the placeholders; the arguments follow their numbers.
TEST(ErrorWords, ATranslationMayReorderThePlaceholders)
{
    session::setTranslator([](const char *, const char *source) -> std::string {
        if (std::string(source) == "Could not open \"%1\": %2.")
            return "%2 -- %1";
        return source;
    });
    const savestate::Error error = savestate::fileError(savestate::Cause::OpenRefused, "/a/%2.wss", EACCES);
    EXPECT_EQ(session::errorText(error), "Permission denied -- /a/%2.wss");
    session::setTranslator({});
    EXPECT_EQ(session::errorText(error), "Could not open \"/a/%2.wss\": Permission denied.");
}

} // namespace
