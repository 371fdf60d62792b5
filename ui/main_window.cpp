/*
 * Joins the Qt main window to the session in both directions. Commands, class picks, dropped files
 * and the close box go to m_session, which answers through the view methods; these update the
 * panels or open a dialog. The constructor therefore builds the menu, controls and panels before
 * it starts the session. Characters count from 1, while m_panels counts from 0.
 */
#include "ui/main_window.h"

// Std
#include <algorithm>
#include <iterator>
#include <utility>

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QRadioButton>

// Project
#include "session/windows/tables.h"
#include "ui/character_panel.h"
#include "ui/help_windows.h"
#include "ui/look.h"
#include "ui/magic_editor.h"
#include "ui/messages.h"
#include "ui/open_dialog.h"

namespace ui {

// The session receives this window as its view before any control exists, so it must not call the
// view methods until start() below.
MainWindow::MainWindow(session::Opener opener, QWidget *parent)
    : QMainWindow(parent), m_session(*this, std::move(opener)),
      m_askPath([](QWidget *dialogParent) { return askForSaveState(dialogParent); })
{
    holdProgramLook(this);
    applyWindowTable(this, session::kMainWindow);

    const auto run = [this](session::Command command, int character) { m_session.run(command, character); };
    m_menu = buildMenuBar(menuBar(), session::kMainWindow, run);
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize(session::kMainWindow));
    setCentralWidget(client);
    m_controls = std::make_unique<WindowControls>(
        session::kMainWindow, client, run, 0, [](const session::Control &row, QWidget *frameParent) -> QGroupBox * {
            // Only a row that belongs to a character gets a CharacterPanel, which makes the typed
            // lookup in the loop below possible.
            return row.character != 0 ? new CharacterPanel(row.character, frameParent) : nullptr;
        });
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        auto *p = m_controls->get<CharacterPanel>(session::kPanelFrames[static_cast<std::size_t>(n - 1)].name.view());
        // Has to come before filterFieldEvents, which walks the field pointers stored here, and
        // after WindowControls has put the controls into the frames.
        p->adoptControls();
        p->filterFieldEvents(this);
        connect(p, &CharacterPanel::classPicked, this, [this](int character) { m_session.classPicked(character); });
        // Character 1 is kept at index 0; panel() subtracts the same 1 when it looks a character
        // up.
        m_panels[static_cast<std::size_t>(n - 1)] = p;
    }
    // The menu bar sits above the client area; the window is exactly both.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
    // From here on the session may call back, and the view methods find m_menu, m_controls and
    // m_panels filled.
    m_session.start();
    m_controls->focusFirst();
}

MainWindow::~MainWindow() = default;

void MainWindow::confirm(const std::string &text) { showConfirmation(this, text); }

void MainWindow::warn(const std::string &text) { showWarning(this, text); }

session::Answer MainWindow::ask(const session::Question &question) { return askAboutChangedFile(this, question); }

std::optional<std::string> MainWindow::askForPath()
{
    const std::optional<QString> path = m_askPath(this);
    // A cancelled dialog stays distinct from a path: it becomes an empty optional, not an empty
    // text.
    if (!path)
        return std::nullopt;
    return path->toStdString();
}

void MainWindow::showCharacter(int character, const savestate::PanelValues &values) { panel(character).show(values); }

void MainWindow::showClassNote(int character, const std::string &note)
{
    panel(character).setClassNote(QString::fromStdString(note));
}

savestate::PanelValues MainWindow::typedCharacter(int character) const { return panel(character).typed(); }

void MainWindow::focusField(int character, savestate::StatField stat) { focusControl(panel(character).field(stat)); }

void MainWindow::enableEditing(bool enabled)
{
    // Controls and menu entries are held separately, so both need switching; otherwise a command
    // could stay reachable through one of them.
    m_controls->enableWithFile(enabled);
    enableWithFile(m_menu, enabled);
}

void MainWindow::showSelectedCharacter(int character)
{
    auto *option = qobject_cast<QRadioButton *>(m_controls->made().find([character](const session::Control &row) {
        return row.content == session::Content::SelectedCharacter && row.character == character;
    }));
    // Radio buttons with the same parent exclude each other by default, so checking one also
    // clears the one checked before.
    option->setChecked(true);
}

void MainWindow::showMagicEditor(int character, const savestate::SpellTexts &charges)
{
    MagicEditor editor(m_session, character, charges, this);
    // exec() returns only once the dialog is closed, so the local editor outlives the commands it
    // sends to the session.
    editor.exec();
}

void MainWindow::showAbout()
{
    AboutWindow about(this);
    about.exec();
}

void MainWindow::showInfo()
{
    InfoWindow info(this);
    info.exec();
}

void MainWindow::endProgram()
{
    // Nothing is asked and nothing is written: the window closes and the
    // program ends at once.
    m_ending = true;
    // m_ending must already be set: close() delivers the close event at once, and closeEvent would
    // otherwise run Exit from here.
    close();
    QCoreApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The close box, Alt+F4 and the window manager's Close are Exit.
    if (!m_ending)
        m_session.run(session::Command::Exit);
    // Accepted whatever Exit did, so the command cannot keep the window open.
    event->accept();
}

namespace {

// What a drag carries, as the session takes it: the local path of each item,
// or an empty text for anything that is not a local file.
std::vector<std::string> droppedItems(const QMimeData *data)
{
    std::vector<std::string> items;
    if (!data || !data->hasUrls())
        return items;
    const QList<QUrl> urls = data->urls();
    // Each item keeps its place, so the session sees the true count: a local file dragged with a
    // web link gives two items, the path and an empty text.
    std::transform(urls.begin(), urls.end(), std::back_inserter(items), [](const QUrl &url) {
        return url.isLocalFile() ? url.toLocalFile().toStdString() : std::string();
    });
    return items;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Only asks whether the items would be taken; drop() is not called until the user lets go.
    if (m_session.acceptsDrop(droppedItems(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const std::vector<std::string> items = droppedItems(event->mimeData());
    // The session is asked again instead of remembering the answer from the drag's entry, so its
    // state at the moment of the drop decides.
    if (!m_session.acceptsDrop(items)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_session.drop(items);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A text field claims Ctrl+X (and would claim other chords) for itself;
    // leaving the override unaccepted lets the menu bar's keys act, with the
    // field's text and the clipboard untouched.
    if (event->type() == QEvent::ShortcutOverride) {
        // Key and modifiers are compared as one sequence: an entry on Ctrl+X matches that chord
        // but not a plain X, which goes on to the field.
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        if (std::any_of(m_menu.begin(), m_menu.end(), [&pressed](const auto &made) {
                return !made.second->shortcut().isEmpty() && made.second->shortcut() == pressed;
            }))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ui
