#pragma once

// The controls, menu bar and keys of a window, made from its table
// (session/windows/tables.h): one child window of a standard class per row, so
// the Win32 windows hold the same controls in the same places, with the same
// captions, typing limits and tab order as the Qt windows.

// Std
#include <string>
#include <string_view>

// System
#include <windows.h>

// Project
#include "session/windows/table_reading.h"
#include "session/windows/tables.h"
#include "win32/look.h"

namespace win32 {

// The child windows made from a window's table.
class WindowControls {
public:
    // Makes a control for every row of `table` but its timers, in `window`:
    // a group box for a frame; a static for a label (its caption or the text
    // of its content, wrapped or on one line as its text flow says), a picture
    // or an etched rule (drawn by draw()); an edit with its typing limit; a
    // drop-down list of the classes (savestate::kClasses), pick only; a push
    // button (the default one where the row has a role); a radio button. Each gets its
    // row's id (control_ids.h), its state at start, its font, and its
    // accessible name where the table gives one (given when a screen reader
    // first asks about one of them: giveAccessibleNames). The controls that Tab
    // reaches come first in the window's z-order, in the table's tab order,
    // each right after the label that names it, so Tab follows the table and
    // screen readers read each label as its control's name; the frames come
    // last, beneath what lies in them (session::tabChain gives the order).
    // `openedFor` is the character a %1 of the window stands for. Everything
    // is placed for `dpi`.
    WindowControls(const session::Window &table, HWND window, int openedFor, int dpi);
    ~WindowControls();
    WindowControls(const WindowControls &) = delete;
    WindowControls &operator=(const WindowControls &) = delete;

    // Places every control at its table place and gives it its font, both
    // for `dpi`: on creation, and again on a monitor of another DPI.
    void layOut(int dpi);

    // The control of the row named `name`; null where there is none.
    HWND control(std::string_view name) const { return m_made.named(name); }
    // Each row with its control, in the table's order.
    const session::MadeControls<HWND> &made() const { return m_made; }

    // Locks or unlocks every control the table makes available with an open
    // file (session::Availability::WithFile).
    void enableWithFile(bool enabled) const;

    // Draws an owner-drawn control (a picture, an etched rule) on
    // `background`; false for a control that is none of them.
    bool draw(const DRAWITEMSTRUCT &item, HBRUSH background) const;

    // Gives every control with an accessible name in the table that name,
    // once, starting COM and the system's annotation service for it; a
    // control's first WM_GETOBJECT calls it.
    void giveAccessibleNames();
    // Withdraws the accessible names given to the controls; the window calls
    // it while it is being destroyed.
    void forgetAccessibleNames();

private:
    HWND make(const session::Control &row);
    static void giveAccessibleName(HWND control, const std::string &name);
    void place(const session::Control &row, HWND control, int dpi) const;

    const session::Window &m_table;
    HWND m_window;
    int m_openedFor;
    int m_dpi;
    session::MadeControls<HWND> m_made;
    Font m_dialogFont;
    Font m_creditFont;
    bool m_namesGiven = false;
};

// The menu bar of `table`, in order: each menu and entry captioned with its
// access letter, each entry with its shortcut's key name after a tab, greyed
// where the table says; entries carry their ids (control_ids.h). Null for a
// window without a menu bar.
HMENU makeMenuBar(const session::Window &table);

// Greys or enables the entries of `menu` (made by makeMenuBar from `table`)
// that the table makes available with an open file; the caller redraws the
// bar.
void enableWithFile(HMENU menu, const session::Window &table, bool enabled);

// The keys of `table`'s menu entries' shortcuts, which act wherever the focus
// is in the window, text fields included; null where there are none.
HACCEL makeAccelerators(const session::Window &table);

} // namespace win32
