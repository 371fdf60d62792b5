#include "ui/typing_limit.h"

// Std
#include <algorithm>

// Qt
#include <QLineEdit>

namespace ui {

TypingLimit::TypingLimit(int limit, QLineEdit *field) : QValidator(field), m_limit(limit)
{
    // setText() bypasses the validator, so a loaded text is never cut; the
    // ceiling follows every change, so the user can shrink it and not regrow it.
    connect(field, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_ceiling = characterCount(text); });
    m_ceiling = characterCount(field->text());
    field->setValidator(this);
}

int TypingLimit::characterCount(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}

QValidator::State TypingLimit::validate(QString &input, int &) const
{
    return characterCount(input) <= std::max(m_limit, m_ceiling) ? Acceptable : Invalid;
}

} // namespace ui
