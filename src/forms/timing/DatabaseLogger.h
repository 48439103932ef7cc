#pragma once

// A diagnostic that a host may install. While it is there, SQL statements are timed as steps of their own, and forms
// report the sizes and captions of their buttons to a second database, to find captions that do not fit.

#include <QFont>
#include <QString>

#include <memory>

class QObject;
class QWidget;

namespace korvale {

class TnvDatabase;

struct TSQLTiming {
    QString Message;
    QString Sender = {}; ///< "qryItems [TnvDataset]"
    QString OwnerName;
    QString OwnerClassName;
    QString OwnerCaption;
    int StepId = 0;
    double DurationTotal = 0;
    double Duration = 0;
    QString Params = {};
    QString SQL;

    // The logger fills these in.
    QString Server = {};
    QString DatabaseName = {};
    QString ComputerName = {};
};

class TDatabaseLogger {
public:
    TDatabaseLogger();
    ~TDatabaseLogger();
    Q_DISABLE_COPY_MOVE(TDatabaseLogger)

    /// Connects at the first call. Null while disabled; a failure to connect disables the logger.
    TnvDatabase* GetConnection();
    void Connect();

    /// A failure to write is passed over.
    void LogButton(QWidget& control);
    void LogFormButtons(QWidget& form);
    /// The name of the department in the parameters of the control's form; "SV" if it has no parameters.
    static QString DepartmentOf(QWidget& control);

    /// Keeps the entry, and writes nothing.
    void LogSQLTiming(TSQLTiming timing);
    const TSQLTiming& LastSQLTiming() const { return FLastSQLTiming; }

    bool Enabled = true;
    QString Server;
    QString DatabaseName;
    QString Username;
    QString Password;
    QFont Font; ///< In which captions are measured.

private:
    std::unique_ptr<TnvDatabase> FConnection;
    TSQLTiming FLastSQLTiming;
};

/// Null unless the host has installed one.
TDatabaseLogger* DatabaseLogger();
void SetDatabaseLogger(std::unique_ptr<TDatabaseLogger> logger);

} // namespace korvale
