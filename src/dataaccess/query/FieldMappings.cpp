/*
 * Fits a statement and its parameters to the field mappings of a lookup, changing both in place.
 * For each mapping, a key column that the select list lacks is added, and the parameters on the
 * mapped expression are handed to the OnSQLFieldMapping callback. A source with a callback but no
 * mappings gets another treatment, for document keys only.
 */
#include "dataaccess/query/FieldMappings.h"

#include "common/hooks/RedirectedFunctions.h"
#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "dataaccess/sql/FieldNames.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

/// A key as it is shown has a dash after its year: "16-3000-000001".
QString AsKeyView(QString value, bool isPattern)
{
    // Both bounds are included. A value of any other length skips the conversion and gets no
    // wildcard, only the dash below.
    if (value.size() >= 13 && value.size() <= 17) {
        value = GetRedirectedFunctions().GetKeyViewFromKey(value);
        if (isPattern && !value.endsWith(u'%'))
            value += u'%';
    }
    // "163000" becomes "16-3000", while "16" and "16-3000" stay as they are. The size is tested
    // first, so that index 2 exists.
    if (value.size() > 2 && value[2] != u'-')
        value.insert(2, u'-');
    return value;
}

void AdjustDocumentKeys(const TVoDataProviderOpenParams& request, TVoParams& params)
{
    for (TVoParam& param : params) {
        if (!IsDocumentKeyField(param.FieldName))
            continue;
        // Called without a test, so the caller must have made sure that the callback is set. The
        // mapping name is empty, as there is no mapping here. The key view is formed afterwards,
        // from the value that the parameter has by then.
        request.DataSourceInfo.OnSQLFieldMapping({}, param.FieldName, param.Value);
        if (SameText(param.FieldName, u"acKeyView") && VarIsStr(param.Value))
            param.Value =
                AsKeyView(VarToStr(param.Value), request.Filter.SearchMode == TVoSearchMode::smFullTextSearch);
    }
}

bool SelectsColumn(const TVoSQLParser& statement, const QString& name)
{
    return std::ranges::any_of(SplitSqlList(statement.GetFieldsInSelect()), [&](const QString& item) {
        const TSqlTokens tokens = SignificantSqlTokens(item);
        // The name of a column is first in "Total = a + b", but last in "a + b AS Total" and in
        // "t.Total".
        const bool isAssigned = tokens.size() > 2 && tokens[1].IsSymbol(u"=");
        return SameText((isAssigned ? tokens.front() : tokens.back()).Name(), name);
    });
}

void SelectMappedKey(TVoSQLParser& statement, const TVoFieldMapping& mapping)
{
    if (SelectsColumn(statement, mapping.Name))
        return;
    // A name that is mapped to a plain column is that of another column, which is shown in its place.
    const bool isColumn = IsPlainIdentifier(mapping.Expression) || !IsPlainIdentifier(mapping.Name);
    // A key "a + b" that is mapped to Total is added as "a + b AS Total"; for a plain column only
    // the mapping's name is added.
    statement.AddFieldsToSelect(isColumn ? mapping.Name : mapping.Expression + u" AS "_s + mapping.Name, false, true);
}

} // namespace

void ApplySQLFieldMappings(const TVoDataProviderOpenParams& request, const TVoQueryContext& context,
    TVoSQLParser& statement, TVoParams& params)
{
    const TVoDataSourceInfo& source = request.DataSourceInfo;
    const QList<TVoFieldMapping> mappings = source.FieldMappings();
    const bool ofDocuments = context.IsDocType || statement.SQL().contains(u"acdoctype", Qt::CaseInsensitive);
    // The loop below does nothing without mappings, so a parameter never goes through both
    // treatments.
    if (mappings.isEmpty() && source.OnSQLFieldMapping && ofDocuments)
        AdjustDocumentKeys(request, params);

    const QStringList keys = source.GetKeyFields();
    for (const TVoFieldMapping& mapping : mappings) {
        if (keys.contains(mapping.Expression, Qt::CaseInsensitive))
            SelectMappedKey(statement, mapping);
        // There is no break: every parameter on this expression is passed on, and again for each
        // further mapping that has the same expression.
        for (TVoParam& param : params) {
            if (source.OnSQLFieldMapping && SameText(param.FieldName, mapping.Expression))
                source.OnSQLFieldMapping(mapping.Name, param.FieldName, param.Value);
        }
    }
}

} // namespace korvale
