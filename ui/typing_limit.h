#pragma once

// Qt
#include <QValidator>

class QLineEdit;

namespace ui {

// Limits what the user types or pastes into a field to `limit` characters (a
// longer paste is cut to fit), while a longer text the program puts there
// with setText() (a loaded level of 255 in a two-character field) stays whole:
// the user can take characters away from such a text but never add any
// unless the result fits the limit (a paste over a selected "255" is cut to
// the limit too).
class TypingLimit : public QValidator {
    Q_OBJECT
public:
    // Takes charge of `field`'s maximum length and validator.
    TypingLimit(int limit, QLineEdit *field);

    // Puts `text` into a field whole, whatever its limit.
    static void setText(QLineEdit *field, const QString &text);

    State validate(QString &input, int &pos) const override;

private:
    void follow(const QString &text);

    int m_limit;
    QLineEdit *m_field;
    QString m_committed;       // the field's text before the edit being checked
    bool m_settingText = false;  // the program, not the user, is changing the text
};

} // namespace ui
