#include "fiscal/service/SOAPFiskalAsync.h"

#include "common/net/HTTPSClientHelper.h"

namespace korvale {

TSOAPFiskalAsync::TSOAPFiskalAsync(TnvHTTPSClientHelper& request, std::chrono::milliseconds timeout)
    : FRequest(request)
    , FThread(&TSOAPFiskalAsync::Execute, this, timeout)
{
}

TSOAPFiskalAsync::~TSOAPFiskalAsync()
{
    Abort();
    FThread.join();
}

void TSOAPFiskalAsync::Abort()
{
    const std::lock_guard lock(FMutex);
    FAborted = true;
    FAbortedChanged.notify_one();
}

// Cancels again and again, because on a busy machine the post may not even have begun the first time.
void TSOAPFiskalAsync::Execute(std::chrono::milliseconds timeout)
{
    constexpr std::chrono::milliseconds interval{10};
    std::unique_lock lock(FMutex);
    for (auto wait = timeout; !FAbortedChanged.wait_for(lock, wait, [this] { return FAborted; }); wait = interval)
        FRequest.Client().CancelRequest();
}

} // namespace korvale
