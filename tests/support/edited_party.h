#pragma once

// The one edit of the whole party that the core's tests, the fault tests and
// the kill test's driver save, and the bytes a save leaves, worked out from
// the hand table (hand_layout.h), never from the code under test.

// Project
#include "fixture.h"
#include "savestate/character.h"

namespace testing_support {

// `party` with every character a Knight (class list entry 6, picked by the
// user) of level 9, HP -77, strength 1, agility 2, intelligence 4, vitality 3
// and luck 5. Every field of every character changes from what a ramp file
// holds, so a byte the save leaves old shows.
savestate::Party editedParty(savestate::Party party);

// Sets in `image` the bytes a save of editedParty() writes: at each
// character's offsets, the Knight's class code 8, level 9, -77 into both HP
// fields, and the five attributes.
void patchEditedParty(Bytes &image);

// Sets in `image` what a save of the party as loaded from `image` changes:
// every save writes each character's HP into its second HP field too.
void patchHpCopies(Bytes &image);

} // namespace testing_support
