#pragma once

// Named values, in the order of their first adding. Names are compared without regard to case.

#include <QList>
#include <QVariant>

namespace korvale {

class TStoredField {
public:
    struct TEntry {
        QString Name;
        QVariant Value;
    };

    void Init() { FFields.clear(); }
    void Assign(const TStoredField& source) { *this = source; }
    /// Overwrites the value of that name, if there is one.
    void AddField(const QString& name, const QVariant& value);
    /// False, and `value` Unassigned, when there is none.
    bool GetField(const QString& name, QVariant& value) const;
    const QList<TEntry>& Fields() const { return FFields; }

private:
    qsizetype IndexOf(const QString& name) const;

    QList<TEntry> FFields;
};

} // namespace korvale
