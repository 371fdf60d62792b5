#include "ui/typing_limit.h"

// Std
#include <algorithm>

// Qt
#include <QLineEdit>

namespace ui {

TypingLimit::TypingLimit(int limit, QLineEdit *field) : QObject(field), m_limit(limit), m_field(field)
{
    // QLineEdit's own maximum length holds for typing and pasting, and cuts
    // a paste to fit; it follows the text, so it never drops below what the
    // field holds and shrinks as the user shortens a long loaded value.
    connect(field, &QLineEdit::textChanged, this, &TypingLimit::follow);
    follow(field->text());
}

void TypingLimit::follow(const QString &text)
{
    m_field->setMaxLength(std::max(m_limit, static_cast<int>(text.size())));
}

void TypingLimit::setText(QLineEdit *field, const QString &text)
{
    // Raise the ceiling first: setText() would cut the text to it.
    field->setMaxLength(std::max(field->maxLength(), static_cast<int>(text.size())));
    field->setText(text);
}

} // namespace ui
