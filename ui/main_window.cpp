#include "ui/main_window.h"

// Std
#include <algorithm>
#include <initializer_list>
#include <utility>

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

// Project
#include "savestate/maximums.h"
#include "session/window_tables.h"
#include "ui/character_panel.h"
#include "ui/look.h"
#include "ui/magic_editor.h"
#include "ui/about_window.h"
#include "ui/error_text.h"
#include "ui/messages.h"
#include "ui/window_builder.h"

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace ui {
namespace {

using savestate::StatField;

const char *const kExperienceConfirmation = QT_TRANSLATE_NOOP(
    "ui::MainWindow", "Maxed out Experience.  You'll gain all the levels you have left until you hit level 99.");

} // namespace

MainWindow::MainWindow(savestate::SaveState::Opener opener, QWidget *parent)
    : QMainWindow(parent), m_state(std::move(opener))
{
    initResources();
    holdProgramLook(this);
    applyWindowTable(this, session::kMainWindow);

    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(clientSize(session::kMainWindow));
    setCentralWidget(client);
    const WindowWidgets built(
        session::kMainWindow, client, [this](session::Command command, int character) { runTableCommand(command, character); },
        0, [](const session::Control &row, QWidget *frameParent) -> QGroupBox * {
            return row.character != 0 ? new CharacterPanel(row.character, frameParent) : nullptr;
        });
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        auto *p = built.get<CharacterPanel>(session::kPanelFrames[static_cast<std::size_t>(n - 1)].name.view());
        p->adoptControls();
        p->filterFieldEvents(this);
        m_panels[static_cast<std::size_t>(n - 1)] = p;
    }
    for (const auto &[row, widget] : built.made()) {
        if (row->content == session::Content::SelectedCharacter)
            m_options[static_cast<std::size_t>(row->character - 1)] = qobject_cast<QRadioButton *>(widget);
    }
    m_save = qobject_cast<QPushButton *>(built.runningCommand(session::Command::Save));
    m_open = qobject_cast<QPushButton *>(built.runningCommand(session::Command::Open));
    m_maxGp = qobject_cast<QPushButton *>(built.runningCommand(session::Command::MaxGold));
    m_maxSteps = qobject_cast<QPushButton *>(built.runningCommand(session::Command::MaxSteps));
    // The menu bar sits above the client area; the window is exactly both.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    buildMenuBar(menuBar(), session::kMainWindow,
                 [this](session::Command command, int character) { runTableCommand(command, character); });
    m_mnuOpen = menuBar()->findChild<QAction *>(QStringLiteral("mnuOpen"));
    m_mnuSave = menuBar()->findChild<QAction *>(QStringLiteral("mnuSave"));
    m_mnuExit = menuBar()->findChild<QAction *>(QStringLiteral("mnuExit"));
    m_muAbout = menuBar()->findChild<QAction *>(QStringLiteral("muAbout"));
    m_mnuInfo = menuBar()->findChild<QAction *>(QStringLiteral("mnuInfo"));
}

void MainWindow::runTableCommand(session::Command command, int character)
{
    switch (command) {
    case session::Command::Open:
        openFile();
        break;
    case session::Command::Save:
        save();
        break;
    case session::Command::MaxGold:
        writeMaxGold();
        break;
    case session::Command::MaxSteps:
        writeMaxSteps();
        break;
    case session::Command::MaxExperience:
        writeMaxExperience(character);
        break;
    case session::Command::MagicEditor:
        openMagicEditor(character);
        break;
    case session::Command::Exit:
        exitProgram();
        break;
    case session::Command::About:
        showAbout();
        break;
    case session::Command::Info:
        showInfo();
        break;
    default:
        break;
    }
}

int MainWindow::selectedCharacter() const
{
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        if (m_options[static_cast<std::size_t>(n - 1)]->isChecked())
            return n;
    }
    return 1;
}

QStringList MainWindow::openFilters()
{
    // On this system "*.*" would hide files without a dot, which a player
    // who picks All Files expects to see.
    return {tr("All Files (*)"), tr("WSC Save State (*.wss)")};
}

QString MainWindow::preselectedFilter() { return openFilters().at(1); }

std::optional<QString> MainWindow::askWithFileDialog(QWidget *parent, bool nativeDialog)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog, !nativeDialog);
    dialog.setNameFilters(openFilters());
    dialog.selectNameFilter(preselectedFilter());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

QString MainWindow::changedQuestion()
{
    return tr("This file has changed since it was opened. Its party may differ from what you see.");
}

QString MainWindow::replacedQuestion()
{
    return tr("This file's path now leads to a different file: it was replaced, or saved anew under this name, "
              "since it was opened. Write Anyway writes into that other file; its party may differ from what "
              "you see.");
}

QString MainWindow::goneQuestion()
{
    return tr("This file was deleted since it was opened. Write Anyway and Reload need a file at this path again; "
              "Cancel keeps your values in the window.");
}

QString MainWindow::writeAnywayText() { return tr("&Write Anyway"); }

QString MainWindow::reloadText() { return tr("&Reload"); }

void MainWindow::openFile()
{
    const std::optional<QString> path = m_askPath(this);
    if (path)
        openPath(*path);
    // Cancelled: nothing changes.
}

void MainWindow::openPath(const QString &path)
{
    m_state.close();
    if (const savestate::Status opened = m_state.open(path.toStdString()); !opened) {
        reportFailure(opened.error());
        return;
    }
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        const auto loaded = savestate::loadCharacter(m_state, n);
        if (!loaded) {
            reportFailure(loaded.error());
            return;
        }
        panel(n).showValues(*loaded);
    }
    enableCommands();
    m_mnuSave->setEnabled(true);
}

void MainWindow::enableCommands()
{
    for (CharacterPanel *p : m_panels)
        p->enable();
    m_maxGp->setEnabled(true);
    m_maxSteps->setEnabled(true);
    m_save->setEnabled(true);
}

WriteCheck MainWindow::readyToWrite(const savestate::Error &refusal)
{
    const QString question = refusal.cause == savestate::Cause::ReplacedSinceRead ? replacedQuestion()
                             : refusal.cause == savestate::Cause::DeletedSinceRead ? goneQuestion()
                                                                                    : changedQuestion();
    QMessageBox box(QMessageBox::Warning, appTitle(), question, QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("changedFileBox"));
    box.setInformativeText(QString::fromStdString(m_state.path()));
    holdPlainText(box);
    QPushButton *write = box.addButton(writeAnywayText(), QMessageBox::AcceptRole);
    QPushButton *reload = box.addButton(reloadText(), QMessageBox::ResetRole);
    QPushButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();

    if (box.clickedButton() == reload) {
        // Reloading a file that is gone would create it empty: open it only
        // where it is again, and otherwise say it is still gone.
        if (refusal.cause == savestate::Cause::DeletedSinceRead) {
            if (const savestate::Status back = m_state.reopen(); !back) {
                reportFailure(back.error());
                return WriteCheck::Cancelled;
            }
        }
        openPath(QString::fromStdString(m_state.path()));
        return WriteCheck::Reloaded;
    }
    if (box.clickedButton() != write)
        return WriteCheck::Cancelled;
    // Writing anyway writes what the player sees into the file now at the
    // path, over whatever the other program left there: open it afresh, so
    // its present bytes and stamp become the editor's view.
    if (const savestate::Status reopened = m_state.reopen(); !reopened) {
        reportFailure(reopened.error());
        return WriteCheck::Cancelled;
    }
    return WriteCheck::Proceed;
}

bool MainWindow::runCommand(const std::function<savestate::Status()> &command, const QString &confirmation)
{
    WriteCheck decided = WriteCheck::Proceed;
    const savestate::Status done = runChecked(
        command, [this](const savestate::Error &refusal) { return readyToWrite(refusal); }, decided);
    if (decided != WriteCheck::Proceed)
        return false;
    if (!done) {
        reportFailure(done.error());
        return false;
    }
    if (!confirmation.isEmpty())
        showConfirmation(this, confirmation);
    return true;
}

void MainWindow::reportFailure(const savestate::Error &error)
{
    showWarning(this, errorText(error));
    if (error.field)
        panel(error.field->character).focusField(static_cast<StatField>(error.field->stat));
}

void MainWindow::save()
{
    savestate::Party party;
    for (int n = 1; n <= savestate::kCharacterCount; ++n)
        party[static_cast<std::size_t>(n - 1)] = panel(n).values();
    runCommand([this, &party] { return savestate::saveParty(m_state, party); }, tr("Saved"));
}

void MainWindow::writeMaxGold()
{
    runCommand([this] { return savestate::maxGold(m_state); }, tr("Saved GP @ 983039"));
}

void MainWindow::writeMaxSteps()
{
    runCommand([this] { return savestate::maxSteps(m_state); }, tr("Saved Steps @ 9961471"));
}

void MainWindow::writeMaxExperience(int k)
{
    runCommand([this, k] { return savestate::maxExperience(m_state, k); }, tr(kExperienceConfirmation));
}

void MainWindow::openMagicEditor(int k)
{
    m_options[static_cast<std::size_t>(k - 1)]->setChecked(true);
    MagicEditor editor(saveState(), selectedCharacter(), this);
    editor.setWriteChecker([this](const savestate::Error &refusal) { return readyToWrite(refusal); });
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

void MainWindow::exitProgram() { close(); }

namespace {

// The one local file a drag carries, if it carries exactly one and nothing else.
std::optional<QString> droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().constFirst().isLocalFile())
        return std::nullopt;
    const QString path = data->urls().constFirst().toLocalFile();
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    // Several files, a folder or anything but a file is refused at once.
    if (droppedFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const std::optional<QString> path = droppedFile(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openPath(*path);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    endProgram();
    event->accept();
}

void MainWindow::endProgram()
{
    // Ends the program at once: nothing is asked and nothing is written.
    m_state.close();
    QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A text field claims Ctrl+X (and would claim other chords) for itself;
    // leaving the override unaccepted lets the window's menu shortcuts act,
    // with the field's text and the clipboard untouched.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        const std::initializer_list<const QAction *> windowChords = {m_mnuOpen, m_mnuSave, m_mnuExit};
        if (std::any_of(windowChords.begin(), windowChords.end(),
                        [&pressed](const QAction *action) { return action->shortcut() == pressed; }))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace ui
