/*
 * Carries one character's values between the session and the controls inside its frame. The frame
 * does not make those controls: adoptControls finds them by name once they exist, and show, typed
 * and filterFieldEvents rely on the pointers it stores.
 */
#include "ui/character_panel.h"

// Qt
#include <QComboBox>
#include <QLineEdit>

// Project
#include "session/windows/tables.h"
#include "ui/typing_limit.h"

namespace ui {

CharacterPanel::CharacterPanel(int character, QWidget *parent) : QGroupBox(parent), m_character(character) {}

void CharacterPanel::adoptControls()
{
    for (const session::Control &row : session::characterPanel(m_character)) {
        // Only direct children are searched, so a control must have this frame as its parent and
        // the row's name as its object name.
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(row.name.c_str()), Qt::FindDirectChildrenOnly);
        if (row.content == session::Content::Stat)
            m_fields[static_cast<std::size_t>(row.stat)] = qobject_cast<QLineEdit *>(control);
        else if (row.content == session::Content::ClassEntry)
            m_classList = qobject_cast<QComboBox *>(control);
    }
    // activated fires when the user picks an entry, not on setCurrentIndex, so show() never
    // reports a pick.
    connect(m_classList, &QComboBox::activated, this, [this] { emit classPicked(m_character); });
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::show(const savestate::PanelValues &values)
{
    if (values.classEntry)
        m_classList->setCurrentIndex(*values.classEntry);
    for (const savestate::StatInfo &info : savestate::kStats)
        TypingLimit::setText(field(info.stat), QString::fromStdString(values.text(info.stat)));
}

void CharacterPanel::setClassNote(const QString &note) { m_classList->setToolTip(note); }

savestate::PanelValues CharacterPanel::typed() const
{
    savestate::PanelValues typed;
    // The index is -1 when no entry is current; classEntry is then not assigned.
    if (m_classList->currentIndex() >= 0)
        typed.classEntry = m_classList->currentIndex();
    for (const savestate::StatInfo &info : savestate::kStats)
        typed.text(info.stat) = field(info.stat)->text().toStdString();
    return typed;
}

void CharacterPanel::filterFieldEvents(QObject *filter)
{
    for (QLineEdit *f : m_fields)
        f->installEventFilter(filter);
}

} // namespace ui
