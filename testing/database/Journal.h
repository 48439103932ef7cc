#pragma once

// What a server has seen: logins, requests and the number of connections.

#include "database/Server.h"

#include <mutex>

namespace korvale::testdb {

class TJournal {
public:
    explicit TJournal(const TServerOptions& options);

    void Add(TLoginRecord login);
    void Add(TRequest request);
    void LoggedOut();
    void ClearRequests();

    std::vector<TLoginRecord> Logins() const { return Read(FLogins); }
    std::vector<TRequest> Requests() const { return Read(FRequests); }
    int OpenConnections() const { return Read(FOpen); }
    int PeakConnections() const { return Read(FPeak); }

private:
    template <typename T>
    T Read(const T& field) const
    {
        const std::lock_guard lock(FMutex);
        return field;
    }

    const TServerOptions& FOptions;
    std::mutex FObserverMutex; // apart from FMutex, so that the observer may ask the server
    mutable std::mutex FMutex;
    std::vector<TLoginRecord> FLogins;
    std::vector<TRequest> FRequests;
    int FOpen = 0;
    int FPeak = 0;
};

} // namespace korvale::testdb
