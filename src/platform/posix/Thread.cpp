#include "platform/Thread.h"

#include <unistd.h>

namespace korvale {

TThreadId CurrentThreadId()
{
    thread_local const auto id = static_cast<TThreadId>(gettid());
    return id;
}

TThreadId MainThreadId()
{
    static const auto id = static_cast<TThreadId>(getpid());
    return id;
}

bool EnterComApartment()
{
    return false;
}

void LeaveComApartment() { }

} // namespace korvale
