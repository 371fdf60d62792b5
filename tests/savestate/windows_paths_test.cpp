// How the Windows file access names a path to the system, and a save state
// at the end of a path longer than Windows' old limit of 260 characters.
// Windows only.

// Std
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

// System
#include <windows.h>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "savestate/character.h"
#include "savestate/file_access.h"
#include "savestate/file_access_win32.h"
#include "savestate/save_state.h"

// GoogleTest
#include <gtest/gtest.h>

using namespace savestate;
using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Form {
    const char *name;
    const char *path;
    const wchar_t *system;                // what the system is given; unused for a device
    std::optional<FileType> device = {};  // set when the path leads to a pipe or a device
};

void PrintTo(const Form &form, std::ostream *out) { *out << form.path; }

const Form kForms[] = {
    // Absolute paths go in the long form, read as the system reads them.
    {"OnADrive", "C:\\saves\\state.wss", L"\\\\?\\C:\\saves\\state.wss"},
    {"SlashesDotsAndDotDot", "c:/saves/./old/../state.wss", L"\\\\?\\c:\\saves\\state.wss"},
    {"TrailingDotsAndSpaces", "C:\\saves\\state.wss. . ", L"\\\\?\\C:\\saves\\state.wss"},
    {"OnAShare", "\\\\server\\share\\saves\\..\\state.wss", L"\\\\?\\UNC\\server\\share\\state.wss"},
    {"OnAShareWithSlashes", "//server/share/state.wss", L"\\\\?\\UNC\\server\\share\\state.wss"},
    {"DeviceNamespaceDrive", "\\\\.\\C:\\saves\\state.wss", L"\\\\?\\C:\\saves\\state.wss"},
    {"DeviceNamespaceShare", "\\\\.\\UNC\\server\\share\\state.wss", L"\\\\?\\UNC\\server\\share\\state.wss"},
    // The long form is the player's own: taken as it is written.
    {"LongFormAsWritten", "\\\\?\\C:\\saves\\..\\state.wss", L"\\\\?\\C:\\saves\\..\\state.wss"},
    {"LongFormShare", "\\\\?\\UNC\\server\\share\\state.wss", L"\\\\?\\UNC\\server\\share\\state.wss"},
    {"LongFormVolume", "\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\state.wss",
     L"\\\\?\\Volume{01234567-89ab-cdef-0123-456789abcdef}\\state.wss"},
    // Relative paths are read against the current folder, as they are.
    {"Relative", "state.wss", L"state.wss"},
    {"RelativeWithDotDot", "saves\\..\\state.wss", L"saves\\..\\state.wss"},
    {"RelativeOnADrive", "C:state.wss", L"C:state.wss"},
    {"FromTheDriveRoot", "\\saves\\state.wss", L"\\saves\\state.wss"},
    // Pipes and devices.
    {"VolumeItself", "\\\\.\\C:", L"", FileType::Device},
    {"PipeThroughDotDot", "\\\\.\\C:\\..\\PIPE\\velmora", L"", FileType::Pipe},
    {"Pipe", "\\\\.\\pipe\\velmora", L"", FileType::Pipe},
    {"PipeInTheLongForm", "\\\\?\\pipe\\velmora", L"", FileType::Pipe},
    {"SerialPort", "\\\\.\\COM1", L"", FileType::Device},
    {"PhysicalDisk", "\\\\.\\PhysicalDrive0", L"", FileType::Device},
    {"KernelObjects", "\\\\?\\GLOBALROOT\\Device\\Null", L"", FileType::Device},
    {"KernelForm", "\\??\\C:\\saves\\state.wss", L"", FileType::Device},
    {"ReservedName", "C:\\saves\\NUL.wss", L"", FileType::Device},
};

class SystemPathForm : public ::testing::TestWithParam<Form> {};

TEST_P(SystemPathForm, IsWhatTheSystemIsGiven)
{
    const Form &form = GetParam();
    const auto system = systemPathOf(form.path);
    ASSERT_TRUE(system);
    if (form.device) {
        ASSERT_TRUE(system->device) << "the system would be given " << system->wide.size() << " characters";
        EXPECT_EQ(int(*system->device), int(*form.device));
        EXPECT_TRUE(system->wide.empty());
    } else {
        EXPECT_FALSE(system->device);
        EXPECT_TRUE(system->wide == form.system) << std::string(system->wide.begin(), system->wide.end());
    }
}

INSTANTIATE_TEST_SUITE_P(WindowsPaths, SystemPathForm, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form> &row) { return std::string(row.param.name); });

TEST(WindowsPaths, APathThatIsNotUtf8IsNoPath)
{
    EXPECT_FALSE(systemPathOf("C:\\saves\\\xFF.wss"));
}

// ---- A save state at the end of a long path --------------------------------

// Three folders of a hundred characters each under the test's folder, made
// and removed through the long form, which every Windows takes.
class LongFolder {
public:
    explicit LongFolder(const TempDir &dir) : m_path(dir.path())
    {
        for (const char letter : {'a', 'b', 'c'}) {
            m_path += "\\" + std::string(100, letter);
            if (!::CreateDirectoryW(longForm(m_path).c_str(), nullptr))
                throw std::runtime_error("cannot make " + m_path);
            m_made.push_back(m_path);
        }
    }
    ~LongFolder()
    {
        ::DeleteFileW(longForm(m_path + "\\state.wss").c_str());
        for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder)
            ::RemoveDirectoryW(longForm(*folder).c_str());
    }
    LongFolder(const LongFolder &) = delete;
    LongFolder &operator=(const LongFolder &) = delete;

    const std::string &path() const { return m_path; }

    // The long form of the absolute path `path`, for the test's own calls.
    static std::wstring longForm(const std::string &path) { return L"\\\\?\\" + fs::u8path(path).wstring(); }

private:
    std::string m_path;
    std::vector<std::string> m_made;
};

struct LongPath {
    const char *name;
    // The way to state.wss in `folder` (an absolute path on drive C:, with
    // "\" between its names) that the player gives; empty when this system
    // has no such way.
    std::string (*form)(const std::string &folder);
};

void PrintTo(const LongPath &row, std::ostream *out) { *out << row.name; }

std::string withSlashesAndDots(const std::string &folder)
{
    std::string path = folder;
    for (char &c : path) {
        if (c == '\\')
            c = '/';
    }
    const std::size_t last = path.find_last_of('/');
    return path.substr(0, last) + "/./gone/.." + path.substr(last) + "/state.wss";
}

std::string onTheShare(const std::string &folder)
{
    if (folder.size() < 2 || (folder[0] != 'C' && folder[0] != 'c') || folder[1] != ':' ||
        ::GetFileAttributesW(L"\\\\localhost\\C$\\") == INVALID_FILE_ATTRIBUTES)
        return {};
    return "\\\\localhost\\C$" + folder.substr(2) + "\\state.wss";
}

const LongPath kLongPaths[] = {
    {"AsTheOpenDialogGivesIt", [](const std::string &folder) { return folder + "\\state.wss"; }},
    {"WithSlashesDotsAndDotDot", withSlashesAndDots},
    {"InTheLongForm", [](const std::string &folder) { return "\\\\?\\" + folder + "\\state.wss"; }},
    {"ThroughTheDeviceNamespace", [](const std::string &folder) { return "\\\\.\\" + folder + "\\state.wss"; }},
    {"OnAShare", onTheShare},
};

class LongPathSave : public ::testing::TestWithParam<LongPath> {};

// A path of over 300 characters names a save state as any other does: it
// opens, its party reads, and a save writes exactly the party's bytes.
TEST_P(LongPathSave, OpensReadsAndSaves)
{
    TempDir dir;
    const LongFolder folder(dir);
    const std::string path = GetParam().form(folder.path());
    if (path.empty())
        GTEST_SKIP() << "no share \\\\localhost\\C$ leads to " << folder.path() << " here";
    ASSERT_GT(path.size(), 300U);
    const std::string file = "\\\\?\\" + folder.path() + "\\state.wss";
    writeFile(file, partyImage());
    // The same party, read from a file at a short path.
    writeFile(dir.file("short.wss"), partyImage());
    SaveState atShortPath;
    ASSERT_TRUE(atShortPath.open(dir.file("short.wss")));
    const auto expected = loadParty(atShortPath);
    ASSERT_TRUE(expected);

    EXPECT_TRUE(isRegularFile(path));
    FileStamp stamp;
    EXPECT_EQ(stampOfPath(path, stamp), 0);
    SaveState state;
    const Status opened = state.open(path);
    ASSERT_TRUE(opened) << dump(opened.error());
    const auto party = loadParty(state);
    ASSERT_TRUE(party);
    for (std::size_t n = 0; n < party->size(); ++n) {
        EXPECT_EQ((*party)[n].texts, (*expected)[n].texts) << "character " << n + 1;
        EXPECT_EQ((*party)[n].classEntry, (*expected)[n].classEntry) << "character " << n + 1;
    }
    const Status saved = saveParty(state, editedParty(*party));
    ASSERT_TRUE(saved) << dump(saved.error());
    state.close();
    Bytes image = partyImage();
    patchEditedParty(image);
    EXPECT_TRUE(readFile(file) == image);
}

INSTANTIATE_TEST_SUITE_P(WindowsPaths, LongPathSave, ::testing::ValuesIn(kLongPaths),
                         [](const ::testing::TestParamInfo<LongPath> &row) { return std::string(row.param.name); });

} // namespace
