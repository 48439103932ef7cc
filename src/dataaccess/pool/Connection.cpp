/*
 * Carries one pooled connection through its use: BeginUse records the thread and opens a
 * transaction, and Release rolls that back and hands the connection to the list. When the list is
 * gone or no longer holds it, Release closes it instead. The object must be owned by a shared_ptr,
 * since Release takes a reference to itself.
 */
#include "dataaccess/pool/Connection.h"

#include "dataaccess/Errors.h"
#include "dataaccess/pool/ConnectionList.h"
#include "dataaccess/pool/ConnectionPool.h"
#include "platform/Literals.h"
#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

TVoConnection::TVoConnection(TVoConnectionPool* pool, TVoNativeConnectionType type)
    : FNativeType(type)
    , FPool(pool)
{
    FNative.SetProviderName(type == TVoNativeConnectionType::ctMSSQL ? u"SQL Server"_s : u"Oracle"_s);
    if (pool) {
        // Held weakly, so a connection that outlives its pool finds no list at its release and
        // closes itself.
        FList = pool->FConnections;
        FNative.SpecificOptions().SetValue(u"ApplicationName"_s, pool->ConnectionId());
    }
}

void TVoConnection::AttachDataSet(TCustomMSDataSet& dataSet)
{
    dataSet.SetConnection(&FNative.Connection());
}

void TVoConnection::Release(bool dirty)
{
    if (!FBusy)
        return;
    if (std::this_thread::get_id() != FAcquiredByThreadId && !FAllowReleaseByDifferentThread)
        throw EVoDataProviderError(u"Povezava ni bila dodeljena niti, ki jo poskuša sprostiti."_s);

    // GiveBack may drop the list's reference, which can be the last one while this method still
    // runs.
    const TVoConnectionPtr keptAlive = shared_from_this();
    // The rollback comes before GiveBack, because another thread may take the connection as soon
    // as it is idle. A failed rollback counts as dirty, and its error is thrown only after the
    // connection is closed.
    const std::exception_ptr rollbackError = EndUse();
    const auto list = FList.lock();
    if (!list || !list->GiveBack(*this, dirty || rollbackError)) {
        FBusy = false;
        FNative.Close();
    }
    if (rollbackError)
        std::rethrow_exception(rollbackError);
}

void TVoConnection::BeginUse()
{
    FAcquiredByThreadId = std::this_thread::get_id();
    FAllowReleaseByDifferentThread = false;
    FTransactionOwner = false;
    // A transaction that is already open is left to whoever started it, and EndUse will not roll
    // it back.
    if (!FNative.InTransaction()) {
        FNative.StartTransaction(TIsolationLevel::ilReadCommitted);
        FTransactionOwner = true;
    }
}

/// Returns the error of the rollback, if any.
std::exception_ptr TVoConnection::EndUse()
{
    try {
        // The flag is cleared even if the rollback fails. The holder may have ended the
        // transaction already, hence the second test.
        if (std::exchange(FTransactionOwner, false) && FNative.InTransaction())
            FNative.Rollback();
        return nullptr;
    } catch (const std::exception&) {
        return std::current_exception();
    }
}

} // namespace korvale
