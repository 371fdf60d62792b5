#pragma once

// What the core reports when a command cannot be done. The core says what
// failed and with which facts (the file, the field, the system's error number,
// the allowed range); it composes no sentences. The session words an Error in
// the player's language (session/error_words.h).

// Std
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

// Project
#include "savestate/encoding.h"

namespace savestate {

// Which panel field a message is about, so the session can have the window put
// the focus there. `character` is 1 to kCharacterCount; `stat` is a StatField
// value (character.h).
struct FieldRef {
    int character = 0;
    int stat = 0;
    friend bool operator==(const FieldRef &a, const FieldRef &b)
    {
        return a.character == b.character && a.stat == b.stat;
    }
};

// What went wrong. Each cause names the members of Error it fills besides
// `path`, which every cause but NoFileOpen and OutOfRange fills.
enum class Cause {
    NoFileOpen,  // a command that writes was given before a successful open

    // The file could not be opened.
    NoFileName,           // the path is empty
    // The path holds a name the system cannot show (not UTF-8) and several
    // files of its folder read alike, so which one the player chose is
    // unknown.
    NamesReadAlike,
    NotARegularFile,      // a folder, pipe, socket or device: `fileType`
    SystemFileSystem,     // it lies on proc, sysfs and the like: `fileSystem`
    LinkToNothing,        // a symbolic link whose target does not exist
    SwappedWhileOpening,  // another file took the path's place during the open
    OpenRefused,          // the system refused the open: `systemError`
    OpenAgainRefused,     // the same, when the file is opened afresh before writing anyway
    // Another program has the file open and shares it with no one (Windows'
    // sharing and lock violations); also when it is opened afresh before
    // writing anyway.
    HeldByAnotherProgram,
    ReadOnlyFile,  // the file carries the read-only attribute (Windows)
    // The file's permissions do not let the player both read and write it
    // (POSIX); the editor opens only such files.
    NoReadWritePermission,

    // The system refused a step on the open file: `systemError`. WriteRefused
    // and FlushRefused fill `aftermath`, CheckRefused and SizeRefused do when
    // they come after the write.
    CheckRefused,     // looking at the path (stat)
    SizeRefused,      // looking at the open file (fstat)
    ReadRefused,
    WriteRefused,
    FlushRefused,     // making sure the disk holds the written bytes
    PutBackRefused,   // putting the earlier bytes back after a failed write

    // What the file holds cannot be a save state, so no command can write
    // it; refused at its open.
    TooShort,    // the file cannot hold every field the editor writes: `length`
    PackedFile,  // it begins with a compressed or archive format's signature: `format`

    // Another program acted since the editor last read or wrote the file;
    // nothing was written.
    DeletedSinceRead,
    ReplacedSinceRead,  // the path leads to another file now
    ChangedSinceRead,
    // The file still holds part of the editor's own write that failed and
    // whose earlier bytes could not be put back; no other program changed it.
    FailedWriteLeftInFile,

    // Another program acted while the command wrote: it wrote and flushed,
    // but the save is not where the player expects it.
    DeletedWhileSaving,
    ReplacedWhileSaving,
    CutShortWhileSaving,  // `length`: found now, and `wanted` as it was before
    WrittenIntoWhileSaving,  // `otherBytes`, `otherBytesAt`, or `length` when it grew

    // A typed text does not fit its field: `text`, `range`, and `field` for a
    // character panel or `spellCharge` for the magic level editor.
    OutOfRange,
};

// Whether a command was refused, writing nothing, because the file changed
// since the editor last read or wrote it: the window asks what to do
// (Write Anyway, Reload, Cancel). One case per cause, so a new cause is a
// compiler warning until it is decided here.
constexpr bool changedSinceRead(Cause cause)
{
    switch (cause) {
    case Cause::DeletedSinceRead:
    case Cause::ReplacedSinceRead:
    case Cause::ChangedSinceRead:
    case Cause::FailedWriteLeftInFile:
        return true;
    case Cause::NoFileOpen:
    case Cause::NoFileName:
    case Cause::NamesReadAlike:
    case Cause::NotARegularFile:
    case Cause::SystemFileSystem:
    case Cause::LinkToNothing:
    case Cause::SwappedWhileOpening:
    case Cause::OpenRefused:
    case Cause::OpenAgainRefused:
    case Cause::HeldByAnotherProgram:
    case Cause::ReadOnlyFile:
    case Cause::NoReadWritePermission:
    case Cause::CheckRefused:
    case Cause::SizeRefused:
    case Cause::ReadRefused:
    case Cause::WriteRefused:
    case Cause::FlushRefused:
    case Cause::PutBackRefused:
    case Cause::TooShort:
    case Cause::PackedFile:
    case Cause::DeletedWhileSaving:
    case Cause::ReplacedWhileSaving:
    case Cause::CutShortWhileSaving:
    case Cause::WrittenIntoWhileSaving:
    case Cause::OutOfRange:
        break;
    }
    return false;
}

// Whether what the path leads to cannot be a save state, so that no command
// could ever write it: too short, or packed.
constexpr bool cannotBeASaveState(Cause cause) { return cause == Cause::TooShort || cause == Cause::PackedFile; }

// What a path that is not a regular file leads to.
enum class FileType { Folder, Pipe, Socket, Device, Other };

// What became of the file after a failed write, flush or later check.
enum class Aftermath {
    None,
    NothingChanged,         // no byte of the file changed
    EarlierBytesPutBack,    // bytes were written, and the earlier ones put back
    PutBackRefused,         // putting them back failed too: `putBackError`
    WrittenButUnchecked,    // written and flushed; whether the file holds it is unknown
};

// Where another program's bytes went that it wrote into the file while the
// editor was saving (WrittenIntoWhileSaving).
enum class OtherBytes {
    None,
    OverTheEditors,    // over part of what the command wrote: the file does not hold the save
    BesideTheEditors,  // elsewhere: every value the command wrote is in the file, and the other program's bytes too
};

// A stretch of the file, from the 1-based position `first` to `last`, both
// in.
struct Span {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    friend bool operator==(const Span &a, const Span &b) { return a.first == b.first && a.last == b.last; }
};

// Lengths of the file in bytes. TooShort: the length `found` and the least
// length `wanted`. CutShortWhileSaving: the length `found` after the save and
// the length `wanted` before it.
struct Lengths {
    std::uint64_t found = 0;
    std::uint64_t wanted = 0;
};

// A failure the user can act on.
struct Error {
    explicit Error(Cause why) : cause(why) {}

    Cause cause;
    std::string path;
    int systemError = 0;  // errno
    FileType fileType = FileType::Other;
    std::string fileSystem;
    Lengths length;
    Aftermath aftermath = Aftermath::None;
    int putBackError = 0;  // errno
    OtherBytes otherBytes = OtherBytes::None;
    // The first and the last byte that differ from what the command left,
    // where another program wrote among the bytes the command reads.
    std::optional<Span> otherBytesAt = std::nullopt;
    std::string format;  // PackedFile: the format's name ("gzip")
    std::optional<FieldRef> field = std::nullopt;
    std::optional<int> spellCharge = std::nullopt;  // a block index, as SpellTexts are indexed
    std::string text;
    ValueRange range{0, 0};
};

// An error of the file at `path`; `systemError` is 0 where the system did not
// refuse anything.
inline Error fileError(Cause cause, std::string path, int systemError = 0)
{
    Error error{cause};
    error.path = std::move(path);
    error.systemError = systemError;
    return error;
}

// A typed text that does not fit a field of `encoding`; the caller names the
// field.
inline Error outOfRangeError(std::string text, Encoding encoding)
{
    Error error(Cause::OutOfRange);
    error.text = std::move(text);
    error.range = rangeOf(encoding);
    return error;
}

// Either a value or the Error that prevented it. Callers must look at it.
template <typename T>
class [[nodiscard]] Result {
public:
    // Not explicit, on purpose: a function returns its value or its Error as
    // it is.
    // cppcheck-suppress noExplicitConstructor
    Result(T value) : m_state(std::move(value)) {}
    // cppcheck-suppress noExplicitConstructor
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T &value() const & { return std::get<T>(m_state); }
    T &value() & { return std::get<T>(m_state); }
    T &&value() && { return std::get<T>(std::move(m_state)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }

    const Error &error() const { return std::get<Error>(m_state); }

private:
    std::variant<T, Error> m_state;
};

// Success or the Error that prevented it.
class [[nodiscard]] Status {
public:
    Status() = default;
    // Not explicit, on purpose: a function returns its Error as it is.
    // cppcheck-suppress noExplicitConstructor
    Status(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error &error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

} // namespace savestate
