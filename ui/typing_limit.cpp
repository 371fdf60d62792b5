#include "ui/typing_limit.h"

// Std
#include <algorithm>

// Qt
#include <QLineEdit>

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
    if (m_settingText || input.size() <= m_limit)
        return Acceptable;
    // Over the limit, the maximum length alone lets a paste replace a
    // selected long value with another text of up to that length. Keep what
    // the edit left of the old text and cut what it put in to fit the limit.
    const QString &before = m_committed;
    const qsizetype common = std::min(before.size(), input.size());
    qsizetype head = 0;
    while (head < common && before[head] == input[head])
        ++head;
    qsizetype tail = 0;
    while (tail < common - head && before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
        ++tail;
    const qsizetype inserted = input.size() - head - tail;
    if (inserted == 0)
        return Acceptable;  // characters taken away only
    const qsizetype room = std::max<qsizetype>(0, m_limit - head - tail);
    input = input.left(head) + input.mid(head, std::min(inserted, room)) + input.right(tail);
    pos = static_cast<int>(head + std::min(inserted, room));
    return Acceptable;
}

} // namespace ui
