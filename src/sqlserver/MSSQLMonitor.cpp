/*
 * Passes texts about database work to the active monitors. SetActive keeps them in one list for
 * the process, and the atomic Any tells whether that list has entries. Trace reads Any first, so
 * without a monitor a call takes no lock; otherwise it calls the handlers one after another under
 * the lock. TraceParams turns parameters into lines and hands them to Trace.
 */
#include "sqlserver/MSSQLMonitor.h"

#include "dataset/Params.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

#include <QScopedValueRollback>

#include <atomic>
#include <mutex>

namespace korvale {

namespace {

struct TActiveMonitors {
    std::recursive_mutex Lock;
    QList<TMSSQLMonitor*> List;
    std::atomic<bool> Any = false;
    /// A handler that itself uses a connection must not be told about that.
    bool Telling = false;
};

TActiveMonitors& ActiveMonitors()
{
    // Never destroyed: the log's monitor and the last connections go away while statics do, in no known order.
    alignas(TActiveMonitors) static std::byte storage[sizeof(TActiveMonitors)];
    static auto* const monitors = new (storage) TActiveMonitors;
    return *monitors;
}

QString ValueText(const TParam& param)
{
    const QVariant value = param.Value();
    if (VarIsEmptyOrNull(value))
        return u"<NULL>"_s;
    if (VarType(value) == varByteArray)
        return u"<%1 bytes>"_s.arg(VarToBytes(value).size());
    return TryVarToStr(value).value_or(u"<?>"_s);
}

} // namespace

TMSSQLMonitor::TMSSQLMonitor(QObject* owner)
    : QObject(owner)
{
}

TMSSQLMonitor::~TMSSQLMonitor()
{
    // Takes the pointer off the list, so that Trace cannot reach a destroyed monitor.
    SetActive(false);
}

bool TMSSQLMonitor::Active() const
{
    const std::lock_guard lock(ActiveMonitors().Lock);
    return ActiveMonitors().List.contains(this);
}

void TMSSQLMonitor::SetActive(bool active)
{
    TActiveMonitors& monitors = ActiveMonitors();
    const std::lock_guard lock(monitors.Lock);
    // Removing first keeps a monitor that is activated twice from being listed, and told, twice.
    monitors.List.removeAll(this);
    if (active)
        monitors.List << this;
    monitors.List.squeeze();
    monitors.Any = !monitors.List.isEmpty();
}

void TMSSQLMonitor::Trace(QObject& sender, const QString& text, TDATraceFlag flag)
{
    TActiveMonitors& monitors = ActiveMonitors();
    if (!monitors.Any)
        return;
    // Held while the handlers run. It has to be recursive, as a handler may call Active or
    // SetActive on this same thread.
    const std::lock_guard lock(monitors.Lock);
    if (monitors.Telling)
        return;
    const QScopedValueRollback telling(monitors.Telling, true);
    // By index and with the size read anew, since a handler may change the list. The handler is a
    // copy, so it outlives a monitor that goes away during its own call.
    for (qsizetype index = 0; index < monitors.List.size(); ++index) {
        if (const auto handler = monitors.List[index]->OnSQL)
            handler(sender, text, flag);
    }
}

void TMSSQLMonitor::TraceParams(QObject& sender, const std::vector<TParam>& params)
{
    if (!ActiveMonitors().Any || params.empty())
        return;
    QStringList lines;
    for (const TParam& param : params)
        lines << u":%1 = %2"_s.arg(param.Name(), ValueText(param));
    lines.removeDuplicates();
    Trace(sender, lines.join(u"\r\n"), TDATraceFlag::tfParams);
}

} // namespace korvale
