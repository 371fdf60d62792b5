#include "ui/main_window.h"

// Std
#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

// Qt
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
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
#include "session/window_tables.h"
#include "session/window_words.h"
#include "ui/character_panel.h"
#include "ui/look.h"
#include "ui/magic_editor.h"
#include "ui/about_window.h"
#include "ui/messages.h"
#include "ui/window_builder.h"

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace ui {
MainWindow::MainWindow(session::Opener opener, QWidget *parent)
    : QMainWindow(parent), m_session(*this, std::move(opener))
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
        connect(p, &CharacterPanel::classPicked, this, [this](int character) { m_session.classPicked(character); });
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
    m_session.start();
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
    case session::Command::None:
    case session::Command::SaveCharges:
    case session::Command::CloseWindow:
        break;
    }
}

QStringList MainWindow::openFilters()
{
    QStringList filters;
    for (const session::OpenFilter &filter : session::openFilters())
        filters.append(QString::fromStdString(filter.caption));
    return filters;
}

QString MainWindow::preselectedFilter()
{
    return openFilters().at(static_cast<qsizetype>(session::kPreselectedOpenFilter));
}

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

void MainWindow::openFile() { m_session.open(); }

void MainWindow::openPath(const QString &path) { m_session.openPath(path.toStdString()); }

void MainWindow::save() { m_session.save(); }

void MainWindow::writeMaxGold() { m_session.maxGold(); }

void MainWindow::writeMaxSteps() { m_session.maxSteps(); }

void MainWindow::writeMaxExperience(int k) { m_session.maxExperience(k); }

void MainWindow::openMagicEditor(int k) { m_session.openMagicEditor(k); }

void MainWindow::confirm(const std::string &text) { showConfirmation(this, text); }

void MainWindow::warn(const std::string &text) { showWarning(this, text); }

session::Answer MainWindow::ask(const session::Question &question) { return askAboutChangedFile(this, question); }

std::optional<std::string> MainWindow::askForPath()
{
    const std::optional<QString> path = m_askPath(this);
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

void MainWindow::focusField(int character, savestate::StatField stat) { panel(character).focusField(stat); }

void MainWindow::enableEditing(bool enabled)
{
    for (CharacterPanel *p : m_panels)
        p->setEditingEnabled(enabled);
    m_maxGp->setEnabled(enabled);
    m_maxSteps->setEnabled(enabled);
    m_save->setEnabled(enabled);
    m_mnuSave->setEnabled(enabled);
}

void MainWindow::showSelectedCharacter(int character)
{
    m_options[static_cast<std::size_t>(character - 1)]->setChecked(true);
}

void MainWindow::showMagicEditor(int character, const savestate::SpellTexts &charges)
{
    MagicEditor editor(m_session, character, charges, this);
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

// What a drag carries, as the session takes it: the local path of each item,
// or an empty text for anything that is not a local file.
std::vector<std::string> droppedItems(const QMimeData *data)
{
    std::vector<std::string> items;
    if (!data || !data->hasUrls())
        return items;
    const QList<QUrl> urls = data->urls();
    std::transform(urls.begin(), urls.end(), std::back_inserter(items), [](const QUrl &url) {
        return url.isLocalFile() ? url.toLocalFile().toStdString() : std::string();
    });
    return items;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (m_session.acceptsDrop(droppedItems(event->mimeData())))
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const std::vector<std::string> items = droppedItems(event->mimeData());
    if (!m_session.acceptsDrop(items)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    m_session.drop(items);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    endProgram();
    event->accept();
}

void MainWindow::endProgram()
{
    // Ends the program at once: nothing is asked and nothing is written.
    m_session.end();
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
