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
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

// Project
#include "savestate/maximums.h"
#include "ui/character_panel.h"
#include "ui/credit.h"
#include "ui/look.h"
#include "ui/magic_editor.h"
#include "ui/about_window.h"
#include "ui/error_text.h"
#include "ui/messages.h"
#include "ui/twips.h"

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
    setObjectName(QStringLiteral("Form2"));
    holdProgramLook(this);
    setWindowTitle(tr("Velmora WSC Save State Editor"));
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    // A fixed single border: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    buildMenus();
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsRect(0, 0, 10560, 3600).size());
    setCentralWidget(client);
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        auto *p = new CharacterPanel(n, client);
        p->filterFieldEvents(this);
        connect(p, &CharacterPanel::maxExperienceClicked, this, &MainWindow::writeMaxExperience);
        connect(p, &CharacterPanel::magicEditorClicked, this, &MainWindow::openMagicEditor);
        m_panels[static_cast<std::size_t>(n - 1)] = p;
    }
    buildCommandRow(client);
    buildSelectedCharacterGroup(client);
    setTabOrder();
    // The menu bar sits above the client area; the window is exactly both.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_mnuOpen = file->addAction(tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), this, &MainWindow::openFile);
    m_mnuOpen->setObjectName(QStringLiteral("mnuOpen"));
    m_mnuSave = file->addAction(tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), this, &MainWindow::save);
    m_mnuSave->setObjectName(QStringLiteral("mnuSave"));
    m_mnuSave->setEnabled(false);
    file->addSeparator()->setObjectName(QStringLiteral("mnuDmy1"));
    m_mnuExit = file->addAction(tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_X), this, &MainWindow::exitProgram);
    m_mnuExit->setObjectName(QStringLiteral("mnuExit"));

    // Options has no entries and nothing ever enables it.
    QMenu *options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    options->menuAction()->setEnabled(false);

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    m_muAbout = help->addAction(tr("&About"), QKeySequence(Qt::Key_F1), this, &MainWindow::showAbout);
    m_muAbout->setObjectName(QStringLiteral("muAbout"));
    m_mnuInfo = help->addAction(tr("&Info"), QKeySequence(Qt::Key_F2), this, &MainWindow::showInfo);
    m_mnuInfo->setObjectName(QStringLiteral("mnuInfo"));
}

void MainWindow::buildCommandRow(QWidget *client)
{
    auto *credit = placed(new QLabel(creditLine(), client), QStringLiteral("Label10"), twipsRect(120, 3210, 2400, 195));
    credit->setFont(creditFont());

    const auto button = [this, client](const char *caption, const char *name, int left, void (MainWindow::*handler)()) {
        auto *b = placed(new QPushButton(tr(caption), client), QString::fromLatin1(name),
                        twipsRect(left, 3240, 1125, 255));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    m_maxSteps = button(QT_TRANSLATE_NOOP("ui::MainWindow", "Max &Steps"), "MaxStepsCMD", 6000, &MainWindow::writeMaxSteps);
    m_maxGp = button(QT_TRANSLATE_NOOP("ui::MainWindow", "Max &GP"), "MaxGPCMD", 7110, &MainWindow::writeMaxGold);
    m_open = button(QT_TRANSLATE_NOOP("ui::MainWindow", "&Open"), "OpenCMD", 8220, &MainWindow::openFile);
    m_save = button(QT_TRANSLATE_NOOP("ui::MainWindow", "&Save"), "Save", 9330, &MainWindow::save);
    m_maxSteps->setAccessibleName(tr("Maximum steps"));
    m_maxGp->setAccessibleName(tr("Maximum gold"));
    m_open->setAccessibleName(tr("Open"));
    m_save->setAccessibleName(tr("Save"));
    m_maxSteps->setEnabled(false);
    m_maxGp->setEnabled(false);
    m_save->setEnabled(false);
}

void MainWindow::buildSelectedCharacterGroup(QWidget *client)
{
    // Program state, not a control: the frame lies below the client area,
    // which cannot be enlarged, and its buttons never take input.
    auto *frame = placed(new QGroupBox(client), QStringLiteral("Frame1"), twipsRect(3270, 4290, 1305, 1095));
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        auto *option = placed(new AtLayoutDpi<QRadioButton>(tr("Character %1").arg(n), frame),
                             QStringLiteral("C%1").arg(n), twipsRect(90, 180 + 210 * (n - 1), 1155, 195));
        option->setEnabled(false);
        option->setChecked(n == 1);
        m_options[static_cast<std::size_t>(n - 1)] = option;
    }
}

void MainWindow::setTabOrder()
{
    std::vector<QWidget *> order;
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        const std::vector<QWidget *> firstOrder = panel(n).tabChain();
        // Character 1 runs down its panel; the others run back up.
        if (n == 1)
            order.insert(order.end(), firstOrder.begin(), firstOrder.end());
        else
            order.insert(order.end(), firstOrder.rbegin(), firstOrder.rend());
    }
    for (int n = 1; n <= savestate::kCharacterCount; ++n)
        order.push_back(panel(n).magicEditorButton());
    order.insert(order.end(), {m_save, m_open, m_maxGp, m_maxSteps});
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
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
