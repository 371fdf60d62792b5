// The floor of plain Win32 for the start-up benchmark under Wine: a bare
// window with the editor's main window's menu bar and its 94 controls of the
// same kinds, placed at fixed positions: four frames, each with ten labels, a
// pick-only list of twelve entries, seven text fields and two buttons; below
// them a credit line and four buttons; and a fifth frame of four option
// buttons, outside the client area as the editor's is. It is built the way
// the editor builds its main window: the same common controls and manifest,
// the dialog font at the window's DPI, the static program.
// scripts/bench-windows.sh measures the editor against it. With the argument
// "quit-when-shown" it quits once its window and controls are drawn, so that
// the processor time of its start-up alone can be measured.

// Std
#include <cwchar>

// System
#include <windows.h>
#include <commctrl.h>

namespace {

// Builds one fixed-size window, fills it and pumps messages until it is destroyed. wWinMain
// creates the window first, reads its DPI, resizes it to fit, and only then has makeControls add
// the children. Sizes are written for 96 DPI and go through scaled(). g_font is shared state:
// makeControls sets it before the first child() call, child() hands it to each control, and
// wWinMain deletes it after the message loop.
HFONT g_font = nullptr;

// MulDiv rounds to the nearest integer: 167 at 144 DPI is 250.5 and becomes 251.
int scaled(int pixels, UINT dpi) { return MulDiv(pixels, static_cast<int>(dpi), 96); }

HWND child(HWND parent, const wchar_t *cls, const wchar_t *text, DWORD style, int x, int y, int w, int h, UINT dpi)
{
    HWND control = CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, scaled(x, dpi), scaled(y, dpi),
                                   scaled(w, dpi), scaled(h, dpi), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(g_font), FALSE);
    return control;
}

void makeControls(HWND window, UINT dpi)
{
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
    g_font = CreateFontIndirectW(&metrics.lfMessageFont);
    const DWORD tab = WS_TABSTOP | WS_GROUP;
    for (int column = 0; column < 4; ++column) {
        const int left = 8 + 174 * column;
        child(window, L"BUTTON", L"", BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS, left, 0, 167, 209, dpi);
        for (int row = 0; row < 10; ++row) {
            const int top = 10 + 19 * row;
            child(window, L"STATIC", L"Label:", SS_LEFT | SS_CENTERIMAGE, left + 6, top + 2, 67, 15, dpi);
            if (row == 0) {
                HWND list = child(window, L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | tab, left + 74, top, 87,
                                  200, dpi);
                for (int entry = 1; entry <= 12; ++entry) {
                    wchar_t text[16];
                    wsprintfW(text, L"Entry %d", entry);
                    SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
                }
                SendMessageW(list, CB_SETCURSEL, 0, 0);
            } else if (row < 8) {
                child(window, L"EDIT", L"", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | tab, left + 74, top, 40, 19, dpi);
            } else {
                child(window, L"BUTTON", L"Button", BS_PUSHBUTTON | tab, left + 74, top, 87, 17, dpi);
            }
        }
    }
    child(window, L"STATIC", L"Credit", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 8, 214, 160, 13, dpi);
    for (int button = 0; button < 4; ++button)
        child(window, L"BUTTON", L"Command", (button == 3 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tab,
              400 + 74 * button, 216, 75, 17, dpi);
    child(window, L"BUTTON", L"", BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS, 218, 286, 87, 73, dpi);
    for (int option = 0; option < 4; ++option) {
        HWND button = child(window, L"BUTTON", L"Option", BS_RADIOBUTTON | WS_DISABLED | (option == 0 ? WS_GROUP : 0),
                            224, 298 + 14 * option, 77, 13, dpi);
        SendMessageW(button, BM_SETCHECK, option == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show)
{
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);

    WNDCLASSEXW cls{};
    cls.cbSize = sizeof cls;
    cls.lpfnWndProc = windowProc;
    cls.hInstance = instance;
    cls.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    cls.lpszClassName = L"Win32Floor";
    RegisterClassExW(&cls);

    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuW(file, MF_STRING, 1, L"&Open\tCtrl+O");
    AppendMenuW(file, MF_STRING | MF_GRAYED, 2, L"&Save\tCtrl+S");
    AppendMenuW(file, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(file, MF_STRING, 3, L"E&xit\tCtrl+X");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
    AppendMenuW(bar, MF_STRING | MF_GRAYED, 4, L"&Options");
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, 5, L"&About\tF1");
    AppendMenuW(help, MF_STRING, 6, L"&Info\tF2");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"&Help");

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    HWND window = CreateWindowExW(0, cls.lpszClassName, L"Win32 Floor", style, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100,
                                  nullptr, bar, instance, nullptr);
    const UINT dpi = GetDpiForWindow(window);
    RECT frame{0, 0, scaled(704, dpi), scaled(240, dpi)};
    AdjustWindowRectExForDpi(&frame, style, TRUE, 0, dpi);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    makeControls(window, dpi);
    ShowWindow(window, show);
    UpdateWindow(window);
    if (std::wcscmp(commandLine, L"quit-when-shown") == 0) {
        // Every control drawn now; the messages already waiting are handled
        // before the quit.
        RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        PostQuitMessage(0);
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(g_font);
    return 0;
}
