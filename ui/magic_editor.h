#pragma once

// Std
#include <array>
#include <string>

// Qt
#include <QDialog>

// Project
#include "savestate/spells.h"
#include "session/session.h"
#include "session/view.h"

class QLineEdit;

namespace ui {

// The magic level editor: one character's spell charges, a and b for each
// spell level, in one-character fields (savestate::kSpellChargeCount), shown
// as the session gives them (what the file holds, so a player who changes one
// value keeps the others; a stored value above 9 whole). Save (Enter, Alt+S) hands
// the fields to the session, which writes them and closes the window or says
// why not; the close box writes nothing; Esc does nothing. Made afresh for
// each opening.
class MagicEditor : public QDialog, public session::MagicView {
    Q_OBJECT
public:
    // `character` is 1 to savestate::kCharacterCount; the fields start with
    // `charges`.
    MagicEditor(session::Session &session, int character, const savestate::SpellTexts &charges,
                QWidget *parent = nullptr);
    ~MagicEditor() override;

    // The field of a spell charge, by block index (savestate::spellIndex).
    // cppcheck misreads the array's element type as an integer here.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    QLineEdit *field(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

    // The session's view of this window.
    void confirm(const std::string &text) override;
    void warn(const std::string &text) override;
    session::Answer ask(const session::Question &question) override;
    void showCharges(const savestate::SpellTexts &texts) override;
    savestate::SpellTexts typedCharges() const override;
    void focusCharge(int index) override;
    void closeSaved() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Puts the texts into the fields, by block index.
    void fillFields(const savestate::SpellTexts &texts);

    session::Session &m_session;
    std::array<QLineEdit *, savestate::kSpellChargeCount> m_fields{};
};

} // namespace ui
