#include "win32/main_window.h"

// Std
#include <vector>

// System
#include <shellapi.h>

// Project
#include "session/windows/tables.h"
#include "win32/help_windows.h"
#include "win32/magic_editor.h"
#include "win32/messages.h"
#include "win32/open_dialog.h"
#include "win32/text.h"
#include "win32/twips.h"

namespace win32 {

MainWindow::MainWindow() : TableWindow(session::kMainWindow, nullptr), m_session(*this)
{
    addClassNotes();
    // Dropped files come as WM_DROPFILES: what DragAcceptFiles does, without
    // loading shell32 at start for it.
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
    m_session.start();
}

// The tooltip belongs to the window and goes with it.
MainWindow::~MainWindow() = default;

void MainWindow::addClassNotes()
{
    m_classNotes = Tooltip::make(hwnd());
    // Wide enough for the note to wrap rather than run off the screen.
    m_classNotes.setMaxWidth(scaledPixels(400, dpi()));
    for (int n = 1; n <= savestate::kCharacterCount; ++n)
        m_classNotes.add(classList(n));
}

TextField MainWindow::statField(int character, savestate::StatField stat) const
{
    return TextField(controls().control(session::statField(character, stat).name.view()));
}

PickList MainWindow::classList(int character) const
{
    return PickList(controls().made().find([character](const session::Control &row) {
        return row.content == session::Content::ClassEntry && row.character == character;
    }));
}

void MainWindow::onCommand(session::Command command, int character) { m_session.run(command, character); }

void MainWindow::onNotification(const session::Control &row, HWND control, UINT code)
{
    // A pick of the player's, also of the entry already shown; a move through
    // the open list is no pick until the list closes on it.
    if (row.content != session::Content::ClassEntry)
        return;
    if (code == CBN_SELENDOK || (code == CBN_SELCHANGE && !PickList(control).isDroppedDown()))
        m_session.classPicked(row.character);
}

// The close box, Alt+F4 and the system menu's Close are Exit.
void MainWindow::onClose() { m_session.run(session::Command::Exit); }

LRESULT MainWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_DROPFILES:
        takeDrop(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_DPICHANGED: {
        const LRESULT result = TableWindow::onMessage(message, wParam, lParam);
        m_classNotes.setMaxWidth(scaledPixels(400, dpi()));
        return result;
    }
    case WM_DESTROY:
        TableWindow::onMessage(message, wParam, lParam);
        PostQuitMessage(0);
        return 0;
    default:
        return TableWindow::onMessage(message, wParam, lParam);
    }
}

void MainWindow::takeDrop(HDROP drop)
{
    // Each dropped item as the session takes it: its path in UTF-8.
    std::vector<std::string> items;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // With no buffer the call gives the length without the closing null. A path of 8
        // characters gets a buffer of 9 and is cut back to 8, so no null ends up in the string.
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(length + 1, L'\0');
        DragQueryFileW(drop, i, path.data(), length + 1);
        path.resize(length);
        items.push_back(narrow(path));
    }
    // Frees the drop's memory, so it follows the last read and runs even when the items are then
    // ignored.
    DragFinish(drop);
    // While a window of the program is open over it, the main window takes
    // nothing.
    if (IsWindowEnabled(hwnd()))
        m_session.drop(items);
}

void MainWindow::confirm(const std::string &text) { showConfirmation(hwnd(), text); }

void MainWindow::warn(const std::string &text) { showWarning(hwnd(), text); }

session::Answer MainWindow::ask(const session::Question &question) { return askAboutChangedFile(hwnd(), question); }

std::optional<std::string> MainWindow::askForPath() { return askForSaveState(hwnd()); }

void MainWindow::showCharacter(int character, const savestate::PanelValues &values)
{
    if (values.classEntry)
        classList(character).select(*values.classEntry);
    for (const savestate::StatInfo &info : savestate::kStats)
        statField(character, info.stat).setText(widen(values.text(info.stat)));
}

void MainWindow::showClassNote(int character, const std::string &note)
{
    m_classNotes.setNote(classList(character), widen(note));
}

savestate::PanelValues MainWindow::typedCharacter(int character) const
{
    savestate::PanelValues typed;
    typed.classEntry = classList(character).selected();
    for (const savestate::StatInfo &info : savestate::kStats)
        typed.text(info.stat) = narrow(statField(character, info.stat).text());
    return typed;
}

void MainWindow::focusField(int character, savestate::StatField stat) { focusControl(statField(character, stat)); }

void MainWindow::enableEditing(bool enabled)
{
    controls().enableWithFile(enabled);
    enableWithFile(GetMenu(hwnd()), table(), enabled);
    DrawMenuBar(hwnd());
}

void MainWindow::showSelectedCharacter(int character)
{
    for (const auto &[row, control] : controls().made()) {
        if (row->content == session::Content::SelectedCharacter)
            OptionButton(control).setChecked(row->character == character);
    }
}

void MainWindow::showMagicEditor(int character, const savestate::SpellTexts &charges)
{
    // The editor lives for this call only; runModal() returns once its window is gone or the
    // program is ending.
    MagicEditor editor(m_session, character, charges, hwnd());
    editor.runModal();
}

void MainWindow::showAbout() { win32::showAbout(hwnd()); }

void MainWindow::showInfo() { win32::showInfo(hwnd()); }

// Nothing is asked and nothing is written: the window closes and the program
// ends at once.
void MainWindow::endProgram() { close(); }

} // namespace win32
