/*
 * Builds the two sides of one comparison: the party values handed to a save, and the bytes
 * expected in the file afterwards.
 */
#include "edited_party.h"

// Project
#include "hand_layout.h"

namespace testing_support {

savestate::Party editedParty(savestate::Party party)
{
    for (savestate::PanelValues &panel : party) {
        panel.classEntry = 6;
        panel.storedClassCode.reset();
        panel.texts = {"-77", "1", "2", "4", "3", "5", "9"};  // HP, str, agi, int, vit, luck, level
    }
    return party;
}

void patchEditedParty(Bytes &image)
{
    for (int n = 1; n <= 4; ++n) {
        patch(image, hand::kClassCode.of(n), {8});  // Knight
        patch(image, hand::kLevel.of(n), {9});
        // Two's complement, low byte first: -77 is 65536 - 77 = 65459 = 0xFFB3, stored as B3 FF.
        patch(image, hand::kHpSecond.of(n), {0xB3, 0xFF});  // -77
        patch(image, hand::kHp.of(n), {0xB3, 0xFF});
        patch(image, hand::kStrength.of(n), {1});
        patch(image, hand::kAgility.of(n), {2});
        patch(image, hand::kIntelligence.of(n), {4});
        patch(image, hand::kVitality.of(n), {3});
        patch(image, hand::kLuck.of(n), {5});
    }
}

void patchHpCopies(Bytes &image)
{
    // Reads both HP bytes from the image itself, so patch any new HP before calling this.
    for (int n = 1; n <= 4; ++n)
        patch(image, hand::kHpSecond.of(n), {image.at(hand::kHp.of(n)), image.at(hand::kHp.of(n, 1))});
}

} // namespace testing_support
