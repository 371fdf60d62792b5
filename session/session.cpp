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
using savestate::ErrorKind;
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

// A panel's texts as a load found them: decimal texts, the class entry or
// none for a code without one.
CharacterShown shown(const savestate::PanelValues &values)
{
    return CharacterShown{values.classEntry, values.texts};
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
    : m_view(view), m_state(opener ? std::move(opener) : Opener(savestate::openFileForEditing))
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
    case Command::None:
    case Command::About:
    case Command::Info:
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
    if (const Status opened = m_state.open(path); !opened) {
        // The file opened, but its party could not be read: no file is open,
        // and the panels must not go on showing another file's party as if
        // it were this one's. Any other failure leaves the panels as they
        // were, with no file open.
        if (opened.error().cause == Cause::ReadRefused)
            clearParty();
        report(m_view, nullptr, opened.error());
        return;
    }
    if (showParty(m_view))
        m_view.enableEditing(true);
}

bool Session::showParty(MessageView &where)
{
    const auto party = savestate::loadParty(m_state);
    if (!party) {
        m_state.close();
        clearParty();
        report(where, nullptr, party.error());
        return false;
    }
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        const savestate::PanelValues &values = (*party)[slot(n)];
        m_storedClassCodes[slot(n)] = values.storedClassCode;
        m_view.showCharacter(n, shown(values));
        m_view.showClassNote(n, classNote(values));
    }
    return true;
}

void Session::clearParty()
{
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        m_storedClassCodes[slot(n)].reset();
        m_view.showCharacter(n, CharacterShown{0, {}});
        m_view.showClassNote(n, {});
    }
}

void Session::save()
{
    savestate::Party party;
    for (int n = 1; n <= savestate::kCharacterCount; ++n) {
        const CharacterTyped typed = m_view.typedCharacter(n);
        party[slot(n)] = savestate::PanelValues{typed.classEntry, m_storedClassCodes[slot(n)], typed.texts};
    }
    runGuarded(m_view, nullptr, [this, &party] { return savestate::saveParty(m_state, party); },
               translate("session", "Saved"));
}

void Session::maxGold()
{
    runGuarded(m_view, nullptr, [this] { return savestate::maxGold(m_state); },
               fill(translate("session", "Saved GP @ %1"), {std::to_string(savestate::kMaxGold)}));
}

void Session::maxSteps()
{
    runGuarded(m_view, nullptr, [this] { return savestate::maxSteps(m_state); },
               fill(translate("session", "Saved Steps @ %1"), {std::to_string(savestate::kMaxSteps)}));
}

void Session::maxExperience(int character)
{
    runGuarded(m_view, nullptr, [this, character] { return savestate::maxExperience(m_state, character); },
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

void Session::openMagicEditor(int character)
{
    m_selected = character;
    m_view.showSelectedCharacter(character);
    savestate::SpellTexts texts;
    if (const auto stored = savestate::readSpellCharges(m_state, character)) {
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = std::to_string((*stored)[i]);
    } else if (stored.error().kind() != ErrorKind::NoFileOpen) {
        // A Save would write over values the player never saw. With no file
        // open there is nothing to protect: the editor opens empty and Save
        // says what is missing.
        report(m_view, nullptr, stored.error());
        return;
    }
    m_view.showMagicEditor(character, texts);
}

void Session::saveCharges(MagicView &editor)
{
    savestate::SpellTexts texts = editor.typedCharges();
    savestate::fillEmptySpellTexts(texts);
    // The player sees the "0"s that are written, also when the save fails.
    editor.showCharges(texts);
    const int character = m_selected;
    const Outcome outcome = runGuarded(
        editor, &editor, [this, character, &texts] { return savestate::saveSpellCharges(m_state, character, texts); },
        {});
    if (outcome == Outcome::Reloaded) {
        if (const auto stored = savestate::readSpellCharges(m_state, character)) {
            savestate::SpellTexts reloaded;
            for (std::size_t i = 0; i < reloaded.size(); ++i)
                reloaded[i] = std::to_string((*stored)[i]);
            editor.showCharges(reloaded);
        }
    }
    if (outcome == Outcome::Done)
        editor.closeSaved();
}

void Session::end() { m_state.close(); }

bool Session::acceptsDrop(const std::vector<std::string> &items) const
{
    // One file and nothing else: several files, a folder, a web address or
    // text are refused at once.
    return items.size() == 1 && !items.front().empty() && savestate::isRegularFile(items.front());
}

void Session::drop(const std::vector<std::string> &items)
{
    if (acceptsDrop(items))
        openPath(items.front());
}

Session::Outcome Session::runGuarded(MessageView &where, MagicView *editor,
                                     const std::function<savestate::Status()> &command,
                                     const std::string &confirmation)
{
    Status done = command();
    if (!done && done.error().kind() == ErrorKind::ChangedOnDisk) {
        switch (where.ask(questionFor(done.error()))) {
        case Answer::Cancel:
            return Outcome::Cancelled;
        case Answer::Reload:
            reload(where);
            return Outcome::Reloaded;
        case Answer::WriteAnyway:
            // What the player sees goes into the file now at the path, over
            // whatever the other program left there: open it afresh, so its
            // present bytes and stamp become the editor's view, and try once
            // more.
            if (const Status reopened = m_state.reopen(); !reopened) {
                report(where, editor, reopened.error());
                return Outcome::Failed;
            }
            done = command();
            break;
        }
    }
    if (!done) {
        report(where, editor, done.error());
        return Outcome::Failed;
    }
    if (!confirmation.empty())
        where.confirm(confirmation);
    return Outcome::Done;
}

bool Session::reload(MessageView &where)
{
    // Opened once, at the same path; a file that is gone is said to be gone,
    // never made anew.
    if (const Status reopened = m_state.reopen(); !reopened) {
        report(where, nullptr, reopened.error());
        return false;
    }
    return showParty(where);
}

void Session::report(MessageView &where, MagicView *editor, const Error &error)
{
    where.warn(errorText(error));
    if (error.field)
        m_view.focusField(error.field->character, static_cast<savestate::StatField>(error.field->stat));
    if (error.spellCharge && editor)
        editor->focusCharge(*error.spellCharge);
}

} // namespace session
