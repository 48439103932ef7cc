#pragma once

// The system's view of threads.

#include <QtGlobal>

namespace korvale {

// Never 0. The system may give the id of a thread that has ended to a new one.
using TThreadId = quint32;

TThreadId CurrentThreadId();

// The thread with which the host's process started.
TThreadId MainThreadId();

inline bool IsMainThread()
{
    return CurrentThreadId() == MainThreadId();
}

// Enters COM's multithreaded apartment and tells whether LeaveComApartment is owed. False where there is no COM.
bool EnterComApartment();
void LeaveComApartment();

} // namespace korvale
