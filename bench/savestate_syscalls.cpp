// Runs one command on a fresh save state, so that `strace -c` counts what the
// command alone asks of the system. "none" prepares the file and stops, for
// the baseline to subtract.

// Std
#include <cstdio>
#include <cstring>

// Project
#include "party_file.h"
#include "savestate/character.h"

using namespace savestate;

int main(int argc, char **argv)
{
    const char *mode = argc > 1 ? argv[1] : "none";
    const std::string path = makePartyFile("vlm-syscalls.wss");
    static_cast<void>(std::fputs("--- command starts ---\n", stderr));  // a marker in the trace
    if (std::strcmp(mode, "none") == 0)
        return 0;

    SaveState state;
    if (!state.open(path))
        return 1;
    const auto party = loadParty(state);
    if (!party)
        return 1;
    if (std::strcmp(mode, "save") == 0) {
        static_cast<void>(std::fputs("--- save starts ---\n", stderr));
        if (!saveParty(state, *party))
            return 1;
    }
    return 0;
}
