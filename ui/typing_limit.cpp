#include "ui/typing_limit.h"

// Std
#include <algorithm>
#include <optional>

// Qt
#include <QLineEdit>

// Project
#include "session/typing_limit.h"

namespace ui {

TypingLimit::TypingLimit(int limit, QLineEdit *field) : QValidator(field), m_limit(limit), m_field(field)
{
    // QLineEdit's own maximum length holds for typing and pasting, and cuts
    // a paste to fit; it follows the text, so it never drops below what the
    // field holds and shrinks as the user shortens a long loaded value.
    connect(field, &QLineEdit::textChanged, this, &TypingLimit::follow);
    follow(field->text());
    field->setValidator(this);
}

void TypingLimit::follow(const QString &text)
{
    m_committed = text;
    m_field->setMaxLength(std::max(m_limit, static_cast<int>(text.size())));
}

void TypingLimit::setText(QLineEdit *field, const QString &text)
{
    auto *limit = qobject_cast<TypingLimit *>(const_cast<QValidator *>(field->validator()));
    if (limit)
        limit->m_settingText = true;
    // Raise the ceiling first: setText() would cut the text to it.
    field->setMaxLength(std::max(field->maxLength(), static_cast<int>(text.size())));
    field->setText(text);
    if (limit)
        limit->m_settingText = false;
}

QValidator::State TypingLimit::validate(QString &input, int &pos) const
{
    if (m_settingText)
        return Acceptable;
    // Over the limit, the maximum length alone lets a paste replace a
    // selected long value with another text of up to that length; the
    // session's rule keeps what the edit left of the old text and cuts what
    // it put in to fit.
    const std::optional<session::KeptEdit> kept =
        session::keptEdit(m_committed.toStdU16String(), input.toStdU16String(), static_cast<std::size_t>(m_limit));
    if (kept) {
        input = QString::fromStdU16String(kept->text);
        pos = static_cast<int>(kept->caret);
    }
    return Acceptable;
}

} // namespace ui
