#pragma once

// The answer to one message: writes what the engine reports as tokens, and streams them to the client.

#include "database/Engine.h"
#include "database/wire/Bytes.h"
#include "database/wire/Transport.h"

#include <functional>

namespace korvale::testdb {

class TAnswer final : public IResultSink {
public:
    TAnswer(TTransport& transport, const TClientMessage& request);

    void Columns(std::span<const TColumn> columns) override;
    void Row(std::span<const TValue> values) override;
    void Done(TStatementKind kind, std::optional<std::int64_t> rowCount) override;
    void Message(const TMessage& message) override;
    void TransactionChanged(TTransactionChange change) override;
    std::stop_token Cancellation() const override { return FRequest.Cancellation; }

    void LoginAccepted(std::uint32_t protocolVersion, const QString& database, std::size_t packetSize);
    void AttentionSeen();
    void ProcedureEnded(std::optional<int> status, std::span<const TArgument> arguments);

    // Once that many rows have gone to the client, calls `action`.
    void AfterRows(std::int64_t rows, std::function<void()> action);
    // Sends the end of the answer.
    void Finish();

private:
    struct TDone {
        std::uint8_t Token;
        std::uint16_t Status = 0;
        std::uint16_t Command = 0;
        std::int64_t RowCount = 0;
    };

    void StartToken(std::uint8_t token);
    void Defer(TDone done);
    void WriteDone(std::uint16_t moreFlag);
    void WriteBrowseInformation(std::span<const TColumn> columns);
    void WriteOutput(std::size_t ordinal, const TArgument& argument);
    void WriteWhole(std::uint8_t token, const std::function<void()>& write);
    void RunRowActions();
    void Send(std::size_t size, bool last);

    TTransport& FTransport;
    const TClientMessage& FRequest;
    TByteWriter FWriter;
    std::vector<TSqlType> FTypes;
    // Whether more follows is known only when it does, so the latest "done" is written late.
    std::optional<TDone> FDeferred;
    bool FFailed = false;
    std::int64_t FRows = 0;
    std::multimap<std::int64_t, std::function<void()>> FRowActions;
};

} // namespace korvale::testdb
