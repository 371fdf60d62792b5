#include "ui/character_panel.h"

// Std
#include <algorithm>
#include <iterator>

// Qt
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Project
#include "savestate/classes.h"
#include "ui/look.h"
#include "ui/twips.h"
#include "ui/typing_limit.h"

namespace ui {
namespace {

using savestate::StatField;

// One row of a character panel: a label on the left, a control on the right.
// Positions in twips, relative to the panel's frame.
struct PanelRow {
    const char *caption;
    int labelTop;
    const char *control;  // the control's name after the C1 to C4 prefix
    int top;
    int width;
    int height;
    std::optional<StatField> stat;  // the text field's value, if the row holds one
    int typingLimit;
    const char *accessibleName;     // "Character %1 ..." with the character number
};

constexpr int kControlLeft = 1110;
constexpr int kLabelLeft = 90;
constexpr int kLabelWidth = 1005;
constexpr int kLabelHeight = 225;

const PanelRow kRows[] = {
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Class: "), 180, "Class", 150, 1335, 315, std::nullopt, 0, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 class")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "HP: "), 510, "HPTXT", 480, 600, 285, StatField::Hp, 3, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 HP")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Strength: "), 810, "StrTXT", 780, 600, 285, StatField::Strength, 2, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 strength")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Agility: "), 1110, "AgilTXT", 1080, 600, 285, StatField::Agility, 2, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 agility")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Intellegence: "), 1410, "IntTXT", 1380, 600, 285, StatField::Intelligence, 2, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 intelligence")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Vitality: "), 1710, "VitTXT", 1680, 600, 285, StatField::Vitality, 2, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 vitality")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Luck: "), 2010, "LuckTXT", 1980, 600, 285, StatField::Luck, 2, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 luck")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Level: "), 2310, "LvlTXT", 2280, 600, 285, StatField::Level, 2, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 level")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Experience: "), 2580, "ExpMAX", 2580, 1305, 225, std::nullopt, 0, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 maximum experience")},
    {QT_TRANSLATE_NOOP("ui::CharacterPanel", "Magic: "), 2820, "MagicE", 2820, 1305, 255, std::nullopt, 0, QT_TRANSLATE_NOOP("ui::CharacterPanel", "Character %1 magic editor")},
};

// The character frames, left to right, and where they stand in twips.
const char *const kFrameNames[] = {"Frame2", "Frame4", "Frame5", "Frame6"};
constexpr int kFrameLefts[] = {120, 2730, 5340, 7950};
constexpr int kFrameTop = 0;
constexpr int kFrameWidth = 2505;
constexpr int kFrameHeight = 3135;

QString controlName(int n, const char *suffix) { return QStringLiteral("C%1%2").arg(n).arg(QLatin1String(suffix)); }

} // namespace

CharacterPanel::CharacterPanel(int character, QWidget *parent) : QGroupBox(parent), m_character(character)
{
    const int n = character;
    const int i = n - 1;
    placed(this, QString::fromLatin1(kFrameNames[i]), twipsRect(kFrameLefts[i], kFrameTop, kFrameWidth, kFrameHeight));
    setAccessibleName(tr("Character %1").arg(n));

    for (const PanelRow &row : kRows) {
        const bool wideClassLabel = n == 1 && row.control == kRows[0].control;
        const bool narrowLabel = !wideClassLabel && (row.control == kRows[0].control || row.control == kRows[1].control);
        auto *label = placed(new QLabel(tr(row.caption), this),
                            controlName(n, row.control) + QStringLiteral("Label"),
                            twipsRect(wideClassLabel ? 120 : kLabelLeft, row.labelTop,
                                      narrowLabel ? 1000 : kLabelWidth, kLabelHeight));

        const QString name = controlName(n, row.control);
        const QRect geometry = twipsRect(kControlLeft, row.top, row.width, row.height);
        QWidget *control = nullptr;
        if (row.stat) {
            auto *edit = placed(new QLineEdit(this), name, geometry);
            new TypingLimit(row.typingLimit, edit);
            m_fields[static_cast<std::size_t>(*row.stat)] = edit;
            control = edit;
        } else if (row.control == kRows[0].control) {
            m_classList = placed(new AtLayoutDpi<QComboBox>(this), name, geometry);
            connect(m_classList, &QComboBox::activated, this, [this] { emit classPicked(m_character); });
            control = m_classList;
        } else if (QLatin1String(row.control) == QLatin1String("ExpMAX")) {
            m_maxExperience = placed(new QPushButton(tr("&Max Experience"), this), name, geometry);
            connect(m_maxExperience, &QPushButton::clicked, this, [this] { emit maxExperienceClicked(m_character); });
            control = m_maxExperience;
        } else {
            m_magicEditor = placed(new QPushButton(tr("Magic Editor"), this), name, geometry);
            connect(m_magicEditor, &QPushButton::clicked, this, [this] { emit magicEditorClicked(m_character); });
            control = m_magicEditor;
        }
        control->setAccessibleName(tr(row.accessibleName).arg(n));
        control->setEnabled(false);
        label->setBuddy(control);
    }

    for (const savestate::CharacterClass &c : savestate::kClasses)
        m_classList->addItem(QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
    m_classList->setCurrentIndex(0);
}

CharacterPanel::~CharacterPanel() = default;

void CharacterPanel::show(const session::CharacterShown &shown)
{
    if (shown.classEntry)
        m_classList->setCurrentIndex(*shown.classEntry);
    for (const savestate::StatInfo &info : savestate::kStats)
        TypingLimit::setText(field(info.stat), QString::fromStdString(shown.texts[static_cast<std::size_t>(info.stat)]));
}

void CharacterPanel::setClassNote(const QString &note) { m_classList->setToolTip(note); }

session::CharacterTyped CharacterPanel::typed() const
{
    session::CharacterTyped typed;
    if (m_classList->currentIndex() >= 0)
        typed.classEntry = m_classList->currentIndex();
    for (const savestate::StatInfo &info : savestate::kStats)
        typed.texts[static_cast<std::size_t>(info.stat)] = field(info.stat)->text().toStdString();
    return typed;
}

void CharacterPanel::setEditingEnabled(bool enabled)
{
    m_maxExperience->setEnabled(enabled);
    m_magicEditor->setEnabled(enabled);
    for (QLineEdit *f : m_fields)
        f->setEnabled(enabled);
    m_classList->setEnabled(enabled);
}

void CharacterPanel::focusField(StatField stat) const
{
    field(stat)->setFocus(Qt::OtherFocusReason);
    field(stat)->selectAll();
}

std::vector<QWidget *> CharacterPanel::tabChain() const
{
    return {
        field(StatField::Hp),   field(StatField::Strength), field(StatField::Agility),
        field(StatField::Intelligence), field(StatField::Vitality), field(StatField::Luck),
        m_classList,            m_maxExperience,            field(StatField::Level),
    };
}

void CharacterPanel::filterFieldEvents(QObject *filter)
{
    for (QLineEdit *f : m_fields)
        f->installEventFilter(filter);
}

} // namespace ui
