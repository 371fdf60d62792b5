#include "ui/character_panel.h"

// Std
#include <iterator>

// Qt
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Project
#include "session/window_tables.h"
#include "ui/typing_limit.h"

namespace ui {
namespace {

using savestate::StatField;

// How a message names each value, in StatField order.
const char *const kFieldNames[] = {
    QT_TRANSLATE_NOOP("ui::CharacterPanel", "HP"),           QT_TRANSLATE_NOOP("ui::CharacterPanel", "Strength"),
    QT_TRANSLATE_NOOP("ui::CharacterPanel", "Agility"),      QT_TRANSLATE_NOOP("ui::CharacterPanel", "Intelligence"),
    QT_TRANSLATE_NOOP("ui::CharacterPanel", "Vitality"),     QT_TRANSLATE_NOOP("ui::CharacterPanel", "Luck"),
    QT_TRANSLATE_NOOP("ui::CharacterPanel", "Level"),
};
static_assert(std::size(kFieldNames) == savestate::kStatCount);

} // namespace

CharacterPanel::CharacterPanel(int character, QWidget *parent) : QGroupBox(parent), m_character(character) {}

void CharacterPanel::adoptControls()
{
    for (const session::Control &row : session::characterPanel(m_character)) {
        QWidget *control = findChild<QWidget *>(QString::fromLatin1(row.name.c_str()), Qt::FindDirectChildrenOnly);
        if (row.content == session::Content::Stat)
            m_fields[static_cast<std::size_t>(row.stat)] = qobject_cast<QLineEdit *>(control);
        else if (row.content == session::Content::ClassEntry)
            m_classList = qobject_cast<QComboBox *>(control);
        else if (row.command == session::Command::MaxExperience)
            m_maxExperience = qobject_cast<QPushButton *>(control);
        else if (row.command == session::Command::MagicEditor)
            m_magicEditor = qobject_cast<QPushButton *>(control);
    }
    connect(m_classList, &QComboBox::activated, this, &CharacterPanel::classPicked);
}

CharacterPanel::~CharacterPanel() = default;

QString CharacterPanel::fieldName(StatField stat) { return tr(kFieldNames[static_cast<std::size_t>(stat)]); }

void CharacterPanel::showValues(const savestate::PanelValues &values)
{
    if (values.classEntry) {
        m_classList->setCurrentIndex(*values.classEntry);
        m_classList->setToolTip(QString());
    } else if (values.storedClassCode) {
        m_classList->setToolTip(
            tr("This file holds class code %1, which has no name here. Saving keeps it unless you pick a class.")
                .arg(*values.storedClassCode));
    }
    m_storedClassCode = values.storedClassCode;
    for (const savestate::StatInfo &info : savestate::kStats)
        TypingLimit::setText(field(info.stat), QString::fromStdString(values.text(info.stat)));
}

savestate::PanelValues CharacterPanel::values() const
{
    savestate::PanelValues values;
    if (m_classList->currentIndex() >= 0)
        values.classEntry = m_classList->currentIndex();
    values.storedClassCode = m_storedClassCode;
    for (const savestate::StatInfo &info : savestate::kStats)
        values.text(info.stat) = field(info.stat)->text().toStdString();
    return values;
}

void CharacterPanel::classPicked()
{
    // The user's pick wins over the code the file held.
    m_storedClassCode.reset();
    m_classList->setToolTip(QString());
}

void CharacterPanel::enable()
{
    m_maxExperience->setEnabled(true);
    m_magicEditor->setEnabled(true);
    for (QLineEdit *f : m_fields)
        f->setEnabled(true);
    m_classList->setEnabled(true);
}

void CharacterPanel::focusField(StatField stat) const
{
    field(stat)->setFocus(Qt::OtherFocusReason);
    field(stat)->selectAll();
}

void CharacterPanel::filterFieldEvents(QObject *filter)
{
    for (QLineEdit *f : m_fields)
        f->installEventFilter(filter);
}

} // namespace ui
