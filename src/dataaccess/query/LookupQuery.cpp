/*
 * Builds a lookup's SELECT, its counting twin, its parameters and its sort order from one request.
 * BuildLookupQuery cleans a copy of the request and hands it to a TQueryBuilder, which edits the
 * parsed source statement in steps: sort lists, condition, ORDER BY, field mappings, then the
 * texts. A text search gets one criterion per search field, while a search for a key takes its
 * condition from TVoKeyCondition. The steps share FStatement, FSearchOrder and FQuery, and their
 * order matters because the key condition may replace the search order and add a sort column
 * before the lists are joined.
 */
#include "dataaccess/query/LookupQuery.h"

#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "dataaccess/query/FieldMappings.h"
#include "dataaccess/query/KeyCondition.h"
#include "platform/DateTimeText.h"
#include "platform/Variant.h"

namespace korvale {

using enum TVoSearchMode;

namespace {

constexpr TVoSortFieldWeight SearchFieldWeight = 2;
constexpr TVoSortFieldWeight KeyFieldWeight = 1;
// Alias of the column that marks the key's row. BuildLookupQuery looks for the same name to remove
// it from an incoming sort.
constexpr QStringView KeyOrderHelper = u"VoKeyOrderHelper";

// Words inside parentheses do not count: the DISTINCT in "SELECT COUNT(DISTINCT a) FROM t" has
// depth 1 and is not found.
bool HasOuterWord(const QString& sql, std::initializer_list<QStringView> words)
{
    return std::ranges::any_of(
        SignificantSqlTokens(sql), [&](const TSqlToken& token) { return token.Depth == 0 && token.IsAnyWord(words); });
}

/// A count is made of FROM and WHERE alone, which lack the declarations before a SELECT, the queries after it, and
/// whatever makes the rows fewer than those of the tables: grouping, DISTINCT and a limit.
QString CountStatement(TVoSQLParser statement)
{
    // The parser was passed by value, so the conversion cannot alter the caller's statement. The
    // FROM test comes first and ensures that there is a token for front() to return.
    const QString sql = statement.SQL();
    const bool isCountable = !statement.GetFrom().isEmpty() && SignificantSqlTokens(sql).front().IsWord(u"SELECT")
        && !HasOuterWord(sql, {u"UNION", u"DISTINCT", u"TOP", u"GROUP", u"HAVING", u"OFFSET"});
    return isCountable ? statement.ConvertSQLToCount(false) : QString();
}

/// Asks the server for a plan that gives the first rows soon. A statement can have only one OPTION, at its very end.
QString WithFastFirstRows(const QString& sql)
{
    // Closing semicolons are cut off, since the hint must stand before them: "SELECT a FROM t;"
    // becomes "SELECT a FROM t option(fast 100)".
    TSqlTokens tokens = SignificantSqlTokens(sql);
    while (!tokens.empty() && tokens.back().IsSymbol(u";"))
        tokens.pop_back();
    if (tokens.empty() || HasOuterWord(sql, {u"OPTION"}) || !HasOuterWord(sql, {u"SELECT"}))
        return sql;
    return sql.first(tokens.back().End()) + u" option(fast 100)"_s;
}

// Serves for one Build, which moves the result out. Request and context are held by reference and
// must outlive the builder.
class TQueryBuilder {
public:
    TQueryBuilder(const TVoDataProviderOpenParams& request, const TVoQueryContext& context)
        : FRequest(request)
        , FContext(context)
        , FStatement(request.DataSourceInfo.SQL, context.Engine)
    {
    }

    TVoLookupQuery Build()
    {
        const TVoSearchMode mode = FRequest.Filter.SearchMode;
        const bool fieldsOnly = mode == smFullTextSearch && FRequest.ReturnRows == 0;
        StartSortLists();
        // A condition that is never true still lets the server describe the columns, without any
        // row.
        if (fieldsOnly) {
            FStatement.SetWhere(u"1 = 2"_s, true);
        } else {
            // This must precede Sort: for a key, KeyCondition may exchange the search order and
            // add the helper column to the sort.
            Require(mode == smFullTextSearch ? TextCondition() : KeyCondition());
            Sort();
        }
        ApplySQLFieldMappings(FRequest, FContext, FStatement, FQuery.Params);

        const bool hinted = !fieldsOnly && FContext.Engine == TVoSQLEngine::seMSSQL;
        FQuery.SQL = hinted ? WithFastFirstRows(FStatement.SQL()) : FStatement.SQL();
        // The count is made from the parser's statement, not from FQuery.SQL, so it never carries
        // the OPTION hint.
        FQuery.CountSQL = CountStatement(FStatement);
        return std::move(FQuery);
    }

private:
    void StartSortLists()
    {
        FQuery.OrderBy = FRequest.Sort;
        // A search for the key's row alone keeps just the requested sort.
        if (FRequest.Filter.SearchMode != smDistinctOnly) {
            for (const QString& field : FRequest.DataSourceInfo.GetSearchFieldNames())
                FSearchOrder.AddField(field, SortDirectionOf(FRequest), SearchFieldWeight);
            for (const QString& field : FRequest.DataSourceInfo.GetKeyFields())
                FQuery.OrderBy.AddField(field, SortDirectionOf(FRequest), KeyFieldWeight);
        }
        // This runs before KeyCondition, so a display field or helper column that is added there
        // does not pass through these two calls.
        for (TVoSQLOrderBy* list : {&FSearchOrder, &FQuery.OrderBy}) {
            list->FillKey2Fields(FContext.Engine == TVoSQLEngine::seOracle, FContext.IsDocType, FContext.KeyOrder);
            list->RemoveDuplicates();
        }
    }

    QString TextCondition()
    {
        // An empty pattern gives no condition, which leaves all rows of the source. Otherwise each
        // field gets a parameter of its own, as in "a LIKE :Param1 OR b LIKE :Param2".
        const QString pattern = FRequest.BuildSqlLikePattern(FContext.Engine);
        if (pattern.isEmpty())
            return {};
        const bool ofDates = FRequest.Filter.DataTypeHint == TVoDataTypeHint::dhDateTime;
        QStringList criteria;
        for (const QString& field : FRequest.DataSourceInfo.GetSearchFieldNames())
            criteria << (ofDates ? DateCriterion(field, pattern) : LikeCriterion(field, pattern));
        return criteria.join(u" OR ");
    }

    QString LikeCriterion(const QString& expression, const QString& pattern)
    {
        return FQuery.Params.AddTextCriterion(expression, u"LIKE"_s, {}, FContext.Engine, pattern);
    }

    /// A part of a date is matched against its digits, a whole one as a date, and anything else as a text.
    QString DateCriterion(const QString& field, QString pattern)
    {
        // The hyphens go because the field is turned into plain digits: "2024-05%" is matched as
        // "202405%" against texts such as "20240517".
        if (pattern.contains(u'%')) {
            const QString name = FQuery.Params.AddParam({}, field, pattern.remove(u'-')).Name;
            return FStatement.ConvertDateFieldToString(field, u"YYYYMMDD"_s) + u" LIKE :"_s + name;
        }
        const std::optional<TDateTime> date = TryStrToDateTime(pattern);
        if (date && *date >= TDateTime() && *date < EncodeDate(2900, 12, 31))
            return field + u" = :"_s + FQuery.Params.AddParam({}, field, *date, TVoGenericDataType::gdtDateTime).Name;

        // With the date hint, BuildSqlLikePattern adds no wildcards. The copy with the generic
        // hint turns "abc" into "%abc%", or "abc%" when only the beginning is matched.
        TVoDataProviderOpenParams asText = FRequest;
        asText.Filter.DataTypeHint = TVoDataTypeHint::dhGeneric;
        return LikeCriterion(field, asText.BuildSqlLikePattern(FContext.Engine));
    }

    QString KeyCondition()
    {
        TVoKeyCondition key(FRequest, FContext, FQuery.Params);
        const QString condition = key.Build();
        // The first alternative names the row to mark; when no field can hold the key,
        // DistinctParams stays empty.
        if (const auto alternatives = KeyAlternatives(FRequest, true); !alternatives.empty())
            FQuery.DistinctParams = alternatives.front();
        // The rows after the key follow by display text, so that field replaces the search fields
        // in the sort.
        if (!key.DisplayField().isEmpty()) {
            FSearchOrder.Clear();
            FSearchOrder.AddField(key.DisplayField(), SortDirectionOf(FRequest), SearchFieldWeight);
            AddKeyOrderHelper();
        }
        return condition;
    }

    /// Among rows that sort alike, the key's comes first.
    void AddKeyOrderHelper()
    {
        // Without a key value there is no row to mark, and a comparison with Null would never be
        // true.
        if (FQuery.DistinctParams.Count() == 0 || VarIsNull(FQuery.DistinctParams.GetParam(0).Value))
            return;
        // The reference points into DistinctParams, so the insertion into FQuery.Params does not
        // invalidate it. Index 0 puts the parameter ahead of those of the WHERE, as its marker is
        // in the select list.
        const TVoParam& key = FQuery.DistinctParams.GetParam(0);
        const QString name = FQuery.Params.InsertParam(0, {}, key.FieldName, key.Value).Name;
        FStatement.AddFieldsToSelect(
            u"CASE WHEN %1 = :%2 THEN 1 ELSE 2 END %3"_s.arg(key.FieldName, name, KeyOrderHelper), false, true);
        FQuery.OrderBy.AddField(KeyOrderHelper.toString(), TVoSortDirection::dsdAscending, KeyFieldWeight);
    }

    void Require(const QString& condition)
    {
        if (condition.isEmpty())
            return;
        // A source condition "a = 1 OR b = 2" must become "(a = 1 OR b = 2) AND (...)"; without
        // the parentheses, rows with a = 1 would escape the search.
        QString where = FStatement.GetWhere();
        if (SplitSqlCondition(where).size() > 1)
            where = u'(' + where + u')';
        FStatement.SetWhere(where.isEmpty() ? condition : u"%1 AND (%2)"_s.arg(where, condition), true);
    }

    /// Search and key fields are added in the direction of the last sort field, which must not turn the others.
    void KeepRequestedDirections()
    {
        for (const TVoSortField& requested : FRequest.Sort.Fields) {
            const int index = FQuery.OrderBy.IndexOf(requested.FieldName);
            // Fields with a special order keep the direction they were given with it.
            if (index >= 0 && FQuery.OrderBy.Fields[index].SpecialOrder.isEmpty())
                FQuery.OrderBy.Fields[index].SortDirection = requested.SortDirection;
        }
    }

    void Sort()
    {
        // The lists are joined first, because the requested directions are looked up in the joined
        // list. When it is empty, the statement's own ORDER BY is left as it is.
        FQuery.OrderBy.AddOrderBy(FSearchOrder);
        KeepRequestedDirections();
        if (FQuery.OrderBy.Count() == 0)
            return;
        TStringList mappings;
        FRequest.DataSourceInfo.SaveSQLFieldMappings(mappings);
        FStatement.SetOrderBy(FQuery.OrderBy.ToSQL(mappings), true);
    }

    const TVoDataProviderOpenParams& FRequest;
    const TVoQueryContext& FContext;
    TVoSQLParser FStatement;
    TVoSQLOrderBy FSearchOrder;
    TVoLookupQuery FQuery;
};

} // namespace

TVoLookupQuery BuildLookupQuery(const TVoDataProviderOpenParams& request, const TVoQueryContext& context)
{
    // The copy lets the sort be changed without touching the caller's request, and it lives until
    // Build has returned.
    TVoDataProviderOpenParams own = request;
    // The order of an earlier search for a key may name the helper column, which this statement need not have.
    own.Sort.Fields.removeIf([](const TVoSortField& field) { return field.FieldName == KeyOrderHelper; });
    return TQueryBuilder(own, context).Build();
}

} // namespace korvale
