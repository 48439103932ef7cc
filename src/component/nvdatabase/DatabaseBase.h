#pragma once

// The settings of a database object, which its pool gives to every connection that is not yet connected.
// Write them before other threads use the object.

#include "sqlserver/MSConnection.h"

#include <atomic>

namespace korvale {

class TnvDatabaseBase : public QObject {
    Q_OBJECT

public:
    const QString& Server() const { return FServer; }
    void SetServer(const QString& server) { FServer = server; }
    const QString& DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& name) { FDatabaseName = name; }
    const QString& Username() const { return FUsername; }
    void SetUsername(const QString& username) { FUsername = username; }
    QString Password() const;
    void SetPassword(const QString& password);
    bool UseWindowsAuthentication() const { return FUseWindowsAuthentication; }
    void SetUseWindowsAuthentication(bool use) { FUseWindowsAuthentication = use; }
    bool ConnectionPrompt() const { return FConnectionPrompt; }
    void SetConnectionPrompt(bool prompt) { FConnectionPrompt = prompt; }
    /// Whether Password reads empty once the pool has taken it.
    bool ClearPasswordAfterConnect() const { return FClearPasswordAfterConnect; }
    void SetClearPasswordAfterConnect(bool clear) { FClearPasswordAfterConnect = clear; }
    /// While false, every attempt of a connection to connect ends in a silent abort.
    bool CanConnect() const { return FCanConnect; }
    void SetCanConnect(bool can) { FCanConnect = can; }

    /// Each runs on the thread of the connection that fires it.
    TConnectionNotifyEvent BeforeConnect, AfterConnect, BeforeDisconnect, AfterDisconnect;
    TConnectionErrorEvent OnError;

protected:
    explicit TnvDatabaseBase(QObject* owner);

    std::atomic<bool> FMultipleActiveResultSets = false;
    /// Fired by the main thread's connection only.
    TConnectionNotifyEvent FAfterConnectSecure, FAfterDisconnectSecure;

private:
    friend class TnvMSConnection;
    friend class TnvMSConnectionPool;

    QString FServer;
    QString FDatabaseName;
    QString FUsername;
    QString FPassword;
    bool FUseWindowsAuthentication = false;
    bool FConnectionPrompt = false;
    bool FClearPasswordAfterConnect = false;
    std::atomic<bool> FCanConnect = true;
};

} // namespace korvale
