#include "component/nvdatabase/DatabaseBase.h"

#include "component/nvdatabase/threads/RegistryLock.h"

namespace korvale {

TnvDatabaseBase::TnvDatabaseBase(QObject* owner)
    : QObject(owner)
{
}

// Locked, since the pool may clear the password on any thread.
QString TnvDatabaseBase::Password() const
{
    const TRegistryLock lock;
    return FPassword;
}

void TnvDatabaseBase::SetPassword(const QString& password)
{
    const TRegistryLock lock;
    FPassword = password;
}

} // namespace korvale
