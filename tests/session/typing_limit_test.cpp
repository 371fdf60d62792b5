// The typing limit: what a field keeps of the player's edit, worked out by
// hand for a two-character field, with a loaded text that is longer than the
// limit and without one.

// Std
#include <optional>
#include <string>

// Project
#include "session/typing_limit.h"

// GoogleTest
#include <gtest/gtest.h>

namespace {

using session::keptEdit;

TEST(TypingLimit, EditsThatFitOrOnlyTakeAwayAreKept)
{
    const struct {
        const char16_t *before;
        const char16_t *after;
    } cases[] = {
        {u"", u"7"},
        {u"7", u"75"},           // typed up to the limit
        {u"255", u"9"},          // the long value selected and replaced
        {u"255", u"25"},         // shortened at the end
        {u"255", u"55"},         // shortened at the front
        {u"255", u""},           // emptied
        {u"-1000", u"-100"},     // still longer than the limit, but shorter
        {u"12", u"ab"},          // letters go in too: the field does not judge
    };
    for (const auto &c : cases)
        EXPECT_EQ(keptEdit(c.before, c.after, 2), std::nullopt) << std::u16string(c.after).size();
}

TEST(TypingLimit, WhatAnEditAddsIsCutToFit)
{
    const struct {
        const char16_t *before;
        const char16_t *after;
        const char16_t *kept;
        std::size_t caret;
    } cases[] = {
        {u"", u"1234", u"12", 2},       // a paste into an empty field
        {u"1", u"1234", u"12", 2},      // a paste after one character
        {u"1", u"2341", u"21", 1},      // a paste before it
        {u"255", u"2557", u"255", 3},   // a character added to a long value
        {u"255", u"7255", u"255", 0},   // ... at its front
        {u"255", u"275", u"25", 1},     // its middle one replaced: the rest fills the limit
        {u"255", u"9999", u"99", 2},    // a paste over the whole long value
        {u"255", u"2999", u"29", 2},    // a paste over "55"
        {u"12", u"1\u00e9\u00e9", u"1\u00e9", 2},  // any script counts alike
    };
    for (const auto &c : cases) {
        const std::optional<session::KeptEdit> kept = keptEdit(c.before, c.after, 2);
        ASSERT_TRUE(kept) << std::u16string(c.after).size();
        EXPECT_EQ(kept->text, c.kept);
        EXPECT_EQ(kept->caret, c.caret);
    }
}

} // namespace
