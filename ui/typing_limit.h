#pragma once

// Qt
#include <QObject>

class QLineEdit;

namespace ui {

// Limits what the user types or pastes into a field to `limit` characters (a
// longer paste is cut to fit), while a longer text the program puts there
// with setText() (a loaded level of 255 in a two-character field) stays whole:
// the user can shorten such a text but never lengthen it.
class TypingLimit : public QObject {
    Q_OBJECT
public:
    // Takes charge of `field`'s maximum length.
    TypingLimit(int limit, QLineEdit *field);

    // Puts `text` into a field whole, whatever its limit.
    static void setText(QLineEdit *field, const QString &text);

private:
    void follow(const QString &text);

    int m_limit;
    QLineEdit *m_field;
};

} // namespace ui
