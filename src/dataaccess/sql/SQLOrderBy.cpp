/*
 * Collects sort fields, merges repeated ones and writes them out by weight. AddField is where
 * entries are merged by name: AddOrderBy, FromSQL and RemoveDuplicates put their entries in
 * through it. ToSQL sorts first, and SortByWeight removes duplicates first, so writing the list
 * out can also change it. For document keys, GetSpecialOrder builds an expression from which
 * GetFieldName can take the field again.
 */
#include "dataaccess/sql/SQLOrderBy.h"

#include "common/sql/SqlLexer.h"
#include "common/sql/SqlText.h"
#include "dataaccess/sql/FieldNames.h"
#include "platform/Clock.h"
#include "platform/NumberText.h"
#include "platform/Text.h"

namespace korvale {

using enum TVoSortDirection;

namespace {

// GetSpecialOrder writes these two texts around the field and GetFieldName searches for them, so
// both must use the same spelling.
constexpr QStringView BeforeKeyField = u"cast(LEFT(";
constexpr QStringView AfterKeyField = u",2) as int)";

bool IsSameField(const QString& left, const QString& right)
{
    // Without a dot indexOf gives -1, so the whole name is kept. "acKey" matches "m.acKey", but
    // "m.acKey" does not match "s.acKey".
    const auto bare = [](const QString& name) { return QStringView(name).sliced(name.indexOf(u'.') + 1); };
    return left.contains(u'.') && right.contains(u'.') ? SameText(left, right) : SameText(bare(left), bare(right));
}

bool RepeatsField(const TVoSortField& later, const TVoSortField& earlier)
{
    const auto field = [](const QString& order) { return Trim(TVoSQLOrderBy::GetFieldName(order)); };
    // An entry without a special order is never a repeat here. The earlier entry's name is taken
    // apart too, since FromSQL stores an expression whole as the name.
    const QString repeated = field(later.SpecialOrder);
    return !repeated.isEmpty()
        && (SameText(repeated, field(earlier.SpecialOrder)) || SameText(repeated, field(earlier.FieldName)));
}

} // namespace

int TVoSQLOrderBy::IndexOf(const QString& fieldName) const
{
    for (int index = 0; index < Count(); ++index) {
        if (IsSameField(Fields[index].FieldName, fieldName))
            return index;
    }
    return -1;
}

void TVoSQLOrderBy::AddField(
    const QString& fieldName, TVoSortDirection direction, TVoSortFieldWeight weight, const QString& specialOrder)
{
    const int index = IndexOf(fieldName);
    if (index < 0) {
        Fields.append({fieldName, direction, weight, specialOrder});
        return;
    }
    TVoSortField& field = Fields[index];
    field = {field.FieldName, direction, std::max(field.Weight, weight), specialOrder};
}

void TVoSQLOrderBy::AddOrderBy(const TVoSQLOrderBy& orderBy)
{
    const QList<TVoSortField> additions = orderBy.Fields; // It may be this list.
    for (const TVoSortField& field : additions)
        AddField(field.FieldName, field.SortDirection, field.Weight, field.SpecialOrder);
    SortByWeight();
}

void TVoSQLOrderBy::RemoveDuplicates()
{
    // The list is emptied and refilled through AddField, which also merges entries of the same
    // name. Each entry is checked against all earlier ones, those dropped included.
    const QList<TVoSortField> all = std::exchange(Fields, {});
    for (auto field = all.begin(); field != all.end(); ++field) {
        const auto isRepeated = [&](const TVoSortField& earlier) { return RepeatsField(*field, earlier); };
        if (!field->FieldName.isEmpty() && std::none_of(all.begin(), field, isRepeated))
            AddField(field->FieldName, field->SortDirection, field->Weight, field->SpecialOrder);
    }
}

void TVoSQLOrderBy::SortByWeight()
{
    RemoveDuplicates();
    // Stable, so fields of equal weight keep the order in which they were added.
    std::ranges::stable_sort(Fields, std::greater(), &TVoSortField::Weight);
}

QString TVoSQLOrderBy::ToSQL(const TStringList& fieldMappings, bool ignoreSpecialOrder)
{
    SortByWeight();
    QStringList names;
    QStringList items;
    for (const TVoSortField& field : std::as_const(Fields)) {
        const int mapping = fieldMappings.IndexOfName(field.FieldName);
        const QString name = mapping < 0 ? field.FieldName : fieldMappings.ValueFromIndex(mapping);
        // Two names can map to one expression, and SQL Server rejects an ORDER BY that names a
        // column twice.
        if (names.contains(name, Qt::CaseInsensitive))
            continue;
        names << name;
        items << (ignoreSpecialOrder || field.SpecialOrder.isEmpty() ? name : field.SpecialOrder);
        if (field.SortDirection == dsdDescending)
            items.last() += u" DESC";
    }
    return items.join(u", ");
}

void TVoSQLOrderBy::FromSQL(const QString& orderBy)
{
    Clear();
    for (const QString& item : SplitSqlList(SqlOnOneLine(orderBy))) {
        const TSqlToken last = SignificantSqlTokens(item).back();
        // In "acName DESC" the last word starts at 7 and the name is what precedes it. A lone
        // "DESC" starts at 0 and is taken as a field.
        if (last.Start > 0 && last.IsAnyWord({u"ASC", u"DESC"}))
            AddField(Trim(item.first(last.Start)), last.IsWord(u"DESC") ? dsdDescending : dsdAscending);
        else
            AddField(item);
    }
}

void TVoSQLOrderBy::FillKey2Fields(bool oracle, bool isDocType, TVoSortDirection direction)
{
    for (TVoSortField& field : Fields) {
        if (isDocType && IsDocumentKeyField(field.FieldName)) {
            field.SpecialOrder = GetSpecialOrder(field.FieldName, oracle);
            field.SortDirection = direction;
        }
    }
}

QString TVoSQLOrderBy::GetSpecialOrder(const QString& fieldName, bool oracle)
{
    // In 2024 a key whose year is above 50 gets '19' in front and any other '20'.
    const int year = Today().Date().year();
    const bool isEarly = year % 100 <= 50;
    const auto withCentury = [&](bool previous) {
        return u"'%1'%2%3"_s.arg(QString::number(year / 100 - previous), oracle ? u"||"_s : u"+"_s, fieldName);
    };
    return u"(case when %1%2%3>50  then %4  else %5 end) "_s.arg(
        BeforeKeyField, fieldName, AfterKeyField, withCentury(isEarly), withCentury(!isEarly));
}

QString TVoSQLOrderBy::GetFieldName(const QString& specialOrder)
{
    const qsizetype before = specialOrder.indexOf(BeforeKeyField);
    const qsizetype start = before + BeforeKeyField.size();
    const qsizetype end = before < 0 ? -1 : specialOrder.indexOf(AfterKeyField, start);
    return end < 0 ? specialOrder : specialOrder.sliced(start, end - start);
}

QString TVoSQLOrderBy::GetKeyValue4Filter(const QString& key)
{
    if (key.size() <= 2)
        return key;
    const int year = Today().Date().year();
    // In 2024 "9901" is late and the year is not, so it becomes "199901", while "2401" becomes
    // "202401". A start that is no number counts as 0.
    const bool keyIsLate = StrToIntDef(key.first(2), 0) > 50;
    const bool yearIsLate = year % 100 >= 50;
    return QString::number(year / 100 - (keyIsLate == yearIsLate ? 0 : 1)) + key;
}

} // namespace korvale
