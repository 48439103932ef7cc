#pragma once

// A batch of statements for a database object, sent through the connection of the thread that executes it.

#include "common/log/LogPorts.h"
#include "component/nvdatabase/Database.h"
#include "sqlserver/MSQuery.h"

namespace korvale {

class TnvScript : public QObject, public ILogSqlSource {
    Q_OBJECT

public:
    /// For the default database, if there is one.
    explicit TnvScript(QObject* owner = nullptr);
    explicit TnvScript(TnvDatabase& database, QObject* owner = nullptr);
    ~TnvScript() override;

    TnvDatabase* Database() const { return FDatabase; }
    void SetDatabase(TnvDatabase* database);
    const QString& SQL() const { return FScript.SQL(); }
    void SetSQL(const QString& sql) { FScript.SetSQL(sql); }
    const TMacros& Macros() const { return FScript.Macros(); }
    TMacro* FindMacro(const QString& name) const { return FScript.FindMacro(name); }
    TMacro& MacroByName(const QString& name) const { return FScript.MacroByName(name); }
    bool Debug() const { return FScript.Options().Debug; }
    void SetDebug(bool debug) { FScript.Options().Debug = debug; }
    /// Stored only.
    bool ORACompatibility = false;

    /// Throws the error of any statement, after rolling back a transaction that the script itself has begun.
    /// Does nothing for a database whose type is not ctSDAC.
    void Execute();
    /// The last row count; -1 when there is none.
    int RowsAffected() const { return FScript.RowsAffected(); }
    static int ErrorOffset() { return 0; }

    QString LogSQL() const override { return SQL(); }

private:
    TnvScript(QObject* owner, TnvDatabase* database);

    int Run();
    void RollBackOwnTransaction();

    QPointer<TnvDatabase> FDatabase;
    TMSQuery FScript{this};
};

} // namespace korvale
