// Runs one command of the core on a save-state file, as the editor would, so
// that a test can watch the system calls of a real process or kill it at any
// one of them. Not installed; the tests alone use it.
//
//   command_driver make PATH              writes a fresh byte-ramp file
//   command_driver save PATH              saves an edited party
//   command_driver maxgp PATH | maxsteps PATH
//   command_driver maxexp PATH K | spells PATH K
//   command_driver open PATH              opens the file and loads the party
//
// Exit status 0 on success; 1 with the error's facts on standard error.

// Std
#include <cstdio>
#include <cstdlib>
#include <string>

// Project
#include "edited_party.h"
#include "fixture.h"
#include "savestate/character.h"
#include "savestate/maximums.h"
#include "savestate/spells.h"

using namespace savestate;

namespace {

int fail(const std::string &message)
{
    static_cast<void>(std::fprintf(stderr, "%s\n", message.c_str()));
    return 1;
}

int usage() { return fail("usage: command_driver make|open|save|maxgp|maxsteps|maxexp|spells PATH [K]"); }

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        return usage();
    const std::string command = argv[1];
    const std::string path = argv[2];
    const int k = argc > 3 ? static_cast<int>(std::strtol(argv[3], nullptr, 10)) : 1;
    if (command == "make") {
        testing_support::writeFile(path, testing_support::ramp());
        return 0;
    }
    if (!isCharacter(k))
        return usage();

    SaveState state;
    if (const Status opened = state.open(path); !opened)
        return fail(testing_support::dump(opened.error()));
    const auto party = loadParty(state);
    if (!party)
        return fail(testing_support::dump(party.error()));

    // The kill test counts the system calls of the command from this line on.
    static_cast<void>(std::fputs("--- command starts ---\n", stderr));
    Status done;
    if (command == "open") {
        return 0;
    } else if (command == "save") {
        // Every field of every character changes, so any byte left old shows.
        done = saveParty(state, testing_support::editedParty(*party));
    } else if (command == "maxgp") {
        done = maxGold(state);
    } else if (command == "maxsteps") {
        done = maxSteps(state);
    } else if (command == "maxexp") {
        done = maxExperience(state, k);
    } else if (command == "spells") {
        SpellTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i)
            texts[i] = std::to_string(200 + i);
        done = saveSpellCharges(state, k, texts);
    } else {
        return usage();
    }
    return done ? 0 : fail(testing_support::dump(done.error()));
}
