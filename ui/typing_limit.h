#pragma once

// Qt
#include <QValidator>

class QLineEdit;

namespace ui {

// Limits what the user types or pastes into a field to `limit` characters,
// while a longer text the program puts there (a loaded level of 255 in a
// two-character field) stays whole: the user can shorten such a text but
// never lengthen it. QLineEdit::setMaxLength would cut the loaded text.
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    // Installs itself on `field`.
    TypingLimit(int limit, QLineEdit *field);

    State validate(QString &input, int &pos) const override;

    // Characters, not UTF-16 units: an emoji counts as one.
    static int characterCount(const QString &text);

private:
    int m_limit;
    int m_ceiling = 0;  // the length of the field's text, whoever set it
};

} // namespace ui
