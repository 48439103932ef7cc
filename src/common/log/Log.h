#pragma once

// The diagnostic log: errors, component operations and SQL events as rows of an SQLite file. It is off until the
// host names the file. Any thread may add a row, which costs it no file work.

#include "common/log/LogPorts.h"
#include "common/log/LogWriter.h"

#include <atomic>
#include <exception>

namespace korvale {

struct TLogSettings {
    QString LogFileName; // empty: no log
    QString LogAppName;
    QString LogBuildNo;
    bool LogComponentOperations = false;
    std::shared_ptr<ILogPreviewForm> LogPreviewForm;
};

TLogSettings LogSettings();

// A change of the file's name ends the present log, which writes what it still holds.
void SetLogSettings(TLogSettings settings);

// Without a factory, SQLMonitorEnabled has no events to log. A log whose monitor is on and not yet made gets one
// from the new factory.
void SetLogSqlMonitorFactory(TLogSqlMonitorFactory factory);
// The same, unless a factory is installed already: for the SQL Server client, which offers its own.
void OfferLogSqlMonitorFactory(const TLogSqlMonitorFactory& factory);

class TnvLog {
public:
    explicit TnvLog(const QString& fileName);

    // Describes the exception that is being handled, or else `error`. EAbort is not logged.
    void FillError(
        const std::exception* error, const QObject* sender, const QString& operation, const QString& bugReport = {});
    void AddToLog_Simple(const QString& unitName, const QString& senderName, const QString& objectName,
        const QString& exceptObject, const QString& errorMessage, const QString& fullMessage, const QString& operation);
    void AddOperation(const QObject* component, const QString& operation, const QString& senderProp);
    void AddSqlEvent(const QObject* sender, const QString& text, int kind);

    bool SQLMonitorEnabled() const { return FSQLMonitorEnabled; }
    void SetSQLMonitorEnabled(bool enabled);
    /// A monitor switched on before there was a factory to make it is made by the factory that has come since.
    void MakeMissingMonitor();
    bool Clearing() const { return FClearing; }
    void SetClearing(bool clearing) { FClearing = clearing; }

    // Null while the log is off. Both raise EInvalidOperation when the host has registered no form.
    static std::shared_ptr<ILogPreviewForm> GetPreviewForm();
    static void Show();

    // Writes the waiting rows now. Returns 0, or SQLite's error code while the rows wait on.
    int FlushLogBatch() { return FWriter.Flush(); }

private:
    void Add(TLogRow row);
    /// Under FMonitorLock.
    void FollowMonitorSwitch();

    TLogWriter FWriter;
    const bool FMirrored;
    std::atomic<bool> FSQLMonitorEnabled = false;
    std::atomic<bool> FClearing = false;
    std::mutex FMonitorLock;
    std::unique_ptr<ILogSqlMonitor> FMonitor;
};

// Null while the log is off.
std::shared_ptr<TnvLog> GetLog();

// The sender may be null.
void AddToLogError(
    const std::exception& error, const QObject* sender, const QString& operation, const QString& bugReport = {});

// Only with LogComponentOperations.
void AddToLogOperation(const QObject* component, const QString& operation, const QString& senderProp = {});

} // namespace korvale
