#include "component/nvdatabase/hooks/Reporting.h"

#include "platform/Clock.h"
#include "platform/Literals.h"

namespace korvale {

qint64 PerformanceCounterMS()
{
    return MonotonicMSecs();
}

TTimingEntry::TTimingEntry(const TnvDatabase* database, QObject& sender, QString operation)
    : FLog(database ? database->LogProcedure.Handler() : nullptr)
    , FSender(sender)
    , FOperation(std::move(operation))
{
}

void TTimingEntry::Before(const QString& text)
{
    if (!FLog)
        return;
    FGroupId = static_cast<int>(TickCount());
    FLog(FSender, u"Before "_s + FOperation, FGroupId, 0, text);
    FStart = PerformanceCounterMS();
}

void TTimingEntry::After(const QString& text) const
{
    if (FStart)
        FLog(FSender, u"After "_s + FOperation, FGroupId, static_cast<quint16>(PerformanceCounterMS() - *FStart), text);
}

void OfferError(const TnvDatabase* database, const Exception& error, QObject& sender, const QString& text, bool hidden)
{
    if (!database || !database->LogProcedure)
        return;
    if (const auto handler = database->ErrProcedure.Handler())
        handler(error, sender, text, 0, 0, hidden ? u"Hidden Exception"_s : QString());
}

} // namespace korvale
