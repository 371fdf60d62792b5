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
#include "ui/character_panel.h"
#include "ui/credit.h"
#include "ui/look.h"
#include "ui/magic_editor.h"
#include "ui/about_window.h"
#include "ui/messages.h"
#include "ui/twips.h"

static void initResources() { Q_INIT_RESOURCE(resources); }

namespace ui {
MainWindow::MainWindow(session::Opener opener, QWidget *parent)
    : QMainWindow(parent), m_session(*this, std::move(opener))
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
        connect(p, &CharacterPanel::classPicked, this, [this](int character) { m_session.classPicked(character); });
        m_panels[static_cast<std::size_t>(n - 1)] = p;
    }
    buildCommandRow(client);
    buildSelectedCharacterGroup(client);
    setTabOrder();
    // The menu bar sits above the client area; the window is exactly both.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setAcceptDrops(true);
    m_session.start();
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

void MainWindow::showCharacter(int character, const session::CharacterShown &shown) { panel(character).show(shown); }

void MainWindow::showClassNote(int character, const std::string &note)
{
    panel(character).setClassNote(QString::fromStdString(note));
}

session::CharacterTyped MainWindow::typedCharacter(int character) const { return panel(character).typed(); }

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
    for (const QUrl &url : data->urls())
        items.push_back(url.isLocalFile() ? url.toLocalFile().toStdString() : std::string());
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
