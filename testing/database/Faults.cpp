/*
 * Decides which faults strike a request and blocks the requests that have to wait. Strike updates
 * the counters of the stored faults under the lock and hands out copies, so the caller can act on
 * them after the lock is gone. A copy still shares its gate with the THold that a test keeps,
 * which is how Release frees a waiting request. A gate that has been opened stays open.
 */
#include "database/Faults.h"

namespace korvale::testdb {

TGate::TGate(std::optional<std::chrono::milliseconds> delay)
    : FDelay(delay)
{
}

void TGate::Pass(const std::stop_token& cancellation)
{
    std::unique_lock lock(FMutex);
    // Counted before the wait, so that WaitUntilReached sees requests that are still blocked here.
    ++FArrivals;
    const auto isOpen = [this] { return FOpen; };
    if (FDelay)
        FOpened.wait_for(lock, cancellation, *FDelay, isOpen);
    else
        FOpened.wait(lock, cancellation, isOpen);
}

void TGate::Open()
{
    const std::lock_guard lock(FMutex);
    FOpen = true;
    FOpened.notify_all();
}

int TGate::Arrivals() const
{
    const std::lock_guard lock(FMutex);
    return FArrivals;
}

THold::THold(std::shared_ptr<TGate> gate)
    : FGate(std::move(gate))
{
}

THold::~THold()
{
    Release();
}

bool THold::WaitUntilReached(int count) const
{
    return TServer::WaitUntil([&] { return FGate->Arrivals() >= count; });
}

void THold::Release()
{
    // A THold that has been moved from has no gate left, and its destructor still comes through
    // here.
    if (FGate)
        FGate->Open();
}

void TFaults::Add(TFault fault)
{
    const std::lock_guard lock(FMutex);
    FFaults.push_back(std::move(fault));
}

void TFaults::Clear()
{
    const std::lock_guard lock(FMutex);
    FFaults.clear();
}

std::vector<TFault> TFaults::Strike(const TRequest& request)
{
    // A driver sends it whenever it sees fit, which would make counting requests a matter of luck.
    if (request.Procedure == u"sp_unprepare")
        return {};

    const std::lock_guard lock(FMutex);
    std::vector<TFault> striking;
    for (TFault& fault : FFaults) {
        TMatch& match = fault.Match;
        if (match.Times == 0 || !request.Sql.contains(match.Text, Qt::CaseInsensitive))
            continue;
        // With Skip 1 and Times 2, the first match passes, the second and third are struck, and
        // the fourth finds Times at 0.
        if (match.Skip > 0) {
            --match.Skip;
            continue;
        }
        if (match.Times != TMatch::Always)
            --match.Times;
        striking.push_back(fault);
    }
    return striking;
}

} // namespace korvale::testdb
