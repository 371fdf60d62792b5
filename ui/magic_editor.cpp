#include "ui/magic_editor.h"

// Qt
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

// Project
#include "session/window_tables.h"
#include "session/window_words.h"
#include "ui/error_text.h"
#include "ui/messages.h"
#include "ui/look.h"
#include "ui/typing_limit.h"
#include "ui/window_builder.h"

namespace ui {

MagicEditor::MagicEditor(savestate::SaveState &state, int character, QWidget *parent)
    : QDialog(parent), m_state(state), m_character(character)
{
    holdProgramLook(this);
    applyWindowTable(this, session::kMagicEditor);
    buildControls();

    showStoredValues();
    // Typing replaces the first value rather than being refused beside it.
    field(0)->setFocus(Qt::OtherFocusReason);
    field(0)->selectAll();
}

MagicEditor::~MagicEditor() = default;

void MagicEditor::buildControls()
{
    const WindowWidgets built(
        session::kMagicEditor, this, [this](session::Command, int) { saveCharges(); }, m_character);
    for (const auto &[row, widget] : built.made()) {
        if (row->content == session::Content::SpellCharge)
            m_fields[static_cast<std::size_t>(row->spellCharge)] = qobject_cast<QLineEdit *>(widget);
    }
    m_save = qobject_cast<QPushButton *>(built.runningCommand(session::Command::SaveCharges));
}

QString MagicEditor::chargeName(int index) { return QString::fromStdString(session::chargeName(index)); }

void MagicEditor::showStoredValues()
{
    const auto stored = savestate::readSpellCharges(m_state, m_character);
    if (!stored) {
        m_readError = stored.error();
        return;
    }
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        TypingLimit::setText(m_fields[i], QString::number((*stored)[i]));
}

int MagicEditor::exec()
{
    // With no save state open there is nothing to protect: the window opens
    // empty and Save says what is missing.
    if (m_readError && m_readError->kind() != savestate::ErrorKind::NoFileOpen) {
        showWarning(parentWidget(), errorText(*m_readError));
        return Rejected;
    }
    return QDialog::exec();
}

void MagicEditor::saveCharges()
{
    savestate::SpellTexts texts;
    for (std::size_t i = 0; i < m_fields.size(); ++i)
        texts[i] = m_fields[i]->text().toStdString();
    savestate::fillEmptySpellTexts(texts);
    // The player sees the "0"s that are written, also when the save fails.
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString filled = QString::fromStdString(texts[i]);
        if (m_fields[i]->text() != filled)
            m_fields[i]->setText(filled);
    }

    WriteCheck decided = WriteCheck::Proceed;
    const savestate::Status saved =
        runChecked([this, &texts] { return savestate::saveSpellCharges(m_state, m_character, texts); }, m_writeChecker, decided);
    if (decided == WriteCheck::Reloaded)
        showStoredValues();
    if (decided != WriteCheck::Proceed)
        return;
    if (!saved) {
        showWarning(this, errorText(saved.error()));
        return;
    }
    accept();
}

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
