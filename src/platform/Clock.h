#pragma once

// The one source of the time. Code that reads it through these functions follows whichever clock is installed.

#include "platform/DateTime.h"

#include <memory>

namespace korvale {

class IClock {
public:
    virtual ~IClock() = default;

    virtual TDateTime Now() const = 0;
    virtual qint64 MonotonicMSecs() const = 0;
};

// Replaces the process's clock and gives back the one before. Null stands for the system's. Safe on any thread.
std::shared_ptr<IClock> SetClock(std::shared_ptr<IClock> clock);

// Local time.
TDateTime Now();
TDateTime Today();

// Milliseconds since the system started; never set back.
qint64 MonotonicMSecs();

// The same in 32 bits, which wrap every 49 days.
quint32 TickCount();

} // namespace korvale
