#include "platform/ThreadExit.h"

#include <windows.h>

#include <atomic>

// Fiber-local storage, because MinGW destroys a DLL's thread_local objects after the thread's own state has gone.

namespace korvale {

namespace {

// Freeing the slot calls back for every thread that still runs, and on the wrong one.
constinit std::atomic<bool> Unloading = false;

void WINAPI OnThreadExit(void* farewell)
{
    if (farewell && !Unloading)
        reinterpret_cast<void (*)()>(farewell)();
}

struct TSlot {
    DWORD Index = FlsAlloc(OnThreadExit);

    ~TSlot()
    {
        Unloading = true;
        FlsFree(Index);
    }
};

} // namespace

void AtThreadExit(void (*farewell)())
{
    static const TSlot slot;
    FlsSetValue(slot.Index, reinterpret_cast<void*>(farewell));
}

} // namespace korvale
