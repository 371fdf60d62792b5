#pragma once

// Std
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace savestate {

// Which panel field a message is about, so the window can put the focus there.
// `character` is 1 to 4; `stat` is a StatField value (character.h).
struct FieldRef {
    int character = 0;
    int stat = 0;
    friend bool operator==(const FieldRef &a, const FieldRef &b)
    {
        return a.character == b.character && a.stat == b.stat;
    }
};

enum class ErrorKind {
    NoFileOpen,    // a command that writes was given before a successful open
    CannotOpen,    // the system refused the file, or it is not a regular file
    TooShort,      // the file is too short to hold every field the editor writes
    ChangedOnDisk, // another program changed, replaced or deleted the file since the editor last
                   // read or wrote it; nothing was written (SaveState::changeOnDisk() tells which)
    ChangedWhileSaving,  // the command wrote and flushed, but the file was changed, cut short,
                         // replaced or deleted meanwhile: the save is not where the player expects it
    OutOfRange,    // a typed number does not fit its field
    Io,            // a read, write or flush failed
};

// A failure the user can act on. `message` is complete and fit for a message
// box: it names the file or the field and gives the reason.
struct Error {
    ErrorKind kind;
    std::string message;
    std::optional<FieldRef> field = std::nullopt;
};

// The system's text for an errno value.
std::string systemReason(int errorNumber);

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
