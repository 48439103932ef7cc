#pragma once

// The common uses of the data exchange: sending a field, a key or a filter, and moving a variable between an exchange
// and a control or a dataset. A sender tells whether every receiver accepted.

#include "forms/exchange/DataExchg.h"

class QTableView;

namespace korvale {

class TDataSet;
class TnvDataExchgParam;

/// The modifiers of a key, as the object ceNavigateShift. It lives as long as the delivery; a copy of the exchange that
/// is kept longer reads null there.
class TShiftStateObject : public QObject {
    Q_OBJECT

public:
    Qt::KeyboardModifiers Shift;
};

class TExchgFunct : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    /// Sends ceIsData, the field's name under `key`, and the value under the field's name.
    bool FieldValue(QObject* receiver, const QString& fieldName, const QVariant& value, TExchgType key);
    bool FieldValue(
        const TnvComponentArray& receivers, const QString& fieldName, const QVariant& value, TExchgType key);

    /// Sends ceNavigate, ceNavigateKey and ceNavigateShift.
    bool NavigateKey(QObject* receiver, int key, Qt::KeyboardModifiers shift);
    static bool NavigateKey(TnvDataExchg* /*sender*/, QObject* /*receiver*/) { return false; }

    /// Sends ceFilterSet, ceFieldName, and the value under the field's name.
    bool SendFilter(const TnvComponentArray& receivers, const QVariant& value, const QString& fieldName);

    /// Joins what SendFilter sent to the dataset's filter, as in "Year=2020 AND Status=5"; or, with `clear`, removes
    /// the filter. The value is written as a literal. One that is no number, for a numeric field, raises EConvertError.
    static void SetFilter(const TnvDataExchg& data, TDataSet& dataSet, bool clear, const QString& relationalOperator,
        const QString& logicalOperator);
    /// A grid is filtered through its dataset, so this does nothing.
    static void SetFilter(const TnvDataExchg&, QTableView&, bool, const QString&, const QString&) { }

    /// MenuName from the sender's name without its first two characters; AuthorizationMenu from an action's caption.
    static void FillParamsFromMenu(const QObject* sender, TnvDataExchgParam* params);

    /// Moves the variable in the direction that the exchange's kind gives. A dataset's record travels as an array.
    /// Tells whether the last value that moved is not blank.
    static bool ReadWrite(QObject* component, TnvDataExchg& data, TExchgType key, const QVariant& fallback = {});
};

} // namespace korvale
