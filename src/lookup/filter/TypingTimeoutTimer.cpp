#include "lookup/filter/TypingTimeoutTimer.h"

#include "controls/base/EventGuard.h"

namespace korvale {

namespace {

constexpr QStringView TimerName = u"TTypingTimeoutTimer_1554858_ll";
constexpr std::chrono::milliseconds Pause{1000};

QTimer* TimerOf(const QObject& component)
{
    return component.findChild<QTimer*>(TimerName.toString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TTypingTimeoutTimer::TTypingTimeoutTimer(QObject& owner, TTimeoutEvent event)
    : QTimer(&owner)
    , FExecuteProcedure(std::move(event))
{
    setObjectName(TimerName.toString());
    setSingleShot(true);
    setInterval(Pause);
    connect(this, &QTimer::timeout, this, GuardedSlot([this] {
        if (const TTimeoutEvent execute = FExecuteProcedure)
            execute(*parent());
    }));
}

void TTypingTimeoutTimer::AddTimer(QObject& component, TTimeoutEvent event)
{
    if (TimerOf(component))
        Stop(component);
    else
        new TTypingTimeoutTimer(component, std::move(event));
}

void TTypingTimeoutTimer::Start(QObject& component)
{
    if (QTimer* timer = TimerOf(component))
        timer->start();
}

void TTypingTimeoutTimer::Stop(QObject& component)
{
    if (QTimer* timer = TimerOf(component))
        timer->stop();
}

} // namespace korvale
