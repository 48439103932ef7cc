/*
 * Builds the text of the INSERT and UPDATE for a record and decides which fields go into it.
 * WritableFields filters by kind, tag and read-only state, and FieldsToWrite narrows that to what
 * the edit touched. The statement builders then take such a list and put server time or the user's
 * number in place of the record's own values for the audit columns. ConditionOf cuts the condition
 * out of an existing statement, in the form that UpdateStatement takes.
 */
#include "component/nvdatabase/rules/ReferentialStatements.h"

#include "platform/Text.h"
#include "sqlserver/ObjectName.h"
#include "sqlserver/update/RecordParams.h"

namespace korvale {

namespace {

struct TAuditColumn {
    QStringView Name;
    // True takes the server's GetDate(), false the user's number.
    bool IsTime;
    bool IsForInsertOnly;
};

constexpr TAuditColumn AuditColumns[] = {
    {u"anUserIns", false, true},
    {u"adTimeIns", true, true},
    {u"anUserChg", false, false},
    {u"adTimeChg", true, false},
};

/// The audit column that the field is, if such a statement fills it.
const TAuditColumn* FilledAuditColumn(const TField& field, bool inserting)
{
    for (const TAuditColumn& column : AuditColumns) {
        if (SameText(column.Name, field.FieldName()) && (inserting || !column.IsForInsertOnly))
            return &column;
    }
    return nullptr;
}

// An update by user 7 sets anUserChg=7 and adTimeChg=GetDate(), whatever the record holds. In an
// update anUserIns is an ordinary field and keeps its own value.
QString ValueOf(const TField& field, bool inserting, int userId)
{
    const TAuditColumn* audit = FilledAuditColumn(field, inserting);
    if (!audit)
        return NewValueParam(field);
    return audit->IsTime ? u"GetDate()"_s : QString::number(userId);
}

} // namespace

TFieldList WritableFields(const TDataSet& dataSet)
{
    TFieldList fields;
    for (const TField& field : dataSet.Fields()) {
        // An open makes every field writable, but the server takes an identity only from one who insists.
        const bool isReadOnly = field.ReadOnly() || (field.Definition().Identity && !field.ValueChanged());
        // The first tag is tested as a bit, the second by equality: a read-only field with tag 1
        // is written, one with tag 33 is not.
        if (field.FieldKind() == TFieldKind::fkData && (field.Tag() & TagNeverWritten) == 0
            && (!isReadOnly || field.Tag() == TagWrittenAnyway))
            fields.push_back(&field);
    }
    return fields;
}

TFieldList FieldsToWrite(const TDataSet& dataSet)
{
    const bool inserting = dataSet.State() == TDataSetState::dsInsert;
    const TFieldList writable = WritableFields(dataSet);
    TFieldList changed;
    std::ranges::copy_if(writable, std::back_inserter(changed), [&](const TField* field) {
        // Audit columns count as changed, so the fallback to all writable fields is reached only
        // when the dataset has none that this statement fills.
        return field->ValueChanged() || (field->IsBlob() && field->Modified()) || FilledAuditColumn(*field, inserting);
    });
    return changed.empty() ? writable : changed;
}

QString ColumnList(const TFieldList& fields)
{
    QStringList names;
    for (const TField* field : fields)
        names << PlainOrQuotedName(field->FieldName());
    return names.join(u',');
}

QString InsertStatement(const QString& table, const TFieldList& fields, int userId)
{
    if (fields.empty())
        return {};
    QStringList values;
    for (const TField* field : fields)
        values << ValueOf(*field, true, userId);
    // Columns and values come from the same list in the same order, which keeps them paired. The
    // three texts are put in by one call, so a percent sign and digit inside one of them is not
    // replaced again.
    return u"insert into %1(%2) values(%3)"_s.arg(table, ColumnList(fields), values.join(u','));
}

// The condition is inserted as it stands and must not be empty, or the text would end in a bare
// where.
QString UpdateStatement(const QString& table, const TFieldList& fields, int userId, const QString& condition)
{
    if (fields.empty())
        return {};
    QStringList assignments;
    for (const TField* field : fields)
        assignments << PlainOrQuotedName(field->FieldName()) + u'=' + ValueOf(*field, false, userId);
    return u"update %1 set %2 where %3"_s.arg(table, assignments.join(u','), condition);
}

QString ConditionOf(const QString& statement)
{
    const TSqlTokens tokens = SignificantSqlTokens(statement);
    // Depth 0 passes over a WHERE inside a bracketed subquery.
    const auto where =
        std::ranges::find_if(tokens, [](const TSqlToken& token) { return token.Depth == 0 && token.IsWord(u"where"); });
    // The distance is 0 when no WHERE was found and 1 when nothing follows it; both give an empty
    // result.
    return tokens.end() - where > 1 ? statement.sliced(std::next(where)->Start) : QString();
}

EDAError MissingCondition(const QString& table)
{
    return {0, u"No condition tells which row of %1 is to be changed; name the key fields"_s.arg(table)};
}

} // namespace korvale
