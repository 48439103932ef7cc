#pragma once

// A session's transaction. It takes SQLite's one write lock at its first write, not at BEGIN, and keeps it
// to its end. So every read sees what is committed and waits for nobody, while writers take turns.

#include "database/Engine.h"
#include "database/engine/storage/Catalog.h"
#include "database/engine/storage/Storage.h"

namespace korvale::testdb {

class TTransaction {
public:
    using TListener = std::function<void(TTransactionChange)>;

    // A rollback also restores the two catalogues.
    TTransaction(TStorage& storage, TCatalog& shared, TCatalog& temporary, TListener listener);
    ~TTransaction();

    int Count() const { return FCount; }
    void Begin(const QString& name);
    void Commit();
    // To the savepoint of that name, or else all of it.
    void Rollback(const QString& name = {});
    void Save(const QString& name);

    // Runs one statement's writes to `target`: all of them, or none if it throws.
    void Atomically(const TObjectName& target, const std::function<void()>& write);

private:
    struct TSavepoint {
        QString Name;
        TCatalog::TObjects Shared;
        TCatalog::TObjects Temporary;
    };

    void Lock();
    void Unlock(bool keepChanges);
    void Restore(const TSavepoint& savepoint);

    TStorage& FStorage;
    TCatalog& FShared;
    TCatalog& FTemporary;
    TListener FListener;
    int FCount = 0;
    QString FName;
    std::vector<TSavepoint> FSavepoints; // while the lock is held; the first is the state when it was taken
};

} // namespace korvale::testdb
