/*
 * Shows one character's charges as text fields and carries them between the window and the
 * session. A command goes to the session, which is given this window as its view and calls back
 * through it to read the fields, set the focus, show messages or close. The texts go in and out as
 * typed, with no check here.
 */
#include "win32/magic_editor.h"

// Project
#include "session/windows/tables.h"
#include "win32/messages.h"
#include "win32/text.h"

namespace win32 {

MagicEditor::MagicEditor(session::Session &session, int character, const savestate::SpellTexts &charges, HWND owner)
    : TableWindow(session::kMagicEditor, owner, character), m_session(session)
{
    // The base class has made the controls by now, so the fields can be filled.
    showCharges(charges);
}

TextField MagicEditor::field(int index) const
{
    return TextField(controls().control(session::chargeField(index).name.view()));
}

void MagicEditor::onCommand(session::Command command, int) { m_session.run(command, *this); }

void MagicEditor::showCharges(const savestate::SpellTexts &texts)
{
    for (int i = 0; i < savestate::kSpellChargeCount; ++i) {
        const std::wstring text = widen(texts[static_cast<std::size_t>(i)]);
        // A field that already shows its text keeps its caret and selection.
        if (field(i).text() != text)
            field(i).setText(text);
    }
}

savestate::SpellTexts MagicEditor::typedCharges() const
{
    savestate::SpellTexts texts;
    // Index i names the same charge here as in showCharges, so the order survives the round trip.
    for (int i = 0; i < savestate::kSpellChargeCount; ++i)
        texts[static_cast<std::size_t>(i)] = narrow(field(i).text());
    return texts;
}

void MagicEditor::focusCharge(int index) { focusControl(field(index)); }

void MagicEditor::closeSaved() { close(); }

void MagicEditor::confirm(const std::string &text) { showConfirmation(hwnd(), text); }

void MagicEditor::warn(const std::string &text) { showWarning(hwnd(), text); }

session::Answer MagicEditor::ask(const session::Question &question) { return askAboutChangedFile(hwnd(), question); }

} // namespace win32
