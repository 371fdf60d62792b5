#pragma once

// Std
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Qt
#include <QKeySequence>
#include <QMainWindow>

// Project
#include "session/session.h"
#include "session/view.h"
#include "ui/window_builder.h"

namespace ui {

class CharacterPanel;

// The main window: the party in character panels side by side, the
// command buttons (the maximums, Open, Save) and the credit under them, and
// the menu bar, all made from the main window's table. It is the session's
// main view: every button, menu entry, key and the close box go to the
// session as the table's commands, and the window shows what the session
// gives it, About, Info and the program's end included.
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
    void showAbout() override;
    void showInfo() override;
    void endProgram() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    CharacterPanel &panel(int n) const { return *m_panels[static_cast<std::size_t>(n - 1)]; }

    session::Session m_session;
    PathAsker m_askPath;
    std::unique_ptr<WindowControls> m_controls;
    // The menu bar's entries; their keys act from inside a text field too.
    MadeMenu m_menu;
    std::array<CharacterPanel *, savestate::kCharacterCount> m_panels{};
    // The program is ending: the close that follows asks the session nothing.
    bool m_ending = false;
};

} // namespace ui
