/*
 * Turns a request's key into the condition that finds its row, or that row and those sorted after
 * it. KeyAlternatives pairs the key with each field that may hold it and with the other key
 * fields; KeyRow writes the pairs as equalities. Build chooses the form by search mode, by a Null
 * key and by whether there is a display field. The values go into the caller's parameter list,
 * which must outlive the condition object, and the text refers to them by marker.
 */
#include "dataaccess/query/KeyCondition.h"

#include "dataaccess/Errors.h"
#include "dataaccess/sql/FieldNames.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

namespace {

// An unassigned pattern becomes Null, so later code need only test for Null. Trimming touches
// texts alone; a number passes unchanged.
QVariant KeyOf(const TVoDataProviderOpenParams& request, bool trimmed)
{
    const QVariant& key = request.Filter.Pattern;
    if (VarIsEmpty(key))
        return Null();
    return trimmed && VarIsStr(key) ? TrimRight(VarToStr(key)) : key;
}

TVoParams OtherKeys(const TVoDataProviderOpenParams& request)
{
    TVoParams keys;
    if (!request.Filter.KeyStorage)
        return keys;
    // The first key field is skipped because KeyAlternatives puts the key itself at index 0. The
    // source must therefore have at least one key field when there is a key storage.
    for (const QString& name : request.DataSourceInfo.GetKeyFields().sliced(1)) {
        const TField* field = request.DataSourceInfo.FindMappedField(*request.Filter.KeyStorage, name);
        if (!field)
            throw EVoDataProviderError(Format(u"Polje ključa '%s' ne obstaja.", name));
        keys.AddParam({}, name, field->Value());
    }
    return keys;
}

// Empty conditions drop out first. "a" and "b" give "((a) OR (b))", whose outer parentheses let it
// be joined with AND; a lone "a" stays bare, and nothing at all gives an empty text.
QString AnyOf(QStringList conditions)
{
    conditions.removeAll(QString());
    return conditions.size() > 1 ? u"((%1))"_s.arg(conditions.join(u") OR (")) : conditions.value(0);
}

} // namespace

std::vector<TVoKeyAlternative> KeyAlternatives(const TVoDataProviderOpenParams& request, bool trimmed)
{
    const TVoDataSourceInfo& source = request.DataSourceInfo;
    const QVariant key = KeyOf(request, trimmed);
    const QString resultField = source.GetResultField(true);
    QStringList fields = request.Filter.UseSearchFields ? source.GetSearchFieldNames() : QStringList{resultField};
    // A Null key skips this test, so its fields stay and KeyRow can ask for IS NULL.
    if (!VarIsNull(key))
        fields.removeIf([&](const QString& field) { return !CanHoldKeyValue(field, key); });
    if (fields.isEmpty())
        return {};

    const TVoParams otherKeys = OtherKeys(request);
    std::vector<TVoKeyAlternative> alternatives;
    // Search fields A and B with one other key field C give two alternatives, (A, C) and (B, C).
    // The key goes in front, so parameter 0 of an alternative is the key.
    for (const QString& field : std::as_const(fields)) {
        TVoKeyAlternative& alternative = alternatives.emplace_back();
        alternative.Assign(otherKeys);
        alternative.InsertParam(0, {}, field, key);
    }
    return alternatives;
}

TVoSortDirection SortDirectionOf(const TVoDataProviderOpenParams& request)
{
    return request.Sort.Fields.isEmpty() ? TVoSortDirection::dsdAscending : request.Sort.Fields.last().SortDirection;
}

// FRequest is a copy, so switching off UseSearchFields leaves the caller's request alone.
// DisplayValueIsSimpleField must stay the first operand below: it fills FDisplayField, which is
// needed even without a key storage.
TVoKeyCondition::TVoKeyCondition(
    const TVoDataProviderOpenParams& request, const TVoQueryContext& context, TVoParams& params)
    : FRequest(request)
    , FContext(context)
    , FParams(params)
    , FResultField(request.DataSourceInfo.GetResultField(true))
    , FKey(KeyOf(request, true))
{
    // FDisplayField stays empty here, so the query builder adds no helper column for a search that
    // wants only the key's row.
    if (request.Filter.SearchMode == TVoSearchMode::smDistinctOnly)
        return;
    // The rows that follow a key need one key: only a key storage lets it be in any of the search fields.
    if (request.DataSourceInfo.DisplayValueIsSimpleField(FDisplayField) || !request.Filter.KeyStorage)
        FRequest.Filter.UseSearchFields = false;
}

QString TVoKeyCondition::Build()
{
    if (FRequest.Filter.SearchMode == TVoSearchMode::smDistinctOnly)
        return KeyRow();
    if (VarIsNull(FKey))
        return FromNullKeyOn(FDisplayField.isEmpty() ? FResultField : FDisplayField);
    return FDisplayField.isEmpty() ? FromKeyOn() : FromDisplayTextOn();
}

QString TVoKeyCondition::KeyRow()
{
    QStringList alternatives;
    for (const TVoKeyAlternative& alternative : KeyAlternatives(FRequest, true)) {
        QStringList equalities;
        for (const TVoParam& part : alternative)
            equalities << Equality(part.FieldName, part.Value);
        alternatives << equalities.join(u" AND ");
    }
    return AnyOf(alternatives);
}

QString TVoKeyCondition::Equality(const QString& field, const QVariant& value)
{
    // "= NULL" is true for no row, so Null needs its own test and takes no parameter.
    return VarIsNull(value) ? field + u" IS NULL"_s : Compared(field) + u" = "_s + AddParam(field, value);
}

QString TVoKeyCondition::FromNullKeyOn(const QString& sortedField)
{
    // Without a key storage a Null key marks no row, and the empty condition lets every row
    // through. With one, the row with the Null key is kept beside the rows that have a value to
    // sort by.
    return FRequest.Filter.KeyStorage ? AnyOf({KeyRow(), sortedField + u" IS NOT NULL"_s}) : QString();
}

QString TVoKeyCondition::FromDisplayTextOn()
{
    // The text is used twice below, but its parameters are added once; both places share the same
    // markers.
    const QString keyRow = KeyRow();
    // What cannot be a key is taken for the display text itself.
    if (keyRow.isEmpty())
        return Follows(FDisplayField, u':' + FParams.AddParam({}, FDisplayField, FKey).Name, SortDirectionOf(FRequest));

    // The key's display text is read by a subquery over the source's own FROM and WHERE. Ascending
    // on SQL Server, with text field F, key K and no WHERE: "((K = :Param1) OR (F > (SELECT F +
    // CHAR(0) FROM T WHERE K = :Param1)))".
    const QString from = FRequest.DataSourceInfo.GetTableNameFromSQL(TVoFromClauseSegment::fcsEntire);
    const QString textOfKey = u"(SELECT %1%2 FROM %3 WHERE %4)"_s.arg(
        FDisplayField, PastEqualTexts(FDisplayField), from, WithinSource(keyRow));
    return AnyOf({keyRow, Follows(FDisplayField, textOfKey, SortDirectionOf(FRequest))});
}

QString TVoKeyCondition::FromKeyOn()
{
    const QString keyRow = KeyRow();
    // The server would refuse to compare a number with such a text.
    if (!FRequest.DataSourceInfo.IsValidKeyValue(FKey) && !VarIsNumeric(FKey))
        return keyRow;
    const QString bound = AddParam(FResultField, FKey) + PastEqualTexts(FResultField);
    const QString compared = Compared(FResultField);
    // The rows follow the key in the direction that it is sorted in, which for a document's key is the lookup's.
    const TVoSortDirection direction = compared == FResultField ? SortDirectionOf(FRequest) : FContext.KeyOrder;
    return AnyOf({keyRow, Follows(compared, bound, direction)});
}

/// A document's key is compared as it is sorted: with its century.
QString TVoKeyCondition::Compared(const QString& field) const
{
    // Only the result field of a document lookup gets the special expression; other key parts are
    // compared as they stand.
    const bool isDocumentKey = FContext.IsDocType && field == FResultField && IsDocumentKeyField(field);
    return isDocumentKey ? TVoSQLOrderBy::GetSpecialOrder(field, FContext.Engine == TVoSQLEngine::seOracle) : field;
}

/// Returns the parameter's marker.
QString TVoKeyCondition::AddParam(const QString& field, const QVariant& value)
{
    if (field != FResultField)
        return u':' + FParams.AddParam({}, field, value).Name;
    // The result field has one parameter, made at first use, so the equality and the "follows"
    // bound test the same value under the same marker.
    if (FKeyParam.isEmpty())
        FKeyParam = u':' + FParams.AddParam(KeyParamName(), Compared(field), value).Name;
    return FKeyParam;
}

/// It is by its name that a parameter gets the century, so only a key that is compared with one may have that name.
QString TVoKeyCondition::KeyParamName() const
{
    // TVoParamsEx::ApplyTo recognises a document key by this parameter name and then rewrites the
    // value to match the compared expression.
    if (Compared(FResultField) != FResultField)
        return FResultField;
    const QString name = FRequest.DataSourceInfo.GetResultField(false);
    const bool seeksByKeyAlone = FRequest.Filter.SearchMode == TVoSearchMode::smDistinctWithAll
        && FDisplayField.isEmpty() && !FRequest.Filter.KeyStorage;
    // A document key's name is refused here because ApplyTo would change the value although the
    // plain field is compared. An empty name makes the list choose a numbered one.
    const bool isUsable = IsPlainIdentifier(name) && !(FContext.IsDocType && IsDocumentKeyField(name));
    return seeksByKeyAlone && isUsable ? name : QString();
}

QString TVoKeyCondition::Follows(const QString& expression, const QString& bound, TVoSortDirection direction)
{
    return expression + (direction == TVoSortDirection::dsdDescending ? u" < "_s : u" > "_s) + bound;
}

QString TVoKeyCondition::PastEqualTexts(const QString& field) const
{
    // The suffix is text concatenation in SQL Server's syntax, so Oracle and number fields go
    // without it.
    return FContext.Engine == TVoSQLEngine::seOracle || IsNumberField(field) ? QString() : u" + CHAR(0)"_s;
}

QString TVoKeyCondition::WithinSource(const QString& condition) const
{
    const QString where = FRequest.DataSourceInfo.GetWhere();
    // Both sides get parentheses, as either may hold an OR that would otherwise bind more loosely
    // than the AND.
    return where.isEmpty() ? condition : u"(%1) AND (%2)"_s.arg(where, condition);
}

} // namespace korvale
