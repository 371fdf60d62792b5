/*
 * Shows one character's spell charges in a dialog whose commands go to the session together with
 * this window as their view. The texts live only in the fields: fillFields writes them and
 * typedCharges reads them back, both by block index.
 */
#include "ui/magic_editor.h"

// Qt
#include <QKeyEvent>
#include <QLineEdit>

// Project
#include "session/windows/tables.h"
#include "ui/messages.h"
#include "ui/look.h"
#include "ui/typing_limit.h"
#include "ui/window_builder.h"

namespace ui {

MagicEditor::MagicEditor(session::Session &session, int character, const savestate::SpellTexts &charges,
                         QWidget *parent)
    : QDialog(parent), m_session(session)
{
    holdProgramLook(this);
    applyWindowTable(this, session::kMagicEditor);
    const WindowControls built(
        session::kMagicEditor, this, [this](session::Command command, int) { m_session.run(command, *this); },
        character);
    // Storing by block index frees the rest from the table's order: a row with spellCharge 3 fills
    // m_fields[3], which shows texts[3].
    for (const auto &[row, widget] : built.made()) {
        if (row->content == session::Content::SpellCharge)
            m_fields[static_cast<std::size_t>(row->spellCharge)] = qobject_cast<QLineEdit *>(widget);
    }
    // Must follow the loop, because fillFields uses each stored pointer.
    fillFields(charges);
    // The first field, with its value selected: typing replaces it rather
    // than being refused beside it.
    built.focusFirst();
}

MagicEditor::~MagicEditor() = default;

void MagicEditor::showCharges(const savestate::SpellTexts &texts) { fillFields(texts); }

void MagicEditor::fillFields(const savestate::SpellTexts &texts)
{
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const QString text = QString::fromStdString(texts[i]);
        // A field that already holds the text is not touched, so its cursor and selection stay as
        // they are.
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

void MagicEditor::focusCharge(int index) { focusControl(field(index)); }

// Ends the exec() loop that MainWindow::showMagicEditor is waiting in.
void MagicEditor::closeSaved() { accept(); }

void MagicEditor::confirm(const std::string &text) { showConfirmation(this, text); }

void MagicEditor::warn(const std::string &text) { showWarning(this, text); }

session::Answer MagicEditor::ask(const session::Question &question) { return askAboutChangedFile(this, question); }

void MagicEditor::keyPressEvent(QKeyEvent *event)
{
    // Esc would reject the dialog; here it does nothing. The close box still
    // closes the window.
    if (event->matches(QKeySequence::Cancel)) {
        // Accepting keeps the key from travelling on to the parent widget.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace ui
