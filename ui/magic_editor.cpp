#include "ui/magic_editor.h"

// Qt
#include <QGroupBox>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Project
#include "session/error_words.h"
#include "ui/messages.h"
#include "ui/look.h"
#include "ui/twips.h"
#include "ui/typing_limit.h"

namespace ui {
namespace {

// One spell level's row inside Frame1, in twips. The labels sit a little
// lower than the fields, and the slashes do not all line up with them.
struct LevelRow {
    int fieldTop;
    int levelLabelTop;
    int slashTop;
};

constexpr LevelRow kLevelRows[savestate::kSpellLevels] = {
    {180, 240, 240},   {510, 570, 540},   {810, 870, 870},   {1110, 1170, 1140},
    {1410, 1470, 1470}, {1710, 1770, 1740}, {2010, 2070, 2070}, {2310, 2370, 2340},
};

constexpr int kFieldALeft = 510;
constexpr int kFieldBLeft = 1020;
constexpr int kFieldWidth = 350;
constexpr int kFieldHeight = 285;
constexpr int kLevelLabelLeft = 150;
constexpr int kLevelLabelWidth = 330;
constexpr int kSlashLeft = 840;
constexpr int kSlashWidth = 165;
constexpr int kLabelHeight = 195;
// Label9 to Label16 name the levels; Label1 to Label8 are the slashes.
constexpr int kFirstLevelLabel = 9;

} // namespace

MagicEditor::MagicEditor(session::Session &session, int character, const savestate::SpellTexts &charges,
                         QWidget *parent)
    : QDialog(parent), m_session(session)
{
    setObjectName(QStringLiteral("Form4"));
    holdProgramLook(this);
    setWindowTitle(tr("Magic Level Editor"));
    // A tool window: narrow title bar with a close box only, no task-bar entry.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // An icon of its own, and an empty one, so it does not take the main window's.
    setWindowIcon(QIcon());
    setFixedSize(twipsRect(0, 0, 2535, 2745).size());

    auto *frame = placed(new QGroupBox(this), QStringLiteral("Frame1"), twipsRect(60, -30, 1485, 2715));
    buildFields(frame);
    m_save = placed(new QPushButton(tr("&Save"), this), QStringLiteral("Command1"),
                    twipsRect(1620, 60, 855, 285));
    m_save->setDefault(true);
    m_save->setAccessibleName(tr("Save spell charges of character %1").arg(character));
    connect(m_save, &QPushButton::clicked, this, &MagicEditor::saveCharges);

    // Lv1a, Lv1b, Lv2a, Lv2b and on to Lv8b, then Save.
    QWidget *previous = nullptr;
    for (int level = 1; level <= savestate::kSpellLevels; ++level) {
        for (const bool second : {false, true}) {
            QWidget *next = field(savestate::spellIndex(level, second));
            if (previous)
                QWidget::setTabOrder(previous, next);
            previous = next;
        }
    }
    QWidget::setTabOrder(previous, m_save);

    showCharges(charges);
    // Typing replaces the first value rather than being refused beside it.
    field(0)->setFocus(Qt::OtherFocusReason);
    field(0)->selectAll();
}

MagicEditor::~MagicEditor() = default;

void MagicEditor::buildFields(QWidget *frame)
{
    for (int level = 1; level <= savestate::kSpellLevels; ++level) {
        const LevelRow &row = kLevelRows[level - 1];
        auto *levelLabel = placed(new QLabel(tr("LV%1:").arg(level), frame),
                                  QStringLiteral("Label%1").arg(kFirstLevelLabel + level - 1),
                                  twipsRect(kLevelLabelLeft, row.levelLabelTop, kLevelLabelWidth, kLabelHeight));
        placed(new QLabel(QStringLiteral(" / "), frame), QStringLiteral("Label%1").arg(level),
               twipsRect(kSlashLeft, row.slashTop, kSlashWidth, kLabelHeight));
        for (const bool second : {false, true}) {
            const int index = savestate::spellIndex(level, second);
            auto *edit = placed(new QLineEdit(frame), QStringLiteral("Lv%1%2").arg(level).arg(QLatin1Char(second ? 'b' : 'a')),
                                twipsRect(second ? kFieldBLeft : kFieldALeft, row.fieldTop, kFieldWidth, kFieldHeight));
            new TypingLimit(1, edit);
            edit->setAccessibleName(QString::fromStdString(session::chargeName(index)));
            m_fields[static_cast<std::size_t>(index)] = edit;
        }
        levelLabel->setBuddy(field(savestate::spellIndex(level, false)));
    }
}

void MagicEditor::showCharges(const savestate::SpellTexts &texts)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString text = QString::fromStdString(texts[i]);
        if (m_fields[i]->text() != text)
            TypingLimit::setText(m_fields[i], text);
    }
}

savestate::SpellTexts MagicEditor::typedCharges() const
{
    savestate::SpellTexts texts;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        texts[i] = m_fields[i]->text().toStdString();
    return texts;
}

void MagicEditor::focusCharge(int index)
{
    field(index)->setFocus(Qt::OtherFocusReason);
    field(index)->selectAll();
}

void MagicEditor::closeSaved() { accept(); }

void MagicEditor::saveCharges() { m_session.saveCharges(*this); }

void MagicEditor::confirm(const std::string &text) { showConfirmation(this, text); }

void MagicEditor::warn(const std::string &text) { showWarning(this, text); }

session::Answer MagicEditor::ask(const session::Question &question) { return askAboutChangedFile(this, question); }

void MagicEditor::keyPressEvent(QKeyEvent *event)
{
    // Esc would reject the dialog; here it does nothing. The close box still
    // closes the window.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
