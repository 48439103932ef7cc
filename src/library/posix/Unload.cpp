#include "library/Library.h"
#include "platform/Currency.h"
#include "platform/DateTime.h"

namespace korvale {

namespace {

// Qt may stay loaded, and must then keep no address of ours.
void ForgetMetaType(QMetaType type)
{
    if (QMetaType::fromName(type.name()).iface() == type.iface())
        QMetaType::unregisterMetaType(type);
}

__attribute__((destructor)) void OnUnload()
{
    if (IsProcessEnding())
        return;
    FinalizeLibrary();
    ForgetMetaType(QMetaType::fromType<TDateTime>());
    ForgetMetaType(QMetaType::fromType<TCurrency>());
}

} // namespace

} // namespace korvale
