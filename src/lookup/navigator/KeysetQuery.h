#pragma once

// The one-row query that finds the key of the first, prior, next or last record of a statement, in its order. Prior
// and next start from the values that the order's fields have in the current record: for ORDER BY a, b the next one is
//
//     SELECT TOP 1 b FROM t WHERE (a > :a) OR (a = :a AND b > :b) ORDER BY a, b
//
// Null sorts first, as it does on the server.

#include "dataaccess/sql/SQLOrderBy.h"
#include "dataset/DataSet.h"
#include "dataset/Params.h"
#include "lookup/navigator/NavButton.h"

namespace korvale {

struct TKeysetOptions {
    /// Document keys are ordered with their century in front, and "next" always leads to the later one.
    bool IsDocTypeForm = false;

    /// The statement lists the records backwards, so "next" goes against its order.
    bool IsDescendingOrder = false;
};

class TKeysetQuery {
public:
    /// The statement's condition on the parameter named like the key field is left out, and its order is made to
    /// reach the key.
    TKeysetQuery(const QString& sql, QString keyField, TKeysetOptions options = {});

    /// Requires this too.
    void AddCondition(const QString& condition);

    /// The stored ones, for a record that is being edited. A field that the dataset lacks counts as Null.
    void ReadCurrentValues(const TDataSet& dataSet);

    QString SQL(TNavigate3Btn move) const;

    /// Gives the current values to the parameters of that text.
    void AssignCurrentValues(TParams& params) const;

private:
    struct TOrderEntry {
        QString Name;
        QString Expression;
        bool Ascending = true; ///< On the way to the next record.
        bool HasCentury = false;
        bool IsKey = false;
        QString ParamName = {};
        TFieldType DataType = TFieldType::ftUnknown;
        QVariant Value = {};

        QString Equals() const;

        /// Empty if nothing can lie beyond the value.
        QString Beyond(bool forwards) const;
    };

    void AddOrderEntry(const TVoSortField& field, const TKeysetOptions& options);
    QString FreeParamName(const QString& fieldName) const;
    QString KeysetCondition(bool forwards) const;

    QString FKeyField;
    QString FTable;
    QString FWhere;
    QStringList FParamNames;
    QList<TOrderEntry> FOrder;
};

} // namespace korvale
