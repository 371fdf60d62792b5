#include "win32/open_dialog.h"

// Std
#include <vector>

// System
#include <commdlg.h>

// Project
#include "session/windows/window_words.h"
#include "win32/com.h"
#include "win32/text.h"

namespace win32 {

std::optional<std::string> askForSaveState(HWND owner)
{
    // Each filter as the dialog takes it: its caption and its pattern, each
    // ended by a null, and one more null after the last.
    std::wstring filters;
    for (const session::OpenFilter &filter : session::openFilters()) {
        filters += widen(filter.caption);
        filters += L'\0';
        filters += widen(filter.pattern);
        filters += L'\0';
    }
    filters += L'\0';

    // The dialog shows the shell's folders, which need COM on this thread.
    useCom();

    // Room for the longest path Windows has.
    std::vector<wchar_t> path(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = static_cast<DWORD>(session::kPreselectedOpenFilter + 1);  // counted from 1
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameW(&dialog))
        return std::nullopt;
    return narrow(path.data());
}

} // namespace win32
