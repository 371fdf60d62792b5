#pragma once

// Std
#include <array>
#include <functional>
#include <optional>

// Qt
#include <QMainWindow>

// Project
#include "savestate/character.h"
#include "savestate/error.h"
#include "savestate/save_state.h"
#include "session/commands.h"
#include "ui/write_check.h"

class QAction;
class QPushButton;
class QRadioButton;

namespace ui {

class CharacterPanel;

// The main window: the party of four in character panels side by side, the
// command buttons (the maximums, Open, Save) and the credit under them, and
// the menu bar. It keeps no copy of the save
// state: Open fills the panels from the file, Save reads them back.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Asks the user which file to open; empty when the user cancels.
    using PathAsker = std::function<std::optional<QString>(QWidget *parent)>;

    explicit MainWindow(savestate::SaveState::Opener opener = savestate::openFileForEditing, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Replaces the open-file dialog (tests answer it themselves).
    void setPathAsker(PathAsker asker) { m_askPath = std::move(asker); }

    // The open save state, for the windows this one opens.
    savestate::SaveState &saveState() { return m_state; }
    // The character (1 to 4) whose spell charges the magic level editor writes.
    int selectedCharacter() const;

    // The open-file dialog's filter list and the filter it preselects.
    static QStringList openFilters();
    static QString preselectedFilter();
    // The dialog the program uses unless a test replaces it; `nativeDialog`
    // false forces Qt's own dialog, which a test can drive.
    static std::optional<QString> askWithFileDialog(QWidget *parent, bool nativeDialog = true);

    // Opens `path` as the open save state and fills the panels: what Open
    // does once it has a path, and what a file dropped on the window does.
    void openPath(const QString &path);

    // When a command was refused because another program changed the file
    // since the editor last read or wrote it (`refusal` tells how), asks
    // whether to write anyway (into the file now at the path, as it is now),
    // reload the file or cancel.
    WriteCheck readyToWrite(const savestate::Error &refusal);
    // The question's texts, by what became of the file, and its buttons.
    static QString changedQuestion();
    static QString replacedQuestion();
    static QString goneQuestion();
    static QString writeAnywayText();
    static QString reloadText();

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
    void enableCommands();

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
    // Shows a command's failure, with the focus on the field it names.
    void reportFailure(const savestate::Error &error);
    // Runs a command that writes, asking readyToWrite() when the file changed
    // under it; confirms it with `confirmation` unless empty. Returns whether
    // it succeeded.
    bool runCommand(const std::function<savestate::Status()> &command, const QString &confirmation);

    savestate::SaveState m_state;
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
