/*
 * Turns each call on a control into the window message that does it, sent with SendMessageW, so
 * the effect is there when the call returns. Nothing is cached: text, selection and state are read
 * from the control each time, and a copy of a wrapper drives the same control. Tooltip works apart
 * from these: it names a control by its parent and handle, the pair toolOf fills in.
 */
#include "win32/controls.h"

// System
#include <commctrl.h>

// Project
#include "win32/typing_limit.h"

namespace win32 {
namespace {

// The tooltip's record of `control`, which is a tool of the window that
// holds it.
TTTOOLINFOW toolOf(const Control &control, const wchar_t *note)
{
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // The parent and the handle together are the tool's key: add registers the pair and setNote
    // finds it again by the same one.
    tool.hwnd = GetParent(control.handle());
    tool.uId = reinterpret_cast<UINT_PTR>(control.handle());
    tool.lpszText = const_cast<wchar_t *>(note);
    return tool;
}

} // namespace

void setFont(HWND control, HFONT font) { SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

std::wstring Control::text() const
{
    const int units = GetWindowTextLengthW(m_handle);
    if (units <= 0)
        return {};
    // One unit more for the closing null: a text of 3 units needs room for 4, and the resize to
    // the 3 copied drops the null again.
    std::wstring text(static_cast<std::size_t>(units) + 1, L'\0');
    const int copied = GetWindowTextW(m_handle, text.data(), units + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

// IsWindowVisible asks the parents too, so a control in a hidden window is not live.
bool Control::isLive() const { return IsWindowVisible(m_handle) && IsWindowEnabled(m_handle); }

bool Control::takesTyping() const { return (SendMessageW(m_handle, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0; }

bool Control::isButton() const
{
    // Button types are numbers, not flags, so the masked value is compared whole.
    return (GetWindowLongPtrW(m_handle, GWL_STYLE) & BS_TYPEMASK) != BS_GROUPBOX &&
           (SendMessageW(m_handle, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0;
}

// The limit keeps what the program puts there whole (typing_limit.cpp).
void TextField::setText(const std::wstring &text) const { setFieldText(m_handle, text); }

void TextField::selectAll() const { SendMessageW(m_handle, EM_SETSEL, 0, -1); }

void TextField::placeCaret(std::size_t position) const
{
    // Equal start and end select nothing and leave just the caret.
    SendMessageW(m_handle, EM_SETSEL, position, static_cast<LPARAM>(position));
}

void TextField::setLengthLimit(std::size_t units) const { SendMessageW(m_handle, EM_SETLIMITTEXT, units, 0); }

void TextField::setMargins(int left, int right) const
{
    SendMessageW(m_handle, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(left, right));
}

void PickList::add(const std::wstring &entry) const
{
    SendMessageW(m_handle, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
}

// CB_SETCURSEL sends the parent no CBN_SELCHANGE, so an entry the program shows is not taken for a
// pick of the player's.
void PickList::select(int index) const { SendMessageW(m_handle, CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

std::optional<int> PickList::selected() const
{
    const LRESULT entry = SendMessageW(m_handle, CB_GETCURSEL, 0, 0);
    if (entry == CB_ERR)
        return std::nullopt;
    return static_cast<int>(entry);
}

bool PickList::isDroppedDown() const { return SendMessageW(m_handle, CB_GETDROPPEDSTATE, 0, 0) != 0; }

int PickList::itemHeight() const { return static_cast<int>(SendMessageW(m_handle, CB_GETITEMHEIGHT, 0, 0)); }

// The selection field is item -1 to the list.
int PickList::selectionHeight() const
{
    return static_cast<int>(SendMessageW(m_handle, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
}

void PickList::setSelectionHeight(int pixels) const
{
    SendMessageW(m_handle, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), pixels);
}

// The parent's handler for the click has run by the time this returns.
void Button::click() const { SendMessageW(m_handle, BM_CLICK, 0, 0); }

void OptionButton::setChecked(bool checked) const
{
    // BM_SETCHECK leaves the group's other buttons alone, so the caller must uncheck them itself.
    SendMessageW(m_handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

Tooltip Tooltip::make(HWND owner)
{
    // As a popup it is owned by the window rather than its child, which lets it reach past the
    // window's edges; TTS_NOPREFIX keeps an ampersand in a note.
    return Tooltip(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                   GetModuleHandleW(nullptr), nullptr));
}

void Tooltip::setMaxWidth(int pixels) const { SendMessageW(m_handle, TTM_SETMAXTIPWIDTH, 0, pixels); }

void Tooltip::add(const Control &control) const
{
    TTTOOLINFOW tool = toolOf(control, L"");
    // The tool is the control itself, and the tooltip watches its mouse.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    SendMessageW(m_handle, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Tooltip::setNote(const Control &control, const std::wstring &note) const
{
    // Changes only the text of a tool that add has registered.
    TTTOOLINFOW tool = toolOf(control, note.c_str());
    SendMessageW(m_handle, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

} // namespace win32
