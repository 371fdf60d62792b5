// Loading the four characters from arbitrary file contents and saving them
// back:
// - the load shows exactly the bytes at the characters' positions;
// - a save of the panels as loaded writes back what was read (and the HP
//   also into its second field) and changes no other byte;
// - a file shorter than 3272 bytes, or one that begins with a compressed or
//   archive format's signature, is refused at its open and left as it was;
// - a save of panel texts drawn from the input changes exactly the named
//   bytes to the numbers of those texts, or is refused and changes nothing.

// Std
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// Project
#include "fuzz_check.h"
#include "hand_layout.h"
#include "memory_file.h"
#include "savestate/character.h"
#include "savestate/encoding.h"
#include "savestate/packed_formats.h"

// libFuzzer
#include <fuzzer/FuzzedDataProvider.h>

using namespace savestate;
using fuzzing::Bytes;
using fuzzing::check;
using fuzzing::MemoryDisk;
namespace hand = testing_support::hand;

namespace {

// A file shorter than this ends before the last byte a save writes.
constexpr std::size_t kLeastSize = hand::kLastWritten + 1;
// The class code of each list entry.
constexpr std::array<std::uint8_t, 12> kCodes = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13};

// The one-byte texts of a panel and their fields, in the order the save
// writes them after HP and the class code: the first one out of range is
// the one a refusal names.
struct ByteText {
    StatField stat;
    hand::CharacterField field;
};
constexpr ByteText kByteTexts[] = {
    {StatField::Strength, hand::kStrength},         {StatField::Agility, hand::kAgility},
    {StatField::Intelligence, hand::kIntelligence}, {StatField::Vitality, hand::kVitality},
    {StatField::Luck, hand::kLuck},                 {StatField::Level, hand::kLevel},
};
// Every value but HP is one byte: a new one needs its row here, or its bytes
// would go unchecked.
static_assert(std::size(kByteTexts) + 1 == savestate::kStatCount, "every one-byte value has its row");

std::uint8_t byteAt(const Bytes &file, std::size_t offset) { return offset < file.size() ? file[offset] : 0; }

void checkLoaded(const Bytes &file, int n, const PanelValues &panel)
{
    const std::uint8_t code = byteAt(file, hand::kClassCode.of(n));
    check(panel.storedClassCode == code, "the load keeps the stored class code");
    std::optional<int> entry;
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
        if (kCodes[i] == code)
            entry = static_cast<int>(i);
    }
    check(panel.classEntry == entry, "the load picks the list entry of the class code");

    const auto hp = static_cast<std::int16_t>(byteAt(file, hand::kHp.of(n)) | (byteAt(file, hand::kHp.of(n, 1)) << 8U));
    check(panel.text(StatField::Hp) == std::to_string(hp), "HP is shown signed, low byte first");
    for (const ByteText &text : kByteTexts)
        check(panel.text(text.stat) == std::to_string(byteAt(file, text.field.of(n))), "a one-byte field is shown unsigned");
}

// What a save of `party` should leave in `file`, or the field it should stop at.
struct Expected {
    Bytes file;
    std::optional<FieldRef> badField;
};

Expected expectedSave(const Bytes &file, const Party &party)
{
    Expected expected{file, std::nullopt};
    for (int n = 1; n <= kCharacterCount && !expected.badField; ++n) {
        const PanelValues &panel = party[static_cast<std::size_t>(n - 1)];
        const auto put = [&expected](std::size_t offset, std::uint8_t value) {
            if (offset < expected.file.size())
                expected.file[offset] = value;
        };
        const auto hp = valueFromText(Encoding::S16le, panel.text(StatField::Hp));
        if (!hp) {
            expected.badField = FieldRef{n, static_cast<int>(StatField::Hp)};
            break;
        }
        const auto raw = static_cast<std::uint16_t>(*hp);
        for (std::size_t at : {hand::kHpSecond.of(n), hand::kHp.of(n)}) {
            put(at, static_cast<std::uint8_t>(raw & 0xFFU));
            put(at + 1, static_cast<std::uint8_t>(raw >> 8U));
        }
        std::uint8_t code = 0;
        if (panel.storedClassCode)
            code = *panel.storedClassCode;
        else if (panel.classEntry)
            code = kCodes[static_cast<std::size_t>(*panel.classEntry)];
        put(hand::kClassCode.of(n), code);
        for (const ByteText &text : kByteTexts) {
            const auto value = valueFromText(Encoding::U8, panel.text(text.stat));
            if (!value) {
                expected.badField = FieldRef{n, static_cast<int>(text.stat)};
                break;
            }
            put(text.field.of(n), static_cast<std::uint8_t>(*value));
        }
    }
    return expected;
}

// Saves `party` and checks the file against what the save should do.
void checkSave(SaveState &state, const std::shared_ptr<MemoryDisk> &disk, const Party &party)
{
    const Bytes before = disk->bytes;
    const int flushesBefore = disk->flushes;
    const Expected expected = expectedSave(before, party);
    const Status saved = saveParty(state, party);

    if (expected.badField) {
        check(!saved && saved.error().cause == Cause::OutOfRange, "a text out of range is refused");
        check(saved.error().field == expected.badField, "the refusal names the first field out of range");
        check(disk->bytes == before, "a refused save changes nothing");
    } else {
        check(saved.ok(), "a save of texts in range into a long enough file succeeds");
        check(disk->bytes == expected.file, "a save changes the named bytes and nothing else");
        check(disk->flushes > flushesBefore, "a save reaches the disk before it succeeds");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto disk = std::make_shared<MemoryDisk>();
    disk->bytes.assign(data, data + size);
    SaveState state(fuzzing::memoryOpener(disk));
    const Status opened = state.open("input.wss");
    if (size < kLeastSize || packedFormatOf(data, size) != nullptr) {
        check(!opened && (opened.error().cause == Cause::TooShort || opened.error().cause == Cause::PackedFile),
              "a file no command can write is refused at its open");
        check(!state.isOpen(), "a refused open leaves no file open");
        check(disk->bytes == Bytes(data, data + size), "a refused open changes nothing");
        return 0;
    }
    check(opened.ok(), "a save state opens");

    auto loaded = loadParty(state);
    check(loaded.ok(), "a load never fails on a file that opened");
    Party party = *loaded;
    for (int n = 1; n <= kCharacterCount; ++n)
        checkLoaded(disk->bytes, n, party[static_cast<std::size_t>(n - 1)]);

    // The panels as loaded: only the second HP field may change.
    const Bytes loadedFrom = disk->bytes;
    checkSave(state, disk, party);
    Bytes expected = loadedFrom;
    for (int n = 1; n <= kCharacterCount; ++n) {
        expected[hand::kHpSecond.of(n)] = loadedFrom[hand::kHp.of(n)];
        expected[hand::kHpSecond.of(n, 1)] = loadedFrom[hand::kHp.of(n, 1)];
    }
    check(disk->bytes == expected, "a save of the panels as loaded writes back what was read, and HP into its second field");

    // Panels the player edited, with texts and class picks from the input.
    FuzzedDataProvider input(data, size);
    for (PanelValues &panel : party) {
        if (input.ConsumeBool()) {
            const int entry = input.ConsumeIntegralInRange(-1, 11);
            panel.classEntry = entry < 0 ? std::nullopt : std::optional<int>(entry);
            panel.storedClassCode.reset();
        }
        for (std::string &text : panel.texts) {
            if (input.ConsumeBool())
                text = input.ConsumeRandomLengthString(16);
        }
    }
    checkSave(state, disk, party);
    return 0;
}
