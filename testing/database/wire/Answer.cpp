/*
 * Turns results, messages and transaction changes into TDS tokens, collected in one buffer and
 * passed to the transport in pieces. Tokens begin with StartToken, except the "done" kinds, which
 * Defer holds back until the next token or Finish settles whether more follows. Columns has to
 * come before Row, since it stores the types by which row values are written. Rows push out full
 * packets as they accumulate, and Finish sends what is left as the end of the message.
 */
#include "database/wire/Answer.h"

#include "database/wire/WireTypes.h"
#include "platform/Literals.h"

#include <QStringList>

namespace korvale::testdb {

namespace {

enum TToken : std::uint8_t {
    tkReturnStatus = 0x79,
    tkColumns = 0x81,
    tkTableNames = 0xA4,
    tkColumnInfo = 0xA5,
    tkError = 0xAA,
    tkInfo = 0xAB,
    tkReturnValue = 0xAC,
    tkLoginAck = 0xAD,
    tkRow = 0xD1,
    tkEnvironment = 0xE3,
    tkDone = 0xFD,
    tkDoneProcedure = 0xFE,
    tkDoneInProcedure = 0xFF,
};

// Bits of a "done" token's status. The row count in the token means something only if dfCount is
// set.
enum TDoneFlag : std::uint16_t { dfMore = 0x01, dfError = 0x02, dfCount = 0x10, dfAttention = 0x20 };

enum TEnvironment : std::uint8_t {
    enDatabase = 1,
    enPacketSize = 4,
    enCollation = 7,
    enBegin = 8,
    enCommit = 9,
    enRollback = 10,
};

enum TColumnFlag : std::uint16_t {
    cfNullable = 0x01,
    cfWritable = 0x08,
    cfIdentity = 0x10,
    cfComputed = 0x20,
    cfHidden = 0x2000,
    cfKey = 0x4000,
};

enum TBrowseFlag : std::uint8_t { bfExpression = 0x04, bfKey = 0x08, bfHidden = 0x10, bfRenamed = 0x20 };

// In the order of TStatementKind.
constexpr std::array<std::uint16_t, 5> Commands{0, 0xC1, 0xC3, 0xC5, 0xC4};
constexpr std::uint16_t ExecuteCommand = 0xE0;

// In characters: 4000 of them take 8000 bytes, which leaves ample room in the token's two-byte
// size.
constexpr int MaxMessageLength = 4000;
// Clients only hand it back, and a session has one transaction at a time.
constexpr std::string_view TransactionDescriptor("\x01\0\0\0\0\0\0\0", 8);

// Identity and computed columns are not writable. A plain nullable column gives 0x01 | 0x08 =
// 0x09, and an identity key that takes no nulls 0x10 | 0x4000 = 0x4010.
std::uint16_t ColumnFlags(const TColumn& column)
{
    return (column.Nullable ? cfNullable : 0) | (column.Identity ? cfIdentity : 0) | (column.Computed ? cfComputed : 0)
        | (column.Identity || column.Computed ? 0 : cfWritable) | (column.Hidden ? cfHidden : 0)
        | (column.Key ? cfKey : 0);
}

std::uint8_t BrowseFlags(const TColumn& column)
{
    // An expression has no base column, so its name does not count as a new one. For "Id AS
    // Number" the two names differ, and WriteBrowseInformation adds "Id" after the flags.
    const bool renamed = !column.BaseColumn.isEmpty() && column.BaseColumn != column.Name;
    return (column.BaseTable.isEmpty() ? bfExpression : 0) | (column.Key ? bfKey : 0) | (column.Hidden ? bfHidden : 0)
        | (renamed ? bfRenamed : 0);
}

void WriteTableName(TByteWriter& writer, const QString& name)
{
    writer.U8(1); // of one part
    writer.Text(name);
}

void WriteChange(TByteWriter& writer, TEnvironment kind, std::string_view now, std::string_view before)
{
    // Lengths count characters for the two kinds that carry UTF-16 text and bytes for the others:
    // "4096" is 8 bytes with length 4, a transaction descriptor 8 bytes with length 8.
    const std::size_t unitSize = kind == enDatabase || kind == enPacketSize ? 2 : 1;
    writer.Sized([&] {
        writer.U8(kind);
        for (const std::string_view value : {now, before}) {
            writer.U8(value.size() / unitSize);
            writer.Bytes(value);
        }
    });
}

} // namespace

TAnswer::TAnswer(TTransport& transport, const TClientMessage& request)
    : FTransport(transport)
    , FRequest(request)
{
}

void TAnswer::Columns(std::span<const TColumn> columns)
{
    FTypes.clear();
    StartToken(tkColumns);
    FWriter.U16(columns.size());
    for (const TColumn& column : columns) {
        FTypes.push_back(column.Type);
        FWriter.U32(0); // no user type
        FWriter.U16(ColumnFlags(column));
        WriteType(FWriter, column.Type);
        if (WireType(column.Type.Kind).Layout == TLayout::Long)
            WriteTableName(FWriter, column.BaseTable);
        FWriter.ShortText(column.Name);
    }
    WriteBrowseInformation(columns);
    // Actions set for zero rows run here, when the client can have the columns but no row yet.
    RunRowActions();
}

// Names the tables and columns that the result comes from. The table names go first, because the
// column entries refer to them by position. A result without base tables gets neither token.
void TAnswer::WriteBrowseInformation(std::span<const TColumn> columns)
{
    QStringList tables;
    for (const TColumn& column : columns) {
        if (!column.BaseTable.isEmpty() && !tables.contains(column.BaseTable))
            tables.append(column.BaseTable);
    }
    if (tables.isEmpty())
        return;

    StartToken(tkTableNames);
    FWriter.Sized([&] {
        for (const QString& table : tables)
            WriteTableName(FWriter, table);
    });
    StartToken(tkColumnInfo);
    FWriter.Sized([&] {
        for (int number = 0; const TColumn& column : columns) {
            FWriter.U8(++number);
            // Tables count from 1. For an expression indexOf gives -1, so its table number becomes
            // 0.
            FWriter.U8(tables.indexOf(column.BaseTable) + 1);
            FWriter.U8(BrowseFlags(column));
            if (BrowseFlags(column) & bfRenamed)
                FWriter.ShortText(column.BaseColumn);
        }
    });
}

void TAnswer::Row(std::span<const TValue> values)
{
    WriteWhole(tkRow, [this, &values] {
        if (values.size() != FTypes.size())
            throw std::length_error("a row does not match its columns");
        for (std::size_t index = 0; index < values.size(); ++index)
            WriteValue(FWriter, FTypes[index], values[index]);
    });
    // Counts over all results of this answer, as Columns does not reset it, and includes a row
    // that WriteWhole replaced by an error.
    ++FRows;
    RunRowActions();

    const std::size_t size = FWriter.Data().size();
    // Sends whole packets only and keeps the rest for later rows. With a payload of 4088 and 5000
    // bytes waiting, 4088 go out and 912 stay. A token may well be split between packets.
    if (size >= FTransport.PayloadSize())
        Send(size - size % FTransport.PayloadSize(), false);
}

void TAnswer::Done(TStatementKind kind, std::optional<std::int64_t> rowCount)
{
    // A statement run by a remote call ends with the "in procedure" form, as ProcedureEnded writes
    // the "done" of the call itself.
    Defer({FRequest.Type == TPacketType::Rpc ? tkDoneInProcedure : tkDone, std::uint16_t(rowCount ? dfCount : 0),
        Commands.at(std::size_t(kind)), rowCount.value_or(0)});
}

void TAnswer::Message(const TMessage& message)
{
    // Severities up to 10 are information, and do not mark the statement as failed.
    const bool isError = message.Severity > 10;
    StartToken(isError ? tkError : tkInfo);
    FWriter.Sized([&] {
        FWriter.U32(message.Number);
        FWriter.U8(message.State);
        FWriter.U8(message.Severity);
        FWriter.Text(message.Text.left(MaxMessageLength));
        FWriter.ShortText(u"korvale-testdb"_s);
        FWriter.ShortText(message.Procedure);
        FWriter.U32(message.Line);
    });
    // Set after StartToken has written the previous "done", so the error counts against the next
    // one.
    FFailed = FFailed || isError;
}

void TAnswer::TransactionChanged(TTransactionChange change)
{
    StartToken(tkEnvironment);
    // A begun transaction has its descriptor as the new value, and an ended one as the old value.
    if (change == TTransactionChange::Begun)
        WriteChange(FWriter, enBegin, TransactionDescriptor, {});
    else
        WriteChange(
            FWriter, change == TTransactionChange::Committed ? enCommit : enRollback, {}, TransactionDescriptor);
}

void TAnswer::LoginAccepted(std::uint32_t protocolVersion, const QString& database, std::size_t packetSize)
{
    StartToken(tkEnvironment);
    WriteChange(FWriter, enDatabase, Utf16Bytes(database), Utf16Bytes(u"master"_s));
    Message({5701, 0, 2, u"Changed database context to '%1'."_s.arg(database)});
    StartToken(tkEnvironment);
    WriteChange(FWriter, enCollation, Collation, {});

    StartToken(tkLoginAck);
    FWriter.Sized([&] {
        FWriter.U8(1); // the language is T-SQL
        // The high half goes first, each half with its high byte first: 0x74000004 becomes the
        // bytes 74 00 00 04.
        FWriter.BigEndianU16(protocolVersion >> 16);
        FWriter.BigEndianU16(protocolVersion);
        FWriter.ShortText(u"Microsoft SQL Server"_s); // drivers choose their dialect by this name
        FWriter.U8(VersionMajor);
        FWriter.U8(VersionMinor);
        FWriter.BigEndianU16(VersionBuild);
    });

    const QString size = QString::number(packetSize);
    StartToken(tkEnvironment);
    WriteChange(FWriter, enPacketSize, Utf16Bytes(size), Utf16Bytes(size));
}

void TAnswer::AttentionSeen()
{
    Defer({tkDone, dfAttention});
}

// Without a status the procedure did not run: the client gets no return status and no outputs,
// just a "done" marked as an error.
void TAnswer::ProcedureEnded(std::optional<int> status, std::span<const TArgument> arguments)
{
    if (status) {
        StartToken(tkReturnStatus);
        FWriter.U32(*status);
        for (std::size_t ordinal = 0; ordinal < arguments.size(); ++ordinal) {
            // The ordinal is the position among all arguments, so inputs count although they are
            // not sent.
            if (arguments[ordinal].Output)
                WriteOutput(ordinal, arguments[ordinal]);
        }
    }
    Defer({tkDoneProcedure, std::uint16_t(status ? 0 : dfError), ExecuteCommand});
}

void TAnswer::WriteOutput(std::size_t ordinal, const TArgument& argument)
{
    WriteWhole(tkReturnValue, [&] {
        if (WireType(argument.Type.Kind).Layout == TLayout::Long)
            throw EProtocolError("text, ntext and image cannot be outputs");
        FWriter.U16(ordinal);
        FWriter.ShortText(argument.Name);
        FWriter.U8(1); // an output parameter, not a function's result
        FWriter.U32(0); // no user type
        FWriter.U16(cfNullable);
        WriteType(FWriter, argument.Type);
        WriteValue(FWriter, argument.Type, argument.Value);
    });
}

// A value that does not suit its type becomes an error, where half a token would derail the client.
void TAnswer::WriteWhole(std::uint8_t token, const std::function<void()>& write)
{
    StartToken(token);
    // Points at the token byte itself. A "done" that StartToken wrote before it stays when the
    // token is cut off. `write` must not send anything, since Send shifts the buffer and would
    // make this offset wrong.
    const std::size_t start = FWriter.Data().size() - 1;
    try {
        write();
    } catch (const std::exception& error) {
        FWriter.Data().resize(start);
        Message({50000, 16, 1, u"korvale-testdb cannot send a value: "_s + QString::fromUtf8(error.what())});
    }
}

void TAnswer::AfterRows(std::int64_t rows, std::function<void()> action)
{
    FRowActions.emplace(rows, std::move(action));
}

void TAnswer::RunRowActions()
{
    // The buffer is sent first, even if it fills no packet, so that the rows are on their way
    // before the action blocks or hangs up. An action leaves the map before its call and so runs
    // once. Those for more rows than the answer has never run.
    while (!FRowActions.empty() && FRowActions.begin()->first <= FRows) {
        Send(FWriter.Data().size(), false);
        FRowActions.extract(FRowActions.begin()).mapped()();
    }
}

void TAnswer::Finish()
{
    // The answer has to end with a final "done". None is pending if nothing was reported or if a
    // message came after the last one, as with a refused login; the new one then carries the error
    // flag.
    if (!FDeferred || FDeferred->Token == tkDoneInProcedure)
        Defer({tkDone});
    WriteDone(0);
    Send(FWriter.Data().size(), true);
}

void TAnswer::StartToken(std::uint8_t token)
{
    WriteDone(dfMore);
    FWriter.U8(token);
}

// Replaces the pending "done", which is written first with dfMore. An error since the last call
// marks this one alone, because the flag is cleared here.
void TAnswer::Defer(TDone done)
{
    WriteDone(dfMore);
    if (std::exchange(FFailed, false))
        done.Status |= dfError;
    FDeferred = done;
}

void TAnswer::WriteDone(std::uint16_t moreFlag)
{
    if (!FDeferred)
        return;
    FWriter.U8(FDeferred->Token);
    FWriter.U16(FDeferred->Status | moreFlag);
    FWriter.U16(FDeferred->Command);
    FWriter.U64(FDeferred->RowCount);
    FDeferred.reset();
}

void TAnswer::Send(std::size_t size, bool last)
{
    FTransport.Send(FRequest, std::string_view(FWriter.Data()).substr(0, size), last);
    // Moves the remaining bytes to the front, so offsets into the buffer do not survive a call.
    FWriter.Data().erase(0, size);
}

} // namespace korvale::testdb
