// Reads the editor's windows from outside, as the end-to-end tests under Wine
// need them: Wine has no accessibility bridge, and controls are no X windows.
// Run under the same Wine server as the editor.
//
//   inspect run PROGRAM [ARGUMENT...]   starts PROGRAM, says "pid N", waits
//                                       for it and ends with its exit code; it
//                                       ends PROGRAM too if it is ended first
//   inspect dump PID [CAPTION]          PID's visible top-level windows
//   inspect wait PID CAPTION [SECONDS]  waits for one with this caption, then
//                                       dumps it (exit code 1 if none came)
//   inspect gone PID CAPTION [SECONDS]  waits until none has it
//   inspect clipboard [TEXT]            prints the clipboard's text, or puts
//                                       TEXT there
//
// A dump is one line per window, then one per control, tab-separated
// NAME=VALUE fields with the text last (\t, \r, \n and \\ escaped):
//
//   window  class= caption= dpi= client=L,T,W,H (on the screen) focus=NAME
//   control name= id= class= screen=L,T,W,H inwindow=L,T,W,H enabled=
//           visible= focused= selected= fits= text=
//
// A control's name is its object name from the window tables, found by its
// id (win32/control_ids.h) in the table of the window's class; controls of
// other windows (message boxes, the open dialog) are named #ID. selected is
// a class list's entry (-1: none). fits is 1 when the control's text, and
// for a class list every entry, shows whole in the font the editor gives the
// control, measured as it draws it; "-" where the window is not the editor's
// own. Coordinates are the screen's pixels.

// Std
#include <algorithm>
#include <cwchar>
#include <optional>
#include <string>
#include <vector>

// System
#include <windows.h>
#include <shellapi.h>

// Project
#include "session/window_tables.h"
#include "win32/control_ids.h"
#include "win32/dpi.h"
#include "win32/text.h"

namespace {

using session::ControlKind;

void say(const std::wstring &line)
{
    const std::string utf8 = win32::narrow(line) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

std::wstring escaped(const std::wstring &text)
{
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
        case L'\\': out += L"\\\\"; break;
        case L'\t': out += L"\\t"; break;
        case L'\r': out += L"\\r"; break;
        case L'\n': out += L"\\n"; break;
        default: out += c;
        }
    }
    return out;
}

// A window's text through its own thread, so a control of another process
// answers as it does to a screen reader; a hung one answers nothing.
std::wstring textOf(HWND window)
{
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    std::vector<wchar_t> text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()), SMTO_ABORTIFHUNG,
                        2000, &copied);
    return std::wstring(text.data(), copied);
}

std::wstring className(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring rectText(const RECT &r)
{
    return std::to_wstring(r.left) + L"," + std::to_wstring(r.top) + L"," + std::to_wstring(r.right - r.left) + L"," +
           std::to_wstring(r.bottom - r.top);
}

// A client area on the screen.
RECT screenRect(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&r), 2);
    return r;
}

const session::Window *tableOf(HWND window)
{
    const std::string name = win32::narrow(className(window));
    for (const session::Window *table : session::kWindows) {
        if (name == table->name)
            return table;
    }
    return nullptr;
}

// What a text needs of its box, and what the box gives it, in pixels.
struct Fit {
    SIZE needed;
    SIZE room;
    bool whole() const { return needed.cx <= room.cx && needed.cy <= room.cy; }
};

// How much room `text` needs in `control` (a row of an editor's window), in
// the font the editor makes for it, against the room its kind leaves the
// text; empty for a control without text. A class list is measured with its
// every entry.
std::optional<Fit> fitOf(HWND control, const session::Control &row, const std::wstring &text)
{
    const int dpi = win32::dpiOf(control);
    const win32::Font font = row.face == session::Face::Credit ? win32::faceFont(session::kCreditFace, dpi)
                                                               : win32::dialogFont(dpi);
    RECT room{};
    GetClientRect(control, &room);
    const int edge = GetSystemMetricsForDpi(SM_CXEDGE, dpi);
    std::vector<std::wstring> texts{text};
    UINT format = DT_CALCRECT | DT_SINGLELINE;
    switch (row.kind) {
    case ControlKind::Label:
        if (row.flow == session::TextFlow::WrappedAtTop)
            format = DT_CALCRECT | DT_WORDBREAK;
        if (GetWindowLongPtrW(control, GWL_STYLE) & SS_NOPREFIX)
            format |= DT_NOPREFIX;
        break;
    case ControlKind::TextField:
        // Its formatting rectangle: the client area less the margins.
        SendMessageTimeoutW(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room), SMTO_ABORTIFHUNG, 2000, nullptr);
        format |= DT_NOPREFIX;
        break;
    case ControlKind::ClassList: {
        DWORD_PTR count = 0;
        SendMessageTimeoutW(control, CB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 2000, &count);
        for (WPARAM i = 0; i < count; ++i) {
            wchar_t entry[256] = {};
            DWORD_PTR copied = 0;
            SendMessageTimeoutW(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry), SMTO_ABORTIFHUNG, 2000, &copied);
            texts.emplace_back(entry);
        }
        room.right -= GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) + 2 * edge;
        format |= DT_NOPREFIX;
        break;
    }
    case ControlKind::Button:
        // Inside its raised edge.
        room.right -= 2 * edge;
        break;
    case ControlKind::OptionButton:
        room.right -= GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + edge;
        break;
    default:
        return std::nullopt;
    }
    if (text.empty() && texts.size() == 1)
        return std::nullopt;
    HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    Fit fit{{0, 0}, {room.right - room.left, room.bottom - room.top}};
    for (const std::wstring &t : texts) {
        RECT needed{0, 0, fit.room.cx, 0};
        DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &needed, format);
        fit.needed.cx = std::max(fit.needed.cx, needed.right - needed.left);
        // One line shows whole when its em does: the leading above the
        // accents may be cut.
        fit.needed.cy = std::max(fit.needed.cy, needed.bottom - needed.top -
                                                    (format & DT_SINGLELINE ? metrics.tmInternalLeading : 0));
    }
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return fit;
}

struct Listing {
    HWND window;
    const session::Window *table;
    DWORD thread;
    HWND focus;
};

std::wstring nameOf(const Listing &listing, HWND control)
{
    const int id = GetDlgCtrlID(control);
    if (listing.table) {
        if (const session::Control *row = win32::rowOfControlId(*listing.table, id))
            return win32::widen(row->name.view());
    }
    return L"#" + std::to_wstring(id);
}

BOOL CALLBACK dumpControl(HWND control, LPARAM context)
{
    const Listing &listing = *reinterpret_cast<const Listing *>(context);
    const session::Control *row = listing.table ? win32::rowOfControlId(*listing.table, GetDlgCtrlID(control)) : nullptr;
    const std::wstring text = textOf(control);
    DWORD_PTR selected = static_cast<DWORD_PTR>(CB_ERR);
    if (row && row->kind == ControlKind::ClassList)
        SendMessageTimeoutW(control, CB_GETCURSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selected);
    std::wstring fitText = L"\tfits=-";
    if (const std::optional<Fit> fit = row ? fitOf(control, *row, text) : std::nullopt)
        fitText = std::wstring(L"\tfits=") + (fit->whole() ? L"1" : L"0") + L"\tneeds=" +
                  std::to_wstring(fit->needed.cx) + L"x" + std::to_wstring(fit->needed.cy) + L"\troom=" +
                  std::to_wstring(fit->room.cx) + L"x" + std::to_wstring(fit->room.cy);
    RECT inWindow{};
    GetWindowRect(control, &inWindow);
    const RECT onScreen = inWindow;
    MapWindowPoints(nullptr, listing.window, reinterpret_cast<POINT *>(&inWindow), 2);
    std::wstring table;
    if (row) {
        // The table's place in the window, at the window's DPI: a control's
        // place within its frame, and the frame's within the window.
        const int dpi = win32::dpiOf(listing.window);
        RECT place = win32::pixelRect(row->place, dpi);
        if (const session::Control *frame = session::findControl(*listing.table, row->container.view())) {
            const RECT frameRect = win32::pixelRect(frame->place, dpi);
            OffsetRect(&place, frameRect.left, frameRect.top);
        }
        table = L"\ttable=" + rectText(place);
        // A label whose text starts clear of a picture reaching into its box:
        // where the picture ends.
        if (const session::Control *picture = session::findControl(*listing.table, row->clearOf.view()))
            table += L"\tclear=" + std::to_wstring(win32::pixelRect(picture->place, dpi).right);
    }
    say(L"control\tname=" + nameOf(listing, control) + L"\tid=" + std::to_wstring(GetDlgCtrlID(control)) +
        L"\tclass=" + className(control) + L"\tscreen=" + rectText(onScreen) + L"\tinwindow=" +
        rectText(inWindow) + table + L"\tenabled=" + std::to_wstring(IsWindowEnabled(control) ? 1 : 0) + L"\tvisible=" +
        std::to_wstring(IsWindowVisible(control) ? 1 : 0) + L"\tfocused=" +
        std::to_wstring(control == listing.focus ? 1 : 0) + L"\tselected=" +
        std::to_wstring(static_cast<int>(selected)) + fitText + L"\ttext=" + escaped(text));
    return TRUE;
}

void dump(HWND window)
{
    Listing listing{window, tableOf(window), GetWindowThreadProcessId(window, nullptr), nullptr};
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(listing.thread, &gui))
        listing.focus = gui.hwndFocus;
    std::wstring focus = L"none";
    if (listing.focus == window)
        focus = L"window";
    else if (listing.focus && IsChild(window, listing.focus))
        focus = nameOf(listing, listing.focus);
    // Wine's X window for it: a test finds it on its own X server by this.
    const auto x = reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"));
    // The title bar, where Wine draws it itself (a window the window manager
    // frames has the manager's title bar instead): its close box is at its
    // right end.
    TITLEBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetTitleBarInfo(window, &bar);
    wchar_t styles[64] = {};
    swprintf(styles, 64, L"\tstyle=%08lx\texstyle=%08lx\towned=%d",
             static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
             static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)), GetWindow(window, GW_OWNER) ? 1 : 0);
    say(L"window\tclass=" + className(window) + L"\txid=" + std::to_wstring(x) + styles + L"\tdpi=" + std::to_wstring(win32::dpiOf(window)) + L"\tclient=" +
        rectText(screenRect(window)) + L"\ttitlebar=" + rectText(bar.rcTitleBar) + L"\tfocus=" + focus + L"\tcaption=" + escaped(textOf(window)));
    EnumChildWindows(window, dumpControl, reinterpret_cast<LPARAM>(&listing));
}

struct Search {
    DWORD pid;
    const wchar_t *caption;  // null for any
    std::vector<HWND> found;
};

BOOL CALLBACK collect(HWND window, LPARAM context)
{
    auto &search = *reinterpret_cast<Search *>(context);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid == search.pid && IsWindowVisible(window) && (!search.caption || textOf(window) == search.caption))
        search.found.push_back(window);
    return TRUE;
}

std::vector<HWND> windowsOf(DWORD pid, const wchar_t *caption)
{
    Search search{pid, caption, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Polls every 50 ms for up to `seconds` until PID has (or, `present` false,
// no longer has) a visible window with `caption`.
int waitFor(DWORD pid, const wchar_t *caption, double seconds, bool present)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        const std::vector<HWND> found = windowsOf(pid, caption);
        if (present && !found.empty()) {
            dump(found.front());
            return 0;
        }
        if (!present && found.empty())
            return 0;
        if (GetTickCount64() >= end)
            break;
        Sleep(50);
    }
    say(std::wstring(L"timeout: ") + (present ? L"no" : L"still a") + L" window \"" + caption + L"\"; these are up:");
    for (HWND window : windowsOf(pid, nullptr))
        dump(window);
    return 1;
}

int run(int count, wchar_t **arguments)
{
    std::wstring line;
    for (int i = 2; i < count; ++i)
        line += (i > 2 ? L" \"" : L"\"") + std::wstring(arguments[i]) + L"\"";
    // The program lives in a job that ends with this process, so a test that
    // ends this one ends the program too.
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &process)) {
        say(L"not started: " + std::to_wstring(GetLastError()));
        return 125;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    say(L"pid " + std::to_wstring(process.dwProcessId));
    // The first window it shows, dumped at once: a window that is up for a
    // moment only (a splash) is seen here, where no other process has to
    // start first.
    bool seen = false;
    while (WaitForSingleObject(process.hProcess, seen ? INFINITE : 20) == WAIT_TIMEOUT) {
        const std::vector<HWND> shown = windowsOf(process.dwProcessId, nullptr);
        if (!shown.empty()) {
            say(L"first");
            dump(shown.front());
            seen = true;
        }
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    return static_cast<int>(code);
}

int clipboard(const wchar_t *text)
{
    for (int i = 0; !OpenClipboard(nullptr); ++i) {
        if (i == 100)
            return 1;
        Sleep(20);
    }
    if (text) {
        const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes);
        memcpy(GlobalLock(copy), text, bytes);
        GlobalUnlock(copy);
        EmptyClipboard();
        SetClipboardData(CF_UNICODETEXT, copy);
    } else if (HANDLE held = GetClipboardData(CF_UNICODETEXT)) {
        say(escaped(static_cast<const wchar_t *>(GlobalLock(held))));
        GlobalUnlock(held);
    }
    CloseClipboard();
    return 0;
}

} // namespace

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::wstring verb = count > 1 ? arguments[1] : L"";
    if (verb == L"run" && count > 2)
        return run(count, arguments);
    if (verb == L"clipboard")
        return clipboard(count > 2 ? arguments[2] : nullptr);
    const DWORD pid = count > 2 ? static_cast<DWORD>(_wtoi(arguments[2])) : 0;
    const wchar_t *caption = count > 3 ? arguments[3] : nullptr;
    const double seconds = count > 4 ? _wtof(arguments[4]) : 10;
    if (verb == L"dump" && pid) {
        for (HWND window : windowsOf(pid, caption))
            dump(window);
        return 0;
    }
    if ((verb == L"wait" || verb == L"gone") && caption)
        return waitFor(pid, caption, seconds, verb == L"wait");
    say(L"usage: inspect run PROGRAM [ARGUMENT...] | dump PID [CAPTION] | wait PID CAPTION [SECONDS] |"
        L" gone PID CAPTION [SECONDS] | clipboard [TEXT]");
    return 2;
}
