/*
 * Names the parameters that stand for a record's fields and, in reverse, fills a statement's
 * parameters from the record. ParamName serves both directions, so a generated name leads back to
 * its field.
 */
#include "sqlserver/update/RecordParams.h"

#include "platform/Literals.h"
#include "platform/Text.h"
#include "sqlserver/CustomMSDataSet.h"

namespace korvale {

namespace {

constexpr QStringView OldPrefix = u"OLD_";

QString ParamName(const TField& field)
{
    const QString& name = field.FieldName();
    // The name must come back whole from the parser and must not look like an old value: a field
    // OLD_Code would clash with the old value of Code.
    const bool usable =
        ParamNames(u':' + name) == QStringList{name} && !name.startsWith(OldPrefix, Qt::CaseInsensitive);
    return usable ? name : u"COLUMN__%1"_s.arg(field.Column());
}

const TField* FieldOf(const TDataSet& dataSet, const QString& paramName)
{
    if (const TField* field = dataSet.FindField(paramName))
        return field;
    for (const TField& field : dataSet.Fields()) {
        if (SameText(ParamName(field), paramName))
            return &field;
    }
    return nullptr;
}

} // namespace

QString NewValueParam(const TField& field)
{
    return u':' + ParamName(field);
}

QString OldValueParam(const TField& field)
{
    return u":%1%2"_s.arg(OldPrefix, ParamName(field));
}

QVariant KnownValue(const TField& field, TStatementTypes types)
{
    // After a key is changed from 5 to 6 and written, the row is found under 6, though the dataset
    // is still editing.
    const bool justWritten = types.testFlag(TStatementType::stRefresh) && field.DataSet().IsEditing();
    return justWritten ? field.NewValue() : field.OldValue();
}

TParams RecordParams(TCustomMSDataSet& dataSet, const QString& sql, TStatementTypes types)
{
    TParams params;
    params.SetNames(ParamNames(sql));
    for (TParam& param : params) {
        const QString& name = param.Name();
        const bool isOld = name.startsWith(OldPrefix, Qt::CaseInsensitive);
        // If no field fits what follows the prefix, the whole name is tried as a field and then as
        // a dataset parameter.
        if (const TField* old = isOld ? FieldOf(dataSet, name.mid(OldPrefix.size())) : nullptr)
            param.AssignFieldValue(*old, KnownValue(*old, types));
        else if (const TField* field = FieldOf(dataSet, name))
            param.AssignFieldValue(*field, field->NewValue());
        else if (const TParam* own = dataSet.FindParam(name))
            param = *own;
    }
    return params;
}

} // namespace korvale
