#include "ui/access_keys.h"

// Std
#include <algorithm>

// Qt
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>

namespace ui {
namespace {

bool claims(const QWidget *control, const QWidget *window, const QString &caption, const QKeySequence &letter)
{
    return control->window() == window && control->isVisible() && control->isEnabled() &&
           QKeySequence::mnemonic(caption) == letter;
}

// The one button of the window that `receiver` (where the key goes: the
// focus widget, or the window itself) belongs to whose access letter `key`
// is, when no other control there claims the letter; null otherwise.
QAbstractButton *soleButtonFor(QObject *receiver, const QKeyEvent *key)
{
    if (key->modifiers() != Qt::AltModifier || key->key() < Qt::Key_A || key->key() > Qt::Key_Z ||
        !receiver->isWidgetType())
        return nullptr;
    const QWidget *window = static_cast<QWidget *>(receiver)->window();
    const QKeySequence letter(key->keyCombination());

    // A greyed menu-bar entry opens nothing, so it does not compete.
    const auto menuClaims = [window, &letter](const QMenuBar *bar) {
        const QList<QAction *> entries = bar->actions();
        return bar->window() == window && std::any_of(entries.begin(), entries.end(), [&letter](const QAction *entry) {
                   return entry->isVisible() && entry->isEnabled() && QKeySequence::mnemonic(entry->text()) == letter;
               });
    };
    const auto labelClaims = [window, &letter](const QLabel *label) {
        return label->buddy() && claims(label, window, label->text(), letter);
    };
    const QList<QMenuBar *> bars = window->findChildren<QMenuBar *>();
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    if (std::any_of(bars.begin(), bars.end(), menuClaims) || std::any_of(labels.begin(), labels.end(), labelClaims))
        return nullptr;

    QAbstractButton *sole = nullptr;
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!claims(button, window, button->text(), letter))
            continue;
        if (sole)
            return nullptr;
        sole = button;
    }
    return sole;
}

class AccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Claiming the override keeps the key from the shortcut map, where
        // the other claims would make it ambiguous; the key press that
        // follows then comes here.
        if (event->type() == QEvent::ShortcutOverride && soleButtonFor(watched, static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            if (QAbstractButton *button = soleButtonFor(watched, static_cast<QKeyEvent *>(event))) {
                // As the toolkit presses a button by its letter: visibly, and
                // after the key event has been handled.
                button->animateClick();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void installAccessKeys(QApplication &app)
{
    static QPointer<AccessKeys> installed;
    if (installed)
        return;
    installed = new AccessKeys(&app);
    app.installEventFilter(installed);
}

} // namespace ui
