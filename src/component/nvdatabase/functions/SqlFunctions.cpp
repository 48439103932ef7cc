// The operations of TdbFunctions on SQL text.

#include "common/sql/SQL.h"
#include "common/sql/SelectStatement.h"
#include "common/sql/SqlText.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "platform/Text.h"

namespace korvale {

namespace {

using enum TSqlTokenKind;

constexpr QStringView AscendingSuffix = u" ASC";
constexpr QStringView DescendingSuffix = u" DESC";

/// The first token of that word outside parentheses.
std::optional<TSqlToken> FindKeyword(const QString& sql, QStringView word)
{
    for (const TSqlToken& token : TokenizeSql(sql)) {
        if (token.Depth == 0 && token.IsWord(word))
            return token;
    }
    return std::nullopt;
}

struct TSelectList {
    qsizetype Keyword;
    qsizetype Start;
    qsizetype End;
};

std::optional<TSelectList> FindSelectList(const QString& sql)
{
    const auto select = FindKeyword(sql, u"SELECT");
    const auto from = FindKeyword(sql, u"FROM");
    if (!select || !from || from->Start < select->Start)
        return std::nullopt;
    return TSelectList{select->Start, select->End(), from->Start};
}

bool StartsWithField(const QString& condition, const QString& fieldName)
{
    if (fieldName.isEmpty() || condition.size() <= fieldName.size())
        return false;
    const QChar next = condition[fieldName.size()];
    return condition.startsWith(fieldName, Qt::CaseInsensitive)
        && (next.isSpace() || QStringView(u"<=>").contains(next));
}

/// The condition cut at AND only.
QList<TSqlTerm> SplitAtAnd(const QString& condition)
{
    QList<TSqlTerm> parts;
    for (const TSqlTerm& term : SplitSqlCondition(condition)) {
        if (term.IsAlternative() && !parts.isEmpty())
            parts.last().Text = JoinSqlCondition({parts.last(), term});
        else
            parts << term;
    }
    return parts;
}

QString WithoutSuffix(const QString& entry, QStringView suffix)
{
    return entry.endsWith(suffix, Qt::CaseInsensitive) ? TrimRight(entry.chopped(suffix.size())) : entry;
}

} // namespace

QString GetSQLWhere(const QString& sql)
{
    return TnvSQL::GetWhere(sql);
}

QString SetSQLWhere(const QString& sql, const QString& where)
{
    return TnvSQL::SetWhere(sql, where);
}

QString GetSQLOrderBy(const QString& sql)
{
    return TnvSQL::GetOrderBy(sql);
}

QString SetSQLOrderBy(const QString& sql, const QString& orderBy)
{
    return TnvSQL::SetOrderBy(sql, orderBy);
}

void PassSQLText(const QString& sql, QString& text)
{
    text = sql;
}

QString TdbFunctions::sqlRemoveEnters(const TSqlSource& sql)
{
    QString result;
    for (const TSqlToken& token : TokenizeSql(sql.Text)) {
        if (token.Kind == tkBlank || token.Kind == tkBlockComment)
            result += token.Text.toString().replace(LineBreak.toString(), u" "_s);
        else if (token.Kind != tkLineComment)
            result += token.Text;
    }
    return Trim(result);
}

QString TdbFunctions::sqlGetSelectFromSQL(const TSqlSource& sql)
{
    const QString text = sqlRemoveEnters(sql);
    const auto list = FindSelectList(text);
    return list ? Trim(text.sliced(list->Start, list->End - list->Start)) : QString();
}

QString TdbFunctions::sqlSubstituteSelectFields(const TSqlSource& sql, const QString& newFields)
{
    QString text = sqlRemoveEnters(sql);
    if (const auto list = FindSelectList(text))
        text.replace(list->Keyword, list->End - list->Keyword, u"SELECT %1 "_s.arg(ClosedSql(newFields)));
    return text;
}

QString TdbFunctions::sqlMakeTopQuery(const TSqlSource& sql, int records)
{
    const QString limited = TSelectStatement(sqlRemoveEnters(sql)).WithRowLimit(records);
    return sqlSubstituteSelectFields(sql, sqlGetSelectFromSQL(limited));
}

QString TdbFunctions::sqlGetTableNameFromSQL(const TSqlSource& sql)
{
    const QString text = WithoutSqlComments(sql.Text);
    const auto from = FindKeyword(text, u"FROM");
    if (!from)
        return {};
    QString name;
    for (const TSqlToken& token : TokenizeSql(TrimmedView(QStringView(text).sliced(from->End())))) {
        if (token.Kind == tkBlank || token.IsSymbol(u",") || token.IsSymbol(u";"))
            break;
        name += token.Text;
    }
    return name;
}

QString TdbFunctions::sqlAddWhere(const TSqlSource& sql, const QString& condition)
{
    return TnvSQL::AddWhere(sqlRemoveEnters(sql), condition);
}

QString TdbFunctions::sqlRemoveWhereCondition(const TSqlSource& sql, const QString& fieldName)
{
    const QString text = sqlRemoveEnters(sql);
    QList<TSqlTerm> kept;
    // AND binds tighter than OR, so the OR of a removed term passes to the next one: "a OR x AND b" is "a OR b".
    QString inheritedJoint;
    for (TSqlTerm term : SplitSqlCondition(GetSQLWhere(text))) {
        if (!inheritedJoint.isEmpty())
            term.Joint = std::exchange(inheritedJoint, {});
        if (!StartsWithField(term.Text, fieldName))
            kept << term;
        else if (term.IsAlternative())
            inheritedJoint = term.Joint;
    }
    return SetSQLWhere(text, JoinSqlCondition(kept));
}

QString TdbFunctions::sqlExtractWhereCondition(const TSqlSource& sql, const QString& fieldName, bool returnExtracted)
{
    QList<TSqlTerm> parts = SplitAtAnd(GetSQLWhere(sqlRemoveEnters(sql)));
    parts.removeIf([&](const TSqlTerm& part) {
        const bool matches = fieldName.startsWith(u':') ? part.Text.endsWith(fieldName, Qt::CaseInsensitive)
                                                        : StartsWithField(part.Text, fieldName);
        return matches != returnExtracted;
    });
    return JoinSqlCondition(parts);
}

TdbFunctions::TSortFields TdbFunctions::sqlGetOrderList(const TSqlSource& sql, const QString& keyFieldName)
{
    TSortFields order;
    for (const QString& entry : SplitSqlList(GetSQLOrderBy(sqlRemoveEnters(sql)))) {
        const QString name = WithoutSuffix(entry, DescendingSuffix);
        order.append({name, name == entry});
    }
    if (order.isEmpty() || keyFieldName.isEmpty())
        return order;

    const auto key = std::ranges::find_if(order, [&](const TSortField& field) {
        return SameText(WithoutSuffix(field.Fieldname, AscendingSuffix), keyFieldName);
    });
    if (key == order.end())
        order.append({keyFieldName, order.first().Ascending});
    else if (key != order.begin())
        order.erase(key + 1, order.end());
    return order;
}

QString TdbFunctions::sqlSetOrder(const TSqlSource& sql, const TSortFields& sortFields)
{
    QStringList entries;
    for (const TSortField& field : sortFields)
        entries << (field.Ascending ? field.Fieldname
                                    : WithoutSuffix(field.Fieldname, AscendingSuffix).append(DescendingSuffix));
    return SetSQLOrderBy(sqlRemoveEnters(sql), entries.join(u", "));
}

QString TdbFunctions::sqlSetOrderInvert(const TSqlSource& sql, const QString& fieldName)
{
    if (fieldName.isEmpty())
        return sqlRemoveEnters(sql);
    const QString order = GetSQLOrderBy(sqlRemoveEnters(sql)) + u' ';
    const bool wasAscending = order.contains(fieldName + u' ', Qt::CaseInsensitive)
        && !order.contains(fieldName + DescendingSuffix.toString(), Qt::CaseInsensitive);
    return sqlSetOrder(sql, {{fieldName, !wasAscending}});
}

QString TdbFunctions::SortFieldExpression(const TSortField& sortField)
{
    return sortField.cr_SpecialOrder.isEmpty() ? sortField.Fieldname : sortField.cr_SpecialOrder;
}

TdbFunctions::TSortFields TdbFunctions::RemoveEmpty(TSortFields fields)
{
    fields.removeIf([](const TSortField& field) { return SortFieldExpression(field).isEmpty(); });
    return fields;
}

} // namespace korvale
