#pragma once

// The Qt widgets of a window, made from its table (session/windows/tables.h):
// one loop over the rows, one kind of widget per kind of row.

// Std
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Qt
#include <QWidget>

// Project
#include "session/commands.h"
#include "session/windows/table_reading.h"
#include "session/windows/tables.h"

class QAction;
class QGroupBox;
class QKeySequence;
class QMenuBar;

namespace ui {

// Sets `window` up as its table says: object name, caption, icon (an empty one
// where the table gives none, so a window does not take its parent's), window
// type and border, and the fixed face and text colours the table keeps. A
// window other than the main window gets the table's client size as its fixed
// size; the main window's client area is its central widget, under the menu
// bar, which the caller sizes.
void applyWindowTable(QWidget *window, const session::Window &table);

// The window's client size in pixels.
QSize clientSize(const session::Window &table);

// The key sequence of a table's shortcut; empty for none.
QKeySequence keySequence(const session::Shortcut &shortcut);

// The widgets made from a window's table.
class WindowControls {
public:
    // Runs a button's command; `character` is the button's (0 for none).
    using CommandRunner = std::function<void(session::Command command, int character)>;
    // Makes the frame of a row, where a window keeps frames of a class of its
    // own (the main window's character panels); null for a plain frame.
    using FrameMaker = std::function<QGroupBox *(const session::Control &row, QWidget *parent)>;

    // Makes a widget for every row of `table` but its timers, in the table's
    // order, in `client` or in the frame the row names, and names it, places
    // it and gives it its caption, typing limit, accessible name, font, text
    // flow, state at start, picture and the text of its content; a label its
    // buddy. `openedFor` is the character a %1 of the window stands for. Each
    // button runs its command through `run`. Tab runs through the controls in
    // the table's tab order.
    WindowControls(const session::Window &table, QWidget *client, CommandRunner run, int openedFor = 0,
                   const FrameMaker &makeFrame = {});

    // The widget of the row named `name`; null where there is none.
    QWidget *widget(std::string_view name) const { return m_made.named(name); }
    template <typename Widget>
    Widget *get(std::string_view name) const
    {
        return qobject_cast<Widget *>(widget(name));
    }

    // Each row with its widget, in the table's order.
    const session::MadeControls<QWidget *> &made() const { return m_made; }

    // Locks or unlocks every control the table makes available with an open
    // file (session::Availability::WithFile).
    void enableWithFile(bool enabled) const;
    // Gives the focus to the first control of the tab chain that responds
    // (enabled and shown), with its text selected where it holds text one
    // types into, as the Win32 windows do.
    void focusFirst() const;

private:
    QWidget *make(const session::Control &row, QWidget *parent, const FrameMaker &makeFrame) const;
    void chainTabs() const;

    const session::Window &m_table;
    CommandRunner m_run;
    int m_openedFor;
    session::MadeControls<QWidget *> m_made;
};

// Puts the focus into `control`, with all of its text selected where it holds
// text one types into.
void focusControl(QWidget *control);

// The menu bar's entries made from a table, each with its action.
using MadeMenu = std::vector<std::pair<const session::MenuEntry *, QAction *>>;

// Fills `bar` with the menus and entries of `table`'s menu bar, in order:
// named, captioned, with their shortcuts, greyed where the table says; each
// entry runs its command through `run`. Returns every menu and entry with its
// action (a menu's is its menuAction()), separators left out.
MadeMenu buildMenuBar(QMenuBar *bar, const session::Window &table, const WindowControls::CommandRunner &run);

// Locks or unlocks the menus and entries the table makes available with an
// open file.
void enableWithFile(const MadeMenu &menu, bool enabled);

} // namespace ui
