#pragma once

// The connections on which lookups run, apart from those of the forms, so that a background fetch never blocks
// them. Each is handed out inside a transaction that is rolled back at its release. Any thread may acquire one.

#include "dataaccess/pool/Connection.h"

#include <QTimer>

namespace korvale {

using TVoConnectionEvent = std::function<void(TVoConnection& connection)>;

class TVoConnectionPool : public QObject {
    Q_OBJECT

public:
    /// `onConnectionInit` gives each new connection its server and login; without one, throws EVoDataProviderError.
    /// `initialSize` connections are opened at once. The id is by default the host's name followed by "-VoPool".
    TVoConnectionPool(TVoNativeConnectionType type, TVoConnectionEvent onConnectionInit,
        TVoConnectionEvent afterConnectionOpen = {}, int initialSize = 0, QString connectionId = {});
    ~TVoConnectionPool() override;

    TVoNativeConnectionType ConnectionType() const { return FConnectionType; }
    const QString& ConnectionId() const { return FConnectionId; }
    int Count() const;
    int BusyCount() const;

    /// The first idle connection, or else a new one.
    TVoConnectionPtr AcquireConnection();
    /// Gives a busy connection back and clears the variable; a dirty one is closed instead. Throws
    /// EVoDataProviderError on a thread that did not acquire it, and afterwards any error of the rollback.
    static void ReleaseConnection(TVoConnectionPtr& connection, bool dirty);

    /// Closes the idle connections, except the one that was opened last. An event loop does this every minute.
    void CloseIdleConnections();
    /// Closes the idle connections and lets the busy ones go, which are closed at their release.
    void Clear();

private:
    friend class TVoConnection;

    TVoConnectionPtr OpenConnection();
    void EnsureCleanUpTimer();

    TVoNativeConnectionType FConnectionType;
    TVoConnectionEvent FOnConnectionInit;
    TVoConnectionEvent FAfterConnectionOpen;
    QString FConnectionId;
    std::shared_ptr<TVoThreadSafeConnectionList> FConnections;
    QTimer FCleanUpTimer{this};
};

} // namespace korvale
