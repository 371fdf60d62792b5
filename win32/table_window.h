#pragma once

// A top-level window made from its table, the base of every window of the
// program (session/windows/tables.h lists them): a few thin helpers over an
// HWND, no framework. It registers a window class named after the object
// name the table gives the window, sizes the window so its client area is
// the table's at the DPI of the monitor it is on, makes its controls, menu
// bar and keys (window_builder.h), and gives the window the keyboard
// interface of a dialog: Tab and Shift+Tab in the table's tab order, the
// access letters, Enter for the default button, Esc, and the focus kept
// across activations. It lays itself out again when it moves to a monitor of
// another DPI.

// Std
#include <memory>

// System
#include <windows.h>

// Project
#include "session/commands.h"
#include "session/windows/tables.h"
#include "win32/controls.h"
#include "win32/window_builder.h"

namespace win32 {

class TableWindow {
public:
    virtual ~TableWindow();
    TableWindow(const TableWindow &) = delete;
    TableWindow &operator=(const TableWindow &) = delete;

    HWND hwnd() const { return m_hwnd; }
    const session::Window &table() const { return m_table; }
    const WindowControls &controls() const { return *m_controls; }
    int dpi() const { return m_dpi; }

    // Shows the window (`how` as ShowWindow takes it) and brings it to the
    // front; the focus goes to the first control Tab reaches.
    void show(int how = SW_SHOW);
    // Shows the window modally over its owner: the owner takes no input until
    // the window has closed, and this returns once it has.
    void runModal();
    // Closes the window; an owner that waits in runModal takes input again.
    void close();

    // Hands a message taken from the queue to its window, after the keyboard
    // interface of the program's window it belongs to has had its turn (the
    // menu's keys, then the dialog keys). Every message loop of the program
    // goes through here.
    static void dispatch(MSG &message);

protected:
    // Makes the window, hidden, with its controls; `owner` is the window it
    // belongs to (none for the main window and the splash), `openedFor` the
    // character a %1 of the table stands for.
    TableWindow(const session::Window &table, HWND owner, int openedFor = 0);

    // Every message of the window; the base handles what all windows share
    // and hands the rest to the system.
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A button or a menu entry with a command was pressed or chosen;
    // `character` is the button's (0 for none). A greyed entry's key never
    // comes here.
    virtual void onCommand(session::Command command, int character);
    // Another notification of a control (a class pick, say).
    virtual void onNotification(const session::Control &row, HWND control, UINT code);
    // Esc: nothing unless a window says otherwise.
    virtual void onCancel();
    // The close box, Alt+F4 or the system menu's Close: closes the window.
    virtual void onClose();

    LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam);
    // Puts the focus into `control`, with all of its text selected where it
    // holds text one types into.
    static void focusControl(const Control &control);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Alt and `letter`: presses the one enabled button whose caption has
    // that access letter; where several share it, moves the focus to the next
    // of them and presses none. False where no button has it (a menu's letter,
    // say), which is then the system's.
    bool pressAccessLetter(wchar_t letter);
    static TableWindow *fromHandle(HWND window);

    DWORD style() const;
    DWORD extendedStyle() const;
    SIZE windowSize(int dpi) const;
    void fitClient();
    void placeAtStart();
    void setIcons();
    void restoreFocus();
    HWND firstTabStop() const;
    HBRUSH faceBrush() const;

    const session::Window &m_table;
    HWND m_owner;
    int m_openedFor;
    HWND m_hwnd = nullptr;
    int m_dpi = session::kLayoutDpi;
    std::unique_ptr<WindowControls> m_controls;
    HACCEL m_accelerators = nullptr;
    HBRUSH m_face = nullptr;   // the table's own face, where it fixes one
    HICON m_bigIcon = nullptr;
    HICON m_smallIcon = nullptr;
    HWND m_focus = nullptr;    // the control that had the focus when the window was last active
    bool m_modal = false;
};

} // namespace win32
