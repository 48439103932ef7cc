#pragma once

// Tells of typing in a control once the user has paused for a second. The control owns its timer, which is found by
// its name.

#include <QTimer>

#include <functional>

namespace korvale {

class TTypingTimeoutTimer : public QTimer {
public:
    using TTimeoutEvent = std::function<void(QObject& owner)>;

    /// A timer that the component has already is stopped, and keeps its event.
    static void AddTimer(QObject& component, TTimeoutEvent event);

    // These do nothing for a component without a timer.
    static void Start(QObject& component);
    static void Stop(QObject& component);

private:
    TTypingTimeoutTimer(QObject& owner, TTimeoutEvent event);

    TTimeoutEvent FExecuteProcedure;
};

} // namespace korvale
