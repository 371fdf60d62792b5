#include "savestate/packed_formats.h"

// Std
#include <algorithm>
#include <iterator>
#include <string_view>

namespace savestate {
namespace {

using namespace std::string_view_literals;

// A format's signature at the file's beginning. The byte at `digitAt`, if
// any, stands for a block size: any of the digits 1 to 9.
struct Signature {
    // Read through the iterator find_if returns, which cppcheck does not follow.
    // cppcheck-suppress unusedStructMember
    const char *format;
    std::string_view bytes;
    std::size_t digitAt = kLongestSignature;  // none
};

constexpr Signature kSignatures[] = {
    {"gzip", "\x1F\x8B\x08"sv},
    {"ZIP", "PK\x03\x04"sv},                 // a member's local header
    {"ZIP", "PK\x05\x06"sv},                 // an archive without members
    {"ZIP", "PK\x07\x08"sv},                 // an archive split into parts
    {"Zstandard", "\x28\xB5\x2F\xFD"sv},
    {"xz", "\xFD" "7zXZ\x00"sv},
    {"bzip2", "BZh\x00" "1AY&SY"sv, 3},      // a block: the digits of pi
    {"bzip2", "BZh\x00\x17\x72\x45\x38\x50\x90"sv, 3},  // no block: the stream's end
    {"7-Zip", "7z\xBC\xAF\x27\x1C"sv},
    {"RAR", "Rar!\x1A\x07\x00"sv},           // versions 1.5 to 4
    {"RAR", "Rar!\x1A\x07\x01\x00"sv},       // version 5
    {"LZ4", "\x04\x22\x4D\x18"sv},
    {"RetroArch RZIP", "#RZIPv\x01#"sv},     // RetroArch's compressed states
};

bool begins(const std::uint8_t *head, std::size_t size, const Signature &signature)
{
    if (size < signature.bytes.size())
        return false;
    for (std::size_t i = 0; i < signature.bytes.size(); ++i) {
        const auto byte = static_cast<char>(head[i]);
        const bool fits = i == signature.digitAt ? byte >= '1' && byte <= '9' : byte == signature.bytes[i];
        if (!fits)
            return false;
    }
    return true;
}

constexpr bool allWithinTheLongest()
{
    // A loop, as std::all_of is constexpr only from C++20 on.
    for (const Signature &signature : kSignatures) {
        // cppcheck-suppress useStlAlgorithm
        if (signature.bytes.size() > kLongestSignature)
            return false;
    }
    return true;
}
static_assert(allWithinTheLongest(), "the open reads kLongestSignature bytes to look for a signature");

} // namespace

const char *packedFormatOf(const std::uint8_t *head, std::size_t size)
{
    const auto *found = std::find_if(std::begin(kSignatures), std::end(kSignatures),
                                     [head, size](const Signature &signature) { return begins(head, size, signature); });
    return found == std::end(kSignatures) ? nullptr : found->format;
}

} // namespace savestate
