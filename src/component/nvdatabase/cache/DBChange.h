#pragma once

// The poll that asks the default database which tables have changed.

#include "platform/DateTime.h"

#include <QStringList>

namespace korvale {

struct TDBChange {
    QString Tables; ///< Comma text.
    TDateTime TimeFrom; ///< Of the last poll that succeeded.
    TDateTime LastAction; ///< Of the last RefreshTable.

    void Clear();
    bool IsEmpty() const { return Tables.isEmpty() && TimeFrom == TDateTime(); }
    bool AnyTableChanged(const QStringList& tables) const;
};

/// The process's one poll. Safe on any thread; nobody waits for another's question to the server.
namespace table_poll {

/// Forgets what it knows, and watches from now on.
void Restart();
void NoteAction();
/// The changes since the last poll; nothing when none is due, or when it fails.
std::optional<TDBChange> Read(bool force);
/// Nothing when the server cannot be asked.
std::optional<QString> ChangedTables(int secondsPassed);

} // namespace table_poll

} // namespace korvale
