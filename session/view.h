#pragma once

// What the session asks of a front end: the view. A view shows what it is
// given, hands back what the player typed, asks the changed-file question and
// shows confirmations and failures. It decides nothing; every rule of the
// program is the session's.

// Std
#include <optional>
#include <string>

// Project
#include "savestate/character.h"
#include "savestate/spells.h"

namespace session {

// The answers to the changed-file question.
enum class Answer { WriteAnyway, Reload, Cancel };

// The changed-file question: a warning box captioned with the program's
// title, with three buttons; Cancel is the default and the Esc button.
struct Question {
    std::string text;         // what became of the file
    std::string detail;       // the file's path, shown under the text
    std::string writeAnyway;  // the buttons' captions, "&" before the access letter
    std::string reload;       // (Cancel is the system's own button)
};

// What every window the session speaks through can show. Every box is modal,
// captioned with programTitle() and shows its texts as plain text.
class MessageView {
public:
    virtual ~MessageView() = default;

    // A confirmation: the information icon and one OK button.
    virtual void confirm(const std::string &text) = 0;
    // A command that could not be done: the warning icon and one OK button.
    virtual void warn(const std::string &text) = 0;
    // The changed-file question; returns the player's answer (Cancel when the
    // box is closed otherwise).
    virtual Answer ask(const Question &question) = 0;
};

// The main window.
class MainView : public MessageView {
public:
    // Asks for the file to open (the open-file dialog); empty when cancelled.
    virtual std::optional<std::string> askForPath() = 0;

    // Shows a character's panel: selects its class entry (an empty one keeps
    // the list's selection) and puts each text whole into its field, whatever
    // the field's typing limit. The stored class code is not the view's.
    virtual void showCharacter(int character, const savestate::PanelValues &values) = 0;
    // The class list's note (its tooltip); empty removes it.
    virtual void showClassNote(int character, const std::string &note) = 0;
    // A character's panel as the player left it: the selected class entry
    // (empty when none is selected) and the fields' texts; no stored class
    // code.
    virtual savestate::PanelValues typedCharacter(int character) const = 0;
    // Puts the cursor into a field and selects its text.
    virtual void focusField(int character, savestate::StatField stat) = 0;

    // Locks or unlocks the controls that need an open file: the panels, the
    // maximums, Save and File > Save.
    virtual void enableEditing(bool enabled) = 0;
    // Marks the selected character in the window's hidden group.
    virtual void showSelectedCharacter(int character) = 0;

    // Shows the magic level editor of `character`, modal, with `charges` in
    // its fields; returns once it has closed.
    virtual void showMagicEditor(int character, const savestate::SpellTexts &charges) = 0;
    // Shows the About window, modal; returns once it has closed.
    virtual void showAbout() = 0;
    // Shows the Info window, modal; returns once it has closed.
    virtual void showInfo() = 0;
    // Closes the main window and ends the program; the session has closed
    // the file and asks nothing more.
    virtual void endProgram() = 0;
};

// The magic level editor.
class MagicView : public MessageView {
public:
    // Puts the texts into the charge fields, by block index.
    virtual void showCharges(const savestate::SpellTexts &texts) = 0;
    virtual savestate::SpellTexts typedCharges() const = 0;
    // Puts the cursor into a field and selects its text.
    virtual void focusCharge(int index) = 0;
    // Closes the window after a save.
    virtual void closeSaved() = 0;
};

// The About and Info windows: they show what their tables hold.
class HelpView {
public:
    virtual ~HelpView() = default;

    // Closes the window.
    virtual void closeWindow() = 0;
};

} // namespace session
