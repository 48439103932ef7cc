#pragma once

// How datasets, procedures and statements report their timings and errors to the hooks of their database object.

#include "component/nvdatabase/Database.h"

#include <optional>

namespace korvale {

/// Milliseconds of the high-resolution counter.
qint64 PerformanceCounterMS();

/// The two entries of one operation in `LogProcedure`: "Before " and "After " with the operation's name.
class TTimingEntry {
public:
    /// Does nothing without a database or without the hook.
    TTimingEntry(const TnvDatabase* database, QObject& sender, QString operation);

    /// Whether anyone will read the texts.
    bool IsLogged() const { return static_cast<bool>(FLog); }
    void Before(const QString& text);
    /// Nothing without a Before.
    void After(const QString& text) const;

private:
    std::function<TLogProcedure> FLog;
    QObject& FSender;
    QString FOperation;
    int FGroupId = 0;
    std::optional<qint64> FStart;
};

/// Shows an error to `ErrProcedure`, which listens only while `LogProcedure` is installed too.
void OfferError(const TnvDatabase* database, const Exception& error, QObject& sender, const QString& text, bool hidden);

} // namespace korvale
