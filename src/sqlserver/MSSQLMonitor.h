#pragma once

// Shows what every connection of the process does. The password is in no event.

#include <QObject>

#include <functional>

namespace korvale {

class TParam;

/// The numbers are written to the log.
enum class TDATraceFlag {
    tfQPrepare,
    tfQExecute,
    tfQFetch,
    tfError,
    tfStmt,
    tfConnect,
    tfTransact,
    tfBlob,
    tfService,
    tfMisc,
    tfParams,
};

class TMSSQLMonitor : public QObject {
    Q_OBJECT

public:
    explicit TMSSQLMonitor(QObject* owner = nullptr);
    ~TMSSQLMonitor() override;

    bool Active() const;
    void SetActive(bool active);

    /// Called on the thread that does the work, one call at a time. Assign it before the monitor is made active.
    std::function<void(QObject& sender, const QString& text, TDATraceFlag flag)> OnSQL;

    /// Tells the active monitors.
    static void Trace(QObject& sender, const QString& text, TDATraceFlag flag);
    static void TraceParams(QObject& sender, const std::vector<TParam>& params);
};

} // namespace korvale
