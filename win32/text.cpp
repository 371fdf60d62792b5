/*
 * Both conversions ask the system for the converted length, make a string of that size, and let a
 * second call fill it.
 */
#include "win32/text.h"

// Std
#include <limits>

// System
#include <windows.h>

namespace win32 {
namespace {

// The system calls take an int, so a larger size is capped instead of wrapping to a negative one.
int length(std::size_t size)
{
    // Texts here are captions, sentences and paths: never near 2 GiB.
    return size > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                             : static_cast<int>(size);
}

} // namespace

std::wstring widen(std::string_view utf8)
{
    // MultiByteToWideChar fails on a length of 0, so empty text returns before it.
    if (utf8.empty())
        return {};
    // With an explicit length the count includes no terminating null: "é", two bytes, gives one
    // unit.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length(utf8.size()), wide.data(), units);
    return wide;
}

std::string narrow(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length(utf16.size()), utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

} // namespace win32
