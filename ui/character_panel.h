#pragma once

// Std
#include <array>
#include <cstdint>
#include <optional>

// Qt
#include <QGroupBox>

// Project
#include "savestate/character.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace ui {

// One character of the party, as the main window shows it four times side
// by side: a frame (object name Frame2, Frame4, Frame5 or Frame6) holding the
// class list, the seven value fields (C1HPTXT and so on, the digit being the
// character number), Max Experience and Magic Editor, all made from the main
// window's table. Every control starts disabled; enable() unlocks them once a
// file is open. The panel keeps the class code the last load found until the
// player picks a class, so a code without a list entry is written back as it
// was.
class CharacterPanel : public QGroupBox {
    Q_OBJECT
public:
    // `character` is 1 to 4. The window's table names and places the frame and
    // makes its controls inside it.
    CharacterPanel(int character, QWidget *parent);
    ~CharacterPanel() override;

    // Takes charge of the controls made inside the frame: the fields, the
    // class list and the two buttons.
    void adoptControls();

    int character() const { return m_character; }

    // How a message names a value: "HP", "Strength" and so on.
    static QString fieldName(savestate::StatField stat);

    // Shows what a load found: the class entry (kept as it was when the code
    // has none, with a tooltip naming the code) and the seven texts.
    void showValues(const savestate::PanelValues &values);
    // What the panel holds now, for a save.
    savestate::PanelValues values() const;

    // Unlocks the class list, the fields and both buttons.
    void enable();

    // The text field of a value. cppcheck misreads the array's element type
    // as an integer here.
    // cppcheck-suppress CastIntegerToAddressAtReturn
    QLineEdit *field(savestate::StatField stat) const { return m_fields[static_cast<std::size_t>(stat)]; }
    // Focuses the field and selects its text, for a message about it.
    void focusField(savestate::StatField stat) const;

    // Lets `filter` see every event of the seven text fields (the main
    // window's shortcut chords).
    void filterFieldEvents(QObject *filter);

private:
    void classPicked();

    int m_character;
    QComboBox *m_classList = nullptr;
    std::array<QLineEdit *, savestate::kStatCount> m_fields{};  // indexed by StatField
    QPushButton *m_maxExperience = nullptr;
    QPushButton *m_magicEditor = nullptr;
    std::optional<std::uint8_t> m_storedClassCode;
};

} // namespace ui
