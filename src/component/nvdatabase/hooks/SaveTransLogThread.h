#pragma once

// Hands one text of the transaction log to the default database's `OnSaveTransToLog`, on a thread of its own: what
// the handler writes to the database then lies outside the transaction that is in trouble.

#include <QString>

namespace korvale {

class TSaveTransLogThread {
public:
    /// A blank text starts no thread.
    static void ExecuteThreaded(const QString& text);
    /// Returns when every text has been handed over.
    static void WaitForAll();

private:
    explicit TSaveTransLogThread(QString text);

    void Execute() const;

    QString FText;
};

} // namespace korvale
