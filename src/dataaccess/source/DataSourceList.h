#pragma once

// The process's named data sources, for the main thread only. Names are compared without regard to case.
// It starts with two that have nothing but their names, which are reserved.

#include "dataaccess/source/DataSourceInfo.h"

namespace korvale {

inline constexpr QStringView UnassignedDataSourceName = u"Unassigned";
inline constexpr QStringView CustomDataSourceName = u"Custom";

/// Stores a copy, in place of any of that name. Throws EVoDataSourceError for an empty or a reserved name.
void RegisterDataSource(const TVoDataSourceInfo& info);
void UnregisterDataSource(const TVoDataSourceName& name);
/// The two built-in ones go too.
void UnregisterAllDataSources();

/// False, and `info` unchanged, for an unknown name.
bool GetDataSource(const TVoDataSourceName& name, TVoDataSourceInfo& info);
/// The stored definition, valid until it is unregistered; null for an unknown name.
TVoDataSourceInfo* FindDataSource(const TVoDataSourceName& name);

} // namespace korvale
