/*
 * Reads the time from an installed clock, or from the system when there is none. One mutex guards
 * the pointer to the clock.
 */
#include "platform/Clock.h"

#include <chrono>
#include <mutex>
#include <utility>

namespace korvale {

namespace {

struct TInstalledClock {
    std::mutex Lock;
    std::shared_ptr<IClock> Clock;
};

TInstalledClock& Installed()
{
    // Created on first use, which C++ makes thread-safe.
    static TInstalledClock installed;
    return installed;
}

std::shared_ptr<IClock> CurrentClock()
{
    // The copied pointer keeps the clock alive if SetClock replaces it meanwhile, and the clock is
    // called without the lock.
    const std::lock_guard lock(Installed().Lock);
    return Installed().Clock;
}

} // namespace

std::shared_ptr<IClock> SetClock(std::shared_ptr<IClock> clock)
{
    const std::lock_guard lock(Installed().Lock);
    return std::exchange(Installed().Clock, std::move(clock));
}

TDateTime Now()
{
    const auto clock = CurrentClock();
    return clock ? clock->Now() : TDateTime::From(QDateTime::currentDateTime());
}

TDateTime Today()
{
    return DateOf(Now());
}

qint64 MonotonicMSecs()
{
    using namespace std::chrono;
    const auto clock = CurrentClock();
    return clock ? clock->MonotonicMSecs()
                 : duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

quint32 TickCount()
{
    // Keeps the low 32 bits: 4,294,967,296 becomes 0.
    return static_cast<quint32>(MonotonicMSecs());
}

} // namespace korvale
