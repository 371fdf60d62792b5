/*
 * Acts on files through the Win32 API as a separate program would, either from this process or by
 * starting a helper executable or, under Wine, a Unix shell. Paths arrive as UTF-8 and are widened
 * before each Windows call that takes them. The file-time functions pass a 64-bit tick count
 * between them. The helpers talk over pipes, so which process holds which pipe end decides when a
 * read ends and when a held file is let go. Failures surface as std::runtime_error, mostly with
 * the Windows error number.
 */
#include "other_program.h"

// Std
#include <stdexcept>

// System
#include <windows.h>

// Project
#include "fixture.h"

namespace testing_support {

namespace {

[[noreturn]] void fail(const std::string &what, const std::string &path)
{
    throw std::runtime_error("cannot " + what + " " + path + ": Windows error " + std::to_string(::GetLastError()));
}

// Calls the conversion twice, first to learn the length and then to fill the text. The explicit
// byte count keeps a terminator out of the result, so "é", two bytes in UTF-8, gives a text of
// length 1, and an empty string stays empty.
std::wstring wide(const std::string &utf8)
{
    const int length = static_cast<int>(utf8.size());
    std::wstring text(static_cast<std::size_t>(::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0)),
                      L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), static_cast<int>(text.size()));
    return text;
}

// Sharing everything, deletion included, lets these opens stand beside handles that already read,
// write or delete the file. A narrower mode would be refused when an earlier handle holds an
// access it leaves out.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// OPEN_EXISTING means a missing file throws instead of being created. The caller owns the handle
// and must close it.
HANDLE openFor(DWORD access, const std::string &path)
{
    HANDLE file = ::CreateFileW(wide(path).c_str(), access, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        fail("open", path);
    return file;
}

// A FILETIME counts 100-nanosecond ticks in two 32-bit halves. The high half is widened before the
// shift, since shifting a 32-bit value by 32 is undefined. High 1 and low 5 give 4294967301.
std::int64_t ticksOf(const FILETIME &time)
{
    return static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
}

// The inverse of ticksOf(): 4294967301 splits into low 5 and high 1, so a time read by
// writeTimeOf() goes back unchanged.
FILETIME fileTimeOf(std::int64_t ticks)
{
    const auto bits = static_cast<std::uint64_t>(ticks);
    return FILETIME{static_cast<DWORD>(bits & 0xFFFFFFFFU), static_cast<DWORD>(bits >> 32)};
}

} // namespace

std::int64_t writeTimeOf(const std::string &path)
{
    HANDLE file = openFor(FILE_READ_ATTRIBUTES, path);
    FILETIME written{};
    const bool ok = ::GetFileTime(file, nullptr, nullptr, &written);
    ::CloseHandle(file);
    if (!ok)
        fail("look at", path);
    return ticksOf(written);
}

void setWriteTime(const std::string &path, std::int64_t time)
{
    HANDLE file = openFor(FILE_WRITE_ATTRIBUTES, path);
    const FILETIME written = fileTimeOf(time);
    // The two null pointers leave the creation and last-access times as they are.
    const bool ok = ::SetFileTime(file, nullptr, nullptr, &written);
    ::CloseHandle(file);
    if (!ok)
        fail("set the times of", path);
}

void setWriteTimeFromNow(const std::string &path, int seconds)
{
    FILETIME now{};
    ::GetSystemTimeAsFileTime(&now);
    // One second is 10,000,000 ticks, so 2 seconds add 20,000,000 and a negative count gives a
    // time in the past. The multiplication is done in 64 bits because 300 seconds would already
    // overflow a 32-bit int.
    setWriteTime(path, ticksOf(now) + std::int64_t{seconds} * 10'000'000);
}

void moveOnto(const std::string &from, const std::string &to)
{
    // MoveFileExW with MOVEFILE_REPLACE_EXISTING is refused (access denied)
    // while any program has the file at `to` open, as the editor has;
    // ReplaceFileW is how a Windows program saves anew over such a file.
    if (!::ReplaceFileW(wide(to).c_str(), wide(from).c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                        nullptr))
        fail("move " + from + " onto", to);
}

bool deletionUnseenWhileOpen()
{
    // The answer is found by trying it on a scratch file, once per process; later calls return the
    // stored result.
    static const bool unseen = [] {
        TempDir dir;
        const std::string path = dir.file("deleted.wss");
        writeFile(path, {1, 2, 3});
        HANDLE open = openFor(GENERIC_READ | GENERIC_WRITE, path);
        // The handle above shares deletion, so the delete is allowed while it is still open.
        const bool deleted = ::DeleteFileW(wide(path).c_str());
        FILE_STANDARD_INFO standard{};
        // Asks the open handle itself whether the deletion shows, either as a pending delete or as
        // a link count of zero.
        const bool marked = ::GetFileInformationByHandleEx(open, FileStandardInfo, &standard, sizeof standard) &&
                            (standard.DeletePending || standard.NumberOfLinks == 0);
        // Access 0 asks for no reading or writing, so this tests only whether the path can still
        // be opened.
        HANDLE again = ::CreateFileW(wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
        const bool openable = again != INVALID_HANDLE_VALUE;
        if (openable)
            ::CloseHandle(again);
        ::CloseHandle(open);
        // Unseen needs all three: the delete succeeded, the path still opens and the handle shows
        // no mark. If the name is gone or opens are refused, `openable` is false and so is the
        // answer. Both handles are closed by now, before `dir` removes its folder.
        return deleted && openable && !marked;
    }();
    return unseen;
}

namespace {

// The test helper `name` (an .exe) that lies beside the test program.
std::wstring besideThisProgram(const wchar_t *name)
{
    wchar_t self[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, self, MAX_PATH);
    const std::wstring program(self, length);
    return program.substr(0, program.find_last_of(L"\\/") + 1) + name;
}

// Reads what a program says on `saying` until it says a whole line, or
// until it ends when `toTheEnd`.
std::string readSaid(HANDLE saying, bool toTheEnd)
{
    std::string said;
    char buffer[64];
    DWORD read = 0;
    // ReadFile fails once the last write end of the pipe is closed, which ends the loop. Callers
    // must therefore close their own copy of the write end first, or a read to the end would wait
    // forever.
    while ((toTheEnd || said.find('\n') == std::string::npos) &&
           ::ReadFile(saying, buffer, sizeof buffer, &read, nullptr) && read > 0)
        said.append(buffer, read);
    return said;
}

} // namespace

OtherSave saveFromAnotherProgram(const std::string &way, const std::string &path, const std::string &source)
{
    const std::wstring helper = besideThisProgram(L"save_file.exe");
    // Both pipe ends start out inheritable; the reading end is then taken back, so the helper gets
    // only the end it writes to.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE saying = nullptr;
    HANDLE output = nullptr;
    if (!::CreatePipe(&saying, &output, &inherited, 0))
        fail("make a pipe to save into", path);
    ::SetHandleInformation(saying, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = output;
    startup.hStdError = output;
    // The paths are quoted because they may hold spaces; `way` is not, so it must be a single
    // word. CreateProcessW may write into the command line, hence a modifiable string.
    std::wstring command =
        L"\"" + helper + L"\" " + wide(way) + L" \"" + wide(path) + L"\" \"" + wide(source) + L"\"";
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(helper.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &process);
    ::CloseHandle(output);
    if (!started) {
        ::CloseHandle(saying);
        fail("start save_file.exe to save into", path);
    }
    ::CloseHandle(process.hThread);
    // It says one short line, which the pipe holds until it is read.
    OtherSave result;
    const bool ended = ::WaitForSingleObject(process.hProcess, 30'000) == WAIT_OBJECT_0;
    const bool known = ended && ::GetExitCodeProcess(process.hProcess, &result.exitCode);
    if (!ended)
        ::TerminateProcess(process.hProcess, 1);
    ::CloseHandle(process.hProcess);
    // Read only after the helper has ended or been told to terminate, so that what it said can
    // also go into the exception below.
    result.said = readSaid(saying, true);
    ::CloseHandle(saying);
    if (!known)
        throw std::runtime_error("save_file.exe did not end its save into " + path + ": " + result.said);
    return result;
}

namespace {

// Wine's own calls that turn a Windows path into a Unix one and back, which
// Windows itself lacks. Each returns a string from the process heap.
using UnixNameOf = char *(__cdecl *)(const wchar_t *);
using DosNameOf = wchar_t *(__cdecl *)(const char *);

// Looks the function up at run time, since linking to it would fail on Windows. The result is null
// where kernel32.dll does not export `name`, and callers take that as not running under Wine.
template <typename Function>
Function wineCall(const char *name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
}

} // namespace

std::string unixPathOf(const std::string &path)
{
    const auto unixNameOf = wineCall<UnixNameOf>("wine_get_unix_file_name");
    if (unixNameOf == nullptr)
        return {};
    char *name = unixNameOf(wide(path).c_str());
    if (name == nullptr)
        return {};
    std::string unixPath(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return unixPath;
}

unsigned long runUnixScript(const std::string &scriptPath, const std::string &script)
{
    const auto dosNameOf = wineCall<DosNameOf>("wine_get_dos_file_name");
    const std::string unixScript = unixPathOf(scriptPath);
    if (dosNameOf == nullptr || unixScript.empty())
        throw std::runtime_error("no Unix shell to run on this system (it is not Wine)");
    // Wine gives no handle to wait on for a Unix program it starts: the
    // script says its exit status in a file of its own when it ends.
    const std::string status = scriptPath + ".status";
    const std::string unixStatus = shellQuoted(unixScript + ".status");
    writeFile(scriptPath, Bytes(script.begin(), script.end()));
    // The status is written under a .new name and then renamed, so the polling below cannot find
    // the file before its content is complete. The quoted path and the bare .new after it join
    // into one shell word.
    const std::string wrapper = "sh " + shellQuoted(unixScript) + " </dev/null; echo $? >" + unixStatus +
                                ".new && mv " + unixStatus + ".new " + unixStatus + "\n";
    const std::string wrapperPath = scriptPath + ".run";
    writeFile(wrapperPath, Bytes(wrapper.begin(), wrapper.end()));
    wchar_t *shell = dosNameOf("/bin/sh");
    if (shell == nullptr)
        throw std::runtime_error("Wine cannot name /bin/sh");
    const std::wstring program(shell);
    ::HeapFree(::GetProcessHeap(), 0, shell);
    std::wstring command = L"sh \"" + wide(unixPathOf(wrapperPath)) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        fail("run the Unix shell for", scriptPath);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    // Looks for the status file every 10 ms, at most 3,000 times, which makes about 30 seconds.
    for (int waited = 0; waited < 30'000; waited += 10) {
        if (::GetFileAttributesW(wide(status).c_str()) != INVALID_FILE_ATTRIBUTES) {
            const Bytes said = readFile(status);
            // Removing the status file too keeps a later run with the same `scriptPath` from
            // taking this result for its own.
            for (const std::string &done : {scriptPath, wrapperPath, status})
                ::DeleteFileW(wide(done).c_str());
            // std::stoul stops at the newline that echo adds, so "3\n" gives 3.
            return std::stoul(std::string(said.begin(), said.end()));
        }
        ::Sleep(10);
    }
    throw std::runtime_error("the Unix shell did not end " + scriptPath);
}

std::string shellQuoted(const std::string &text)
{
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so each quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

HeldFile::HeldFile(const std::string &path)
{
    const std::wstring helper = besideThisProgram(L"hold_file.exe");

    // Its standard input, which it reads until we close our end, and its
    // standard output, on which it says when it holds the file.
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE input = nullptr;
    HANDLE letGo = nullptr;
    HANDLE saying = nullptr;
    HANDLE output = nullptr;
    // Our two ends are made non-inheritable below. If the helper inherited `letGo`, it would hold
    // its own input open and never see it end when we close ours.
    if (!::CreatePipe(&input, &letGo, &inherited, 0) || !::CreatePipe(&saying, &output, &inherited, 0))
        fail("make pipes to hold", path);
    ::SetHandleInformation(letGo, HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(saying, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    std::wstring command = L"\"" + helper + L"\" \"" + wide(path) + L"\"";
    PROCESS_INFORMATION process{};
    const bool started = ::CreateProcessW(helper.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                          nullptr, &startup, &process);
    ::CloseHandle(input);
    ::CloseHandle(output);
    if (!started) {
        ::CloseHandle(letGo);
        ::CloseHandle(saying);
        fail("start hold_file.exe to hold", path);
    }
    ::CloseHandle(process.hThread);
    m_process = process.hProcess;
    m_letGo = letGo;

    // Blocks until the helper reports a whole line or ends, so the file is already held when the
    // constructor returns.
    const std::string said = readSaid(saying, false);
    ::CloseHandle(saying);
    if (said != "held\n") {
        // The destructor does not run for an object whose constructor throws, so the process and
        // pipe handles are released here.
        release();
        throw std::runtime_error("hold_file.exe could not hold " + path + ": " + said);
    }
}

HeldFile::~HeldFile() { release(); }

// Closing the pipe comes before the wait, because the end of its input is what tells the helper to
// let go. The handles are cleared afterwards, so a second call, such as the destructor's after an
// explicit release, does nothing.
void HeldFile::release()
{
    if (m_process == nullptr)
        return;
    ::CloseHandle(m_letGo);
    ::WaitForSingleObject(m_process, 10'000);
    ::CloseHandle(m_process);
    m_process = nullptr;
    m_letGo = nullptr;
}

} // namespace testing_support
