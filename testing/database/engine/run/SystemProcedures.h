#pragma once

// The system procedures that clients call, written in T-SQL over the system views.

#include "database/engine/syntax/Statement.h"

namespace korvale::testdb {

// Null if there is no such procedure.
std::shared_ptr<const TRoutine> SystemProcedure(const QString& name);

} // namespace korvale::testdb
