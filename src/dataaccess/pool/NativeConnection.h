#pragma once

// The client's connection behind a pooled one, chosen by a provider name and set up by name=value options.

#include "platform/StringList.h"
#include "sqlserver/MSConnection.h"

namespace korvale {

class TVoNativeConnection {
public:
    TVoNativeConnection();
    Q_DISABLE_COPY_MOVE(TVoNativeConnection)

    const QString& ProviderName() const { return FProviderName; }
    /// Replaces the connection with a new one. Throws for any name but "SQL Server".
    void SetProviderName(const QString& name);
    /// Throws EVoDataProviderError while there is no provider.
    TMSConnection& Connection() const;
    /// "Authentication" (auWindows, auServer) and "Encrypt" (True) take effect as they are set; others are ignored.
    TStringList& SpecificOptions() { return FSpecificOptions; }

    QString Server() const { return Connection().Server(); }
    void SetServer(const QString& server) { Connection().SetServer(server); }
    QString Database() const { return Connection().Database(); }
    void SetDatabase(const QString& database) { Connection().SetDatabase(database); }
    QString Username() const { return Connection().Username(); }
    void SetUsername(const QString& username) { Connection().SetUsername(username); }
    QString Password() const { return Connection().Password(); }
    void SetPassword(const QString& password) { Connection().SetPassword(password); }
    bool LoginPrompt() const { return Connection().LoginPrompt(); }
    void SetLoginPrompt(bool prompt) { Connection().SetLoginPrompt(prompt); }
    bool UseWindowsAuthentication() const;
    void SetUseWindowsAuthentication(bool windows);

    bool Connected() const { return Connection().Connected(); }
    /// Logs in under the framework's application name.
    void Connect();
    void Close() { Connection().Disconnect(); }
    int ExecSQL(const QString& sql, const QVariantList& params = {}) { return Connection().ExecSQL(sql, params); }

    bool InTransaction() const { return Connection().InTransaction(); }
    /// SQL Server has no read-only transaction: one that is always rolled back stands for it.
    void StartTransaction(TIsolationLevel isolationLevel);
    void Rollback() { Connection().Rollback(); }

private:
    void ApplyOptions();

    QString FProviderName;
    TStringList FSpecificOptions;
    std::unique_ptr<TMSConnection> FConnection;
};

} // namespace korvale
