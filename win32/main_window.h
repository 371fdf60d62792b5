#pragma once

// Std
#include <array>
#include <optional>
#include <string>

// System
#include <windows.h>
#include <shellapi.h>  // HDROP

// Project
#include "session/session.h"
#include "session/view.h"
#include "win32/controls.h"
#include "win32/table_window.h"

namespace win32 {

// The main window: the party in character panels side by side, the command
// row (the maximums, Open, Save) with the credit beside it, and the menu bar,
// all made from the main window's table. It is the session's main view: it
// hands every command, the close box and a dropped file to the session, and
// shows what the session gives it, About and Info included; it ends the
// program when the session says so.
class MainWindow : public TableWindow, public session::MainView {
public:
    MainWindow();
    ~MainWindow() override;

    session::Session &session() { return m_session; }

    // The session's main view.
    void confirm(const std::string &text) override;
    void warn(const std::string &text) override;
    session::Answer ask(const session::Question &question) override;
    std::optional<std::string> askForPath() override;
    void showCharacter(int character, const savestate::PanelValues &values) override;
    void showClassNote(int character, const std::string &note) override;
    savestate::PanelValues typedCharacter(int character) const override;
    void focusField(int character, savestate::StatField stat) override;
    void enableEditing(bool enabled) override;
    void showSelectedCharacter(int character) override;
    void showMagicEditor(int character, const savestate::SpellTexts &charges) override;
    void showAbout() override;
    void showInfo() override;
    void endProgram() override;

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void onCommand(session::Command command, int character) override;
    void onNotification(const session::Control &row, HWND control, UINT code) override;
    void onClose() override;

private:
    TextField statField(int character, savestate::StatField stat) const;
    PickList classList(int character) const;
    void addClassNotes();
    void takeDrop(HDROP drop);

    session::Session m_session;
    Tooltip m_classNotes;
};

} // namespace win32
