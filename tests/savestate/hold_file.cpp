// Holds a file open for reading and writing and shares it with no one, as a
// program does that keeps its file to itself, until told to let go. The tests
// start it to see what the editor does meanwhile (HeldFile in
// tests/support/other_program.h). Windows only.
//
//   hold_file PATH
//
// Says "held" on standard output once it holds the file, or "refused" and
// the system's error code when it cannot; then holds it until its standard
// input closes.

// Std
#include <string>

// System
#include <windows.h>
#include <shellapi.h>

namespace {

void say(const std::string &word)
{
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), word.data(), static_cast<DWORD>(word.size()), &written, nullptr);
}

} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr || count != 2) {
        say("usage: hold_file PATH\n");
        return 2;
    }
    HANDLE file = ::CreateFileW(arguments[1], GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        say("refused " + std::to_string(::GetLastError()) + "\n");
        return 1;
    }
    say("held\n");
    char byte = 0;
    DWORD read = 0;
    while (::ReadFile(::GetStdHandle(STD_INPUT_HANDLE), &byte, 1, &read, nullptr) && read > 0) {
    }
    ::CloseHandle(file);
    return 0;
}
