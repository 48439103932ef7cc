/*
 * Opens the SQLite connection, moves values between the engine's types and SQLite's, and runs
 * prepared statements. A TCursor binds values with Store, steps, and reads columns with Load.
 * While it steps, FRunning points at it, so that SQL calling back into THooks finds the callbacks
 * of the right program. A callback's exception is parked in FCallbackFailure, and RaiseFailure
 * throws it again once SQLite has returned.
 */
#include "database/engine/storage/Storage.h"

#include "database/engine/Errors.h"
#include "database/engine/values/Collation.h"
#include "database/engine/values/Decimal.h"
#include "database/engine/values/Timestamp.h"

#include <QVarLengthArray>

#include <sqlite3.h>

#include <thread>

namespace korvale::testdb {
namespace {

// Counted in instructions of SQLite's virtual machine. A smaller number notices a cancellation
// sooner but polls more often.
constexpr int StepsBetweenCancelChecks = 2000;

QStringView Utf16View(const void* data, int bytes)
{
    // SQLite gives lengths in bytes, so "abc" arrives as 6 and becomes 3 code units.
    return {static_cast<const char16_t*>(data), bytes / 2};
}

QStringView TextOf(sqlite3_value* value)
{
    // The text is fetched in a statement of its own because fetching may convert the value to
    // UTF-16, and the byte count is right only after that.
    const void* data = sqlite3_value_text16(value);
    return Utf16View(data, sqlite3_value_bytes16(value));
}

TValue Load(sqlite3_value* value, const TSqlType& type)
{
    // Tested first, because the readers below would turn NULL into 0 or an empty value.
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return {};
    switch (FamilyOf(type)) {
    case TFamily::Integer:
        return std::int64_t{sqlite3_value_int64(value)};
    case TFamily::Float:
        return sqlite3_value_double(value);
    case TFamily::Decimal:
        return ParseDecimal(TextOf(value)).value_or(TDecimal());
    case TFamily::Timestamp:
        return FromTotalTicks(sqlite3_value_int64(value));
    case TFamily::Binary: {
        // As with text, the data is fetched before its size, since the fetch may convert the
        // value.
        const auto* data = static_cast<const char*>(sqlite3_value_blob(value));
        return QByteArray(data, sqlite3_value_bytes(value));
    }
    default:
        return TextOf(value).toString();
    }
}

// Hands a value to the sqlite3_bind_* or the sqlite3_result_* functions.
template <auto SetNull, auto SetInteger, auto SetFloat, auto SetText, auto SetBytes, typename... TTarget>
void Store(const TValue& value, TTarget... target)
{
    const auto setText = [&](QString text) {
        // SQLite takes a leading byte order mark for its own.
        if (text.startsWith(QChar::ByteOrderMark) || text.startsWith(QChar::ByteOrderSwapped))
            text.prepend(QChar::ByteOrderMark);
        // The size is in bytes again. SQLITE_TRANSIENT makes SQLite copy the text, which is gone
        // when this lambda returns.
        SetText(target..., text.constData(), int(text.size() * 2), SQLITE_TRANSIENT);
    };
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        SetInteger(target..., *integer);
    else if (const auto* text = std::get_if<QString>(&value))
        setText(*text);
    else if (const auto* number = std::get_if<double>(&value))
        SetFloat(target..., *number);
    else if (const auto* exact = std::get_if<TDecimal>(&value))
        setText(DecimalText(*exact));
    else if (const auto* timestamp = std::get_if<TTimestamp>(&value))
        SetInteger(target..., TotalTicks(*timestamp));
    else if (const auto* bytes = std::get_if<QByteArray>(&value))
        SetBytes(target..., bytes->constData(), int(bytes->size()), SQLITE_TRANSIENT);
    else
        SetNull(target...);
}

void SetResult(sqlite3_context* context, const TValue& value)
{
    Store<sqlite3_result_null, sqlite3_result_int64, sqlite3_result_double, sqlite3_result_text16, sqlite3_result_blob>(
        value, context);
}

int CollateText(void*, int leftBytes, const void* left, int rightBytes, const void* right)
{
    return CompareText(Utf16View(left, leftBytes), Utf16View(right, rightBytes));
}

int CollateDecimals(void*, int leftBytes, const void* left, int rightBytes, const void* right)
{
    // Compared as numbers, 9 comes before 10; as plain text it would come after.
    return CompareDecimals(ParseDecimal(Utf16View(left, leftBytes)).value_or(TDecimal()),
        ParseDecimal(Utf16View(right, rightBytes)).value_or(TDecimal()));
}

// Null until the first value. SQLite's memory is not aligned for the sum itself.
TDecimal** SumOf(sqlite3_context* context)
{
    return static_cast<TDecimal**>(sqlite3_aggregate_context(context, sizeof(TDecimal*)));
}

} // namespace

// The functions that SQLite calls back. They get the TStorage as a plain pointer, and being nested
// gives them access to its private state.
struct TStorage::THooks {
    template <typename TAction>
    static void Guarded(sqlite3_context* context, TAction action)
    {
        // A C++ exception must not travel through SQLite's C code. It is kept in the storage
        // instead, and the error code makes sqlite3_step fail, which leads Step to RaiseFailure.
        auto& storage = *static_cast<TStorage*>(sqlite3_user_data(context));
        try {
            action(storage);
        } catch (...) {
            storage.FCallbackFailure = std::current_exception();
            sqlite3_result_error_code(context, SQLITE_ERROR);
        }
    }

    static void Call(sqlite3_context* context, int count, sqlite3_value** values)
    {
        Guarded(context, [&](const TStorage& storage) {
            // The first SQL argument is the callback's number and the others are its arguments:
            // tsql(3, a, b) runs Callbacks[3], with a read as ArgumentTypes[0] and b as
            // ArgumentTypes[1]. The number counts within the running statement's program, so such
            // SQL needs a cursor that was given one.
            const TCallback& callback = storage.FRunning->FProgram->Callbacks[sqlite3_value_int(values[0])];
            QVarLengthArray<TValue, 4> arguments;
            for (int index = 1; index < count; ++index)
                arguments.append(Load(values[index], callback.ArgumentTypes[index - 1]));
            SetResult(context, callback.Compute({arguments.data(), std::size_t(arguments.size())}));
        });
    }

    static void AddToSum(sqlite3_context* context, int, sqlite3_value** values)
    {
        Guarded(context, [&](const TStorage&) {
            const TValue value = Load(values[0], IdentityType);
            if (IsNull(value))
                return;
            // SQLite zero-fills this memory at the first call for a group and returns the same
            // memory for the group's later rows, so the pointer starts as null and then keeps the
            // running sum.
            TDecimal*& sum = *SumOf(context);
            if (!sum)
                sum = new TDecimal; // FinishSum takes it over
            *sum = Add(*sum, std::get<TDecimal>(value));
        });
    }

    static void FinishSum(sqlite3_context* context)
    {
        // Takes ownership, so the sum is freed even if setting the result throws. A group with no
        // rows, or with nothing but NULLs, never got a sum and yields NULL.
        const std::unique_ptr<TDecimal> sum(*SumOf(context));
        SetResult(context, sum ? TValue(*sum) : TValue());
    }

    // To interrupt a write would cost the whole transaction, and a write is one row anyway.
    static int ShouldInterrupt(void* self)
    {
        const auto& storage = *static_cast<TStorage*>(self);
        // FProgram is null for the statements of TTableWriter, so those run to their end even
        // after a cancellation.
        return storage.FRunning && storage.FRunning->FProgram && storage.Cancellation.stop_requested();
    }

    static int KeepWaiting(void* self, int attempts)
    {
        using namespace std::chrono;
        auto& storage = *static_cast<TStorage*>(self);
        // SQLite counts the attempts from 0 for each new wait, which is when the clock has to
        // start again.
        if (attempts == 0)
            storage.FWaitingSince = steady_clock::now();
        // The pause grows by 200 microseconds an attempt, from 200 at the first to 5 milliseconds
        // at the 25th, and stays there.
        std::this_thread::sleep_for(microseconds(200) * std::min(attempts + 1, 25));
        // A negative LockTimeout waits without limit. With 0 the wait ends after the first pause.
        const bool timedOut =
            storage.LockTimeout >= 0 && steady_clock::now() - storage.FWaitingSince > milliseconds(storage.LockTimeout);
        // Returning 0 makes SQLite give up with SQLITE_BUSY; RaiseFailure then tells a
        // cancellation from a timeout.
        return !timedOut && !storage.Cancellation.stop_requested();
    }
};

QString CollateClause(const TSqlType& type)
{
    const TFamily family = FamilyOf(type);
    // These names must match the collations that the TStorage constructor registers.
    return family == TFamily::Text   ? u" COLLATE letters"_s
        : family == TFamily::Decimal ? u" COLLATE digits"_s
                                     : QString();
}

TStorage::TStorage(const QString& path)
{
    sqlite3* handle = nullptr;
    // NOMUTEX leaves out SQLite's own lock on the connection, so two threads must not use one
    // TStorage at the same time.
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    const int status = sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, nullptr);
    // Owned before the status is checked: SQLite usually returns a handle even when opening fails.
    // It has to be closed, and RaiseFailure reads the message from it.
    FHandle.reset(handle);
    if (status != SQLITE_OK)
        RaiseFailure();
    // The handlers and functions below keep this pointer, so a TStorage has to stay at its address
    // while it is open.
    sqlite3_busy_handler(handle, THooks::KeepWaiting, this);
    sqlite3_progress_handler(handle, StepsBetweenCancelChecks, THooks::ShouldInterrupt, this);
    sqlite3_create_collation(handle, "letters", SQLITE_UTF16_ALIGNED, nullptr, CollateText);
    sqlite3_create_collation(handle, "digits", SQLITE_UTF16_ALIGNED, nullptr, CollateDecimals);
    // Deterministic means that equal arguments give equal results, so SQLite may compute a call
    // once and reuse it. A callback whose result can change between rows belongs under
    // tsql_volatile. The -1 allows any number of arguments.
    sqlite3_create_function(handle, "tsql", -1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, this, THooks::Call, {}, {});
    sqlite3_create_function(handle, "tsql_volatile", -1, SQLITE_UTF16, this, THooks::Call, {}, {});
    sqlite3_create_function(handle, "decimal_sum", 1, SQLITE_UTF16, this, {}, THooks::AddToSum, THooks::FinishSum);
    // The encoding comes first because it can no longer change once the database has content. WAL
    // lets readers go on while another connection writes.
    Execute(u"PRAGMA encoding = 'UTF-16'; PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; "
            "PRAGMA secure_delete = OFF; PRAGMA temp_store = MEMORY; PRAGMA foreign_keys = ON; "
            "PRAGMA cache_size = -32000"_s);
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

void TStorage::Close(sqlite3* handle)
{
    // sqlite3_close refuses while prepared statements remain, so cursors must be destroyed before
    // their storage.
    sqlite3_close(handle);
}

void TStorage::Execute(const QString& sql)
{
    if (sqlite3_exec(FHandle.get(), sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        RaiseFailure();
}

bool TStorage::InTransaction() const
{
    // Autocommit is also off while a savepoint is open without a BEGIN, so that counts as a
    // transaction too.
    return !sqlite3_get_autocommit(FHandle.get());
}

void TStorage::RaiseFailure()
{
    // The callback's exception goes first, because SQLite's own code for it is just a general
    // error. The exchange clears it, so that a later failure does not throw it again.
    if (FCallbackFailure)
        std::rethrow_exception(std::exchange(FCallbackFailure, {}));
    // Checked before the codes, since a cancelled wait for the lock also ends as SQLITE_BUSY.
    if (Cancellation.stop_requested())
        throw ECancelled();
    const int code = sqlite3_extended_errcode(FHandle.get());
    // The low byte of an extended code is the primary one: 517, SQLITE_BUSY_SNAPSHOT, gives 5,
    // SQLITE_BUSY.
    if ((code & 0xFF) == SQLITE_BUSY)
        errors::LockTimeout.Raise();
    if ((code & 0xFF) == SQLITE_CONSTRAINT)
        throw EConstraint(code == SQLITE_CONSTRAINT_FOREIGNKEY);
    errors::Storage.Raise(QString::fromUtf8(sqlite3_errmsg(FHandle.get())));
}

TCursor::TCursor(TStorage& storage, const QString& sql, const TProgram* program)
    : FStorage(storage)
    , FProgram(program)
{
    sqlite3_stmt* handle = nullptr;
    // The null last argument drops whatever follows the first statement, so a cursor runs one
    // statement; Execute takes several.
    const int status = sqlite3_prepare_v2(storage.FHandle.get(), sql.toUtf8().constData(), -1, &handle, nullptr);
    FHandle.reset(handle);
    if (status != SQLITE_OK)
        storage.RaiseFailure();
    if (program)
        Restart(program->Constants);
}

void TCursor::Finalize(sqlite3_stmt* handle)
{
    sqlite3_finalize(handle);
}

void TCursor::Restart(std::span<const TValue> parameters)
{
    // SQLite rejects new bindings on a statement that is still running, so the reset comes first.
    // Its result merely repeats the failure of the last step, which Step has already raised.
    sqlite3_reset(FHandle.get());
    // Surplus values are ignored. A parameter that gets no value keeps its earlier one, because a
    // reset does not clear bindings.
    const int count = std::min(sqlite3_bind_parameter_count(FHandle.get()), int(parameters.size()));
    for (int index = 0; index < count; ++index) {
        Store<sqlite3_bind_null, sqlite3_bind_int64, sqlite3_bind_double, sqlite3_bind_text16, sqlite3_bind_blob>(
            parameters[index], FHandle.get(), index + 1);
    }
}

bool TCursor::Step()
{
    // A function that this statement calls runs statements of its own.
    const TCursor* outer = std::exchange(FStorage.FRunning, this);
    const int status = sqlite3_step(FHandle.get());
    // Put back before a failure is raised, so that the outer statement finds its own program again
    // even if this one throws.
    FStorage.FRunning = outer;
    if (status != SQLITE_ROW && status != SQLITE_DONE)
        FStorage.RaiseFailure();
    return status == SQLITE_ROW;
}

TValue TCursor::Value(int column, const TSqlType& type) const
{
    // Valid after Step has returned true and until the next Step or Restart. Load copies text and
    // bytes, so the result outlives the row.
    return Load(sqlite3_column_value(FHandle.get(), column), type);
}

} // namespace korvale::testdb
