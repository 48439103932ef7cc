#pragma once

#include <QDeadlineTimer>

#include <thread>

namespace korvale::fixtures {

// Whether the condition, which another thread or process brings about, comes true within a generous limit.
template <typename TCondition>
bool ComesTrue(TCondition condition)
{
    for (const QDeadlineTimer deadline(std::chrono::minutes(2)); !condition();) {
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace korvale::fixtures
