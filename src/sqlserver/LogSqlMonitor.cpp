/*
 * Adapts the SQL monitor to the interface of the log: the handler gets the sender's address, the
 * text and the trace flag as a plain number, so the log needs none of the monitor's types.
 */
#include "sqlserver/LogSqlMonitor.h"

#include "sqlserver/MSSQLMonitor.h"

namespace korvale {

namespace {

class TLogSqlMonitor final : public ILogSqlMonitor {
public:
    explicit TLogSqlMonitor(TLogSqlHandler handler)
    {
        FMonitor.OnSQL = [handler = std::move(handler)](QObject& sender, const QString& text, TDATraceFlag flag) {
            handler(&sender, text, static_cast<int>(flag));
        };
    }

    void SetActive(bool active) override { FMonitor.SetActive(active); }

private:
    TMSSQLMonitor FMonitor;
};

} // namespace

std::unique_ptr<ILogSqlMonitor> NewLogSqlMonitor(TLogSqlHandler handler)
{
    return std::make_unique<TLogSqlMonitor>(std::move(handler));
}

} // namespace korvale
