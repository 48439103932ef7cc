/*
 * Checks the pieces from which lookup queries are built: order by lists, the SQL parser, column
 * and data source definitions, and query parameters. Most tests need no server, as they compare
 * generated SQL or stored values as text. Where the result depends on the current year or on
 * regional formats, a clock or format object is created first and stays in force until the test
 * ends.
 */
#include "dataaccess/Helpers.h"
#include "dataaccess/Support.h"
#include "dataaccess/source/DataSourceList.h"
#include "fixtures/ManualClock.h"

namespace korvale {
namespace {

using namespace fixtures;
using enum TVoSortDirection;
using enum TVoSQLEngine;

TEST(OrderBy, ReadsListsAndWritesThemBack)
{
    // Commas inside parentheses, brackets, quotes or a CASE do not split the list, and a trailing
    // comma is ignored. In the last case the bare "A desc" repeats a field already listed, so it
    // reverses the first match, t.a, and adds no entry, while u.a stays a field of its own.
    const std::pair<QString, QString> cases[]{
        {u"a, b DESC"_s, u"a, b DESC"_s},
        {u"isnull(a, 0) desc,\r\n b asc,"_s, u"isnull(a, 0) DESC, b"_s},
        {u"[due date] desc, case when a = ',' then 1 end"_s, u"[due date] DESC, case when a = ',' then 1 end"_s},
        {u"t.a, u.a, A desc"_s, u"t.a DESC, u.a"_s},
    };
    for (const auto& [list, written] : cases)
        EXPECT_EQ(TVoSQLParser(u"select * from t order by "_s + list).GetOrderByEx().ToSQL(), written);
}

TEST(OrderBy, MergesByWeightAndEmitsAMappedNameOnce)
{
    TVoSQLOrderBy order{{{u"t.key"_s, dsdAscending, 1}, {u"Code"_s, dsdAscending, 2}}};
    order.AddOrderBy({{{u"top"_s, dsdAscending, 4}, {u"code"_s, dsdDescending, 1}, {u"last"_s, dsdAscending, 1}}});
    // Heavier fields come first, and equal weights keep the order in which they were added. The
    // second "code" only changes the direction of Code, which stays ahead of t.key although the
    // added entry weighs 1.
    EXPECT_EQ(order.ToSQL(), u"top, Code DESC, t.key, last"_s);
    // Code is now written as t.key, so the real t.key further on would repeat it and is left out.
    // The first one wins, with its descending order.
    EXPECT_EQ(order.ToSQL(TStringList({u"Code=t.key"_s})), u"top, t.key DESC, last"_s);
}

TEST(OrderBy, GivesDocumentKeysTheirCentury)
{
    const TManualClock in2016;
    EXPECT_EQ(TVoSQLOrderBy::GetKeyValue4Filter(u"99-1234"_s), u"1999-1234"_s);
    EXPECT_EQ(TVoSQLOrderBy::GetKeyValue4Filter(u"16-1234"_s), u"2016-1234"_s);
    EXPECT_EQ(TVoSQLOrderBy::GetKeyValue4Filter(u"16"_s), u"16"_s);

    TVoSQLOrderBy order;
    order.FromSQL(u"acKey, acName"_s);
    order.FillKey2Fields(false, true, dsdDescending);
    // This field shares the special order of acKey, so it adds nothing to the list despite its
    // weight of 3. Written out twice, the same CASE expression would be a duplicate sort column.
    order.AddField(u"again"_s, dsdAscending, 3, order.Fields[0].SpecialOrder);
    EXPECT_EQ(order.ToSQL(),
        u"(case when cast(LEFT(acKey,2) as int)>50  then '19'+acKey  else '20'+acKey end)  DESC, acName"_s);
    EXPECT_EQ(order.ToSQL({}, true), u"acKey DESC, acName"_s);
}

TEST(SQLParser, CountsPersistsAndRefusesWhatItCannotDo)
{
    TVoSQLParser parser(u"select a from t where x = 1 order by a"_s, seMSSQL);
    // The order by is left out of the count. The parser itself keeps its query, so the condition
    // added next still joins x = 1.
    EXPECT_EQ(parser.ConvertSQLToCount(false), u"SELECT COUNT(*) FROM t WHERE x = 1"_s);
    parser.AddToWhere(u"y = 2"_s, true);
    EXPECT_EQ(parser.GetWhere(), u"x = 1 AND y = 2"_s);

    EXPECT_THROW(TVoSQLParser(u"select 1"_s).ConvertSQLToCount(false), EVoSQLError);
    EXPECT_THAT([&] { parser.ConvertDateFieldToString(u"d"_s, u"DDMM"_s); },
        FailsWith<EVoSQLError>("Pretvorbena maska ni podprta."));
    EXPECT_EQ(TVoSQLParser({}, seOracle).ConvertDateFieldToString(u"d"_s, u"YYYY"_s), u"TO_CHAR(d, 'YYYY')"_s);
}

TEST(Helpers, CompareValuesAndKeepTextsOnOneLine)
{
    const TScopedFormatSettings slovenian;
    EXPECT_TRUE(VariantsEqual(u"1,5"_s, 1.5));
    EXPECT_FALSE(VariantsEqual(0, u"x"_s));
    EXPECT_FALSE(VariantsEqual(Null(), Unassigned()));
    // The literal holds a null character, and the copy ends there, so the carriage return after it
    // is not seen. A line feed is kept, but a carriage return within the text raises an error.
    EXPECT_EQ(CopySingleLineString(u"a\nb\0\r"_s), u"a\nb"_s);
    EXPECT_THROW(CopySingleLineString(u"a\rb"_s), EVoError);
}

TEST(DataSourceColumns, ReadPadAndWriteTheirLists)
{
    TVoDataSourceColumns columns{u"a| b |c"_s, {}, u"80|x|-50"_s, {}, {}};
    // "x" is no number and index 3 has no entry, so both give the default of 100. The negative -50
    // counts as 50.
    EXPECT_THAT((std::array{columns.GetWidth(0), columns.GetWidth(1), columns.GetWidth(2), columns.GetWidth(3)}),
        ::testing::ElementsAre(80, 100, 50, 100));
    EXPECT_EQ(columns.GetDisplayName(columns.IndexOfFieldName(u"B"_s)), u"b"_s);

    // The list of names is still empty, so there is no place for index 0 and the name is dropped.
    // EnsureColumns() must come first: it pads names with a blank and widths with 100, leaving
    // existing entries as written. A padded name then reads as empty instead of falling back to
    // the field name.
    columns.SetDisplayName(0, u"lost"_s);
    columns.EnsureColumns(4);
    columns.SetDisplayName(2, u"C"_s);
    EXPECT_EQ(columns.DisplayNames, u" | |C| "_s);
    EXPECT_EQ(columns.Widths, u"80|x|-50|100"_s);
    EXPECT_EQ(columns.GetDisplayName(1), QString());
}

TEST(DataSourceInfo, MapsTheNamesOfAnSqlSource)
{
    TVoDataSourceInfo source = ItemsSource();
    source.ResultField.clear();
    source.SearchFields = u"Code|acName"_s;
    source.KeyFields = u"code|anQId"_s;
    source.SQLFieldMappings = u"Code = t.acCode"_s;
    // With no result field set, the first search field takes its place, here without its mapping.
    // The key "code" is mapped despite its case, and anQId, having no mapping, passes unchanged.
    EXPECT_EQ(source.GetResultField(false), u"Code"_s);
    EXPECT_EQ(source.GetKeyFields(), (QStringList{u"t.acCode"_s, u"anQId"_s}));

    // Only a single bracketed name that is also a search field counts as simple, and it comes back
    // mapped. The "stale" text shows that a refusal empties the output instead of leaving it as it
    // was.
    for (const auto& [display, field] :
        {std::pair{u"[ Code ]", u"t.acCode"}, {u"[acCode] [acName]", u""}, {u"[acCity]", u""}}) {
        source.DisplayValue = QString::fromUtf16(display);
        QString simple = u"stale"_s;
        EXPECT_EQ(source.DisplayValueIsSimpleField(simple), *field != 0);
        EXPECT_EQ(simple, QString::fromUtf16(field));
    }
    source.Source = TVoDataSource::dsDataSet;
    EXPECT_EQ(source.GetResultField(true), u"Code"_s);
    EXPECT_THAT(
        [&] { source.CheckSanity(); }, FailsWith<EVoDataSourceError>("Vir podatkov ni povezan z zunanjim virom."));
    source.HiddenButtons = TVoLookupButton::btDropDown | TVoLookupButton::btCustom;
    EXPECT_TRUE(
        source.ToString().contains(u"Modes: []\r\n  HiddenButtons: [btDropDown, btCustom]\r\n  Source: dsDataSet"));
}

TEST(DataSourceList, ReplacesByNameExceptTheReservedOnes)
{
    TVoDataSourceInfo source = ItemsSource();
    RegisterDataSource(source);
    // Names are compared without case, so this registration replaces the first one instead of
    // standing beside it.
    source.Name = u"ITEMS"_s;
    source.SetWhere(u"anActive = 1"_s);
    RegisterDataSource(source);
    EXPECT_TRUE(FindDataSource(u"items"_s)->IsEqualTo(source));
    EXPECT_FALSE(source.IsEqualTo(ItemsSource()));
    UnregisterDataSource(u"Items"_s);
    EXPECT_FALSE(GetDataSource(u"Items"_s, source));

    source.Name = u"custom"_s;
    EXPECT_THAT([&] { RegisterDataSource(source); },
        FailsWith<EVoDataSourceError>(
            "'custom' je rezervirano ime vira podatkov in ne more biti ponovno registrirano."));
    EXPECT_THROW(RegisterDataSource({}), EVoDataSourceError);
}

TEST(Params, FindFreeNamesAndKeepDatesInRange)
{
    const TScopedFormatSettings slovenian;
    TVoParamsEx params;
    QStringList names;
    // Empty names are numbered from Param1 upwards. "key" clashes with "Key" because case is
    // ignored, so it becomes key1.
    for (const QString& name : {QString(), u"Key"_s, QString(), u"key"_s})
        names << params.AddParam(name, u"f"_s, 1).Name;
    EXPECT_EQ(names.join(u','), u"Param1,Key,Param2,key1"_s);

    const auto stored = [&](const QString& text) {
        return params.AddParam({}, {}, text, TVoGenericDataType::gdtDateTime).Value;
    };
    // Dates before 1900 and unreadable text both end up as the first day of 1900.
    EXPECT_EQ(stored(u"1.1.1800"_s), QVariant(EncodeDate(1900, 1, 1)));
    EXPECT_EQ(stored(u"abc"_s), QVariant(EncodeDate(1900, 1, 1)));
    EXPECT_EQ(stored(u"12.3.2016"_s), QVariant(EncodeDate(2016, 3, 12)));
}

TEST(Params, GiveADocumentKeyItsCenturyOnce)
{
    const TManualClock in2016;
    TVoParamsEx params;
    params.AddParam(u"acKey"_s, u"acKey"_s, u"9930"_s);
    TMSQuery query;
    query.SetSQL(u"select :ACKEY, :other"_s);
    params.ApplyToDataSet(query, true);
    // The second call must not add another century to the value, so "9930" stays at "199930". The
    // parameter :other has no counterpart in the list and remains null.
    params.ApplyToDataSet(query, true);
    EXPECT_EQ(query.Params()[0].AsString(), u"199930"_s);
    EXPECT_TRUE(query.Params()[1].IsNull());
}

TEST(Params, WriteLiteralCriteria)
{
    const TScopedFormatSettings slovenian;
    // Numbers are written with a point even though the Slovenian settings use a comma. A quote
    // inside text is doubled, and a date without a time is written without one. Bytes have no
    // literal form here and give an empty criterion.
    const std::pair<QVariant, QString> cases[]{{Null(), u"f IS NULL"_s}, {-7, u"f = -7"_s}, {12.75, u"f = 12.75"_s},
        {TCurrency(0.5), u"f = 0.5"_s}, {true, u"f = True"_s}, {u"O'B"_s, u"f = 'O''B'"_s},
        {EncodeDate(2016, 3, 5), u"f = '2016/03/05'"_s},
        {EncodeDateTime(2016, 3, 5, 8, 7, 6), u"f = '2016/03/05 08:07:06'"_s}, {QByteArray("x"), {}}};
    for (const auto& [value, criterion] : cases)
        EXPECT_EQ((TVoParam{{}, u"f"_s, value}.BuildSQLCriterion()), criterion);
}

TEST(Params, SearchSomeOracleReleasesWithARegularExpression)
{
    TVoParamsEx params;
    EXPECT_EQ(
        params.AddTextCriterion(u"f"_s, u"LIKE"_s, u"11.2.0"_s, seOracle, u"a%"_s), uR"(f LIKE :Param1 escape '\')"_s);
    // For this release the LIKE pattern is rewritten as a regular expression: "_" becomes "." and
    // the final "%" is dropped, since the expression is not tied to the end of the text. "a_b%" is
    // therefore bound as "a.b".
    EXPECT_EQ(params.AddTextCriterion(u"f"_s, u"LIKE"_s, u"11.1.0.7.0"_s, seOracle, u"a_b%"_s),
        uR"x( REGEXP_LIKE(f, '^\(?'|| :Param2||'\)?'))x"_s);
    EXPECT_EQ(params.KeyValues().last(), QVariant(u"a.b"_s));
}

} // namespace
} // namespace korvale
