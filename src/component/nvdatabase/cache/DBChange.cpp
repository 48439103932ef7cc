#include "component/nvdatabase/cache/DBChange.h"

#include "component/nvdatabase/Database.h"
#include "component/nvdatabase/StoredProc.h"
#include "platform/Clock.h"
#include "platform/DelimitedText.h"
#include "platform/Text.h"

#include <mutex>

namespace korvale {

void TDBChange::Clear()
{
    Tables.clear();
    TimeFrom = Now();
}

bool TDBChange::AnyTableChanged(const QStringList& tables) const
{
    const QStringList changed = SplitDelimitedText(Tables);
    return std::ranges::any_of(
        tables, [&](const QString& table) { return !IsBlank(table) && changed.contains(table, Qt::CaseInsensitive); });
}

namespace table_poll {

namespace {

constexpr qint64 IntervalMSecs = 5000;

// Spans go by the monotonic clock, which the end of summer time does not set back.
struct TState {
    std::mutex Lock;
    TDBChange Change{{}, Now(), {}};
    qint64 LastSuccess = MonotonicMSecs();
    qint64 LastAttempt = LastSuccess;
};

TState& State()
{
    static TState state;
    return state;
}

} // namespace

void Restart()
{
    TState& state = State();
    const std::lock_guard lock(state.Lock);
    state.Change.Clear();
    state.LastSuccess = state.LastAttempt = MonotonicMSecs();
}

void NoteAction()
{
    const std::lock_guard lock(State().Lock);
    State().Change.LastAction = Now();
}

std::optional<TDBChange> Read(bool force)
{
    TState& state = State();
    std::unique_lock lock(state.Lock);
    const qint64 started = MonotonicMSecs();
    if (!force && started - state.LastAttempt <= IntervalMSecs)
        return std::nullopt;
    state.LastAttempt = started;
    const TDateTime startTime = Now();
    // Rounded up: the windows of two polls overlap rather than leave a change between them.
    const auto seconds = static_cast<int>((started - state.LastSuccess + 999) / 1000);

    lock.unlock();
    const std::optional<QString> tables = ChangedTables(seconds);
    if (!tables)
        return std::nullopt;

    lock.lock();
    state.LastSuccess = started;
    state.Change.Tables = *tables;
    state.Change.TimeFrom = startTime;
    return state.Change;
}

std::optional<QString> ChangedTables(int secondsPassed)
{
    if (secondsPassed <= 0 || !FindDefaultDatabase())
        return std::nullopt;
    try {
        // Made for each poll, since any thread may be the one to ask, on its own connection.
        TnvStoredProc procedure;
        procedure.SetStoredProcName(u"pSV_TableChgLogChk"_s);
        procedure.ParamByName(u"p_nSecondsPassed"_s).SetAsInteger(secondsPassed);
        const TParam& changed = procedure.ParamByName(u"p_cChanged"_s);
        procedure.ExecProc();
        return changed.AsString();
    } catch (const Exception&) {
        return std::nullopt;
    }
}

} // namespace table_poll

} // namespace korvale
