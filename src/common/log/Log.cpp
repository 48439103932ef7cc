#include "common/log/Log.h"

#include "common/log/ErrorRow.h"
#include "common/settings/ParamRead.h"
#include "common/ui/UserInterface.h"
#include "platform/Clock.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Owner.h"
#include "platform/TypeName.h"

#include <array>

namespace korvale {

namespace {

constexpr std::array<QStringView, 11> SqlEventKinds{u"Prepare", u"Execute", u"Fetch", u"Error", u"Statement",
    u"Connect", u"Transact", u"Blob", u"Service", u"Misc", u"Params"};

struct TLogState {
    std::mutex Lock;
    TLogSettings Settings;
    TLogSqlMonitorFactory MonitorFactory;
    std::shared_ptr<TnvLog> Log;
};

// The state outlives the unload, which only turns the log off: other objects may still log as they go.
TLogState& State()
{
    static auto* const state = new TLogState;
    return *state;
}

struct TCloseAtUnload {
    ~TCloseAtUnload() { SetLogSettings({}); }
};

TLogSqlMonitorFactory MonitorFactory()
{
    const std::scoped_lock lock(State().Lock);
    return State().MonitorFactory;
}

void InstallMonitorFactory(TLogSqlMonitorFactory factory, bool replace)
{
    std::shared_ptr<TnvLog> log;
    {
        const std::scoped_lock lock(State().Lock);
        if (!replace && State().MonitorFactory)
            return;
        State().MonitorFactory = std::move(factory);
        log = State().Log;
    }
    if (log)
        log->MakeMissingMonitor();
}

QString OwnerName(const QObject* component)
{
    const QObject* owner = component ? OwnerOf(component) : nullptr;
    return owner ? owner->objectName() : u"<nil>"_s;
}

TLogRow WithApplication(TLogRow row)
{
    const TLogSettings settings = LogSettings();
    row.AppName = settings.LogAppName;
    row.BuildNo = settings.LogBuildNo;
    return row;
}

} // namespace

TLogSettings LogSettings()
{
    const std::scoped_lock lock(State().Lock);
    return State().Settings;
}

void SetLogSettings(TLogSettings settings)
{
    // The old log and form are released after the lock.
    std::shared_ptr<TnvLog> ended;
    const std::scoped_lock lock(State().Lock);
    if (settings.LogFileName != State().Settings.LogFileName)
        ended.swap(State().Log);
    std::swap(State().Settings, settings);
}

void SetLogSqlMonitorFactory(TLogSqlMonitorFactory factory)
{
    InstallMonitorFactory(std::move(factory), true);
}

void OfferLogSqlMonitorFactory(const TLogSqlMonitorFactory& factory)
{
    InstallMonitorFactory(factory, false);
}

std::shared_ptr<TnvLog> GetLog()
{
    TLogState& state = State();
    const std::scoped_lock lock(state.Lock);
    if (!state.Log && !state.Settings.LogFileName.isEmpty()) {
        state.Log = std::make_shared<TnvLog>(state.Settings.LogFileName);
        static const TCloseAtUnload closer;
    }
    return state.Log;
}

void AddToLogError(
    const std::exception& error, const QObject* sender, const QString& operation, const QString& bugReport)
{
    if (const auto log = GetLog())
        log->FillError(&error, sender, operation, bugReport);
}

void AddToLogOperation(const QObject* component, const QString& operation, const QString& senderProp)
{
    if (const auto log = LogSettings().LogComponentOperations ? GetLog() : nullptr)
        log->AddOperation(component, operation, senderProp);
}

TnvLog::TnvLog(const QString& fileName)
    : FWriter(fileName)
    , FMirrored(GetParamRead().IsDebuggerLog())
{
}

void TnvLog::Add(TLogRow row)
{
    row.TickCount = QString::number(TickCount());
    if (FMirrored)
        WriteDebuggerOutput(row.Values().join(u','));
    FWriter.Add(std::move(row));
}

void TnvLog::FillError(
    const std::exception* error, const QObject* sender, const QString& operation, const QString& bugReport)
{
    const TLogRow row = ErrorRow(error, sender, operation, bugReport);
    if (row.ExceptObject.compare(u"EAbort", Qt::CaseInsensitive) != 0)
        Add(WithApplication(row));
}

void TnvLog::AddToLog_Simple(const QString& unitName, const QString& senderName, const QString& objectName,
    const QString& exceptObject, const QString& errorMessage, const QString& fullMessage, const QString& operation)
{
    TLogRow row;
    row.FormName = unitName;
    row.ControlName = exceptObject; // where those who read the log look for it
    row.SenderName = senderName;
    row.ObjectName = objectName;
    row.Error = errorMessage;
    row.SenderProp = fullMessage;
    row.Operation = operation;
    Add(WithApplication(row));
}

void TnvLog::AddOperation(const QObject* component, const QString& operation, const QString& senderProp)
{
    TLogRow row;
    row.FormName = OwnerName(component);
    row.ControlName = UserInterface()->ActiveControlName();
    if (component) {
        row.SenderName = TypeName(typeid(*component));
        row.ObjectName = component->objectName();
    }
    row.Operation = operation;
    row.SenderProp = senderProp;
    Add(WithApplication(row));
}

void TnvLog::AddSqlEvent(const QObject* sender, const QString& text, int kind)
{
    if (!FSQLMonitorEnabled)
        return;
    TLogRow row;
    row.FormName = OwnerName(sender);
    row.ControlName = u"SQL monitor"_s;
    if (sender)
        row.SenderName = sender->objectName().isEmpty() ? TypeName(typeid(*sender)) : sender->objectName();
    if (kind >= 0 && kind < std::ssize(SqlEventKinds))
        row.Operation = SqlEventKinds[kind].toString();
    row.SenderProp = text;
    Add(row);
}

void TnvLog::SetSQLMonitorEnabled(bool enabled)
{
    const std::scoped_lock lock(FMonitorLock);
    FSQLMonitorEnabled = enabled;
    FollowMonitorSwitch();
}

// Decided under the lock, so that a switch turned off meanwhile is not turned on again.
void TnvLog::MakeMissingMonitor()
{
    const std::scoped_lock lock(FMonitorLock);
    if (FSQLMonitorEnabled && !FMonitor)
        FollowMonitorSwitch();
}

void TnvLog::FollowMonitorSwitch()
{
    const bool enabled = FSQLMonitorEnabled;
    if (const auto factory = MonitorFactory(); enabled && !FMonitor && factory)
        FMonitor = factory(std::bind_front(&TnvLog::AddSqlEvent, this));
    if (FMonitor)
        FMonitor->SetActive(enabled);
}

std::shared_ptr<ILogPreviewForm> TnvLog::GetPreviewForm()
{
    const TLogSettings settings = LogSettings();
    if (settings.LogFileName.isEmpty())
        return nullptr;
    if (!settings.LogPreviewForm)
        throw EInvalidOperation(u"Internal error: Log preview form not registered"_s);
    settings.LogPreviewForm->SetCaption(settings.LogFileName);
    return settings.LogPreviewForm;
}

void TnvLog::Show()
{
    if (const auto form = GetPreviewForm())
        form->Show();
}

} // namespace korvale
