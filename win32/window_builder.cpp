#include "win32/window_builder.h"

// Std
#include <algorithm>
#include <map>
#include <string>

// System
#include <commctrl.h>
#include <oleacc.h>

// Project
#include "savestate/classes.h"
#include "session/windows/window_words.h"
#include "win32/com.h"
#include "win32/control_hooks.h"
#include "win32/control_ids.h"
#include "win32/controls.h"
#include "win32/pictures.h"
#include "win32/text.h"
#include "win32/twips.h"
#include "win32/typing_limit.h"

namespace win32 {
namespace {

using session::ControlKind;

// The annotations that give a control the table's accessible name, where a
// screen reader would otherwise read the label before it ("HP:") or the
// caption alone. One service for the program's run, started (with COM) when
// a screen reader first asks a control of the program about itself; none
// where the system offers none (a control then keeps the name of the label
// before it).
IAccPropServices *accessibility()
{
    static IAccPropServices *const services = [] {
        IAccPropServices *made = nullptr;
        if (!useCom() || FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                                 IID_IAccPropServices, reinterpret_cast<void **>(&made))))
            return static_cast<IAccPropServices *>(nullptr);
        return made;
    }();
    return services;
}

// A control with an accessible name: a screen reader's first question to it
// (WM_GETOBJECT, which every accessibility client sends before it reads a
// control) gives the window's controls their names before the control
// answers.
LRESULT namedControl(HWND control, UINT message, WPARAM wParam, LPARAM lParam, void *controls)
{
    if (message == WM_GETOBJECT)
        static_cast<WindowControls *>(controls)->giveAccessibleNames();
    return callNextHook(control, message, wParam, lParam);
}

COLORREF colourRef(const session::Colour &c) { return RGB(c.red, c.green, c.blue); }

struct Kind {
    const wchar_t *windowClass;
    DWORD style;
    DWORD extendedStyle;
};

Kind kindOf(const session::Control &row, bool firstOption)
{
    const DWORD tabStop = row.tabOrder != session::kNoTab ? WS_TABSTOP | WS_GROUP : 0;
    switch (row.kind) {
    case ControlKind::Frame:
        // Beneath what lies in it, and never drawing over it.
        return {WC_BUTTONW, BS_GROUPBOX | WS_GROUP | WS_CLIPSIBLINGS, 0};
    case ControlKind::Label: {
        DWORD style = 0;
        switch (row.flow) {
        case session::TextFlow::Line:
            style = SS_LEFT | SS_CENTERIMAGE;  // one line, centred on the box's height
            break;
        case session::TextFlow::LineAtTop:
            style = SS_LEFTNOWORDWRAP;
            break;
        case session::TextFlow::WrappedAtTop:
            style = SS_LEFT;
            break;
        }
        // Only a label that names a control has an access letter; any other
        // shows its "&" as it is.
        if (row.buddy.empty())
            style |= SS_NOPREFIX;
        return {WC_STATICW, style, 0};
    }
    case ControlKind::TextField:
        return {WC_EDITW, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | tabStop, 0};
    case ControlKind::ClassList:
        return {WC_COMBOBOXW, CBS_DROPDOWNLIST | WS_VSCROLL | tabStop, 0};
    case ControlKind::Button:
        return {WC_BUTTONW, (row.role != session::ButtonRole::None ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | tabStop, 0};
    case ControlKind::OptionButton:
        return {WC_BUTTONW, BS_RADIOBUTTON | (firstOption ? WS_GROUP : 0) | tabStop, 0};
    case ControlKind::Picture:
    case ControlKind::EtchedRule:
        return {WC_STATICW, SS_OWNERDRAW, 0};
    case ControlKind::Timer:
        break;
    }
    return {WC_STATICW, 0, 0};
}

// Whether `row` names a control that Tab reaches; it is then made right
// before that control.
bool namesReached(const session::Window &table, const session::Control &row)
{
    const session::Control *named = row.buddy.empty() ? nullptr : session::findControl(table, row.buddy.view());
    return named && named->tabOrder != session::kNoTab;
}

// The order the controls are made in, which is their z-order: the tab chain,
// each control after its label; then the rest in the table's order; the
// frames last.
std::vector<const session::Control *> makingOrder(const session::Window &table)
{
    std::vector<const session::Control *> order;
    for (const session::Control *control : session::tabChain(table)) {
        for (const session::Control &row : table.controls) {
            if (row.kind == ControlKind::Label && row.buddy == control->name)
                order.push_back(&row);
        }
        order.push_back(control);
    }
    std::vector<const session::Control *> frames;
    for (const session::Control &row : table.controls) {
        if (row.kind == ControlKind::Timer || row.tabOrder != session::kNoTab)
            continue;
        if (row.kind == ControlKind::Frame)
            frames.push_back(&row);
        else if (!namesReached(table, row))
            order.push_back(&row);
    }
    order.insert(order.end(), frames.begin(), frames.end());
    return order;
}

std::wstring keyName(UINT virtualKey, const wchar_t *otherwise)
{
    const UINT scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC);
    wchar_t name[64] = {};
    if (scanCode != 0 && GetKeyNameTextW(static_cast<LONG>(scanCode << 16), name, 64) > 0)
        return name;
    return otherwise;
}

// A shortcut as a menu shows it, in the keyboard's own key names ("Ctrl+O",
// "Strg+O", "F1").
std::wstring shortcutText(const session::Shortcut &shortcut)
{
    std::wstring text;
    if (shortcut.control)
        text = keyName(VK_CONTROL, L"Ctrl") + L"+";
    if (shortcut.letter != 0)
        text += static_cast<wchar_t>(shortcut.letter);
    else
        text += keyName(static_cast<UINT>(VK_F1 + shortcut.functionKey - 1), (L"F" + std::to_wstring(shortcut.functionKey)).c_str());
    return text;
}

} // namespace

WindowControls::WindowControls(const session::Window &table, HWND window, int openedFor, int dpi)
    : m_table(table), m_window(window), m_openedFor(openedFor), m_dpi(dpi)
{
    m_dialogFont = dialogFont(dpi);
    m_creditFont = faceFont(session::kCreditFace, dpi);
    for (const session::Control *row : makingOrder(table))
        m_made.add(*row, make(*row));
    // Back into the table's order, as made() promises.
    m_made.sortByRow();
    layOut(dpi);
}

WindowControls::~WindowControls() = default;

HWND WindowControls::make(const session::Control &row)
{
    const bool firstOption = row.kind == ControlKind::OptionButton &&
                             std::none_of(m_made.begin(), m_made.end(), [&row](const auto &made) {
                                 return made.row->kind == ControlKind::OptionButton && made.row->container == row.container;
                             });
    const Kind kind = kindOf(row, firstOption);
    std::wstring text;
    if (row.kind == ControlKind::Label)
        text = widen(session::labelText(m_table, row, m_openedFor));
    else if (row.kind != ControlKind::Frame)
        text = widen(session::controlCaption(m_table, row, m_openedFor));
    DWORD style = WS_CHILD | WS_VISIBLE | kind.style;
    if (row.availability != session::Availability::Always)
        style |= WS_DISABLED;
    HWND control = CreateWindowExW(kind.extendedStyle, kind.windowClass, text.c_str(), style, 0, 0, 0, 0, m_window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(m_table, row))),
                                   GetModuleHandleW(nullptr), nullptr);
    switch (row.kind) {
    case ControlKind::TextField:
        if (row.typingLimit > 0)
            limitTyping(control, row.typingLimit);
        break;
    case ControlKind::ClassList: {
        const PickList list(control);
        for (const savestate::CharacterClass &c : savestate::kClasses)
            list.add(widen(c.name));
        list.select(0);
        break;
    }
    case ControlKind::OptionButton:
        OptionButton(control).setChecked(row.startsSelected);
        break;
    default:
        break;
    }
    const std::string name = session::accessibleName(m_table, row, m_openedFor);
    if (!name.empty()) {
        addControlHook(control, namedControl, this);
        // A screen reader that asked while the window was being made.
        if (m_namesGiven)
            giveAccessibleName(control, name);
    }
    return control;
}

void WindowControls::giveAccessibleName(HWND control, const std::string &name)
{
    if (accessibility())
        accessibility()->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                        widen(name).c_str());
}

void WindowControls::giveAccessibleNames()
{
    if (m_namesGiven)
        return;
    m_namesGiven = true;
    for (const auto &[row, control] : m_made) {
        const std::string name = session::accessibleName(m_table, *row, m_openedFor);
        if (!name.empty())
            giveAccessibleName(control, name);
    }
}

void WindowControls::forgetAccessibleNames()
{
    if (!m_namesGiven || !accessibility())
        return;
    for (const auto &[row, control] : m_made) {
        if (!session::accessibleName(m_table, *row, m_openedFor).empty())
            accessibility()->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &PROPID_ACC_NAME,
                                            1);
    }
}

void WindowControls::layOut(int dpi)
{
    // The old fonts go once no control uses them.
    Font oldDialog = std::move(m_dialogFont);
    Font oldCredit = std::move(m_creditFont);
    m_dpi = dpi;
    m_dialogFont = dialogFont(dpi);
    m_creditFont = faceFont(session::kCreditFace, dpi);
    for (const auto &[row, control] : m_made) {
        HFONT font = row->face == session::Face::Credit ? m_creditFont.get() : m_dialogFont.get();
        setFont(control, font);
        if (row->kind == ControlKind::TextField) {
            // A new font gives a field the font's own margins, which leave a
            // spell charge's narrow box too little room for the longest
            // value it loads; its sunken edge keeps the text off the frame
            // without them.
            TextField(control).setMargins(scaledPixels(1, dpi), 0);
        }
        place(*row, control, dpi);
    }
}

void WindowControls::place(const session::Control &row, HWND control, int dpi) const
{
    RECT box = pixelRect(row.place, dpi);
    if (const session::Control *frame = row.container.empty() ? nullptr : session::findControl(m_table, row.container.view())) {
        const RECT outer = pixelRect(frame->place, dpi);
        OffsetRect(&box, outer.left, outer.top);
    }
    // A label's text starts where the picture reaching into its box ends.
    box.left += session::textInset(m_table, row, dpi);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (row.kind != ControlKind::ClassList) {
        MoveWindow(control, box.left, box.top, width, height, TRUE);
        return;
    }
    // A drop-down list's own height is its list's; the box it shows when
    // closed is as high as its selection's item plus its frame.
    const PickList list(control);
    const int listHeight = list.itemHeight() * static_cast<int>(savestate::kClasses.size()) +
                           2 * GetSystemMetricsForDpi(SM_CYEDGE, static_cast<UINT>(dpi));
    MoveWindow(control, box.left, box.top, width, height + listHeight, TRUE);
    // Systems differ in what they add to the selection's height (Wine adds
    // more when it is set than it tells when asked): set it, look, and set
    // it again by what is still missing.
    int selection = list.selectionHeight();
    for (int attempt = 0; attempt < 3; ++attempt) {
        RECT closed{};
        GetWindowRect(control, &closed);
        const int missing = height - (closed.bottom - closed.top);
        if (missing == 0 || selection + missing <= 0)
            break;
        selection += missing;
        list.setSelectionHeight(selection);
        MoveWindow(control, box.left, box.top, width, height + listHeight, TRUE);
    }
}

bool WindowControls::draw(const DRAWITEMSTRUCT &item, HBRUSH background) const
{
    const session::Control *row = rowOfControlId(m_table, static_cast<int>(item.CtlID));
    if (!row || (row->kind != ControlKind::Picture && row->kind != ControlKind::EtchedRule))
        return false;
    const RECT box = item.rcItem;
    FillRect(item.hDC, &box, background);
    if (row->kind == ControlKind::Picture) {
        drawPicture(item.hDC, row->art, box);
        return true;
    }
    // The etched rule: a grey line along the top, and a white one below it
    // that starts a little further in.
    const session::EtchedRuleLook &look = session::kEtchedRule;
    const session::EtchedRuleLines lines = session::etchedRuleLines(*row, m_dpi);
    const RECT shadowLine{box.left, box.top, box.right, box.top + lines.shadowHeight};
    const RECT lightLine{box.left + lines.lightIndent, box.top + lines.shadowHeight, box.right,
                         box.top + lines.shadowHeight + lines.lightHeight};
    HBRUSH shadowBrush = CreateSolidBrush(colourRef(look.shadow));
    HBRUSH lightBrush = CreateSolidBrush(colourRef(look.light));
    FillRect(item.hDC, &shadowLine, shadowBrush);
    FillRect(item.hDC, &lightLine, lightBrush);
    DeleteObject(shadowBrush);
    DeleteObject(lightBrush);
    return true;
}

void WindowControls::enableWithFile(bool enabled) const
{
    for (const auto &[row, control] : m_made) {
        if (row->availability == session::Availability::WithFile)
            EnableWindow(control, enabled ? TRUE : FALSE);
    }
}

HMENU makeMenuBar(const session::Window &table)
{
    if (table.menu.size() == 0)
        return nullptr;
    HMENU bar = CreateMenu();
    std::map<std::string_view, HMENU> menus;
    for (const session::MenuEntry &entry : table.menu) {
        const std::wstring caption = widen(session::menuCaption(table, entry));
        const UINT greyed = entry.availability == session::Availability::Always ? 0 : MF_GRAYED;
        const auto id = static_cast<UINT_PTR>(menuId(table, entry));
        switch (entry.kind) {
        case session::MenuKind::Menu: {
            const bool hasEntries = std::any_of(table.menu.begin(), table.menu.end(),
                                                [&entry](const session::MenuEntry &e) { return e.menu == entry.name; });
            if (!hasEntries) {
                // A menu without entries (Options) is a plain item of the bar.
                AppendMenuW(bar, MF_STRING | greyed, id, caption.c_str());
                break;
            }
            HMENU menu = CreatePopupMenu();
            AppendMenuW(bar, MF_POPUP | greyed, reinterpret_cast<UINT_PTR>(menu), caption.c_str());
            menus[entry.name.view()] = menu;
            break;
        }
        case session::MenuKind::Separator:
            AppendMenuW(menus.at(entry.menu.view()), MF_SEPARATOR, 0, nullptr);
            break;
        case session::MenuKind::Entry: {
            std::wstring text = caption;
            if (!entry.shortcut.empty())
                text += L"\t" + shortcutText(entry.shortcut);
            AppendMenuW(menus.at(entry.menu.view()), MF_STRING | greyed, id, text.c_str());
            break;
        }
        }
    }
    return bar;
}

void enableWithFile(HMENU menu, const session::Window &table, bool enabled)
{
    for (const session::MenuEntry &entry : table.menu) {
        if (entry.availability == session::Availability::WithFile)
            EnableMenuItem(menu, static_cast<UINT>(menuId(table, entry)),
                           static_cast<UINT>(MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED)));
    }
}

HACCEL makeAccelerators(const session::Window &table)
{
    std::vector<ACCEL> keys;
    for (const session::MenuEntry &entry : table.menu) {
        if (entry.kind != session::MenuKind::Entry || entry.shortcut.empty())
            continue;
        ACCEL key{};
        key.fVirt = static_cast<BYTE>(FVIRTKEY | (entry.shortcut.control ? FCONTROL : 0));
        key.key = static_cast<WORD>(entry.shortcut.letter != 0 ? entry.shortcut.letter : VK_F1 + entry.shortcut.functionKey - 1);
        key.cmd = static_cast<WORD>(menuId(table, entry));
        keys.push_back(key);
    }
    return keys.empty() ? nullptr : CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

} // namespace win32
