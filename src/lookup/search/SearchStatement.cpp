/*
 * Composes a searchable statement out of text, without touching a dataset. The setters edit the
 * caller's SQL and store each condition as terms together with the parameters that they name. The
 * whole is put together only when SQL is called, and AssignParams then supplies the values, so
 * both must be taken from the same state of the object. The added condition can be given to a
 * later object, which takes it off before it starts.
 */
#include "lookup/search/SearchStatement.h"

#include "common/sql/Criterion.h"
#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "lookup/search/Requery.h"
#include "platform/NumberText.h"
#include "platform/Text.h"
#include "platform/Variant.h"
#include "sqlserver/ObjectName.h"

namespace korvale {

using enum TSearchCriterion;

namespace {

bool HasWildcard(const QVariant& value, QStringView wildcards)
{
    const QString text = VarIsStr(value) ? VarToStr(value) : QString();
    return std::ranges::any_of(wildcards, [&](QChar wildcard) { return text.contains(wildcard); });
}

QStringView ComparisonOf(TSearchCriterion criterion, const QVariant& value)
{
    // A "%" in a text overrides the criterion: even scAtLeast with "A%" becomes LIKE. A lone "_"
    // does not count here, though it does in SetSearch.
    if (HasWildcard(value, u"%"))
        return criterion == scDiffers ? u"NOT LIKE" : QStringView(u"LIKE");
    switch (criterion) {
    case scDiffers:
        return u"<>";
    case scRange:
    // For a range this is the lower bound only. SetFilter adds the upper one as a term of its own.
    case scAtLeast:
        return u">=";
    case scAtMost:
        return u"<=";
    default:
        return u"=";
    }
}

QString FirstLiteral(const QString& sql)
{
    for (const TSqlToken& token : TokenizeSql(sql)) {
        // The token may have a prefix before its quote, so N'0100' gives 0100.
        if (token.Kind == TSqlTokenKind::tkString)
            return DequotedStr(token.Text.sliced(token.Text.indexOf(u'\'')));
    }
    return {};
}

} // namespace

QString StripAddedCondition(const QString& where, const QString& added)
{
    const QList<TSqlTerm> addedTerms = SplitSqlCondition(added);
    QList<TSqlTerm> terms = SplitSqlCondition(where);
    // Terms are compared by their exact text, so the wording that Add produces must stay the same
    // between the two statements. An alternative term stays even if its text matches.
    terms.removeIf([&](const TSqlTerm& term) {
        return !term.IsAlternative() && std::ranges::count(addedTerms, term.Text, &TSqlTerm::Text) > 0;
    });
    return JoinSqlCondition(terms);
}

std::optional<QVariant> ParseSearchNumber(const QString& text)
{
    QString number = Trim(text);
    bool isInteger = false;
    // Whole numbers are tried first, so that long ones stay exact and are not rounded to a double.
    if (const qint64 integer = number.toLongLong(&isInteger); isInteger)
        return QVariant(integer);
    // Both separators mean a decimal point: "12,5" gives 12.5, and "1.000" gives 1, not a
    // thousand.
    if (const std::optional<double> fraction = TryStrToFloat(number.replace(u',', u'.'), InvariantFormatSettings()))
        return QVariant(*fraction);
    return std::nullopt;
}

TSearchStatement::TSearchStatement(const QString& sql, const QString& added)
    : FCallersSQL(TdbFunctions::sqlRemoveEnters(sql))
{
    // Otherwise the earlier search would pass for the caller's own criteria and go on narrowing
    // the new one.
    if (!added.isEmpty())
        FCallersSQL = SetSQLWhere(FCallersSQL, StripAddedCondition(GetSQLWhere(FCallersSQL), added));
}

void TSearchStatement::DropCallersCriteria(const QString& fieldName)
{
    const QString where = GetSQLWhere(FCallersSQL);
    // A statement without criteria on the field keeps its text as it is.
    if (const QString kept = WithoutCriteria(where, PlainOrQuotedName(fieldName)); kept != where)
        FCallersSQL = SetSQLWhere(FCallersSQL, kept);
}

void TSearchStatement::TCondition::Add(
    const TSearchField& field, QStringView comparison, const QString& paramName, const QVariant& value)
{
    // No value means neither term nor parameter, which keeps the two in step. A range with a null
    // lower bound thus has only its "<=" term.
    if (VarIsEmptyOrNull(value))
        return;
    Terms << u"%1 %2 :%3"_s.arg(PlainOrQuotedName(field.Name), comparison, paramName);
    Params.Add(paramName, IsDateTimeType(field.DataType) ? field.DataType : TFieldType::ftUnknown).SetValue(value);
}

void TSearchStatement::SetSearch(const TSearchField& field, const QVariant& value)
{
    DropCallersCriteria(field.Name);
    // The previous search is dropped whole, so a null value ends the search. Filters stay, even
    // one on the same field.
    FSearch = {};
    FSearch.Add(field, HasWildcard(value, u"%_") ? u"LIKE" : QStringView(u">="), u"SearchValue"_s, value);
}

void TSearchStatement::SetFilter(const TFieldFilter& filter)
{
    QVariant value = filter.Value;
    // "ab" becomes "%ab%" and so is compared with LIKE. An empty text is not wrapped and is
    // compared with "=".
    if (filter.Criterion == scContains && VarIsStr(value) && !VarToStr(value).isEmpty())
        value = u"%"_s.append(VarToStr(value)).append(u'%');
    // The number grows with each call, also when a filter is replaced, so no two filters share a
    // parameter name. A first range uses SearchFilter1 and SearchFilterTo1.
    const QString number = QString::number(++FFilterCount);
    TCondition condition;
    condition.Add(filter.Field, ComparisonOf(filter.Criterion, value), u"SearchFilter"_s + number, value);
    if (filter.Criterion == scRange)
        condition.Add(filter.Field, u"<=", u"SearchFilterTo"_s + number, filter.UpperValue);
    DropCallersCriteria(filter.Field.Name);
    FFilters[filter.Field.Name.toUpper()] = condition;
}

void TSearchStatement::RemoveFilter(const QString& fieldName)
{
    // The caller's criteria go here too and are not brought back later, so only a search can still
    // restrict the field.
    DropCallersCriteria(fieldName);
    FFilters.remove(fieldName.toUpper());
}

void TSearchStatement::InvertOrder(const QString& fieldName)
{
    FCallersSQL = TdbFunctions::sqlSetOrderInvert(FCallersSQL, PlainOrQuotedName(fieldName));
}

TVoSQLOrderBy TSearchStatement::Order() const
{
    TVoSQLOrderBy order;
    order.FromSQL(GetSQLOrderBy(FCallersSQL));
    // Without their tables the names can be compared with the name of a dataset field, as the
    // search form does.
    for (TVoSortField& field : order.Fields)
        field.FieldName = ColumnNameOf(field.FieldName);
    return order;
}

QString TSearchStatement::AddedCondition() const
{
    QStringList terms = FSearch.Terms;
    // Filters follow the search in the order of their upper case names, not in the order they were
    // set.
    for (const TCondition& filter : FFilters)
        terms << filter.Terms;
    return terms.join(u" AND ");
}

QString TSearchStatement::SQL() const
{
    return TdbFunctions::sqlAddWhere(FCallersSQL, AddedCondition());
}

void TSearchStatement::AssignParams(TParams& params) const
{
    params.AssignValues(FSearch.Params);
    for (const TCondition& filter : FFilters)
        params.AssignValues(filter.Params);
}

QString TSearchStatement::ExpandDocumentKey(const QString& text) const
{
    constexpr qsizetype yearLength = 2;
    constexpr qsizetype typeLength = 4;
    constexpr qsizetype yearAndNumberLength = 9;
    constexpr qsizetype keyLength = yearAndNumberLength + typeLength;
    if (text.size() <= yearLength || text.size() >= keyLength || text[yearLength] == u'-')
        return text;
    const QString literal = FirstLiteral(FCallersSQL);
    // A first literal that is not four characters long is not taken for a type, and "0000" stands
    // in. With the literal '0100', "16123" becomes "16", "0100", "0000" and "123", that is
    // 1601000000123, with 13 characters.
    const QString type = literal.size() == typeLength ? literal : QString(typeLength, u'0');
    // Texts of 10 to 12 characters would make the count negative, so it stops at 0.
    const QString zeros(std::max<qsizetype>(0, yearAndNumberLength - text.size()), u'0');
    return text.first(yearLength) + type + zeros + text.sliced(yearLength);
}

} // namespace korvale
