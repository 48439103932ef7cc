#pragma once

// One client: a thread that logs it in and then serves its requests, one at a time.

#include "database/Faults.h"
#include "database/Journal.h"
#include "database/wire/Answer.h"
#include "database/wire/RemoteCalls.h"

#include <atomic>

namespace korvale::testdb {

// What a server's connections share.
struct TServerContext {
    const TServerOptions& Options;
    IDatabase& Database;
    TJournal& Journal;
    TFaults& Faults;
};

class TConnection {
public:
    TConnection(fixtures::TSocket socket, int number, const TServerContext& context);
    // Closes the connection and waits for its thread.
    ~TConnection();

    void Close() { FTransport.Close(); }
    bool HasEnded() const { return FEnded; }

private:
    void Run();
    bool LogIn();
    std::vector<TMessage> Objections(const TLoginMessage& login) const;
    void Serve(const TClientMessage& message);
    void Dispatch(const TClientMessage& message, TAnswer& answer);
    void RunBatch(TRequestKind kind, const QString& sql, TAnswer& answer);
    void RunCall(TRemoteCall& call, TAnswer& answer);
    bool Admit(TRequest request, TAnswer& answer);
    bool Suffer(const TFault& fault, TAnswer& answer);

    int FNumber;
    TServerContext FContext;
    TTransport FTransport;
    std::unique_ptr<ISession> FSession;
    TRemoteCalls FCalls;
    std::atomic<bool> FEnded = false;
    std::jthread FThread;
};

} // namespace korvale::testdb
