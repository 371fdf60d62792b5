#pragma once

// Views that a test drives instead of windows: they keep what the session
// shows in them as a window's controls would, hand back what the test typed,
// answer the changed-file question as the test says, and write down every
// box the session opens, in order.

// Std
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Project
#include "session/session.h"
#include "session/view.h"

namespace testing_support {

// A box the session opened: a confirmation, a warning or the question.
struct Said {
    enum class Kind { Confirmation, Warning, Question };
    Kind kind;
    std::string text;
    std::string detail;  // the question's path
};

// Two boxes are the same when they are of one kind with one text.
inline bool operator==(const Said &a, const Said &b) { return a.kind == b.kind && a.text == b.text; }

inline std::ostream &operator<<(std::ostream &out, const Said &said)
{
    const char *const kinds[] = {"confirmation", "warning", "question"};
    return out << kinds[static_cast<int>(said.kind)] << " \"" << said.text << "\"";
}

// What the fake views share, over the view they stand in for: the boxes, and
// how the question is answered.
template <typename View>
class Recording : public View {
public:
    void confirm(const std::string &text) override { said.push_back({Said::Kind::Confirmation, text, {}}); }
    void warn(const std::string &text) override { said.push_back({Said::Kind::Warning, text, {}}); }
    session::Answer ask(const session::Question &question) override
    {
        said.push_back({Said::Kind::Question, question.text, question.detail});
        lastQuestion = question;
        return answer ? answer(question) : session::Answer::Cancel;
    }

    // Every box since the last take, and forgets them.
    std::vector<Said> take() { return std::exchange(said, {}); }

    std::vector<Said> said;
    std::optional<session::Question> lastQuestion;
    // The answer to the question; Cancel when unset. It may act on the
    // world first, as another program would while the box is up.
    std::function<session::Answer(const session::Question &)> answer;
};

// The magic level editor: its charge fields and a window that is open or closed.
class FakeMagicView : public Recording<session::MagicView> {
public:
    void showCharges(const savestate::SpellTexts &texts) override { fields = texts; }
    savestate::SpellTexts typedCharges() const override { return fields; }
    void focusCharge(int index) override { focused = index; }
    void closeSaved() override { closed = true; }

    savestate::SpellTexts fields;
    std::optional<int> focused;
    bool closed = false;
};

// The About or Info window: open until the session closes it.
class FakeHelpView : public session::HelpView {
public:
    void closeWindow() override { ++closed; }

    int closed = 0;
};

// The main window: a panel per character, the editing controls' lock, the hidden
// selected character, the open-file dialog and the magic level editor.
class FakeMainView : public Recording<session::MainView> {
public:
    struct Panel {
        int classEntry = -1;  // no entry selected
        std::array<std::string, savestate::kStatCount> texts;
        std::string note;
    };

    std::optional<std::string> askForPath() override
    {
        ++askedForPath;
        return path;
    }
    void showCharacter(int character, const savestate::PanelValues &values) override
    {
        Panel &p = panel(character);
        if (values.classEntry)
            p.classEntry = *values.classEntry;  // a code without an entry keeps the selection
        p.texts = values.texts;
    }
    void showClassNote(int character, const std::string &note) override { panel(character).note = note; }
    savestate::PanelValues typedCharacter(int character) const override
    {
        const Panel &p = panels.at(std::size_t(character - 1));
        return {p.classEntry >= 0 ? std::optional<int>(p.classEntry) : std::nullopt, std::nullopt, p.texts};
    }
    void focusField(int character, savestate::StatField stat) override { focused = {character, stat}; }
    void enableEditing(bool enabled) override { editing = enabled; }
    void showSelectedCharacter(int character) override { selected = character; }
    void showMagicEditor(int character, const savestate::SpellTexts &charges) override
    {
        ++magicEditorsShown;
        magicCharacter = character;
        magic.fields = charges;
        magic.closed = false;
        if (inMagicEditor)
            inMagicEditor(magic);
    }
    void showAbout() override { shown.emplace_back("About"); }
    void showInfo() override { shown.emplace_back("Info"); }
    void endProgram() override { shown.emplace_back("end"); }

    Panel &panel(int character) { return panels.at(std::size_t(character - 1)); }
    std::string &text(int character, savestate::StatField stat)
    {
        return panel(character).texts[std::size_t(stat)];
    }

    std::array<Panel, savestate::kCharacterCount> panels;
    std::optional<std::string> path;  // the dialog's answer; empty: cancelled
    int askedForPath = 0;
    std::optional<std::pair<int, savestate::StatField>> focused;
    bool editing = true;  // the session must say it locks them
    int selected = 0;
    int magicEditorsShown = 0;
    int magicCharacter = 0;
    FakeMagicView magic;
    // What the player does in the magic level editor while it is up (type,
    // press Save with session.saveCharges(magic), or close it).
    std::function<void(FakeMagicView &)> inMagicEditor;
    // The windows the session had shown, in order ("About", "Info"), and
    // "end" where it ended the program.
    std::vector<std::string> shown;
};

} // namespace testing_support
