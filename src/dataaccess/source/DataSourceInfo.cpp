/*
 * Answers questions about one lookup definition: whether it is complete, how its fields are named
 * and what its statement contains. MapFieldName swaps a name for its SQL expression, so the lists
 * of keys and search fields hold mapped names; FindMappedField goes the other way, from an
 * expression to a dataset's field. The statement's clauses are read and changed through a
 * TVoSQLParser made for each call.
 */
#include "dataaccess/source/DataSourceInfo.h"

#include "dataaccess/Errors.h"
#include "dataaccess/sql/FieldNames.h"
#include "dataaccess/sql/SQLParser.h"
#include "platform/Format.h"
#include "platform/Text.h"
#include "platform/Variant.h"

namespace korvale {

using enum TVoDataSource;

namespace {

// std::function cannot compare two targets, so they are compared here. Two empty events are equal,
// and plain functions must have the same address. For lambdas the type decides, so two made by one
// expression are equal whatever they captured.
bool IsSameCode(const TVoBeforeGridCellPaintEvent& left, const TVoBeforeGridCellPaintEvent& right)
{
    using TFunction = void (*)(QObject*, IVoRecord&, TVoGridCellPaintInfo&);
    if (left.target_type() != right.target_type())
        return false;
    return !left.target<TFunction>() || *left.target<TFunction>() == *right.target<TFunction>();
}

/// `names` are those of the bits, from the lowest.
QString SetText(int bits, std::initializer_list<QStringView> names)
{
    QStringList members;
    for (const QStringView name : names) {
        if (bits & 1)
            members << name.toString();
        bits >>= 1;
    }
    return u'[' + members.join(u", ") + u']';
}

QString DataSetName(const TDataSet* dataSet)
{
    if (!dataSet)
        return u"''"_s;
    return dataSet->objectName().isEmpty() ? u"(unnamed)"_s : dataSet->objectName();
}

} // namespace

bool TVoDataSourceInfo::IsEqualTo(const TVoDataSourceInfo& other) const
{
    const auto compared = [](const TVoDataSourceInfo& info) {
        // std::tie holds references, so nothing is copied. The texts are compared with regard to
        // case, and datasets by identity.
        return std::tie(info.Name, info.SearchFields, info.KeyFields, info.ResultField, info.DisplayValue, info.Source,
            info.SQL, info.DataSet, info.Columns, info.HiddenButtons, info.FreeEntryModes);
    };
    return compared(*this) == compared(other) && IsSameCode(BeforeGridCellPaint, other.BeforeGridCellPaint);
}

bool TVoDataSourceInfo::IsEmpty() const
{
    // A QPointer turns null when its dataset is destroyed, so such a source becomes empty by
    // itself.
    return Source == dsSQL ? SQL.isEmpty() : DataSet.isNull();
}

void TVoDataSourceInfo::CheckSanity() const
{
    if (IsEmpty()) {
        throw EVoDataSourceError(Source == dsSQL ? u"Vir podatkov nima nastavljenega SQL stavka."_s
                                                 : u"Vir podatkov ni povezan z zunanjim virom."_s);
    }
    if (SearchFields.isEmpty())
        throw EVoDataSourceError(u"Vir podatkov ne vsebuje definicije iskalnega polja."_s);
    // Search fields are present by now, so this catches a blank first one, as in "|acName", when
    // no result field is named, or a mapping to nothing such as "acKey=".
    if (GetResultField(true).isEmpty())
        throw EVoDataSourceError(u"Vir podatkov ne vsebuje definicije polja za rezultat."_s);
    if (Columns.FieldNameCount() == 0)
        throw EVoDataSourceError(u"Vir podatkov ne vsebuje definicije stolpcev."_s);
}

QString TVoDataSourceInfo::ToString() const
{
    return Format(u"Data source:\r\n{\r\n  Name: '%s'\r\n  SearchFields: '%s'\r\n  KeyFields: '%s'\r\n"
                  "  ResultField: '%s'\r\n  DisplayValue: '%s'\r\n  FreeEntryModes: %s\r\n  HiddenButtons: %s\r\n"
                  "  Source: %s\r\n  SQL: '%s'\r\n  DataSet.Name: %s\r\n}",
        Name, SearchFields, KeyFields, ResultField, DisplayValue,
        SetText(FreeEntryModes.toInt(), {u"feUnbound", u"feBound"}),
        SetText(HiddenButtons.toInt(), {u"btDropDown", u"btCustom"}), Source == dsSQL ? u"dsSQL"_s : u"dsDataSet"_s,
        Trim(SQL), DataSetName(DataSet));
}

QList<TVoFieldMapping> TVoDataSourceInfo::FieldMappings() const
{
    QList<TVoFieldMapping> mappings;
    // An item is cut at its first "=", so an expression may hold more of them, but no "|", which
    // ends the item.
    for (const QString& item : BarListItems(SQLFieldMappings)) {
        // An item without "=" maps its name to itself.
        if (!item.isEmpty())
            mappings.append({Trim(item.section(u'=', 0, 0)), Trim(item.sliced(item.indexOf(u'=') + 1))});
    }
    return mappings;
}

void TVoDataSourceInfo::SaveSQLFieldMappings(TStringList& mappings) const
{
    mappings.Clear();
    for (const TVoFieldMapping& mapping : FieldMappings())
        mappings.Add(mapping.Name + u'=' + mapping.Expression);
}

QString TVoDataSourceInfo::MapFieldName(const QString& fieldName) const
{
    // The first mapping of a name wins. The whole name is compared, so "m.acKey" does not find a
    // mapping of "acKey".
    for (const TVoFieldMapping& mapping : FieldMappings()) {
        if (Source == dsSQL && SameText(mapping.Name, fieldName))
            return mapping.Expression;
    }
    return fieldName;
}

TField* TVoDataSourceInfo::FindMappedField(const TDataSet& dataSet, const QString& mappedName) const
{
    // The order is the precedence. With the mapping "acBuyer=s.acName", the text "s.acName" is
    // tried as "s.acName", "acName" and then "acBuyer".
    QStringList candidates{mappedName, UnqualifiedName(mappedName)};
    for (const TVoFieldMapping& mapping : FieldMappings()) {
        if (SameText(mapping.Expression, mappedName))
            candidates << mapping.Name;
    }
    for (const QString& name : std::as_const(candidates)) {
        if (TField* field = dataSet.FindField(name))
            return field;
    }
    return nullptr;
}

QString TVoDataSourceInfo::GetResultField(bool respectMapping) const
{
    const QString name = ResultField.isEmpty() ? BarListItem(SearchFields, 0) : ResultField;
    return respectMapping ? MapFieldName(name) : name;
}

QStringList TVoDataSourceInfo::GetKeyFields() const
{
    // The result field is kept even when empty, so keys.first() below always exists. Without
    // mappings, the result field "acKey" and the key fields "ACKEY|anNo" give "acKey" and "anNo".
    QStringList keys{GetResultField(true)};
    for (const QString& item : BarListItems(KeyFields)) {
        const QString key = MapFieldName(item);
        if (!key.isEmpty() && !SameText(key, keys.first()))
            keys << key;
    }
    return keys;
}

QStringList TVoDataSourceInfo::GetSearchFieldNames() const
{
    QStringList names;
    // Blank items are left out, so a position in the result need not be that in SearchFields.
    for (const QString& item : BarListItems(SearchFields)) {
        if (!item.isEmpty())
            names << MapFieldName(item);
    }
    return names;
}

bool TVoDataSourceInfo::IsSearchField(const QString& mappedName) const
{
    return GetSearchFieldNames().contains(mappedName, Qt::CaseInsensitive);
}

bool TVoDataSourceInfo::DisplayValueIsSimpleField(QString& fieldName) const
{
    fieldName.clear();
    if (!DisplayValue.startsWith(u'[') || !DisplayValue.endsWith(u']'))
        return false;
    // "[acName]" gives "acName". "[acCode] - [acName]" leaves "acCode] - [acName", which the inner
    // bracket gives away.
    const QString name = Trim(DisplayValue.sliced(1).chopped(1));
    if (name.isEmpty() || name.contains(u'[') || name.contains(u' '))
        return false;
    if (Source == dsSQL && !SQL.contains(name, Qt::CaseInsensitive))
        return false;
    fieldName = MapFieldName(name);
    return true;
}

bool TVoDataSourceInfo::IsValidKeyValue(const QVariant& value) const
{
    return CanHoldKeyValue(GetResultField(true), value);
}

bool CanHoldKeyValue(const QString& fieldName, const QVariant& value)
{
    if (!IsNumberField(fieldName) || VarIsOrdinal(value))
        return true;
    // Not TryStrToInt64, which takes "$1F" too, where the server would fail.
    bool isInteger = false;
    // A value without a text form counts as empty text and is refused, as is "12.5"; "12" passes.
    TryVarToStr(value).value_or(QString()).toLongLong(&isInteger);
    return isInteger;
}

QString TVoDataSourceInfo::GetTableNameFromSQL(TVoFromClauseSegment segment) const
{
    const TVoSQLParser parser(SQL);
    return segment == TVoFromClauseSegment::fcsEntire ? parser.GetFrom() : parser.GetTableName();
}

QString TVoDataSourceInfo::GetWhere() const
{
    return TVoSQLParser(SQL).GetWhere();
}

QString TVoDataSourceInfo::GetOrderBy() const
{
    return TVoSQLParser(SQL).GetOrderBy();
}

TVoSQLOrderBy TVoDataSourceInfo::GetOrderByEx() const
{
    return TVoSQLParser(SQL).GetOrderByEx();
}

void TVoDataSourceInfo::SetWhere(const QString& condition)
{
    // The parser holds a copy of the text, so its result must be assigned back; persisting would
    // change only the temporary. The three methods below work alike.
    SQL = TVoSQLParser(SQL).SetWhere(condition, false);
}

void TVoDataSourceInfo::AddToWhere(const QString& condition)
{
    SQL = TVoSQLParser(SQL).AddToWhere(condition, false);
}

void TVoDataSourceInfo::SetOrderBy(const QString& fields)
{
    SQL = TVoSQLParser(SQL).SetOrderBy(fields, false);
}

void TVoDataSourceInfo::AddToOrderBy(const QString& fields)
{
    SQL = TVoSQLParser(SQL).AddToOrderBy(fields, false);
}

} // namespace korvale
