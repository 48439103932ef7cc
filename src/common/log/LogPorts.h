#pragma once

// What the diagnostic log needs from the floors above it.

#include <QString>

#include <functional>
#include <memory>

QT_FORWARD_DECLARE_CLASS(QObject)

namespace korvale {

// Implemented by TnvDataset and TnvScript, so that an error row can show the statement that failed.
class ILogSqlSource {
public:
    virtual ~ILogSqlSource() = default;

    virtual QString LogSQL() const = 0;
    virtual QString LogUpdatingTable() const { return {}; }
};

// Implemented by TnvStoredProc.
class ILogProcedureSource {
public:
    virtual ~ILogProcedureSource() = default;

    virtual QString LogProcedureName() const = 0;
};

// The SQL Server client's monitor. Once it is inactive or destroyed, it calls its handler no more.
class ILogSqlMonitor {
public:
    virtual ~ILogSqlMonitor() = default;

    virtual void SetActive(bool active) = 0;
};

// The kinds, from 0: Prepare, Execute, Fetch, Error, Statement, Connect, Transact, Blob, Service, Misc, Params.
using TLogSqlHandler = std::function<void(const QObject* sender, const QString& text, int kind)>;
using TLogSqlMonitorFactory = std::function<std::unique_ptr<ILogSqlMonitor>(TLogSqlHandler handler)>;

// The host's form that displays the log.
class ILogPreviewForm {
public:
    virtual ~ILogPreviewForm() = default;

    virtual void SetCaption(const QString& caption) = 0;
    virtual void Show() = 0;
};

} // namespace korvale
