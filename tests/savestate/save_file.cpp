// Saves a new state into a file in one of the ways Windows programs (an
// emulator) commonly save, as a program beside the editor does. The tests
// start it while the editor has the file open, to see that the save gets
// through and what the editor says next (EmulatorSave in
// tests/support/other_program.h). Windows only.
//
//   save_file WAY PATH SOURCE
//
// Writes the bytes of the file SOURCE into PATH, one of these WAYs:
//   share-none        CreateFileW(GENERIC_WRITE, CREATE_ALWAYS), sharing nothing
//   share-read        the same, sharing reading
//   share-read-write  the same, sharing reading and writing
//   fopen-wb          _wfopen(L"wb"): truncated and written anew
//   fopen-r+b         _wfopen(L"r+b"): written over from the start
//   move-over         a new file beside it, then MoveFileExW(MOVEFILE_REPLACE_EXISTING)
//   replace           a new file beside it, then ReplaceFileW
//   delete-create     DeleteFileW, then CreateFileW(CREATE_ALWAYS) anew
// Says "saved" on standard output and ends with 0 once the save is made;
// otherwise says "failed STEP ERROR" and ends with the Windows error code
// (GetLastError) of the step that failed, or 1 where there is none.

// Std
#include <cstdio>
#include <string>
#include <vector>

// System
#include <windows.h>
#include <shellapi.h>

namespace {

void say(const std::string &words)
{
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), words.data(), static_cast<DWORD>(words.size()), &written, nullptr);
}

// The failed step and its error, said and returned as the exit code.
int failed(const char *step, DWORD error)
{
    say(std::string("failed ") + step + " " + std::to_string(error) + "\n");
    return error != 0 ? static_cast<int>(error) : 1;
}

bool readAll(const std::wstring &path, std::vector<char> &bytes)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER size{};
    DWORD read = 0;
    bool ok = ::GetFileSizeEx(file, &size) && size.QuadPart < (1 << 30);
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        ok = bytes.empty() ||
             (::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) && read == bytes.size());
    }
    ::CloseHandle(file);
    return ok;
}

// Creates `path` anew (or empties it) with `share`, writes `bytes` and
// closes it; 0 or the Windows error, with `step` set to the step that failed.
DWORD createAndWrite(const std::wstring &path, DWORD share, const std::vector<char> &bytes, const char *&step)
{
    step = "create";
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, share, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return ::GetLastError();
    step = "write";
    DWORD written = 0;
    DWORD error = 0;
    if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        error = ::GetLastError();
    else if (written != bytes.size())
        error = ERROR_WRITE_FAULT;
    if (!::CloseHandle(file) && error == 0) {
        step = "close";
        error = ::GetLastError();
    }
    return error;
}

// _wfopen with `mode`, then the bytes written from the start.
DWORD writeWithCRuntime(const std::wstring &path, const wchar_t *mode, const std::vector<char> &bytes,
                        const char *&step)
{
    step = "fopen";
    ::SetLastError(0);
    FILE *file = ::_wfopen(path.c_str(), mode);
    if (file == nullptr)
        return ::GetLastError();
    step = "fwrite";
    DWORD error = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = ::GetLastError();
    if (std::fclose(file) != 0 && error == 0) {
        step = "fclose";
        error = ::GetLastError();
    }
    return error;
}

int save(const std::wstring &way, const std::wstring &path, const std::vector<char> &bytes)
{
    const char *step = "";
    DWORD error = 0;
    const std::wstring beside = path + L".new";
    if (way == L"share-none") {
        error = createAndWrite(path, 0, bytes, step);
    } else if (way == L"share-read") {
        error = createAndWrite(path, FILE_SHARE_READ, bytes, step);
    } else if (way == L"share-read-write") {
        error = createAndWrite(path, FILE_SHARE_READ | FILE_SHARE_WRITE, bytes, step);
    } else if (way == L"fopen-wb") {
        error = writeWithCRuntime(path, L"wb", bytes, step);
    } else if (way == L"fopen-r+b") {
        error = writeWithCRuntime(path, L"r+b", bytes, step);
    } else if (way == L"move-over") {
        error = createAndWrite(beside, 0, bytes, step);
        if (error == 0) {
            step = "move";
            if (!::MoveFileExW(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
                error = ::GetLastError();
        }
    } else if (way == L"replace") {
        error = createAndWrite(beside, 0, bytes, step);
        if (error == 0) {
            step = "replace";
            if (!::ReplaceFileW(path.c_str(), beside.c_str(), nullptr, 0, nullptr, nullptr))
                error = ::GetLastError();
        }
    } else if (way == L"delete-create") {
        step = "delete";
        if (!::DeleteFileW(path.c_str()))
            error = ::GetLastError();
        else
            error = createAndWrite(path, 0, bytes, step);
    } else {
        say("unknown way\n");
        return 2;
    }
    if (error != 0)
        return failed(step, error);
    say("saved\n");
    return 0;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (arguments == nullptr || count != 4) {
        say("usage: save_file WAY PATH SOURCE\n");
        return 2;
    }
    std::vector<char> bytes;
    if (!readAll(arguments[3], bytes))
        return failed("read-source", ::GetLastError());
    return save(arguments[1], arguments[2], bytes);
}
