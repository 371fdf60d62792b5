#include "session/session.h"

// Std
#include <utility>

// Project
#include "savestate/maximums.h"
#include "savestate/spells.h"
#include "session/error_words.h"
#include "session/words.h"

namespace session {
namespace {

using savestate::Cause;
using savestate::Error;
using savestate::Status;

// The changed-file question, by what became of the file.
Question questionFor(const Error &refusal)
{
    Question question;
    switch (refusal.cause) {
    case Cause::ReplacedSinceRead:
        question.text = translate("session", "This file's path now leads to a different file: it was replaced, or "
                                             "saved anew under this name, since it was opened. Write Anyway writes "
                                             "into that other file; its party may differ from what you see.");
        break;
    case Cause::DeletedSinceRead:
        question.text = translate("session", "This file was deleted since it was opened. Write Anyway and Reload "
                                             "need a file at this path again; Cancel keeps your values in the window.");
        break;
    case Cause::FailedWriteLeftInFile:
        question.text = translate("session", "This file still holds part of the editor's own earlier write, which "
                                             "failed and could not be undone; no other program changed it. Write "
                                             "Anyway writes what you see into it; Reload shows what it holds now.");
        break;
    default:
        question.text =
            translate("session", "This file has changed since it was opened. Its party may differ from what you see.");
        break;
    }
    question.detail = refusal.path;
    question.writeAnyway = translate("session", "&Write Anyway");
    question.reload = translate("session", "&Reload");
    return question;
}

// The class list's note for a code without a list entry; empty otherwise.
std::string classNote(const savestate::PanelValues &values)
{
    if (values.classEntry || !values.storedClassCode)
        return {};
    return fill(translate("session", "This file holds class code %1, which has no name here. Saving keeps it unless "
                                     "you pick a class."),
                {std::to_string(*values.storedClassCode)});
}

std::size_t slot(int character) { return static_cast<std::size_t>(character - 1); }

} // namespace

Session::Session(MainView &view, Opener opener)
    : m_view(view), m_state(opener ? std::move(opener) : Opener(savestate::openFileForEditing)), m_editorState(m_state)
{
}

void Session::start()
{
    clearParty();
    m_view.enableEditing(false);
    m_selected = 1;
    m_view.showSelectedCharacter(m_selected);
}

void Session::run(Command command, int character)
{
    switch (command) {
    case Command::Open:
        open();
        break;
    case Command::Save:
        save();
        break;
    case Command::MaxGold:
        maxGold();
        break;
    case Command::MaxSteps:
        maxSteps();
        break;
    case Command::MaxExperience:
        maxExperience(character);
        break;
    case Command::MagicEditor:
        openMagicEditor(character);
        break;
    case Command::Exit:
        end();
        break;
    case Command::About:
        m_view.showAbout();
        break;
    case Command::Info:
        m_view.showInfo();
        break;
    case Command::None:
    case Command::SaveCharges:
    case Command::CloseWindow:
        break;
    }
}

void Session::open()
{
    if (const std::optional<std::string> chosen = m_view.askForPath())
        openPath(*chosen);
    // Cancelled: nothing changes.
}

void Session::openPath(const std::string &path)
{
    // All or nothing: the chosen file is read beside the one open, and
    // takes its place only once its party is read. A refusal leaves the file
    // open before, its panels, the player's edits in them and the version
    // they came from as they were, so the next Save still goes there.
    savestate::SaveState chosen = m_state;
    if (const Status opened = chosen.open(path); !opened) {
        report(m_view, nullptr, opened.error());
        return;
    }
    const auto party = savestate::loadParty(chosen);
    if (!party) {
        report(m_view, nullptr, party.error());
        return;
    }
    m_state = std::move(chosen);
    showParty(*party);
    m_view.enableEditing(true);
}

void Session::showParty(const savestate::Party &party)
{
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        const savestate::PanelValues &values = party[slot(n)];
        m_storedClassCodes[slot(n)] = values.storedClassCode;
        m_view.showCharacter(n, values);
        m_view.showClassNote(n, classNote(values));
    }
}

void Session::forgetFile()
{
    m_state.close();
    clearParty();
    m_view.enableEditing(false);
}

void Session::clearParty()
{
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        m_storedClassCodes[slot(n)].reset();
        m_view.showCharacter(n, savestate::PanelValues{0, std::nullopt, {}});
        m_view.showClassNote(n, {});
    }
}

void Session::save()
{
    savestate::Party party;
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        savestate::PanelValues &values = party[slot(n)];
        values = m_view.typedCharacter(n);
        values.storedClassCode = m_storedClassCodes[slot(n)];
    }
    runGuarded(m_view, nullptr, m_state, Writes::AllShown,
               [&party](savestate::SaveState &state) { return savestate::saveParty(state, party); },
               translate("session", "Saved"));
}

void Session::maxGold()
{
    runGuarded(m_view, nullptr, m_state, Writes::OwnValues, savestate::maxGold,
               fill(translate("session", "Saved GP @ %1"), {std::to_string(savestate::kMaxGold)}));
}

void Session::maxSteps()
{
    runGuarded(m_view, nullptr, m_state, Writes::OwnValues, savestate::maxSteps,
               fill(translate("session", "Saved Steps @ %1"), {std::to_string(savestate::kMaxSteps)}));
}

void Session::maxExperience(int character)
{
    runGuarded(m_view, nullptr, m_state, Writes::OwnValues,
               [character](savestate::SaveState &state) { return savestate::maxExperience(state, character); },
               translate("session", "Maxed out Experience.  You'll gain all the levels you have left until you hit "
                                    "level 99."));
}

void Session::classPicked(int character)
{
    // The pick wins over the code the file held, even a pick of the entry
    // already shown.
    m_storedClassCodes[slot(character)].reset();
    m_view.showClassNote(character, {});
}

// The charges of `character` as `state` holds them, as the editor's texts.
static savestate::SpellTexts chargeTexts(const savestate::SpellCharges &stored)
{
    savestate::SpellTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = std::to_string(stored[i]);
    return texts;
}

void Session::openMagicEditor(int character)
{
    m_selected = character;
    m_view.showSelectedCharacter(character);
    // The editor shows the charges the file holds now, which another program
    // may have changed since the panels were read; its Save then writes over
    // the version it showed, and the panels keep theirs. With no file open
    // there is nothing to protect: the editor opens empty and Save says what
    // is missing.
    m_editorState = m_state;
    savestate::SpellTexts texts;
    if (m_editorState.isOpen()) {
        if (const Status read = m_editorState.reopen(); !read) {
            // A Save would write over values the player never saw.
            report(m_view, nullptr, read.error());
            m_editorState = m_state;
            return;
        }
        texts = chargeTexts(*savestate::readSpellCharges(m_editorState, character));
    }
    m_view.showMagicEditor(character, texts);
    m_editorState.close();
}

void Session::saveCharges(MagicView &editor)
{
    savestate::SpellTexts texts = editor.typedCharges();
    savestate::fillEmptySpellTexts(texts);
    // The player sees the "0"s that are written, also when the save fails.
    editor.showCharges(texts);
    const int character = m_selected;
    // The panels were read from the version the editor writes into: they
    // stay up to date after its write, which changes no value they show.
    const bool panelsCurrent = m_state.sameVersion(m_editorState);
    const Outcome outcome = runGuarded(
        editor, &editor, m_editorState, Writes::AllShown,
        [character, &texts](savestate::SaveState &state) {
            return savestate::saveSpellCharges(state, character, texts);
        },
        {});
    if (outcome == Outcome::Reloaded || outcome == Outcome::Forgotten) {
        // Reload read the file again into the panels; the editor shows the
        // same version, or nothing when the file could not be read or is no
        // save state any more.
        m_editorState = m_state;
        const auto stored = savestate::readSpellCharges(m_editorState, character);
        editor.showCharges(stored ? chargeTexts(*stored) : savestate::SpellTexts{});
    }
    if (outcome == Outcome::Done && panelsCurrent)
        m_state = m_editorState;
    if (outcome == Outcome::Done || outcome == Outcome::DoneAnyway)
        editor.closeSaved();
}

void Session::end()
{
    m_state.close();
    m_view.endProgram();
}

bool Session::acceptsDrop(const std::vector<std::string> &items) const
{
    // One file and nothing else: several files, a folder, a web address or
    // text are refused at once. A name the system cannot show is looked up
    // as the open looks it up; one that reads like several files is taken,
    // so that the open says why it cannot tell them apart.
    if (items.size() != 1 || items.front().empty())
        return false;
    const auto spelled = savestate::spelledPath(items.front());
    return !spelled || savestate::isRegularFile(*spelled);
}

void Session::drop(const std::vector<std::string> &items)
{
    if (acceptsDrop(items))
        openPath(items.front());
}

Session::Outcome Session::runGuarded(MessageView &where, MagicView *editor, savestate::SaveState &state,
                                     Writes writes, const Action &command, const std::string &confirmation)
{
    Status done = command(state);
    Outcome outcome = Outcome::Done;
    if (!done && savestate::changedSinceRead(done.error().cause)) {
        switch (where.ask(questionFor(done.error()))) {
        case Answer::Cancel:
            return Outcome::Cancelled;
        case Answer::Reload:
            reload(where);
            return Outcome::Reloaded;
        case Answer::WriteAnyway: {
            // What the player sees goes into the file now at the path, over
            // whatever the other program left there: its present bytes and
            // stamp become the version written into, and the command runs once
            // more. Should the file not open, the window keeps its values and
            // the version they came from, and its next write asks again.
            savestate::SaveState present = state;
            if (const Status reopened = present.reopen(); !reopened) {
                // At the path lies a file no command can write any more: the
                // party the windows show belongs to no file.
                const bool noSaveState = savestate::cannotBeASaveState(reopened.error().cause);
                if (noSaveState)
                    forgetFile();
                report(where, editor, reopened.error());
                return noSaveState ? Outcome::Forgotten : Outcome::Failed;
            }
            done = command(present);
            if (done && writes == Writes::AllShown)
                state = present;
            outcome = Outcome::DoneAnyway;
            break;
        }
        }
    }
    if (!done) {
        report(where, editor, done.error());
        return Outcome::Failed;
    }
    if (!confirmation.empty())
        where.confirm(confirmation);
    return outcome;
}

bool Session::reload(MessageView &where)
{
    // Opened once, at the same path; a file that is gone is said to be gone,
    // never made anew. The panels then show no party: the one they showed
    // belongs to no open file.
    if (const Status reopened = m_state.reopen(); !reopened) {
        forgetFile();
        report(where, nullptr, reopened.error());
        return false;
    }
    const auto party = savestate::loadParty(m_state);
    if (!party) {
        forgetFile();
        report(where, nullptr, party.error());
        return false;
    }
    showParty(*party);
    return true;
}

void Session::report(MessageView &where, MagicView *editor, const Error &error)
{
    where.warn(errorText(error));
    if (error.field)
        m_view.focusField(error.field->character, static_cast<savestate::StatField>(error.field->stat));
    if (error.spellCharge && editor)
        editor->focusCharge(*error.spellCharge);
}

void Session::run(Command command, MagicView &editor)
{
    if (command == Command::SaveCharges)
        saveCharges(editor);
}

void Session::run(Command command, HelpView &window)
{
    if (command == Command::CloseWindow)
        window.closeWindow();
}

} // namespace session
