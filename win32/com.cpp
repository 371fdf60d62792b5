/*
 * Keeps the outcome of the one CoInitializeEx call, so that a failure is not retried and endCom
 * balances only a start that succeeded.
 */
#include "win32/com.h"

// System
#include <objbase.h>

namespace win32 {
namespace {

enum class State { NotAsked, Running, Failed };
State g_state = State::NotAsked;

} // namespace

bool useCom()
{
    if (g_state == State::NotAsked)
        g_state = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) ? State::Running
                                                                                                        : State::Failed;
    return g_state == State::Running;
}

void endCom()
{
    // S_FALSE, COM already running on this thread, counted as success too and needs this call.
    if (g_state == State::Running)
        CoUninitialize();
    g_state = State::NotAsked;
}

} // namespace win32
