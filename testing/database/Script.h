#pragma once

// Running T-SQL scripts directly in a session.

#include "database/Engine.h"

#include <QStringList>

namespace korvale::testdb {

// Runs the batches between the lines that say GO, and returns the rows of all results as text.
// The first error ends it with a std::runtime_error that gives the line of the script.
QList<QStringList> RunScript(ISession& session, const QString& script);

// The text of schema.sql.
QString SchemaScript();

} // namespace korvale::testdb
