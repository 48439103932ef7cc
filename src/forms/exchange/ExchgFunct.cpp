/*
 * Packs field values, key presses and filters into short-lived exchanges for sending, and moves
 * values between a received exchange and a component. ReadWrite takes the record route for a
 * dataset and the single-value route for anything else. The exchange's kind sets the direction:
 * exkWrite fills the exchange, while exkRead and exkMerge fill the component. SetFilter reads the
 * keys that SendFilter stores, so the two must change together.
 */
#include "forms/exchange/ExchgFunct.h"

#include "common/classes/ScopedComponent.h"
#include "common/lib/Str.h"
#include "common/lib/Vrn.h"
#include "component/nvdatabase/functions/StdProc.h"
#include "dataset/DataSet.h"
#include "dataset/filter/FilterLiteral.h"
#include "forms/exchange/DataExchgParam.h"
#include "forms/lib/SVComp.h"

#include <QAction>

namespace korvale {

namespace {

using enum TExchangeKind;
using enum TExchgType;

constexpr int MenuNamePrefixLength = 2;
constexpr int MaxMenuNameLength = 255;

/// Returns the last value that was written.
QVariant ReadRecord(TDataSet& dataSet, const TnvDataExchg& data, TExchgType key)
{
    QVariant value;
    if (!data.FlagOf(ceIsData))
        return value;
    // Entries are split at semicolons and not trimmed: "A; B" gives "A" and " B", so field B would
    // still be overwritten.
    const QStringList ignored = data.TextOf(ceIgnoreFields).split(u';');
    for (TField& field : dataSet.Fields()) {
        if (ignored.contains(field.FieldName(), Qt::CaseInsensitive))
            continue;
        value = data.ArrayValue(key, field.FieldName());
        EditTable(&dataSet);
        field.SetValue(value);
    }
    return value;
}

void WriteRecord(const TDataSet& dataSet, TnvDataExchg& data, TExchgType key)
{
    // Stored even for a closed dataset, because ReadRecord checks this flag and leaves its fields
    // alone when it is false.
    data.SetVariable(ceIsData, dataSet.Active());
    if (!dataSet.Active())
        return;
    QStringList names;
    QVariantList values;
    for (const TField& field : dataSet.Fields()) {
        names.append(field.FieldName());
        values.append(field.Value());
    }
    data.SetArray(key, names, values);
}

QVariant MoveRecord(TDataSet& dataSet, TnvDataExchg& data, TExchgType key)
{
    if (data.ExchgKind() == exkRead || data.ExchgKind() == exkMerge)
        return ReadRecord(dataSet, data, key);
    if (data.ExchgKind() == exkWrite)
        WriteRecord(dataSet, data, key);
    return {};
}

QVariant MoveValue(QObject& component, TnvDataExchg& data, TExchgType key, const QVariant& fallback)
{
    if (data.ExchgKind() == exkWrite) {
        const QVariant read = TnvSVComp::ValueRead(&component);
        const QVariant value = VarIsEmpty(read) ? fallback : read;
        data.SetVariable(key, value);
        return value;
    }
    // A key that the exchange does not hold leaves the component untouched; the fallback is not
    // written in its place.
    if (data.ExchgKind() == exkNone || !data.IsExchg(key))
        return {};
    const QVariant value = data.Variable(key).AsVariant(fallback);
    // With exkMerge a blank value is skipped and the component keeps what it shows, whereas
    // exkRead writes the blank over it.
    if (data.ExchgKind() == exkRead || !TnvVrn::IsEmpty(value))
        TnvSVComp::ValueWrite(&component, value);
    return value;
}

} // namespace

bool TExchgFunct::FieldValue(QObject* receiver, const QString& fieldName, const QVariant& value, TExchgType key)
{
    return FieldValue(TnvComponentArray{receiver}, fieldName, value, key);
}

bool TExchgFunct::FieldValue(
    const TnvComponentArray& receivers, const QString& fieldName, const QVariant& value, TExchgType key)
{
    const TScopedComponent<TnvDataExchg> data(this);
    data->SetVariable(ceIsData, true);
    // The value is reached in two steps. For field Status with value 5, the key holds "Status" and
    // the entry "Status" holds 5, so a receiver looks up the name first.
    data->SetVariable(key, fieldName);
    data->SetVariable(fieldName, value);
    return data->SendAll(receivers);
}

bool TExchgFunct::NavigateKey(QObject* receiver, int key, Qt::KeyboardModifiers shift)
{
    if (!receiver)
        return false;
    // Lives on the stack and is declared before the exchange that refers to it, so it outlasts
    // both the delivery and that exchange.
    TShiftStateObject shiftState;
    shiftState.Shift = shift;

    const TScopedComponent<TnvDataExchg> data(this);
    data->SetVariable(ceNavigate, true);
    data->SetVariable(ceNavigateKey, key);
    data->SetObj(ceNavigateShift, &shiftState);
    return data->SendAll(receiver);
}

bool TExchgFunct::SendFilter(const TnvComponentArray& receivers, const QVariant& value, const QString& fieldName)
{
    const TScopedComponent<TnvDataExchg> data(this);
    data->SetVariable(ceFilterSet, true);
    data->SetVariable(ceFieldName, fieldName);
    data->SetVariable(fieldName, value);
    return data->SendAll(receivers);
}

void TExchgFunct::SetFilter(const TnvDataExchg& data, TDataSet& dataSet, bool clear, const QString& relationalOperator,
    const QString& logicalOperator)
{
    dataSet.Open();
    // Composed first, so that a value that is refused leaves the dataset filtered as it was.
    QString filter = clear ? QString() : dataSet.Filter();
    const QString fieldName = data.TextOf(ceFieldName);
    // With a field name that the dataset does not know, no criterion is added and the existing
    // filter is applied again unchanged.
    if (const TField* field = clear ? nullptr : dataSet.FindField(fieldName)) {
        const QString criterion =
            FilterFieldName(fieldName) + relationalOperator + FilterLiteral(*field, data.Value(fieldName));
        filter = TnvStr::AddToText(criterion, filter, u' ' + logicalOperator + u' ', false);
    }

    const TControlsDisabler disabled(dataSet);
    dataSet.SetFilter(filter);
    // Clearing both empties the filter text and switches filtering off; otherwise filtering is
    // switched on even if it was off before.
    dataSet.SetFiltered(!clear);
}

void TExchgFunct::FillParamsFromMenu(const QObject* sender, TnvDataExchgParam* params)
{
    if (!sender || !params)
        return;
    // An object named miOrders gives MIORDERS and then ORDERS. The cut goes by position, so
    // whatever the first two characters are, they are lost.
    params->SetMenuName(sender->objectName().toUpper().mid(MenuNamePrefixLength, MaxMenuNameLength));
    if (const auto* action = qobject_cast<const QAction*>(sender))
        params->SetAuthorizationMenu(action->text());
}

bool TExchgFunct::ReadWrite(QObject* component, TnvDataExchg& data, TExchgType key, const QVariant& fallback)
{
    if (!component)
        return false;
    auto* dataSet = qobject_cast<TDataSet*>(component);
    return !TnvVrn::IsEmpty(dataSet ? MoveRecord(*dataSet, data, key) : MoveValue(*component, data, key, fallback));
}

} // namespace korvale
