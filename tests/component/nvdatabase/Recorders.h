#pragma once

// What a database object reports, as lists of texts.

#include "common/log/Log.h"
#include "common/log/LogReader.h"
#include "component/nvdatabase/Database.h"

#include <QTemporaryDir>

namespace korvale::fixtures {

/// Installs the timing and the error hook for a scope.
class THookRecorder {
public:
    explicit THookRecorder(TnvDatabase& database)
        : FDatabase(database)
    {
        database.LogProcedure = [this](QObject&, const QString& event, int, quint16, const QString& text) {
            Timings << event + u'|' + text;
        };
        database.ErrProcedure = [this](const Exception&, QObject&, const QString& text, int, int, const QString& mark) {
            Errors << text + u'|' + mark;
        };
    }

    ~THookRecorder()
    {
        FDatabase.LogProcedure = nullptr;
        FDatabase.ErrProcedure = nullptr;
    }
    Q_DISABLE_COPY_MOVE(THookRecorder)

    QStringList Timings;
    QStringList Errors;

private:
    TnvDatabase& FDatabase;
};

/// Turns the diagnostic log on for a scope.
class TScopedLog {
public:
    TScopedLog() { SetLogSettings({FFileName, {}, {}, false, nullptr}); }
    ~TScopedLog() { SetLogSettings({}); }
    Q_DISABLE_COPY_MOVE(TScopedLog)

    QStringList Operations() const { return Rows("select Operation from Log order by AnNo"); }

    /// Each row of the query as its values joined with "|", once the waiting rows are written.
    QStringList Rows(const char* sql) const
    {
        GetLog()->FlushLogBatch();
        return TLogReader(FFileName).Query(sql);
    }

private:
    QTemporaryDir FFolder;
    QString FFileName = FFolder.filePath(u"log.db"_s);
};

} // namespace korvale::fixtures
