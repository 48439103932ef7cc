#pragma once

// The log's SQLite file. For one thread at a time.

#include <QStringList>

#include <chrono>
#include <memory>
#include <vector>

namespace korvale {

// An empty value is stored as NULL.
struct TLogRow {
    QString FormName;
    QString ControlName;
    QString SenderName;
    QString ObjectName;
    QString AppName;
    QString BuildNo;
    QString TickCount;
    QString Operation;
    QString ExceptObject;
    QString Error;
    QString SenderProp;

    // In the order above, without null characters.
    QStringList Values() const;
};

class TLogFile {
public:
    TLogFile(QString fileName, std::chrono::milliseconds busyTimeout);
    ~TLogFile();

    // Opens or creates the file if need be, and writes all rows or none. Returns 0 or SQLite's error code.
    int Write(const std::vector<TLogRow>& rows);

private:
    class TConnection;

    QString FFileName;
    std::chrono::milliseconds FBusyTimeout;
    std::unique_ptr<TConnection> FConnection;
};

} // namespace korvale
