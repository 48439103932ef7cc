// Statements are edited as text: a lookup's SELECT, a user's WHERE and ORDER BY, a TOP, the fields of a select list.
// Any text goes through every such edit. The lexer loses no character, a text without a SELECT is never changed, and
// taking a field's criteria out of what is left of a condition leaves it as it is.

#include "common/sql/SqlText.h"
#include "FuzzSupport.h"
#include "common/sql/Criterion.h"
#include "common/sql/SQL.h"
#include "common/sql/SelectStatement.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "dataaccess/sql/SQLParser.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

using namespace korvale;

namespace {

// Joins the tokens with nothing between them, so spaces, line ends and comments must be part of
// some token's text too. For "a  b" the check holds only if both spaces turn up in the tokens.
void Lex(const QString& sql)
{
    QString joined;
    for (const TSqlToken& token : TokenizeSql(sql))
        joined += token.Text;
    fuzz::Require(joined == sql, "the tokens join to the text");
    (void)SignificantSqlTokens(sql);
}

// Most results are dropped, since these calls only have to come back. Nothing here catches an
// exception, so one raised by any of them ends the run as a failure.
void EditPieces(const QString& sql, const QString& other)
{
    (void)WithoutSqlComments(sql);
    (void)SqlOnOneLine(sql);
    (void)ClosedSql(sql);
    (void)SplitSqlList(sql);
    (void)MergeSqlLists(sql, other);
    (void)JoinSqlCondition(SplitSqlCondition(sql));
    (void)AndSqlConditions(sql, other);
    (void)ConditionMentions(sql, other);
    (void)WithCriterionReplaced(sql, other, {});
    (void)WithCriterionReplaced(sql, other, u"x = 1");
    // Removing the same criteria a second time must change nothing. The check compares two results
    // and not the result with sql, which may rightly have lost a criterion.
    const QString kept = WithoutCriteria(sql, other);
    fuzz::Require(WithoutCriteria(kept, other) == kept, "what is left has no criterion on the field that can go", kept);
}

// Each clause edit starts from the same constant statement, so edits do not pile up and every
// result can be compared with sql.
void EditStatement(const QString& sql, const QString& other, int limit)
{
    const TSelectStatement statement(sql);
    const bool isSelect = statement.Has(TSqlClause::scSelect);
    for (const auto clause : {TSqlClause::scSelect, TSqlClause::scInto, TSqlClause::scFrom, TSqlClause::scWhere,
             TSqlClause::scGroupBy, TSqlClause::scHaving, TSqlClause::scOrderBy}) {
        (void)statement.Clause(clause, false);
        const QString edited = statement.WithClause(clause, other);
        // The comparison counts only for a text without a SELECT. With one, isSelect already
        // satisfies the check, whatever the edit did.
        fuzz::Require(isSelect || edited == sql, "a text without a SELECT is not changed");
    }
    fuzz::Require(isSelect || statement.WithCondition(other) == sql, "a text without a SELECT gets no condition");
    (void)statement.RowLimit();
    (void)statement.WithRowLimit(limit);

    // Some calls below get this variable, which is not const, instead of sql. If one of them
    // changes it, the next works on the changed text, while the other calls still see the input.
    QString text = sql;
    (void)TnvSQL::GetWhere(sql);
    (void)TnvSQL::SetWhere(sql, other);
    (void)TnvSQL::AddWhere(sql, other, false);
    (void)TnvSQL::GetFrom(sql);
    (void)TnvSQL::GetOrderBy(sql);
    (void)TnvSQL::SetOrderBy(sql, other);
    (void)TnvSQL::AddOrderBy(sql, other);
    (void)TnvSQL::NormalizeWhiteSpace(sql.toUtf8());
    (void)TnvSQL::LimitResultRowsTo(text, limit, false);
    (void)TnvSQL::AddFieldsToSelect(text, other, limit & 1, false);
    (void)TnvSQL::GetFieldsInSelect(sql);
    (void)TnvSQL::WhereContainsCriterion(sql, other);
    (void)TnvSQL::ReplaceWhereCriterion(text, other, {}, false);
    (void)TnvSQL::GetTableName(sql);
}

void EditForDataset(const QString& sql, const QString& other, int limit)
{
    (void)GetSQLWhere(sql);
    (void)SetSQLWhere(sql, other);
    (void)GetSQLOrderBy(sql);
    (void)SetSQLOrderBy(sql, other);
    (void)TdbFunctions::sqlRemoveEnters(sql);
    (void)TdbFunctions::sqlGetSelectFromSQL(sql);
    (void)TdbFunctions::sqlSubstituteSelectFields(sql, other);
    (void)TdbFunctions::sqlMakeTopQuery(sql, limit);
    (void)TdbFunctions::sqlGetTableNameFromSQL(sql);
    (void)TdbFunctions::sqlAddWhere(sql, other);
    (void)TdbFunctions::sqlRemoveWhereCondition(sql, other);
    (void)TdbFunctions::sqlExtractWhereCondition(sql, other, limit & 1);
    // The order read here goes straight into sqlSetOrder, so that call gets a list made from the
    // input and not a fixed one.
    const auto order = TdbFunctions::sqlGetOrderList(sql, other);
    (void)TdbFunctions::sqlSetOrder(sql, order);
    (void)TdbFunctions::sqlSetOrderInvert(sql, other);
}

// One parser serves all the calls, so whatever state an earlier call leaves behind is what the
// later ones start from.
void EditForLookup(const QString& sql, const QString& other, int limit)
{
    // The cast to unsigned comes before the shift because limit may be negative: -1 >> 1 would
    // stay -1, and so would its remainder, which is no engine. As unsigned, the result is 0 to 2.
    // A limit of 5 gives 5 >> 1 = 2, hence engine 2.
    TVoSQLParser parser(sql, static_cast<TVoSQLEngine>((static_cast<unsigned>(limit) >> 1) % 3));
    (void)parser.GetFrom();
    (void)parser.GetTableName();
    (void)parser.GetWhere();
    (void)parser.GetFieldsInSelect();
    (void)parser.WhereContainsCriterion(other);
    TVoSQLOrderBy order = parser.GetOrderByEx();
    (void)order.ToSQL();
    order.FromSQL(other);
    order.RemoveDuplicates();
    (void)order.ToSQL({}, true);
    (void)parser.SetWhere(other, false);
    (void)parser.AddToWhere(other, limit & 1);
    (void)parser.ReplaceWhereCriterion(other, u"= 1"_s, false);
    (void)parser.SetOrderBy(other, false);
    (void)parser.AddToOrderBy(other, limit & 1);
    (void)parser.AddFieldsToSelect(other, limit & 2, false);
    (void)parser.LimitResultRowsTo(limit, false);
    // Only these two conversions may raise our error. If the first does, the second is skipped for
    // this input.
    try {
        (void)parser.ConvertSQLToCount(false);
        (void)parser.ConvertDateFieldToString(other, u"YYYYMMDD"_s);
    } catch (const Exception&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::TReader input(data, size);
    const uint8_t family = input.Byte();
    const int limit = input.Int();
    // Both parts are indexed below without a check, so the split has to yield two even when the
    // input holds no NUL.
    const QList<QByteArray> parts = fuzz::SplitAtNuls(input.Rest(), 2);
    // Bytes that are not UTF-8 become replacement characters here, so the checks compare with the
    // decoded text and not with the raw input.
    const QString sql = QString::fromUtf8(parts[0]);
    const QString other = QString::fromUtf8(parts[1]);

    // One family of edits for each input, since each edit cuts the whole text into tokens again.
    Lex(sql);
    // The remainder gives every byte a family: 7 % 4 = 3 goes to the lookup edits.
    switch (family % 4) {
    case 0:
        EditPieces(sql, other);
        break;
    case 1:
        EditStatement(sql, other, limit);
        break;
    case 2:
        EditForDataset(sql, other, limit);
        break;
    default:
        EditForLookup(sql, other, limit);
        break;
    }
    return 0;
}
