/*
 * Turns a process exit code into a short name and a sentence for the player, by searching a fixed
 * table from top to bottom.
 */
#include "launcher/files/exit_codes.h"

#include <array>

#include "launcher/files/game_session.h"

namespace qmr {

namespace {

// Codes are unsigned 32-bit values, so one that was read as signed has to be converted first:
// -1073741819 is 0xc0000005, the access violation row. The last row covers a failure to learn the
// code at all, so that this case gets its wording from the same lookup. The texts are literals, so
// the views in a returned copy stay valid.
constexpr std::array<ExitCodeMeaning, 13> EXIT_CODES{{
    {0, "normal end", "The game ended normally."},
    {1, "exit code 1",
     "The game was ended from outside (for example End task in Task Manager) or quit with a general error."},
    {0x40010004, "ended by the user or the system",
     "The process was ended by the user, a debugger or the system (a log-off or a shutdown)."},
    {0xc0000005, "access violation",
     "The game touched memory it does not own: a bug in the game, or another program's overlay or a graphics "
     "driver that runs inside it."},
    {0xc00000fd, "stack overflow", "The game ran out of stack space, usually in a runaway recursion."},
    {0xc000001d, "illegal instruction", "The processor lacks an instruction the game uses."},
    {0xc0000409, "stack buffer overrun / fail-fast",
     "The game or a library inside it found its own memory damaged and stopped itself at once."},
    {0xc0000374, "heap corruption",
     "Memory the game manages was damaged, by a bug or by another program's code running inside it."},
    {0xc0000135, "DLL not found",
     "A library the game needs was not found: reinstalling the port or the graphics driver usually helps."},
    {0xc0000139, "entry point not found",
     "A library the game loads is too old or the wrong version: it lacks a function the game calls."},
    {0xc0000017, "out of memory", "Windows could not give the game the memory it asked for."},
    {0xe06d7363, "unhandled C++ exception", "The game or a library inside it hit an error that nothing caught."},
    {WAIT_FAILED_CODE, "exit code unknown", "The launcher could not learn how the game ended."},
}};

}  // namespace

std::optional<ExitCodeMeaning> exit_code_meaning(uint32_t code) {
    // Matching is exact and the first row wins, so a second row with the same code would never be
    // reached.
    for (const ExitCodeMeaning& meaning : EXIT_CODES)
        if (meaning.code == code) return meaning;
    return std::nullopt;
}

}  // namespace qmr
