#pragma once

// Std
#include <array>
#include <cstdint>
#include <optional>

// Qt
#include <QGroupBox>

// Project
#include "savestate/character.h"
#include "session/view.h"

class QComboBox;
class QLineEdit;

namespace ui {

// One character of the party, as the main window shows it once per character
// side by side: a frame holding the class list, the value fields, Max
// Experience and Magic Editor, all made and named from the main window's
// table (session::characterPanel), which also says when they respond.
class CharacterPanel : public QGroupBox {
    Q_OBJECT
public:
    // `character` is 1 to savestate::kCharacterCount. The window's table names and places the frame and
    // makes its controls inside it.
    CharacterPanel(int character, QWidget *parent);
    ~CharacterPanel() override;

    // Takes charge of the controls made inside the frame: the fields and the
    // class list.
    void adoptControls();

    int character() const { return m_character; }

    // Shows a character as the session gives it: the class entry (kept as it
    // is when there is none) and the value texts, whole.
    void show(const savestate::PanelValues &values);
    // The class list's tooltip; empty removes it.
    void setClassNote(const QString &note);
    // What the panel holds now.
    savestate::PanelValues typed() const;

    // The text field of a value. cppcheck misreads the array's element type
    // as an integer here.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    QLineEdit *field(savestate::StatField stat) const { return m_fields[static_cast<std::size_t>(stat)]; }
    // Lets `filter` see every event of the value fields (the main window's
    // shortcut chords).
    void filterFieldEvents(QObject *filter);

signals:
    // The player picked an entry of the class list (even the one shown).
    void classPicked(int character);

private:
    int m_character;
    QComboBox *m_classList = nullptr;
    std::array<QLineEdit *, savestate::kStatCount> m_fields{};  // indexed by StatField
};

} // namespace ui
