#pragma once

// Std
#include <array>
#include <optional>
#include <utility>

// Qt
#include <QDialog>

// Project
#include "savestate/error.h"
#include "savestate/save_state.h"
#include "savestate/spells.h"
#include "ui/write_check.h"

class QLineEdit;
class QPushButton;

namespace ui {

// The magic level editor: one character's spell charges, a and b for each
// spell level 1 to 8, in sixteen one-character fields. It opens showing what
// the file holds, so a player who changes one value keeps the other fifteen;
// a stored value above 9 is shown whole and written back unchanged unless
// the player edits it. Save writes the character's whole block as one
// command and closes the window; the close box writes nothing. Esc does
// nothing. Made afresh for each opening.
class MagicEditor : public QDialog {
    Q_OBJECT
public:
    // `character` is 1 to 4. Reads the character's stored values at once.
    MagicEditor(savestate::SaveState &state, int character, QWidget *parent = nullptr);
    ~MagicEditor() override;

    // Shows the window modally. When a save state is open but its stored
    // values could not be read, says why and returns Rejected without
    // opening: a Save would otherwise write over values the player never saw.
    int exec() override;

    // How messages and screen readers name a spell charge, by block index:
    // "Spell level 3, first value".
    static QString chargeName(int index);

    // The field of a spell charge, by block index (savestate::spellIndex).
    // cppcheck misreads the array's element type as an integer here.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    QLineEdit *field(int index) const { return m_fields[static_cast<std::size_t>(index)]; }

    // Asked before Save writes (the main window's changed-file check). When
    // it reloads the file, the fields show the reloaded values instead.
    void setWriteChecker(WriteChecker checker) { m_writeChecker = std::move(checker); }

    // Save: empty fields become "0", then the block is written; closes on
    // success, and on failure says why and stays open with what was typed.
    void saveCharges();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Makes the window's controls from its table.
    void buildControls();
    void showStoredValues();

    savestate::SaveState &m_state;
    int m_character;
    std::array<QLineEdit *, savestate::kSpellChargeCount> m_fields{};
    QPushButton *m_save = nullptr;
    // Why the stored values could not be shown, if they could not.
    std::optional<savestate::Error> m_readError;
    WriteChecker m_writeChecker;
};

} // namespace ui
