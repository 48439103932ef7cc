/*
 * Keeps the nesting count, the savepoints and SQLite's lock in step. Lock begins the SQLite
 * transaction and stores both catalogues as the first savepoint; Save adds further ones, and
 * Unlock ends it all. Atomically wraps a single statement, and outside a transaction it takes and
 * releases the lock itself.
 */
#include "database/engine/storage/Transaction.h"

#include "database/engine/Errors.h"

namespace korvale::testdb {

TTransaction::TTransaction(TStorage& storage, TCatalog& shared, TCatalog& temporary, TListener listener)
    : FStorage(storage)
    , FShared(shared)
    , FTemporary(temporary)
    , FListener(std::move(listener))
{
}

// Closing the connection undoes the rest.
TTransaction::~TTransaction()
{
    if (!FSavepoints.empty())
        Restore(FSavepoints.front());
}

void TTransaction::Begin(const QString& name)
{
    // Nested calls just raise the count, so the outermost name is the one that Rollback accepts.
    if (FCount++ > 0)
        return;
    FName = name;
    FListener(TTransactionChange::Begun);
}

void TTransaction::Commit()
{
    if (FCount == 0)
        errors::CommitWithoutBegin.Raise();
    if (--FCount > 0)
        return;
    Unlock(true);
    FListener(TTransactionChange::Committed);
}

void TTransaction::Rollback(const QString& name)
{
    if (FCount == 0)
        errors::RollbackWithoutBegin.Raise();
    // The first entry is the state at locking and has no SAVEPOINT in SQLite. After saving a and b
    // there are three entries, and rolling back to a stops at count 2, keeps that entry and runs
    // ROLLBACK TO saved2. Searching from the end picks the latest of equal names.
    for (std::size_t count = FSavepoints.size(); count > 1; --count) {
        if (FSavepoints[count - 1].Name == name) {
            FSavepoints.resize(count);
            Restore(FSavepoints.back());
            FStorage.Execute(u"ROLLBACK TO saved%1"_s.arg(count));
            return;
        }
    }
    if (!name.isEmpty() && name != FName)
        errors::UnknownSavepoint.Raise(name);
    FCount = 0;
    Unlock(false);
    FListener(TTransactionChange::RolledBack);
}

void TTransaction::Save(const QString& name)
{
    if (FCount == 0)
        errors::NoTransactionToSave.Raise();
    Lock();
    FSavepoints.push_back({name, FShared.All(), FTemporary.All()});
    FStorage.Execute(u"SAVEPOINT saved%1"_s.arg(FSavepoints.size()));
}

void TTransaction::Atomically(const TObjectName& target, const std::function<void()>& write)
{
    const bool wasLocked = !FSavepoints.empty();
    // A temporary target needs the lock only inside a transaction, and not even there if its name
    // starts with @.
    if (!target.IsTemporary() || (FCount > 0 && !target.Name.startsWith(u'@')))
        Lock();
    // True if this statement is a transaction of its own. A nested call finds the lock taken and
    // leaves it to the outer one.
    const bool unlocks = !wasLocked && FCount == 0;
    FStorage.Execute(u"SAVEPOINT statement"_s);
    try {
        write();
    } catch (...) {
        // Some errors make SQLite roll back the whole transaction, and then the savepoint no
        // longer exists.
        if (FStorage.InTransaction())
            FStorage.Execute(u"ROLLBACK TO statement; RELEASE statement"_s);
        if (unlocks)
            Unlock(false);
        throw;
    }
    FStorage.Execute(u"RELEASE statement"_s);
    if (unlocks)
        Unlock(true);
}

void TTransaction::Lock()
{
    if (!FSavepoints.empty())
        return;
    FStorage.Execute(u"BEGIN IMMEDIATE"_s);
    // The snapshot follows BEGIN IMMEDIATE, because another session may change the shared
    // catalogue while this one waits for the lock.
    FSavepoints.push_back({{}, FShared.All(), FTemporary.All()});
}

void TTransaction::Unlock(bool keepChanges)
{
    if (FSavepoints.empty())
        return;
    if (!keepChanges)
        Restore(FSavepoints.front());
    FSavepoints.clear();
    if (FStorage.InTransaction())
        FStorage.Execute(keepChanges ? u"COMMIT"_s : u"ROLLBACK"_s);
}

void TTransaction::Restore(const TSavepoint& savepoint)
{
    FShared.Restore(savepoint.Shared);
    FTemporary.Restore(savepoint.Temporary);
}

} // namespace korvale::testdb
