/*
 * Records logins and requests and counts open connections, with one lock over the records and
 * another that lets the observer see one request at a time.
 */
#include "database/Journal.h"

namespace korvale::testdb {

TJournal::TJournal(const TServerOptions& options)
    : FOptions(options)
{
}

void TJournal::Add(TLoginRecord login)
{
    const std::lock_guard lock(FMutex);
    // A refused login is recorded but never counted, so LoggedOut must be called for accepted ones
    // only.
    if (login.Accepted)
        FPeak = std::max(FPeak, ++FOpen);
    FLogins.push_back(std::move(login));
}

void TJournal::Add(TRequest request)
{
    if (FOptions.OnRequest) {
        // The observer runs before the request is stored, so Requests() does not yet show it this
        // request.
        const std::lock_guard lock(FObserverMutex);
        FOptions.OnRequest(request);
    }
    if (FOptions.KeepRequests) {
        const std::lock_guard lock(FMutex);
        FRequests.push_back(std::move(request));
    }
}

void TJournal::LoggedOut()
{
    const std::lock_guard lock(FMutex);
    --FOpen;
}

void TJournal::ClearRequests()
{
    const std::lock_guard lock(FMutex);
    FRequests.clear();
}

} // namespace korvale::testdb
