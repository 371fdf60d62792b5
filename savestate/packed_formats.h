#pragma once

// The compressed and archive formats a player may pick by mistake through
// "All Files": another emulator's save state (gzip, zip, Zstandard and the
// like), or the editor's own file packed for sending. Cygne writes a save
// state as the emulated machine's memory, uncompressed; a fixed byte written
// into a packed file would destroy it, so such a file is refused at its
// open.

// Std
#include <cstddef>
#include <cstdint>

namespace savestate {

// The most bytes of a file's beginning that packedFormatOf() looks at.
inline constexpr std::size_t kLongestSignature = 10;

// The name of the format whose signature `head` (the first `size` bytes of a
// file) begins with, as the format calls itself ("gzip", "ZIP",
// "Zstandard", "xz", "bzip2", "7-Zip", "RAR", "LZ4", "RetroArch RZIP"); null
// when it begins with none. A whole signature must match, never a single
// byte: gzip is 1F 8B with the deflate method 08, bzip2 "BZh", its block size
// 1 to 9 and the magic of a block or of the stream's end.
const char *packedFormatOf(const std::uint8_t *head, std::size_t size);

} // namespace savestate
