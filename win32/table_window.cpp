/*
 * Builds a window from a session::Window table and runs it: creation, focus, keys, painting, DPI
 * changes and the modal loop. The constructor creates the HWND, and procedure() ties it to the
 * object through a window property, so that messages reach the virtual onMessage(), which hands
 * commands and closing to the hooks a derived window overrides. Message loops go through
 * dispatch(), which tries accelerators, access letters and dialog keys before ordinary dispatch.
 * Most methods share m_hwnd; it is set in WM_NCCREATE and nulled in WM_NCDESTROY, which is also
 * what lets runModal() return.
 */
#include "win32/table_window.h"

// Std
#include <algorithm>
#include <set>
#include <string>
#include <vector>

// Project
#include "session/windows/table_reading.h"
#include "session/windows/window_words.h"
#include "win32/control_ids.h"
#include "win32/controls.h"
#include "win32/pictures.h"
#include "win32/text.h"
#include "win32/twips.h"

namespace win32 {
namespace {

// The window property that holds a window's TableWindow: it tells the
// program's windows from the system's (message boxes, tooltips, lists).
const wchar_t kSelf[] = L"VelmoraTableWindow";

COLORREF colourRef(const session::Colour &c) { return RGB(c.red, c.green, c.blue); }

HINSTANCE module() { return GetModuleHandleW(nullptr); }

} // namespace

TableWindow::TableWindow(const session::Window &table, HWND owner, int openedFor)
    : m_table(table), m_owner(owner), m_openedFor(openedFor)
{
    const std::wstring className = widen(table.name);
    static std::set<std::wstring> registered;
    // insert() reports true for a name it has not held before, so a second window of the same
    // table reuses the registered class. One procedure serves them all, since the object is found
    // through the window and not the class.
    if (registered.insert(className).second) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = module();
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
        windowClass.lpszClassName = className.c_str();
        RegisterClassExW(&windowClass);
    }
    if (table.face)
        m_face = CreateSolidBrush(colourRef(*table.face));

    // An owned window starts where its owner is, so it is made on the
    // owner's monitor, at that monitor's DPI; placeAtStart() then centres it.
    POINT at{CW_USEDEFAULT, CW_USEDEFAULT};
    if (table.kind != session::WindowKind::MainWindow) {
        at = POINT{0, 0};
        RECT ownerRect{};
        if (owner && GetWindowRect(owner, &ownerRect))
            at = POINT{ownerRect.left, ownerRect.top};
    }
    const std::wstring caption = widen(session::windowCaption(table));
    // The 100 by 100 size is provisional: the right one depends on the DPI, known once the window
    // is on a monitor. `this` travels as the creation parameter to procedure(), which sets m_hwnd.
    // Messages sent during this call reach TableWindow's own onMessage(), as the derived part is
    // not constructed yet, and find m_controls null.
    CreateWindowExW(extendedStyle(), className.c_str(), caption.c_str(), style(), at.x, at.y, 100, 100, owner,
                    makeMenuBar(table), module(), this);
    // After a failed creation the object stays without window, controls or accelerators, which the
    // destructor and close() allow for.
    if (!m_hwnd)
        return;
    m_dpi = dpiOf(m_hwnd);
    // The menu bar is already attached, so windowSize() counts it in the frame.
    const SIZE size = windowSize(m_dpi);
    SetWindowPos(m_hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_controls = std::make_unique<WindowControls>(table, m_hwnd, openedFor, m_dpi);
    m_accelerators = makeAccelerators(table);
    fitClient();
    placeAtStart();
    setIcons();
    // Focus rectangles and access letters show from the start, as they do
    // on the other desktops the program runs on.
    SendMessageW(m_hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEACCEL | UISF_HIDEFOCUS), 0);
}

TableWindow::~TableWindow()
{
    if (m_modal && m_owner)
        EnableWindow(m_owner, TRUE);
    // DestroyWindow delivers WM_DESTROY and WM_NCDESTROY before it returns, while m_controls still
    // exists. They reach TableWindow's handlers and not a derived override, since the derived part
    // is already gone.
    if (m_hwnd)
        DestroyWindow(m_hwnd);
    if (m_accelerators)
        DestroyAcceleratorTable(m_accelerators);
    // The brush and the icons go after the window that uses them.
    if (m_face)
        DeleteObject(m_face);
    if (m_bigIcon)
        DestroyIcon(m_bigIcon);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
}

DWORD TableWindow::style() const
{
    switch (m_table.kind) {
    case session::WindowKind::MainWindow:
        // A fixed single border: minimise and close, no maximise, no resizing.
        return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    case session::WindowKind::ToolWindow:
    case session::WindowKind::FixedDialog:
        // A fixed frame with a title bar and its close box.
        return WS_POPUP | WS_CAPTION | WS_SYSMENU;
    case session::WindowKind::Splash:
        return WS_POPUP;
    }
    return WS_POPUP;
}

DWORD TableWindow::extendedStyle() const
{
    switch (m_table.kind) {
    case session::WindowKind::MainWindow:
    case session::WindowKind::FixedDialog:
        // An owned window has no task-bar entry.
        return WS_EX_CONTROLPARENT;
    case session::WindowKind::ToolWindow:
        return WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT;
    case session::WindowKind::Splash:
        // A borderless window with no task-bar entry.
        return WS_EX_TOOLWINDOW;
    }
    return 0;
}

SIZE TableWindow::windowSize(int dpi) const
{
    RECT frame{0, 0, pixels(m_table.client.width, dpi), pixels(m_table.client.height, dpi)};
    AdjustWindowRectExForDpi(&frame, style(), m_hwnd && GetMenu(m_hwnd) ? TRUE : FALSE, extendedStyle(),
                             static_cast<UINT>(dpi));
    // The client starts at 0,0, so the frame pushes left and top below zero: a client 400 wide
    // with 3 pixel borders runs from -3 to 403, a window 406 wide.
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void TableWindow::fitClient()
{
    // The frame's measure is the system's guess (a menu bar can be higher
    // than it thinks); the client area is what the table gives.
    RECT client{};
    RECT window{};
    GetClientRect(m_hwnd, &client);
    GetWindowRect(m_hwnd, &window);
    const int width = pixels(m_table.client.width, m_dpi);
    const int height = pixels(m_table.client.height, m_dpi);
    // The window grows by what the client area lacks: if the client is 300 high, the table gives
    // 320 and the window is 350, the new height is 350 + 320 - 300 = 370.
    if (client.right != width || client.bottom != height)
        SetWindowPos(m_hwnd, nullptr, 0, 0, window.right - window.left + width - client.right,
                     window.bottom - window.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TableWindow::placeAtStart()
{
    if (m_table.kind == session::WindowKind::MainWindow)
        return;  // where the system puts new windows
    RECT window{};
    GetWindowRect(m_hwnd, &window);
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    // The splash is centred on the screen; the others over their owner, on
    // its monitor.
    RECT over{};
    HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    if (m_table.kind != session::WindowKind::Splash && m_owner && GetWindowRect(m_owner, &over))
        monitor = MonitorFromWindow(m_owner, MONITOR_DEFAULTTONEAREST);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(monitor, &info);
    // The work area leaves out the task bar; a window with no owner is centred in it like the
    // splash.
    if (m_table.kind == session::WindowKind::Splash || !m_owner)
        over = info.rcWork;
    // An owner at 100 that is 800 wide and a window 300 wide give 100 + (800 - 300) / 2 = 350. A
    // window wider than its owner gets a negative offset and overhangs it evenly on both sides.
    LONG left = over.left + (over.right - over.left - width) / 2;
    LONG top = over.top + (over.bottom - over.top - height) / 2;
    if (m_table.kind != session::WindowKind::Splash) {
        // Whole on the owner's monitor, its title bar within reach.
        left = std::max(info.rcWork.left, std::min(left, info.rcWork.right - width));
        // max() is applied last, so a window higher than the work area keeps its top edge and
        // title bar in view and overhangs at the bottom.
        top = std::max(info.rcWork.top, std::min(top, info.rcWork.bottom - height));
    }
    SetWindowPos(m_hwnd, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TableWindow::setIcons()
{
    if (m_table.icon == session::Art::None)
        return;
    HICON big = loadIcon(m_table.icon, GetSystemMetricsForDpi(SM_CXICON, static_cast<UINT>(m_dpi)));
    HICON small = loadIcon(m_table.icon, GetSystemMetricsForDpi(SM_CXSMICON, static_cast<UINT>(m_dpi)));
    SendMessageW(m_hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    SendMessageW(m_hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    // The old icons are destroyed after WM_SETICON has replaced them, so the window is not left
    // with a dead handle. There are old ones when a DPI change brings this method round again.
    if (m_bigIcon)
        DestroyIcon(m_bigIcon);
    if (m_smallIcon)
        DestroyIcon(m_smallIcon);
    m_bigIcon = big;
    m_smallIcon = small;
}

void TableWindow::show(int how)
{
    ShowWindow(m_hwnd, how);
    // Paints at once instead of waiting for the message queue to run empty.
    UpdateWindow(m_hwnd);
    if (!m_owner)
        SetForegroundWindow(m_hwnd);
}

// Runs a nested message loop until the window is gone: close() destroys it, WM_NCDESTROY nulls
// m_hwnd, and the loop condition sees that after the dispatch. The program's other windows still
// paint meanwhile, as the loop takes messages for the whole thread. The object must outlive the
// call, because m_hwnd is read again after each message.
void TableWindow::runModal()
{
    m_modal = true;
    if (m_owner)
        EnableWindow(m_owner, FALSE);
    show();
    MSG message{};
    while (m_hwnd) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        // GetMessageW gives 0 for WM_QUIT and -1 for an error; both leave the loop, but just the
        // first has an exit code to pass on.
        if (got <= 0) {
            // The program is ending: the main loop must see that too.
            if (got == 0)
                PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        dispatch(message);
    }
    if (m_owner)
        EnableWindow(m_owner, TRUE);
    m_modal = false;
}

// Destroys the window and not the object. m_hwnd is null afterwards, so a second call, or the
// destructor, finds nothing left to destroy.
void TableWindow::close()
{
    // The owner takes input again before this window goes, so the system
    // hands the activation back to it.
    if (m_modal && m_owner)
        EnableWindow(m_owner, TRUE);
    if (m_hwnd)
        DestroyWindow(m_hwnd);
}

TableWindow *TableWindow::fromHandle(HWND window)
{
    return window ? static_cast<TableWindow *>(GetPropW(window, kSelf)) : nullptr;
}

void TableWindow::dispatch(MSG &message)
{
    // A key message is addressed to the focused control, so its table window is looked up as the
    // root above it. GA_ROOT follows parents and not owners, so an owned window is its own root
    // and gets its own keys.
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (TableWindow *window = fromHandle(root)) {
        if (window->m_accelerators && TranslateAcceleratorW(root, window->m_accelerators, &message))
            return;
        // Must come before IsDialogMessageW, which would look for the Alt letter among the
        // controls in its own way. A letter that no button claims goes on to it, and so can still
        // open a menu.
        if (message.message == WM_SYSCHAR && window->pressAccessLetter(static_cast<wchar_t>(message.wParam)))
            return;
        if (IsDialogMessageW(root, &message))
            return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

LRESULT CALLBACK TableWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Earlier messages, such as WM_GETMINMAXINFO, find no property yet and get the default
    // handling below.
    if (message == WM_NCCREATE) {
        auto *self = static_cast<TableWindow *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_hwnd = window;
        SetPropW(window, kSelf, self);
    }
    TableWindow *self = fromHandle(window);
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    // The last message a window gets. m_hwnd stays valid until here, so handlers can use it while
    // the children are being destroyed; the default call takes `window` because defaultProcedure()
    // would pass the null handle.
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kSelf);
        self->m_hwnd = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return self->onMessage(message, wParam, lParam);
}

LRESULT TableWindow::defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcW(m_hwnd, message, wParam, lParam);
}

// The fallback brush belongs to the system, which is why the destructor deletes m_face alone.
HBRUSH TableWindow::faceBrush() const { return m_face ? m_face : GetSysColorBrush(COLOR_BTNFACE); }

// Follows the table's tab order and passes over controls that were not made or are not live; null
// before the controls exist.
HWND TableWindow::firstTabStop() const
{
    if (!m_controls)
        return nullptr;
    for (const session::Control *row : session::tabChain(m_table)) {
        HWND control = m_controls->made().of(*row);
        if (control && Control(control).isLive())
            return control;
    }
    return nullptr;
}

// Selects the whole text of a field, so that typing replaces it, as when Tab enters an edit
// control.
void TableWindow::focusControl(const Control &control)
{
    SetFocus(control.handle());
    if (control.takesTyping())
        TextField(control.handle()).selectAll();
}

// Puts the focus back on the control that had it when the window was deactivated. That control may
// have been destroyed or stopped being live since, hence the checks; then the first tab stop takes
// it, and failing that the window itself. A remembered field keeps its selection, as it does not
// go through focusControl().
void TableWindow::restoreFocus()
{
    if (m_focus && IsWindow(m_focus) && Control(m_focus).isLive()) {
        SetFocus(m_focus);
        return;
    }
    if (HWND first = firstTabStop())
        focusControl(Control(first));
    else
        SetFocus(m_hwnd);
}

// Handles Alt with a letter for the live buttons. One button claiming the letter is clicked; where
// several do, the focus moves among them and none is pressed. False means that no button claimed
// it and the caller should pass the message on.
bool TableWindow::pressAccessLetter(wchar_t letter)
{
    // CharUpperW would take a value above 0xFFFF for a string pointer, so such characters are
    // compared as they are.
    const auto upper = [](char32_t c) {
        // One key, whatever the case; CharUpperW takes a character in place of a string.
        return c > 0xFFFF ? c : static_cast<char32_t>(reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
    };
    const char32_t wanted = upper(letter);
    std::vector<HWND> claiming;
    for (HWND child = GetWindow(m_hwnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Control control(child);
        if (!control.isLive() || !control.isButton())
            continue;
        const char32_t own = session::accessLetter(narrow(control.text()));
        if (own != 0 && upper(own) == wanted)
            claiming.push_back(child);
    }
    if (claiming.empty())
        return false;
    if (claiming.size() == 1) {
        Button(claiming.front()).click();
        return true;
    }
    // In the order Tab takes them, from the one after the focus.
    const auto focused = std::find(claiming.begin(), claiming.end(), GetFocus());
    // With A, B and C claiming the letter, the focus goes from A to B, from C round to A, and from
    // elsewhere to A.
    SetFocus(focused == claiming.end() || focused + 1 == claiming.end() ? claiming.front() : *(focused + 1));
    return true;
}

// Empty here, so a derived window overrides just the hooks its table needs.
void TableWindow::onCommand(session::Command, int) {}

void TableWindow::onNotification(const session::Control &, HWND, UINT) {}

void TableWindow::onCancel() {}

void TableWindow::onClose() { close(); }

LRESULT TableWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const UINT code = HIWORD(wParam);
        HWND control = reinterpret_cast<HWND>(lParam);
        // Menu ids are tried before control ids. A menu entry belongs to no character, so 0 is
        // passed.
        if (const session::MenuEntry *entry = entryOfMenuId(m_table, id)) {
            HMENU menu = GetMenu(m_hwnd);
            // A greyed entry's key does nothing.
            if (menu && !(GetMenuState(menu, static_cast<UINT>(id), MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) &&
                entry->command != session::Command::None)
                onCommand(entry->command, 0);
            return 0;
        }
        // A command without a control handle, such as the one Esc sends when there is no Cancel
        // button, skips this branch and reaches the IDCANCEL test.
        if (const session::Control *row = rowOfControlId(m_table, id); row && control) {
            if (row->kind == session::ControlKind::Button) {
                if (code == BN_CLICKED && row->command != session::Command::None)
                    onCommand(row->command, row->character);
            } else {
                onNotification(*row, control, code);
            }
            return 0;
        }
        // Esc; Enter where no button is the default does nothing.
        if (id == IDCANCEL)
            onCancel();
        return 0;
    }
    case DM_GETDEFID:
        // IsDialogMessageW sends this to learn what Enter presses; DC_HASDEFID in the high word
        // says that the low word holds a button's id.
        if (const session::Control *row = m_controls ? session::defaultButton(m_table) : nullptr)
            return MAKELRESULT(controlId(m_table, *row), DC_HASDEFID);
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // If the focus is not on a child, the control remembered earlier is kept.
            HWND focus = GetFocus();
            if (focus && IsChild(m_hwnd, focus))
                m_focus = focus;
        } else if (!HIWORD(wParam)) {
            // A nonzero high word means the window is minimised, and then the focus is left alone.
            restoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case WM_CLOSE:
        // Returning without the default handling leaves the decision to onClose(); DefWindowProcW
        // would destroy the window.
        onClose();
        return 0;
    case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(m_hwnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, faceBrush());
        return 1;
    }
    case WM_PAINT:
        if (m_table.backdrop != session::Art::None) {
            PAINTSTRUCT paint{};
            HDC dc = BeginPaint(m_hwnd, &paint);
            drawBackdrop(dc, m_table.backdrop, POINT{0, 0}, m_dpi);
            EndPaint(m_hwnd, &paint);
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // The table's own face and text colour, whatever the desktop's.
        if (m_face) {
            HDC dc = reinterpret_cast<HDC>(wParam);
            if (m_table.text)
                SetTextColor(dc, colourRef(*m_table.text));
            SetBkColor(dc, colourRef(*m_table.face));
            // The control's background is painted with the returned brush, while SetBkColor covers
            // the area behind the letters; both use the face colour so that no box shows around
            // the text. The brush stays ours to delete.
            return reinterpret_cast<LRESULT>(m_face);
        }
        break;
    case WM_DRAWITEM:
        if (m_controls && m_controls->draw(*reinterpret_cast<const DRAWITEMSTRUCT *>(lParam), faceBrush()))
            return TRUE;
        break;
    case WM_GETDPISCALEDSIZE: {
        // The client area at the new DPI is the table's, exactly.
        *reinterpret_cast<SIZE *>(lParam) = windowSize(static_cast<int>(wParam));
        return TRUE;
    }
    case WM_DPICHANGED: {
        // Set first, because fitClient() and setIcons() read it.
        m_dpi = HIWORD(wParam);
        const RECT *suggested = reinterpret_cast<const RECT *>(lParam);
        const SIZE size = windowSize(m_dpi);
        // The position is the system's suggestion, but the size is worked out from the table
        // again, so rounding does not add up as the window moves between monitors.
        SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
        if (m_controls)
            m_controls->layOut(m_dpi);
        fitClient();
        setIcons();
        InvalidateRect(m_hwnd, nullptr, TRUE);
        return 0;
    }
    // Sent before the children are destroyed, so the control handles are still valid here.
    case WM_DESTROY:
        if (m_controls)
            m_controls->forgetAccessibleNames();
        break;
    default:
        break;
    }
    return defaultProcedure(message, wParam, lParam);
}

} // namespace win32
