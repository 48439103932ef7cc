#pragma once

// The faults that a test has set, and which of them strike a request.

#include "database/Server.h"

#include <condition_variable>
#include <mutex>

namespace korvale::testdb {

// Where requests wait: until it opens, until they are cancelled, or for its delay if it has one.
class TGate {
public:
    explicit TGate(std::optional<std::chrono::milliseconds> delay = std::nullopt);

    void Pass(const std::stop_token& cancellation);
    void Open();
    int Arrivals() const;

private:
    std::optional<std::chrono::milliseconds> FDelay;
    mutable std::mutex FMutex;
    std::condition_variable_any FOpened;
    bool FOpen = false;
    int FArrivals = 0;
};

struct TFault {
    TMatch Match;
    std::optional<int> AfterRows = {};
    std::shared_ptr<TGate> Gate = {};
    std::optional<TMessage> Error = {};
    bool Drop = false;
};

class TFaults {
public:
    void Add(TFault fault);
    void Clear();
    // Counts the request against every fault that it matches.
    std::vector<TFault> Strike(const TRequest& request);

private:
    std::mutex FMutex;
    std::vector<TFault> FFaults;
};

} // namespace korvale::testdb
