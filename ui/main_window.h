#pragma once

// Std
#include <array>
#include <functional>
#include <optional>
#include <string>

// Qt
#include <QMainWindow>

// Project
#include "session/commands.h"
#include "session/session.h"
#include "session/view.h"

class QAction;
class QPushButton;
class QRadioButton;

namespace ui {

class CharacterPanel;

// The main window: the party in character panels side by side, the
// command buttons (the maximums, Open, Save) and the credit under them, and
// the menu bar. It is the session's main view: it makes the widgets, hands
// every command to the session and shows what the session gives it.
class MainWindow : public QMainWindow, public session::MainView {
    Q_OBJECT
public:
    // Asks the user which file to open; empty when the user cancels.
    using PathAsker = std::function<std::optional<QString>(QWidget *parent)>;

    // `opener` opens the files (tests put a failing file access underneath).
    explicit MainWindow(session::Opener opener = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Replaces the open-file dialog (tests answer it themselves).
    void setPathAsker(PathAsker asker) { m_askPath = std::move(asker); }

    // The program's behaviour behind this window.
    session::Session &session() { return m_session; }
    const session::Session &session() const { return m_session; }
    // The character (1 to savestate::kCharacterCount) whose spell charges the magic level editor writes.
    int selectedCharacter() const { return m_session.selectedCharacter(); }

    // The open-file dialog's filter list and the filter it preselects.
    static QStringList openFilters();
    static QString preselectedFilter();
    // The dialog the program uses unless a test replaces it; `nativeDialog`
    // false forces Qt's own dialog, which a test can drive.
    static std::optional<QString> askWithFileDialog(QWidget *parent, bool nativeDialog = true);

    // Opens `path` as Open does once it has a path.
    void openPath(const QString &path);

    // The handlers, named after their control and event.
    void openFile();
    void save();
    void writeMaxGold();
    void writeMaxSteps();
    void writeMaxExperience(int k);
    void openMagicEditor(int k);
    void exitProgram();
    void showAbout();
    void showInfo();

    // The session's main view.
    void confirm(const std::string &text) override;
    void warn(const std::string &text) override;
    session::Answer ask(const session::Question &question) override;
    std::optional<std::string> askForPath() override;
    void showCharacter(int character, const savestate::PanelValues &values) override;
    void showClassNote(int character, const std::string &note) override;
    savestate::PanelValues typedCharacter(int character) const override;
    void focusField(int character, savestate::StatField stat) override;
    void enableEditing(bool enabled) override;
    void showSelectedCharacter(int character) override;
    void showMagicEditor(int character, const savestate::SpellTexts &charges) override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    // What a button or menu entry of the window's table runs; `character` is
    // the button's, for the commands of a character's panel.
    void runTableCommand(session::Command command, int character);
    void endProgram();

    CharacterPanel &panel(int n) const { return *m_panels[static_cast<std::size_t>(n - 1)]; }

    session::Session m_session;
    PathAsker m_askPath = [](QWidget *parent) { return askWithFileDialog(parent); };
    std::array<CharacterPanel *, savestate::kCharacterCount> m_panels{};
    // Each character's button in the hidden selected-character group.
    std::array<QRadioButton *, savestate::kCharacterCount> m_options{};
    QPushButton *m_save = nullptr;
    QPushButton *m_open = nullptr;
    QPushButton *m_maxGp = nullptr;
    QPushButton *m_maxSteps = nullptr;
    QAction *m_mnuOpen = nullptr;
    QAction *m_mnuSave = nullptr;
    QAction *m_mnuExit = nullptr;
    QAction *m_muAbout = nullptr;
    QAction *m_mnuInfo = nullptr;
};

} // namespace ui
