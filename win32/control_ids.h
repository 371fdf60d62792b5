#pragma once

// How the Win32 windows number their controls and menu entries: by their rows
// in the session's window tables. A program that reads the windows from
// outside (the end-to-end tests' inspector) finds each control's object name
// in the same table by its id (GetDlgCtrlID). Each top-level window's class
// is named after the object name its table gives the window.

// Std
#include <cstddef>

// Project
#include "session/windows/tables.h"

namespace win32 {

// A control's id is this plus its row's index in its window's controls.
inline constexpr int kFirstControlId = 100;
// A menu entry's command id is this plus its index in the window's menu.
inline constexpr int kFirstMenuId = 40000;

constexpr int controlId(const session::Window &window, const session::Control &row)
{
    return kFirstControlId + static_cast<int>(&row - window.controls.begin());
}

// The row of `window` whose control has `id`; null where there is none.
constexpr const session::Control *rowOfControlId(const session::Window &window, int id)
{
    if (id < kFirstControlId || static_cast<std::size_t>(id - kFirstControlId) >= window.controls.size())
        return nullptr;
    return &window.controls[static_cast<std::size_t>(id - kFirstControlId)];
}

constexpr int menuId(const session::Window &window, const session::MenuEntry &entry)
{
    return kFirstMenuId + static_cast<int>(&entry - window.menu.begin());
}

// The menu entry of `window` with command id `id`; null where there is none.
constexpr const session::MenuEntry *entryOfMenuId(const session::Window &window, int id)
{
    if (id < kFirstMenuId || static_cast<std::size_t>(id - kFirstMenuId) >= window.menu.size())
        return nullptr;
    return &window.menu[static_cast<std::size_t>(id - kFirstMenuId)];
}

static_assert(controlId(session::kMainWindow, session::kMainWindow.controls[2]) == kFirstControlId + 2);
static_assert(rowOfControlId(session::kMagicEditor, kFirstControlId) == &session::kMagicEditor.controls[0]);

} // namespace win32
