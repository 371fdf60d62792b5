#pragma once

// Std
#include <string>

// System
#include <windows.h>

// Project
#include "savestate/spells.h"
#include "session/session.h"
#include "session/view.h"
#include "win32/controls.h"
#include "win32/table_window.h"

namespace win32 {

// The magic level editor: one character's spell charges, a one-character
// field for each of the savestate::kSpellChargeCount, shown as the session
// gives them. Save (Enter, Alt+S)
// hands the fields to the session, which writes them and closes the window or
// says why not; the close box writes nothing; Esc does nothing. Made afresh
// for each opening, and shown modally over the main window.
class MagicEditor : public TableWindow, public session::MagicView {
public:
    // `character` is 1 to savestate::kCharacterCount; the fields start with
    // `charges`.
    MagicEditor(session::Session &session, int character, const savestate::SpellTexts &charges, HWND owner);

    // The session's view of this window.
    void confirm(const std::string &text) override;
    void warn(const std::string &text) override;
    session::Answer ask(const session::Question &question) override;
    void showCharges(const savestate::SpellTexts &texts) override;
    savestate::SpellTexts typedCharges() const override;
    void focusCharge(int index) override;
    void closeSaved() override;

protected:
    void onCommand(session::Command command, int character) override;

private:
    TextField field(int index) const;

    session::Session &m_session;
};

} // namespace win32
