#pragma once

// The statements through which a dataset writes and rereads a record. In them `:Field` is the value of a field
// and `:OLD_Field` its value before the edit; any other name is a parameter of the dataset.

#include <QObject>
#include <QString>

namespace korvale {

enum class TStatementType {
    stQuery = 0x01,
    stInsert = 0x02,
    stUpdate = 0x04,
    stDelete = 0x08,
    stLock = 0x10,
    stRefresh = 0x20,
};
Q_DECLARE_FLAGS(TStatementTypes, TStatementType)
Q_DECLARE_OPERATORS_FOR_FLAGS(TStatementTypes)

struct TUpdateStatements {
    QString Insert;
    QString Update;
    QString Delete;
    QString Refresh;

    /// Empty for a type that has none.
    QString Of(TStatementType type) const;
};

/// Statements that several datasets can share; see TCustomMSDataSet::UpdateObject.
class TMSUpdateSQL : public QObject, public TUpdateStatements {
    Q_OBJECT

public:
    using QObject::QObject;
};

} // namespace korvale
