/*
 * Keeps the definitions in one map under their case-folded names, so lookups ignore case. The map
 * is built on first use, and FindDataSource hands out pointers into it, through which a stored
 * definition can be changed in place.
 */
#include "dataaccess/source/DataSourceList.h"

#include "dataaccess/Errors.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace korvale {

namespace {

/// By the case-folded name.
using TVoDataSourceList = std::map<QString, TVoDataSourceInfo>;

TVoDataSourceList& Registry()
{
    static TVoDataSourceList registry = [] {
        TVoDataSourceList builtIn;
        // Filled directly, as RegisterDataSource would enter Registry again while its static is
        // still being initialised.
        for (const QStringView name : {UnassignedDataSourceName, CustomDataSourceName})
            builtIn[name.toString().toCaseFolded()].Name = name.toString();
        return builtIn;
    }();
    return registry;
}

bool IsReserved(const TVoDataSourceName& name)
{
    return SameText(name, UnassignedDataSourceName) || SameText(name, CustomDataSourceName);
}

} // namespace

void RegisterDataSource(const TVoDataSourceInfo& info)
{
    if (info.Name.isEmpty())
        throw EVoDataSourceError(u"Vir podatkov mora biti imenovan!"_s);
    // A reserved name is refused only while it is stored; after UnregisterAllDataSources it can be
    // registered again.
    if (IsReserved(info.Name) && FindDataSource(info.Name)) {
        throw EVoDataSourceError(
            Format(u"'%s' je rezervirano ime vira podatkov in ne more biti ponovno registrirano.", info.Name));
    }
    // Overwriting keeps the map's node, so pointers from FindDataSource stay valid and show the
    // new definition.
    Registry()[info.Name.toCaseFolded()] = info;
}

void UnregisterDataSource(const TVoDataSourceName& name)
{
    Registry().erase(name.toCaseFolded());
}

void UnregisterAllDataSources()
{
    Registry().clear();
}

bool GetDataSource(const TVoDataSourceName& name, TVoDataSourceInfo& info)
{
    const TVoDataSourceInfo* stored = FindDataSource(name);
    if (stored)
        info = *stored;
    return stored != nullptr;
}

TVoDataSourceInfo* FindDataSource(const TVoDataSourceName& name)
{
    const auto found = Registry().find(name.toCaseFolded());
    return found == Registry().end() ? nullptr : &found->second;
}

} // namespace korvale
