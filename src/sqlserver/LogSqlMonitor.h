#pragma once

// The SQL monitor as the diagnostic log sees it.

#include "common/log/LogPorts.h"

namespace korvale {

/// The factory to give to SetLogSqlMonitorFactory.
std::unique_ptr<ILogSqlMonitor> NewLogSqlMonitor(TLogSqlHandler handler);

} // namespace korvale
