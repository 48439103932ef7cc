#include "platform/Thread.h"

#include <windows.h>

#include <objbase.h>
#include <tlhelp32.h>

namespace korvale {

namespace {

// Windows keeps no mark of the main thread, but lists a process's threads in the order of their creation.
TThreadId OldestThreadId()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return GetCurrentThreadId();
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    bool listed = Thread32First(snapshot, &entry);
    while (listed && entry.th32OwnerProcessID != GetCurrentProcessId())
        listed = Thread32Next(snapshot, &entry);
    CloseHandle(snapshot);
    return listed ? entry.th32ThreadID : GetCurrentThreadId();
}

} // namespace

TThreadId CurrentThreadId()
{
    return GetCurrentThreadId();
}

TThreadId MainThreadId()
{
    static const TThreadId id = OldestThreadId();
    return id;
}

bool EnterComApartment()
{
    return SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED));
}

void LeaveComApartment()
{
    CoUninitialize();
}

} // namespace korvale
