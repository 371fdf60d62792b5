/*
 * Turns a window's table into Qt widgets and menu actions. applyWindowTable() sets up the window
 * itself and registers the pictures; the WindowControls constructor makes the widgets row by row,
 * then ties labels to their buddies and chains the tab order. buildMenuBar() makes the menus in
 * one pass. Both keep what they made paired with its row, and the enableWithFile() functions later
 * go over those pairs to lock or unlock by the row's availability.
 */
#include "ui/window_builder.h"

// Std
#include <algorithm>
#include <map>

// Qt
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

// Project
#include "savestate/classes.h"
#include "session/windows/window_words.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/twips.h"
#include "ui/typing_limit.h"

namespace ui {
namespace {

QColor colour(const session::Colour &c) { return QColor(c.red, c.green, c.blue); }

QString nameOf(const session::ObjectName &name) { return QString::fromLatin1(name.c_str()); }

// The etched rule, in the lines the session works out for it.
class EtchedRule : public QWidget {
public:
    EtchedRule(const session::EtchedRuleLines &lines, QWidget *parent) : QWidget(parent), m_lines(lines) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        const session::EtchedRuleLook &look = session::kEtchedRule;
        QPainter painter(this);
        // The shadow spans the full width at the top; the light band starts directly below it,
        // shifted right by the indent and shortened by as much, so it still ends at the right
        // edge.
        painter.fillRect(0, 0, width(), m_lines.shadowHeight, colour(look.shadow));
        painter.fillRect(m_lines.lightIndent, m_lines.shadowHeight, width() - m_lines.lightIndent, m_lines.lightHeight,
                         colour(look.light));
    }

private:
    session::EtchedRuleLines m_lines;
};

Qt::WindowFlags flagsOf(session::WindowKind kind)
{
    switch (kind) {
    case session::WindowKind::MainWindow:
        // A fixed single border: minimise and close, no maximise.
        return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    case session::WindowKind::ToolWindow:
        // Narrow title bar with a close box only, no task-bar entry.
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case session::WindowKind::FixedDialog:
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    case session::WindowKind::Splash:
        // Borderless, with no task-bar entry.
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    }
    // Reached only by a value outside the enumerators, since every case above returns.
    return Qt::Window;
}

} // namespace

QSize clientSize(const session::Window &table)
{
    return QSize(twipsToPixels(table.client.width), twipsToPixels(table.client.height));
}

void applyWindowTable(QWidget *window, const session::Window &table)
{
    // Picture paths resolve only once the resources are registered. WindowControls does not
    // register them itself, so call this function before making the controls of a window with
    // Picture rows.
    loadPictures();
    window->setObjectName(QString::fromLatin1(table.name));
    window->setWindowTitle(QString::fromStdString(session::windowCaption(table)));
    // Qt hides a visible window when its flags change, so the table is to be applied before the
    // window is shown.
    window->setWindowFlags(flagsOf(table.kind));
    window->setWindowIcon(QIcon(pictureResource(table.icon)));
    if (table.kind != session::WindowKind::MainWindow)
        window->setFixedSize(clientSize(table));
    if (table.face || table.text) {
        // Starts from the window's current palette, so a table that gives only one of the two
        // colours leaves the other as it was.
        QPalette palette = window->palette();
        if (table.face)
            palette.setColor(QPalette::Window, colour(*table.face));
        if (table.text)
            palette.setColor(QPalette::WindowText, colour(*table.text));
        window->setPalette(palette);
        window->setAutoFillBackground(true);
    }
}

// Only a reference to the table is kept, so the table must outlive this object. The widgets belong
// to their Qt parents and are not deleted here.
WindowControls::WindowControls(const session::Window &table, QWidget *client, CommandRunner run, int openedFor,
                               const FrameMaker &makeFrame)
    : m_table(table), m_run(std::move(run)), m_openedFor(openedFor)
{
    for (const session::Control &row : table.controls) {
        if (row.kind == session::ControlKind::Timer)
            continue;
        QWidget *parent = row.container.empty() ? client : widget(row.container.view());
        Q_ASSERT(parent);  // a frame comes before what lies in it
        m_made.add(row, make(row, parent, makeFrame));
    }
    // A buddy may come after its label.
    for (const auto &[row, control] : m_made) {
        // The cast is unchecked: only Label rows may name a buddy.
        if (!row->buddy.empty())
            static_cast<QLabel *>(control)->setBuddy(widget(row->buddy.view()));
    }
    chainTabs();
}

// Makes the widget in the switch, then applies what all kinds share: name, place, accessible name,
// font and starting state. It does not record the widget; the constructor adds it to m_made, where
// later rows find it as their container.
QWidget *WindowControls::make(const session::Control &row, QWidget *parent, const FrameMaker &makeFrame) const
{
    using session::ControlKind;
    const QString caption = QString::fromStdString(session::controlCaption(m_table, row, m_openedFor));
    QWidget *control = nullptr;
    switch (row.kind) {
    case ControlKind::Frame: {
        QGroupBox *frame = makeFrame ? makeFrame(row, parent) : nullptr;
        control = frame ? frame : new QGroupBox(parent);
        break;
    }
    case ControlKind::Label: {
        auto *label = new QLabel(parent);
        // A caption or a control text is never markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(QString::fromStdString(session::labelText(m_table, row, m_openedFor)));
        // Line keeps QLabel's default of centring vertically. The other flows start at the top,
        // and only WrappedAtTop also breaks lines at the label's width.
        if (row.flow != session::TextFlow::Line)
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setWordWrap(row.flow == session::TextFlow::WrappedAtTop);
        if (const int inset = session::textInset(m_table, row); inset > 0)
            label->setContentsMargins(inset, 0, 0, 0);
        control = label;
        break;
    }
    case ControlKind::TextField: {
        auto *field = new QLineEdit(parent);
        // The limit makes the field its parent and installs itself as its validator, so no pointer
        // is kept and it goes when the field does.
        if (row.typingLimit > 0)
            new TypingLimit(row.typingLimit, field);
        control = field;
        break;
    }
    case ControlKind::ClassList: {
        auto *list = new AtLayoutDpi<QComboBox>(parent);
        // Items follow the order of kClasses, so an item's index is also the index of its class
        // there. The length is passed along, so the name needs no terminating null.
        for (const savestate::CharacterClass &c : savestate::kClasses)
            list->addItem(QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        list->setCurrentIndex(0);
        control = list;
        break;
    }
    case ControlKind::Button: {
        auto *button = new QPushButton(caption, parent);
        // Compares addresses, so `row` must be the table's own element; a copy of it would never
        // match.
        button->setDefault(&row == session::defaultButton(m_table));
        if (row.command != session::Command::None) {
            // The lambda holds copies of the runner, command and character, so a click does not
            // depend on this object or the row still existing.
            QObject::connect(button, &QPushButton::clicked, button,
                             [run = m_run, command = row.command, character = row.character] { run(command, character); });
        }
        control = button;
        break;
    }
    case ControlKind::OptionButton: {
        auto *option = new AtLayoutDpi<QRadioButton>(caption, parent);
        // Qt makes radio buttons with the same parent exclusive, so the row's container decides
        // which options form a group.
        option->setChecked(row.startsSelected);
        control = option;
        break;
    }
    case ControlKind::Picture: {
        auto *picture = new QLabel(parent);
        // The picture is stretched to the row's rectangle, whatever its own size or proportions.
        picture->setScaledContents(true);
        picture->setPixmap(QPixmap(pictureResource(row.art)));
        control = picture;
        break;
    }
    case ControlKind::EtchedRule:
        control = new EtchedRule(session::etchedRuleLines(row), parent);
        break;
    // The constructor skips Timer rows, and must: `control` would still be null when placed()
    // writes through it.
    case ControlKind::Timer:
        break;
    }
    placed(control, nameOf(row.name), twipsRect(row.place));
    const std::string accessible = session::accessibleName(m_table, row, m_openedFor);
    if (!accessible.empty())
        control->setAccessibleName(QString::fromStdString(accessible));
    if (row.face == session::Face::Credit)
        control->setFont(creditFont());
    // Everything not always available starts locked. enableWithFile() unlocks only the WithFile
    // rows; any other availability is left to the window.
    if (row.availability != session::Availability::Always)
        control->setEnabled(false);
    return control;
}

void WindowControls::chainTabs() const
{
    const std::vector<const session::Control *> chain = session::tabChain(m_table);
    // Links neighbours pairwise: a chain A, B, C gives (A, B), then (B, C). Starting at 1 means
    // that an empty or one-control chain links nothing.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(m_made.of(*chain[i - 1]), m_made.of(*chain[i]));
}

void WindowControls::enableWithFile(bool enabled) const
{
    for (const auto &[row, control] : m_made) {
        if (row->availability == session::Availability::WithFile)
            control->setEnabled(enabled);
    }
}

void WindowControls::focusFirst() const
{
    for (const session::Control *row : session::tabChain(m_table)) {
        QWidget *control = m_made.of(*row);
        // isVisibleTo() asks whether the control would show along with its window, so this also
        // works before the window is on screen; isVisible() would be false for every control then.
        if (control->isEnabled() && control->isVisibleTo(control->window())) {
            focusControl(control);
            return;
        }
    }
}

void focusControl(QWidget *control)
{
    control->setFocus(Qt::OtherFocusReason);
    // A line edit selects its text by itself when Tab brings the focus, but not for
    // OtherFocusReason, so it is done here.
    if (auto *field = qobject_cast<QLineEdit *>(control))
        field->selectAll();
}

QKeySequence keySequence(const session::Shortcut &shortcut)
{
    if (shortcut.empty())
        return {};
    // A function key wins over a letter. Function key 5 gives Key_F1 + 5 - 1, which is Key_F5;
    // letter 'S' gives Key_A + 18, which is Key_S. The letter must be a capital for the offset to
    // hold.
    const int key = shortcut.functionKey != 0 ? Qt::Key_F1 + shortcut.functionKey - 1 : Qt::Key_A + (shortcut.letter - 'A');
    return QKeySequence(QKeyCombination(shortcut.control ? Qt::ControlModifier : Qt::NoModifier, static_cast<Qt::Key>(key)));
}

// The result points at the table's own entries, so the table must outlive it.
MadeMenu buildMenuBar(QMenuBar *bar, const session::Window &table, const WindowControls::CommandRunner &run)
{
    MadeMenu made;
    std::map<std::string_view, QMenu *> menus;
    for (const session::MenuEntry &entry : table.menu) {
        const QString caption = QString::fromStdString(session::menuCaption(table, entry));
        const QString name = nameOf(entry.name);
        const bool enabled = entry.availability == session::Availability::Always;
        switch (entry.kind) {
        case session::MenuKind::Menu: {
            QMenu *menu = bar->addMenu(caption);
            menu->setObjectName(name);
            // Disabling a menu's action greys its title in the bar, so the whole menu cannot be
            // opened.
            menu->menuAction()->setEnabled(enabled);
            menus[entry.name.view()] = menu;
            made.emplace_back(&entry, menu->menuAction());
            break;
        }
        case session::MenuKind::Separator:
            // at() throws for an unknown name, so the table must list a menu before its separators
            // and entries.
            menus.at(entry.menu.view())->addSeparator()->setObjectName(name);
            break;
        case session::MenuKind::Entry: {
            // `bar` is the context object, so the connection ends with it. Menu commands carry no
            // character, hence the 0.
            QAction *action = menus.at(entry.menu.view())
                                  ->addAction(caption, keySequence(entry.shortcut), bar,
                                              [run, command = entry.command] { run(command, 0); });
            action->setObjectName(name);
            action->setEnabled(enabled);
            made.emplace_back(&entry, action);
            break;
        }
        }
    }
    return made;
}

// Covers the menu actions only; a window with both controls and a menu bar also calls the
// WindowControls member of this name, or the two fall out of step.
void enableWithFile(const MadeMenu &menu, bool enabled)
{
    for (const auto &[entry, action] : menu) {
        if (entry->availability == session::Availability::WithFile)
            action->setEnabled(enabled);
    }
}

} // namespace ui
