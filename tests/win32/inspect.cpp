// Reads the editor's windows from outside, for the end-to-end tests under
// Wine: Wine has no accessibility bridge, and controls are no X windows. It
// runs under the editor's Wine server and sees only the process it is given.
//
//   inspect run PROGRAM [ARGUMENT...]   starts PROGRAM; says "pid N", then
//                                       "first" and a dump of the first window
//                                       it shows; ends with PROGRAM's exit
//                                       code, and ends PROGRAM if ended first
//   inspect dump PID [CAPTION]          PID's visible top-level windows
//   inspect gone PID CAPTION [SECONDS]  waits until PID has no such window
//   inspect clipboard [TEXT]            prints the clipboard's text, or puts
//                                       TEXT there
//   inspect modules PID                 the DLLs PID has loaded, a line each,
//                                       lower case
//   inspect ask PID                     asks every control of PID's visible
//                                       windows for its accessible object
//                                       (WM_GETOBJECT), as a screen reader's
//                                       first question does
//   inspect words                       what the editor's windows show when
//                                       they open, as the session words it
//                                       in the language the editor takes
//                                       here (win32::installTranslations)
//
// A dump is a line per window and one per control in it, of tab-separated
// NAME=VALUE fields, the text last (\t, \r, \n and \\ escaped). Places are
// in the screen's pixels, L,T,W,H.
//
//   window   class kind xid style exstyle owned dpi client table titlebar
//            focus caption
//   control  name id class screen inwindow table clear enabled visible
//            focused selected fits needs room text
//
// The editor's own windows are told by their class, which is the window's
// object name ("Form2"), and their controls by their ids, which count their
// rows in the window tables (win32/control_ids.h); kind and table then say
// what the tables give: the window's kind and its client size, a control's
// place in the window at the window's DPI, and for a label whose text starts
// clear of a picture, where the picture ends (clear). Other windows' controls
// are named #ID. client is the client area on the screen, inwindow a
// control's whole box in it; titlebar is the title bar Wine draws where no
// window manager frames the window; xid is Wine's X window for it; focus
// names the control with the keyboard focus. selected is a class list's
// entry (-1: none). fits is 1 when the text, and for a class list each entry,
// shows whole in the font the editor gives that control: it needs (W x H)
// no more than its box leaves it (room).
//
// The words are a line each, tab-separated, the text last and escaped as in
// a dump:
//
//   window   NAME caption
//   control  WINDOW CONTROL text     a label's text, a button's caption
//                                    with its "&"; controls without a text
//                                    are left out
//   program  title text              every message box's caption
//   program  save_state_filter text  the open-file dialog's preselected filter

// Std
#include <algorithm>
#include <cwctype>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// System
#include <windows.h>
#include <shellapi.h>
#include <tlhelp32.h>

// Project
#include "session/windows/table_reading.h"
#include "session/windows/tables.h"
#include "session/windows/window_words.h"
#include "win32/control_ids.h"
#include "win32/look.h"
#include "win32/text.h"
#include "win32/translation.h"
#include "win32/twips.h"

namespace {

using session::ControlKind;

constexpr UINT kAnswerWithin = 2000;  // ms a window has to answer a message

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

// A message answered by the window's own thread, as a screen reader's is; 0
// from a window that does not answer.
LRESULT ask(HWND window, UINT message, WPARAM w = 0, LPARAM l = 0)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, message, w, l, SMTO_ABORTIFHUNG, kAnswerWithin, &answer)
               ? static_cast<LRESULT>(answer) : 0;
}

std::wstring textOf(HWND window)
{
    std::vector<wchar_t> text(static_cast<std::size_t>(ask(window, WM_GETTEXTLENGTH)) + 1, L'\0');
    const auto length = ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // A window's answer is its own: never read past what was handed to it.
    return std::wstring(text.data(), std::min(static_cast<std::size_t>(std::max<LRESULT>(length, 0)), text.size() - 1));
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

const session::Window *tableOf(HWND window)
{
    const std::string name = win32::narrow(className(window));
    const auto *const *found = std::find_if(session::kWindows.begin(), session::kWindows.end(),
                                            [&name](const session::Window *table) { return name == table->name; });
    return found == session::kWindows.end() ? nullptr : *found;
}

// What a text needs of its box, and what the box leaves it, in pixels.
struct Fit {
    SIZE needed;
    SIZE room;
    bool whole() const { return needed.cx <= room.cx && needed.cy <= room.cy; }
};

// The room `text` needs in `control`, a row of the editor's window, in the
// font the editor makes for that row (a font cannot be read from another
// process), measured as the control draws it. Nothing for a control without
// text.
std::optional<Fit> fitOf(HWND control, const session::Control &row, const std::wstring &text)
{
    const int dpi = win32::dpiOf(control);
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
        ask(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        format |= DT_NOPREFIX;
        break;
    case ControlKind::ClassList:
        for (WPARAM i = 0, count = static_cast<WPARAM>(ask(control, CB_GETCOUNT)); i < count; ++i) {
            wchar_t entry[256] = {};
            ask(control, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
            texts.emplace_back(entry);
        }
        room.right -= GetSystemMetricsForDpi(SM_CXVSCROLL, dpi) + 2 * edge;  // the arrow, the text's inset
        format |= DT_NOPREFIX;
        break;
    case ControlKind::Button:
        room.right -= 2 * edge;  // inside its raised edge
        break;
    case ControlKind::OptionButton:
        room.right -= GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + edge;  // the round box and its gap
        break;
    default:
        return std::nullopt;
    }
    if (text.empty() && texts.size() == 1)
        return std::nullopt;
    const win32::Font font = row.face == session::Face::Credit ? win32::faceFont(session::kCreditFace, dpi)
                                                               : win32::dialogFont(dpi);
    HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, font.get());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    Fit fit{{0, 0}, {room.right - room.left, room.bottom - room.top}};
    for (const std::wstring &t : texts) {
        RECT needed{0, 0, fit.room.cx, 0};
        DrawTextW(dc, t.c_str(), static_cast<int>(t.size()), &needed, format);
        fit.needed.cx = std::max(fit.needed.cx, needed.right - needed.left);
        // One line shows whole when its em does: the leading above accents
        // may be cut.
        fit.needed.cy = std::max(fit.needed.cy, needed.bottom - needed.top -
                                                    (format & DT_SINGLELINE ? metrics.tmInternalLeading : 0));
    }
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return fit;
}

struct Listing {
    HWND window;
    const session::Window *table;  // null for a window not the editor's own
    HWND focus;
};

const session::Control *rowOf(const Listing &listing, HWND control)
{
    return listing.table ? win32::rowOfControlId(*listing.table, GetDlgCtrlID(control)) : nullptr;
}

std::wstring nameOf(const Listing &listing, HWND control)
{
    const session::Control *row = rowOf(listing, control);
    return row ? win32::widen(row->name.view()) : L"#" + std::to_wstring(GetDlgCtrlID(control));
}

// The table's place of `row` in the window, at the window's DPI: its place
// in its frame, and the frame's in the window.
std::wstring tablePlace(const Listing &listing, const session::Control &row)
{
    const int dpi = win32::dpiOf(listing.window);
    RECT place = win32::pixelRect(row.place, dpi);
    if (const session::Control *frame = session::findControl(*listing.table, row.container.view())) {
        const RECT framePlace = win32::pixelRect(frame->place, dpi);
        OffsetRect(&place, framePlace.left, framePlace.top);
    }
    std::wstring fields = L"\ttable=" + rectText(place);
    if (const session::Control *picture = session::findControl(*listing.table, row.clearOf.view()))
        fields += L"\tclear=" + std::to_wstring(win32::pixelRect(picture->place, dpi).right);
    return fields;
}

BOOL CALLBACK dumpControl(HWND control, LPARAM context)
{
    const Listing &listing = *reinterpret_cast<const Listing *>(context);
    const session::Control *row = rowOf(listing, control);
    const std::wstring text = textOf(control);
    RECT box{};
    GetWindowRect(control, &box);
    RECT inWindow = box;
    MapWindowPoints(nullptr, listing.window, reinterpret_cast<POINT *>(&inWindow), 2);
    const bool list = className(control) == L"ComboBox";
    std::wstring line = L"control\tname=" + nameOf(listing, control) + L"\tid=" +
                        std::to_wstring(GetDlgCtrlID(control)) + L"\tclass=" + className(control) + L"\tscreen=" +
                        rectText(box) + L"\tinwindow=" + rectText(inWindow) +
                        (row ? tablePlace(listing, *row) : std::wstring()) + L"\tenabled=" +
                        std::to_wstring(IsWindowEnabled(control) ? 1 : 0) + L"\tvisible=" +
                        std::to_wstring(IsWindowVisible(control) ? 1 : 0) + L"\tfocused=" +
                        std::to_wstring(control == listing.focus ? 1 : 0) + L"\tselected=" +
                        std::to_wstring(list ? ask(control, CB_GETCURSEL) : -1) + L"\tfits=";
    const std::optional<Fit> fit = row ? fitOf(control, *row, text) : std::nullopt;
    if (fit)
        line += std::wstring(fit->whole() ? L"1" : L"0") + L"\tneeds=" + std::to_wstring(fit->needed.cx) + L"x" +
                std::to_wstring(fit->needed.cy) + L"\troom=" + std::to_wstring(fit->room.cx) + L"x" +
                std::to_wstring(fit->room.cy);
    else
        line += L"-";
    say(line + L"\ttext=" + escaped(text));
    return TRUE;
}

const wchar_t *kindName(session::WindowKind kind)
{
    switch (kind) {
    case session::WindowKind::MainWindow: return L"MainWindow";
    case session::WindowKind::ToolWindow: return L"ToolWindow";
    case session::WindowKind::FixedDialog: return L"FixedDialog";
    case session::WindowKind::Splash: return L"Splash";
    }
    return L"-";
}

void dump(HWND window)
{
    Listing listing{window, tableOf(window), nullptr};
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui))
        listing.focus = gui.hwndFocus;
    std::wstring focus = L"none";
    if (listing.focus == window)
        focus = L"window";
    else if (listing.focus && IsChild(window, listing.focus))
        focus = nameOf(listing, listing.focus);
    RECT client{};
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    std::wstring table = L"\tkind=-";
    if (listing.table) {
        const int dpi = win32::dpiOf(window);
        table = std::wstring(L"\tkind=") + kindName(listing.table->kind) + L"\ttable=" +
                std::to_wstring(session::twipsToPixels(listing.table->client.width, dpi)) + L"," +
                std::to_wstring(session::twipsToPixels(listing.table->client.height, dpi));
    }
    TITLEBARINFO bar{};
    bar.cbSize = sizeof bar;
    GetTitleBarInfo(window, &bar);
    wchar_t styles[80] = {};
    std::swprintf(styles, 80, L"\txid=%llu\tstyle=%08lx\texstyle=%08lx\towned=%d",
                  static_cast<unsigned long long>(
                      reinterpret_cast<ULONG_PTR>(GetPropW(window, L"__wine_x11_whole_window"))),
                  static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_STYLE)),
                  static_cast<unsigned long>(GetWindowLongPtrW(window, GWL_EXSTYLE)),
                  GetWindow(window, GW_OWNER) ? 1 : 0);
    say(L"window\tclass=" + className(window) + table + styles + L"\tdpi=" + std::to_wstring(win32::dpiOf(window)) +
        L"\tclient=" + rectText(client) + L"\ttitlebar=" + rectText(bar.rcTitleBar) + L"\tfocus=" + focus +
        L"\tcaption=" + escaped(textOf(window)));
    EnumChildWindows(window, dumpControl, reinterpret_cast<LPARAM>(&listing));
}

// PID's visible top-level windows, with `caption` unless it is null.
std::vector<HWND> windowsOf(DWORD pid, const wchar_t *caption)
{
    struct Search {
        DWORD pid;
        const wchar_t *caption;
        std::vector<HWND> found;
    } search{pid, caption, {}};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto &s = *reinterpret_cast<Search *>(context);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s.pid && IsWindowVisible(window) && (!s.caption || textOf(window) == s.caption))
                s.found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

int waitGone(DWORD pid, const wchar_t *caption, double seconds)
{
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    while (!windowsOf(pid, caption).empty()) {
        if (GetTickCount64() >= end) {
            say(std::wstring(L"still up after ") + std::to_wstring(seconds) + L"s: \"" + caption + L"\"");
            for (HWND window : windowsOf(pid, nullptr))
                dump(window);
            return 1;
        }
        Sleep(50);
    }
    return 0;
}

int run(int count, wchar_t **arguments)
{
    std::wstring line;
    for (int i = 2; i < count; ++i)
        line += (i > 2 ? L" \"" : L"\"") + std::wstring(arguments[i]) + L"\"";
    // The program lives in a job that ends with this process: a test that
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
        say(L"not started: error " + std::to_wstring(GetLastError()));
        return 125;
    }
    AssignProcessToJobObject(job, process.hProcess);
    ResumeThread(process.hThread);
    say(L"pid " + std::to_wstring(process.dwProcessId));
    // Its first window is dumped here, where no process has to start first:
    // one that is up for a moment only (a splash) is seen too.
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
    for (int tries = 0; !OpenClipboard(nullptr); ++tries) {
        if (tries == 100)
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

int modules(DWORD pid)
{
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid);
    if (snapshot == INVALID_HANDLE_VALUE)
        return 1;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    for (BOOL more = Module32FirstW(snapshot, &module); more; more = Module32NextW(snapshot, &module)) {
        std::wstring name = module.szModule;
        std::transform(name.begin(), name.end(), name.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
        say(name);
    }
    CloseHandle(snapshot);
    return 0;
}

BOOL CALLBACK askControl(HWND control, LPARAM)
{
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(control, WM_GETOBJECT, 0, static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT)), SMTO_ABORTIFHUNG, kAnswerWithin,
                        &answer);
    return TRUE;
}

int ask(DWORD pid)
{
    for (HWND window : windowsOf(pid, nullptr))
        EnumChildWindows(window, askControl, 0);
    return 0;
}

int words()
{
    win32::installTranslations();
    const auto text = [](const std::string &utf8) { return escaped(win32::widen(utf8)); };
    say(L"program\ttitle\t" + text(session::programTitle()));
    say(L"program\tsave_state_filter\t" + text(session::openFilters()[session::kPreselectedOpenFilter].caption));
    for (const session::Window *window : session::kWindows) {
        const std::wstring name = win32::widen(window->name);
        say(L"window\t" + name + L"\t" + text(session::windowCaption(*window)));
        for (const session::Control &row : window->controls) {
            const std::string shown = row.kind == ControlKind::Label ? session::labelText(*window, row)
                                                                     : session::controlCaption(*window, row);
            if (!shown.empty())
                say(L"control\t" + name + L"\t" + win32::widen(row.name.view()) + L"\t" + text(shown));
        }
    }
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
    if (verb == L"words")
        return words();
    const auto pid = static_cast<DWORD>(count > 2 ? _wtoi(arguments[2]) : 0);
    const wchar_t *caption = count > 3 ? arguments[3] : nullptr;
    if (verb == L"dump" && pid) {
        for (HWND window : windowsOf(pid, caption))
            dump(window);
        return 0;
    }
    if (verb == L"modules" && pid)
        return modules(pid);
    if (verb == L"ask" && pid)
        return ask(pid);
    if (verb == L"gone" && pid && caption)
        return waitGone(pid, caption, count > 4 ? _wtof(arguments[4]) : 10);
    say(L"usage: inspect run PROGRAM [ARGUMENT...] | dump PID [CAPTION] | gone PID CAPTION [SECONDS] |"
        L" clipboard [TEXT] | modules PID | ask PID | words");
    return 2;
}
