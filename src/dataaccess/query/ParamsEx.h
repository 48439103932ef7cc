#pragma once

// A parameter list that can bind itself to a statement, name a record's key, or filter rows in memory.

#include "dataaccess/query/Params.h"
#include "dataaccess/sql/SQLParser.h"

#include <functional>

namespace korvale {

class TCustomMSDataSet;
class TParams;

using TVoParamValueRequiredEvent = std::function<void(const QString& paramName, QVariant& value)>;

class TVoParamsEx : public TVoParams {
public:
    /// The field names, joined with ";".
    QString KeyFields() const;
    QVariantList KeyValues() const;
    /// Texts lose their trailing blanks.
    QVariantList KeyValuesTrimmed() const;
    /// A dataset's filter that passes a record when any field is LIKE its value.
    QString BuildFilterString() const;

    /// Gives each of `params` the value of its namesake here, or else asks `OnParamValueRequired`, or else Null.
    /// With `isDocType`, the parameters named "acKey" and "acKeyView" first get their century, once.
    void ApplyTo(TParams& params, bool isDocType);
    void ApplyToDataSet(TCustomMSDataSet& dataSet, bool isDocType);

    /// Adds `pattern` as a parameter and returns the criterion that compares the field with it.
    QString AddTextCriterion(const QString& fieldName, const QString& comparison, const QString& serverVersion,
        TVoSQLEngine engine, QString pattern);

    TVoParamValueRequiredEvent OnParamValueRequired;

private:
    QString AddRegExpCriterion(const QString& fieldName, const QString& comparison, QString pattern);
};

} // namespace korvale
