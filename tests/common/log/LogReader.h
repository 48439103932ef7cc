/*
 * Opens the database file over its own SQLite connection and returns query results as plain
 * strings, so that a test sees what has reached the file and not what a writer still holds in
 * memory.
 */
#pragma once

// The log's file as another program sees it.

#include "platform/Handle.h"
#include "platform/Literals.h"

#include <QStringList>

#include <sqlite3.h>

namespace korvale::fixtures {

class TLogReader {
public:
    explicit TLogReader(const QString& fileName)
    {
        sqlite3* database = nullptr;
        sqlite3_open(fileName.toUtf8().constData(), &database);
        // Lets a query wait up to two minutes for another connection's lock instead of failing at
        // once.
        sqlite3_busy_timeout(database, 120'000);
        FDatabase.reset(database);
    }

    // Each row as its values joined with "|".
    QStringList Query(const char* sql) const
    {
        const auto collect = [](void* rows, int count, char** values, char**) {
            QStringList row;
            for (int column = 0; column < count; ++column)
                row.append(values[column] ? QString::fromUtf8(values[column]) : u"NULL"_s);
            static_cast<QStringList*>(rows)->append(row.join(u'|'));
            // Any other value would make sqlite3_exec stop after this row.
            return 0;
        };
        QStringList rows;
        sqlite3_exec(FDatabase.get(), sql, collect, &rows, nullptr);
        return rows;
    }

private:
    THandle<sqlite3, sqlite3_close> FDatabase;
};

} // namespace korvale::fixtures
