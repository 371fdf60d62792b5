#pragma once

// The program's behaviour, whatever draws its windows: the session owns the
// open save state, the party as it was loaded (with the class codes that have
// no list entry), and the selected character. Every command that writes goes
// through one gate: the guarded write, the changed-file question and its
// answer, the report and the field that takes the focus.

// Std
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Project
#include "savestate/character.h"
#include "savestate/error.h"
#include "savestate/save_state.h"
#include "session/commands.h"
#include "session/view.h"

namespace session {

// How the session opens a file: savestate::openFileForEditing when empty; a
// test puts a failing file access underneath.
using Opener = savestate::SaveState::Opener;

class Session {
public:
    explicit Session(MainView &view, Opener opener = {});

    // The start state, once the view's controls exist: empty panels with the
    // first class selected, the editing controls locked, character 1
    // selected.
    void start();

    // A command of the main window's buttons, menu entries and keys, which
    // every front end hands over as the table names it; `character` (1 to
    // savestate::kCharacterCount) for the ones of a character's panel. About
    // and Info are shown by the view; Exit, and the window's close box, end
    // the program (end()). SaveCharges and CloseWindow belong to the other
    // windows, whose commands go to the run below that takes their view.
    void run(Command command, int character = 0);
    // A command of the magic level editor's buttons, handed over as its table
    // names it: SaveCharges is saveCharges(editor); any other does nothing.
    void run(Command command, MagicView &editor);
    // A command of the About or Info window's buttons, handed over as its
    // table names it: CloseWindow closes the window; any other does nothing.
    // Nothing of a session plays a part.
    static void run(Command command, HelpView &window);

    // Open: asks the view for a path; a cancel changes nothing.
    void open();
    // Opens `path` and shows its party, as Open does once it has a path; a
    // refusal, for any cause, says why and changes nothing else: the file
    // open before stays open, with its panels as the player left them.
    void openPath(const std::string &path);
    void save();
    void maxGold();
    void maxSteps();
    void maxExperience(int character);
    // Selects `character` and shows the magic level editor with its stored
    // spell charges; when they cannot be read, says why instead (a Save would
    // write over values the player never saw).
    void openMagicEditor(int character);
    // The magic level editor's Save: empty fields become "0", the selected
    // character's charges are written, and the window closes; a failure is
    // said in the editor, which stays open with the refused field focused.
    void saveCharges(MagicView &editor);
    // The player picked a class in a character's list: the pick is saved,
    // no longer the code the file held.
    void classPicked(int character);
    // The program ends: the file is closed, nothing asked, nothing written,
    // and the view ends the program.
    void end();

    // A drop on the main window: each item is the local path of a dropped
    // file, or empty for anything else. Only one existing file is taken.
    bool acceptsDrop(const std::vector<std::string> &items) const;
    void drop(const std::vector<std::string> &items);

    bool isOpen() const { return m_state.isOpen(); }
    const std::string &path() const { return m_state.path(); }

private:
    // Forgotten: Write Anyway found a file no command can write, and the
    // panels were emptied and locked.
    enum class Outcome { Done, DoneAnyway, Failed, Reloaded, Forgotten, Cancelled };
    // Whether a command writes every value its window shows (Save, the magic
    // level editor's Save) or only values of its own (the maximums).
    enum class Writes { AllShown, OwnValues };
    using Action = std::function<savestate::Status(savestate::SaveState &)>;

    // The gate: runs `command` on `state`, the version of the file the
    // asking window shows; when another program changed the file, asks
    // `where` and acts on the answer (Write Anyway writes into the file as it
    // is now, Reload reads it again into every window); says a failure and
    // focuses the field it names; confirms success with `confirmation` unless
    // it is empty. A Write Anyway that finds at the path a file no command
    // can write (too short, packed) empties and locks the panels, as a
    // Reload that fails does. After Write Anyway `state` takes the file's
    // new version only when the command wrote every value its window shows:
    // a window that still shows values of an older version asks again at
    // its next write.
    Outcome runGuarded(MessageView &where, MagicView *editor, savestate::SaveState &state, Writes writes,
                       const Action &command, const std::string &confirmation);
    // Says why a command failed, in `where`, and focuses the field it names.
    void report(MessageView &where, MagicView *editor, const savestate::Error &error);
    // Reads the file at the same path again and shows its party; on a
    // failure the file is closed and the panels emptied and locked.
    bool reload(MessageView &where);
    // Shows the party in the panels, with the class notes.
    void showParty(const savestate::Party &party);
    // No file is open any more: the panels show nothing and are locked.
    void forgetFile();
    void clearParty();

    MainView &m_view;
    // The file as the main window's panels show it.
    savestate::SaveState m_state;
    // The file as the magic level editor shows it, while it is open: read
    // afresh when it opens, so its values are the file's present ones.
    savestate::SaveState m_editorState;
    // The class code each character's record held at the last load, kept
    // until the player picks a class, so a code without a list entry is
    // written back as it was.
    std::array<std::optional<std::uint8_t>, savestate::kCharacterCount> m_storedClassCodes{};
    int m_selected = 1;
};

} // namespace session
