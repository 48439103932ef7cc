/*
 * Wraps the TnvSQL functions around one statement, which the object holds as its own text. The
 * readers take a clause out of it, and the writers return the changed statement. Those that go
 * through Persisted replace the stored text only when persistChanges is set, so without it the
 * next call starts from the old text. The engine matters only to ConvertDateFieldToString.
 */
#include "dataaccess/sql/SQLParser.h"

#include "common/sql/SQL.h"
#include "dataaccess/Errors.h"
#include "platform/Text.h"

namespace korvale {

TVoSQLParser::TVoSQLParser(QString sql, TVoSQLEngine engine)
    : FSQL(std::move(sql))
    , FSQLEngine(engine)
{
}

QString TVoSQLParser::GetFrom() const
{
    return TnvSQL::GetFrom(FSQL);
}

QString TVoSQLParser::GetTableName() const
{
    return TnvSQL::GetTableName(FSQL);
}

QString TVoSQLParser::GetWhere() const
{
    return TnvSQL::GetWhere(FSQL);
}

QString TVoSQLParser::GetOrderBy() const
{
    return TnvSQL::GetOrderBy(FSQL);
}

TVoSQLOrderBy TVoSQLParser::GetOrderByEx() const
{
    TVoSQLOrderBy orderBy;
    orderBy.FromSQL(GetOrderBy());
    return orderBy;
}

QString TVoSQLParser::GetFieldsInSelect() const
{
    return TnvSQL::GetFieldsInSelect(FSQL);
}

bool TVoSQLParser::WhereContainsCriterion(const QString& fieldName) const
{
    return TnvSQL::WhereContainsCriterion(FSQL, fieldName);
}

QString TVoSQLParser::SetWhere(const QString& condition, bool persistChanges)
{
    return Persisted(TnvSQL::SetWhere(FSQL, condition), persistChanges);
}

QString TVoSQLParser::AddToWhere(const QString& condition, bool persistChanges)
{
    return Persisted(TnvSQL::AddWhere(FSQL, condition), persistChanges);
}

QString TVoSQLParser::ReplaceWhereCriterion(const QString& fieldName, const QString& newCriterion, bool persistChanges)
{
    // The text and the flag are both handed on here, so keeping the change is left to TnvSQL, not
    // to Persisted.
    return TnvSQL::ReplaceWhereCriterion(FSQL, fieldName, newCriterion, persistChanges);
}

QString TVoSQLParser::SetOrderBy(const QString& fields, bool persistChanges)
{
    return Persisted(TnvSQL::SetOrderBy(FSQL, fields), persistChanges);
}

QString TVoSQLParser::AddToOrderBy(const QString& fields, bool persistChanges)
{
    return Persisted(TnvSQL::AddOrderBy(FSQL, fields), persistChanges);
}

QString TVoSQLParser::AddFieldsToSelect(const QString& fields, bool replaceExisting, bool persistChanges)
{
    return TnvSQL::AddFieldsToSelect(FSQL, fields, replaceExisting, persistChanges);
}

QString TVoSQLParser::LimitResultRowsTo(int limit, bool persistChanges)
{
    return TnvSQL::LimitResultRowsTo(FSQL, limit, persistChanges);
}

QString TVoSQLParser::ConvertSQLToCount(bool persistChanges)
{
    // Only the FROM and WHERE clauses go into the count: "SELECT acName FROM items WHERE anNo = 1
    // ORDER BY acName" becomes "SELECT COUNT(*) FROM items WHERE anNo = 1".
    QString rows = GetFrom();
    if (rows.isEmpty())
        throw EVoSQLError(
            u"Imena tabele ni bilo moč izluščiti iz SQL stavka. Stavek je bodisi neveljaven bodisi prezapleten."_s);
    if (const QString where = GetWhere(); !where.isEmpty())
        rows += u" WHERE "_s + where;
    return Persisted(u"SELECT COUNT(*) FROM "_s + rows, persistChanges);
}

QString TVoSQLParser::ConvertDateFieldToString(const QString& field, const QString& mask) const
{
    if (FSQLEngine == TVoSQLEngine::seDontCare)
        throw EVoSQLError(u"Navesti je potrebno specifičen SQL motor."_s);
    if (FSQLEngine == TVoSQLEngine::seOracle)
        return u"TO_CHAR(%1, %2)"_s.arg(field, QuotedStr(mask));
    // Style 112 of CONVERT gives just this form, such as "20240305", so no other mask can be
    // served; its case does not matter. The Oracle branch takes the mask as given.
    if (!SameText(mask, u"YYYYMMDD"))
        throw EVoSQLError(u"Pretvorbena maska ni podprta."_s);
    return u"CONVERT(VARCHAR, %1, 112)"_s.arg(field);
}

QString TVoSQLParser::Persisted(QString result, bool persistChanges)
{
    // The text is finished before it comes here, so a throw while it is built leaves the stored
    // statement as it was.
    if (persistChanges)
        FSQL = result;
    return result;
}

} // namespace korvale
