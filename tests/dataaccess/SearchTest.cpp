/*
 * Tests how a search request becomes a statement and which rows it finds. Full text search matches
 * the typed text against the search fields, smDistinctOnly finds the row of a key, and
 * smDistinctWithAll lists the rows from that key on. Several tests run a request twice, on the
 * server and through InMemory on a dataset, where the provider has to do the matching itself.
 * TDocumentLookup stands in for a form whose keys begin with a two-digit year.
 */
#include "common/hooks/RedirectedFunctions.h"
#include "dataaccess/Support.h"
#include "dataaccess/query/LookupQuery.h"
#include "fixtures/ManualClock.h"

namespace korvale {
namespace {

using namespace fixtures;
using enum TVoSearchMode;

// Owns the provider it searches with and tells it the order of the keys. The constructor redirects
// a function that is shared by the whole process and the destructor clears it again, so two of
// these must not live at the same time: the first to go would take the redirection from the other.
class TDocumentLookup : public QObject, public IVoKeyOrderSource {
public:
    explicit TDocumentLookup(TVoSortDirection keyOrder = TVoSortDirection::dsdAscending)
        : FKeyOrder(keyOrder)
    {
        GetRedirectedFunctions().WriteIsNavigatorDocTypeForm([](QWidget*) { return true; });
    }
    ~TDocumentLookup() override { GetRedirectedFunctions().WriteIsNavigatorDocTypeForm({}); }

    TVoSortDirection KeyOrder() const override { return FKeyOrder; }

    QString Found(const TVoDataProviderOpenParams& request)
    {
        TVoDataProvider provider(this);
        provider.Open(request);
        // Read before the loop, which asks for other records by number.
        const int current = provider.GetRecNo();
        QStringList keys;
        for (int recNo = 1; provider.IsRecordAvailable(recNo); ++recNo)
            keys << VarToStr(provider.GetResultValue(recNo));
        // The key's row comes first.
        EXPECT_EQ(current, keys.isEmpty() ? 0 : 1);
        return keys.join(u',');
    }

private:
    TVoSortDirection FKeyOrder;
};

class Search : public TProviderTest {
protected:
    /// The same request, of a dataset that holds the source's rows.
    TVoDataProviderOpenParams InMemory(TVoDataProviderOpenParams request)
    {
        // The copy holds the rows without the search applied, so the source's SQL must have no
        // ORDER BY of its own. A second call frees the dataset of the first, and the request
        // returned earlier must no longer be used.
        FCopy = OpenQuery(request.DataSourceInfo.SQL + u" order by acCode"_s);
        request.ConnectionPool = nullptr;
        request.DataSourceInfo.Source = TVoDataSource::dsDataSet;
        request.DataSourceInfo.DataSet = FCopy.get();
        return request;
    }

private:
    std::unique_ptr<TMSQuery> FCopy;
};

TEST_F(Search, BuildsOneParameterisedStatement)
{
    TVoDataProviderOpenParams request = Request(u"ab"_s);
    // The source's own order and trailing comment have to go, since a condition is added behind
    // them, and its "or" needs brackets or the added AND would bind to anActive's neighbour alone.
    request.DataSourceInfo.SQL = u"select * from t where anActive = 1 or\nanNew = 1 order by x; -- all"_s;
    request.DataSourceInfo.ResultField = u"anQId"_s;
    const TVoLookupQuery query = BuildLookupQuery(request);
    const QString where = u"(anActive = 1 or\nanNew = 1) AND (acCode LIKE :Param1 OR acName LIKE :Param2)"_s;
    // The order follows the search fields and ends with the result field. The count below shares
    // the condition but has neither order nor hint.
    EXPECT_EQ(query.SQL, u"select * from t where %1 order by acCode, acName, anQId option(fast 100)"_s.arg(where));
    EXPECT_EQ(query.CountSQL, u"SELECT COUNT(*) FROM t WHERE "_s + where);
    EXPECT_EQ(query.Params.KeyValues(), QVariantList(2, u"ab%"_s));
}

TEST_F(Search, FindsTextAlikeOnTheServerAndInMemory)
{
    // Percent, underscore and bracket are plain characters unless the entry is free: "%" anywhere
    // finds X01, which contains one, while the free "%rry" finds Blueberry and "a_p" finds A01.
    // "b" finds O01 too once it may stand anywhere in the text.
    const struct {
        QString Typed;
        TVoMatchMode Mode;
        bool FreeEntry;
        QString Found;
    } cases[]{
        {{}, TVoMatchMode::mmBeginning, false, u"A01,A02,B01,B02,C01,C02,O01,X01"_s},
        {u"ap"_s, TVoMatchMode::mmBeginning, false, u"A01,A02"_s},
        {u"b"_s, TVoMatchMode::mmBeginning, false, u"B01,B02"_s},
        {u"b"_s, TVoMatchMode::mmAnywhere, false, u"B01,B02,O01"_s},
        {u"češ"_s, TVoMatchMode::mmBeginning, false, u"C01"_s},
        {u"o'b"_s, TVoMatchMode::mmBeginning, false, u"O01"_s},
        {u"%"_s, TVoMatchMode::mmAnywhere, false, u"X01"_s},
        {u"_[x]"_s, TVoMatchMode::mmAnywhere, false, u"X01"_s},
        {u"%rry"_s, TVoMatchMode::mmBeginning, true, u"B02"_s},
        {u"a_p"_s, TVoMatchMode::mmBeginning, true, u"A01"_s},
    };
    for (const auto& row : cases) {
        TVoDataProviderOpenParams request = Request(row.Typed);
        request.Filter.MatchMode = row.Mode;
        request.IsFreeEntry = row.FreeEntry;
        EXPECT_EQ(Found(request), row.Found) << qPrintable(row.Typed);
        EXPECT_EQ(Found(InMemory(request)), row.Found) << qPrintable(row.Typed);
    }
    // A number is no text to search for, and is refused instead of being converted.
    EXPECT_THAT([&] { Provider.Open(Request(5)); },
        FailsWith<EVoDataProviderError>("Podatkovni tip vnosa ni primeren za tekstovno iskanje: 3."));
}

TEST_F(Search, NothingTypedReachesAStatementsText)
{
    // The letters zq mark the typed text, so that any statement containing it can be found.
    for (const QString& typed : {u"zq'; drop table tItem --"_s, u"zq%_[]"_s, u"/*zq*/ :Param1 ?"_s}) {
        for (const TVoSearchMode mode : {smFullTextSearch, smDistinctWithAll, smDistinctOnly}) {
            for (const bool variant : {false, true}) {
                TVoDataProviderOpenParams request = KeyRequest(typed, mode);
                request.IsFreeEntry = variant;
                request.Filter.DataTypeHint = variant ? TVoDataTypeHint::dhDateTime : TVoDataTypeHint::dhGeneric;
                request.DataSourceInfo.DisplayValue = variant ? u"[acName]"_s : QString();
                // Empties the record of requests, so that at(0) below is the statement of this
                // lookup.
                Server.ClearRequests();
                Found(request);
                EXPECT_TRUE(Server.Requests(u"zq"_s).empty());
                // An empty list above could also mean that nothing was sent; this shows that the
                // text did reach the server, as an argument.
                EXPECT_THAT(
                    testdb::ValueText(Server.Requests(u"option(fast"_s).at(0).Arguments.at(0).Value).toStdString(),
                    ::testing::HasSubstr("zq"));
            }
        }
    }
}

TEST_F(Search, TakesAHintedTextAsADateOrAPartOfOne)
{
    // A whole date may be typed the Slovenian way, day first. A part of one is matched as text, so
    // 2016-03% finds both dates in March, and a text that is no date finds nothing.
    const std::pair<QString, QString> cases[]{
        {u"12.3.2016"_s, u"A01"_s}, {u"2016-03%"_s, u"A01,A02"_s}, {u"soon"_s, {}}};
    for (const auto& [typed, found] : cases) {
        TVoDataProviderOpenParams request = Request(typed);
        request.DataSourceInfo.SearchFields = u"adDate"_s;
        request.Filter.DataTypeHint = TVoDataTypeHint::dhDateTime;
        request.IsFreeEntry = true;
        EXPECT_EQ(Found(request), found);
    }
}

TEST_F(Search, FindsTheRowOfAKeyAlone)
{
    TVoDataProviderOpenParams bySearchField = KeyRequest(u"Banana"_s, smDistinctOnly);
    bySearchField.Filter.UseSearchFields = true;
    // "Banana" cannot be compared with a number, so a numeric field, be it the result field or one
    // of the search fields, must not turn the search into a conversion error.
    TVoDataProviderOpenParams besideANumber = bySearchField;
    besideANumber.DataSourceInfo.ResultField = u"anQId"_s;
    besideANumber.DataSourceInfo.SearchFields = u"anQId|acName"_s;
    TVoDataProviderOpenParams besideANumberField = bySearchField;
    besideANumberField.DataSourceInfo.SearchFields = u"anQId|acName"_s;
    // A null key is searched for as such and finds C02, the item without a name.
    TVoDataProviderOpenParams byNull = KeyRequest(Null(), smDistinctOnly);
    byNull.DataSourceInfo.ResultField = u"acName"_s;
    // The spaces after B02 do not count, as with keys of fixed length.
    const std::pair<TVoDataProviderOpenParams, QString> cases[]{{KeyRequest(u"B02  "_s, smDistinctOnly), u"B02"_s},
        {bySearchField, u"B01"_s}, {besideANumber, u"B01"_s}, {besideANumberField, u"B01"_s}, {byNull, u"C02"_s},
        {KeyRequest(u"none"_s, smDistinctOnly), {}}};
    for (const auto& [request, found] : cases) {
        for (const TVoDataProviderOpenParams& asked : {request, InMemory(request)}) {
            EXPECT_EQ(Found(asked), found);
            // Record 0 goes with an empty result, and the grid hears of a key row just where one
            // was found.
            EXPECT_EQ(Provider.GetRecNo(), found.isEmpty() ? 0 : 1);
            EXPECT_EQ(Grid.Heard().contains(u"key 1-1"), !found.isEmpty());
        }
    }
}

TEST_F(Search, ListsTheRowsFromAKeyOn)
{
    TVoDataProviderOpenParams request = KeyRequest(u"C01"_s, smDistinctWithAll);
    EXPECT_EQ(Found(request), u"C01,C02,O01,X01"_s);
    EXPECT_EQ(Grid.Heard(), u"clear, start 4, fields, key 1-1, rows 2-4, end 4"_s);

    // A dataset already has its rows, so all eight are shown and the provider moves to C01 instead
    // of starting the list there.
    Found(InMemory(request));
    EXPECT_EQ(Grid.Heard(), u"clear, start 8, fields, rows 1-8, end 8"_s);
    EXPECT_EQ(Provider.GetResultValue(), QVariant(u"C01"_s));

    TVoDataProviderOpenParams ofAnotherType = InMemory(request);
    // C01 can be no date, so no record becomes current, but the rows are shown without an error.
    ofAnotherType.DataSourceInfo.ResultField = u"adDate"_s;
    Found(ofAnotherType);
    EXPECT_EQ(Provider.GetRecNo(), 0);

    // No item has this code. In descending order the list starts below it, at B01, since B02 sorts
    // above B015, and with no key row there is no current record.
    request.Filter.Pattern = u"B015"_s;
    request.Sort.FromSQL(u"acCode desc"_s);
    EXPECT_EQ(Found(request), u"B01,A02,A01"_s);
    EXPECT_EQ(Provider.GetRecNo(), 0);
}

TEST_F(Search, FollowsTheDisplayFieldWhenTheKeyIsHidden)
{
    // A02 and C01 now share the name of B01, whose number is 3. The list still starts with B01 and
    // leaves both out, so the key decides among equal names.
    Server.RunScript(u"update tItem set acName = 'Banana' where anQId in (2, 5)"_s);
    TVoDataProviderOpenParams request = KeyRequest(3, smDistinctWithAll);
    request.DataSourceInfo.ResultField = u"anQId"_s;
    request.DataSourceInfo.DisplayValue = u"[acName]"_s;
    request.DataSourceInfo.SetWhere(u"anQId < 7 or anQId = 7"_s);
    // The list goes by name, from Banana to Blueberry and on. X01, number 8, is kept out by the
    // "or" condition, which therefore has to hold together with the rest.
    EXPECT_EQ(Found(request), u"B01,B02,O01"_s);
    EXPECT_EQ(Provider.GetDisplayValue(), u"Banana"_s);

    // What cannot be a key is taken for a name; without a display field it asks for nothing.
    request.Filter.Pattern = u"Bl"_s;
    request.Sort = Provider.GetLastOrderBy();
    EXPECT_EQ(Found(request), u"B02,O01"_s);
    request.DataSourceInfo.DisplayValue.clear();
    // With no name to compare, no key condition is made, and all seven rows that the source allows
    // come back (six commas).
    EXPECT_EQ(BuildLookupQuery(request).Params.Count(), 0);
    EXPECT_EQ(Found(request).count(u','), 6);
}

TEST_F(Search, ReadsTheOtherKeyFieldsFromTheKeyStorage)
{
    // B02 and C02 now share a name, so the name alone no longer tells which row is meant.
    Server.RunScript(u"update tItem set acName = 'Banana' where anQId in (4, 6)"_s);
    const auto storage = OpenQuery(u"select anActive, anPrice from tItem where anQId in (4, 6) order by anQId"_s);
    TVoDataProviderOpenParams request = KeyRequest(u"Banana"_s, smDistinctOnly);
    request.DataSourceInfo.ResultField = u"acName"_s;
    request.DataSourceInfo.KeyFields = u"anActive|anPrice"_s;
    request.Filter.KeyStorage = storage.get();
    EXPECT_EQ(Found(request), u"B02"_s);
    // The other key values are read from the storage's current record at each search, so moving it
    // from item 4 to item 6 changes the answer.
    storage->Next();
    EXPECT_EQ(Found(request), u"C02"_s);
    EXPECT_EQ(Found(InMemory(request)), u"C02"_s);

    request.Filter.SearchMode = smDistinctWithAll;
    request.DataSourceInfo.DisplayValue = u"[acCode]"_s;
    EXPECT_EQ(Found(request), u"C02,O01,X01"_s);

    // A column of tItem, but not one that the storage selects, so there is no value to read for
    // it.
    request.DataSourceInfo.KeyFields = u"adDate"_s;
    EXPECT_THAT([&] { Provider.Open(request); }, FailsWith<EVoDataProviderError>("Polje ključa 'adDate' ne obstaja."));
}

TEST_F(Search, MapsFieldsAndAsksForTheSourcesOwnParameters)
{
    TVoDataProviderOpenParams request = KeyRequest(u"#B02"_s, smDistinctOnly);
    TVoDataSourceInfo& source = request.DataSourceInfo;
    source.SQL = u"select t.acName from tItem t where t.anActive = :Active and :Unknown is null"_s;
    source.SearchFields = source.ResultField = u"Code"_s;
    source.DisplayValue.clear();
    // Code is not in the select list; the mapping says which expression stands for it in SQL.
    source.SQLFieldMappings = u"Code=t.acCode"_s;
    // The handler may change the value before it is compared: #B02 is searched for as B02.
    source.OnSQLFieldMapping = [](const QString& name, const QString& expression, QVariant& value) {
        EXPECT_EQ(name + u'=' + expression, u"Code=t.acCode"_s);
        value = VarToStr(value).remove(u'#');
    };
    // Unknown gets no value here and goes to the server as null, which makes ":Unknown is null"
    // true.
    Provider.OnParamValueRequired = [](const QString& name, QVariant& value) {
        if (name == u"Active")
            value = true;
    };
    EXPECT_EQ(Found(request, u"acName"_s), u"Blueberry"_s);
    // The result field can be read although the source does not select it, and without a display
    // template it is shown as well.
    EXPECT_EQ(Provider.GetResultValue(), QVariant(u"B02"_s));
    EXPECT_EQ(Provider.GetDisplayValue(), u"B02"_s);

    request.Filter.SearchMode = smDistinctWithAll;
    request.Filter.Pattern = u"C01"_s;
    // C02 is missing from this list, though not from those of other tests, because of the
    // condition on Active.
    EXPECT_EQ(Found(request, u"Code"_s), u"C01,O01,X01"_s);
    EXPECT_EQ(Provider.DataSet().DistinctRows, 1);
}

TEST_F(Search, SortsAndSeeksDocumentKeysAcrossTheCentury)
{
    // Two-digit years are placed in a century by the current year, so the clock is fixed: with
    // 2016 as the present, 98 and 99 come before 01 and 16.
    const TManualClock in2016;
    Server.RunScript(uR"(create table tDoc (acKey char(13), acKeyView varchar(17), acDocType char(4))
GO
insert tDoc values ('1630000000002', '16-3000-000002', '3000'), ('9930000000007', '99-3000-000007', '3000'),
    ('0130000000001', '01-3000-000001', '3000'), ('9830000000003', '98-3000-000003', '3000'))"_s);
    TVoDataProviderOpenParams request = KeyRequest(u"9930000000007"_s, smDistinctWithAll);
    TVoDataSourceInfo& source = request.DataSourceInfo;
    source.SQL = u"select acKey, acKeyView, acDocType from tDoc"_s;
    source.SearchFields = source.ResultField = u"acKey"_s;
    source.DisplayValue.clear();
    // As plain text 99 would be the last key. In year order it is followed by 01 and 16, and in
    // descending order by 98. Each temporary lookup lives to the end of its line, and the
    // redirection with it.
    EXPECT_EQ(TDocumentLookup().Found(request), u"9930000000007,0130000000001,1630000000002"_s);
    EXPECT_EQ(TDocumentLookup(TVoSortDirection::dsdDescending).Found(request), u"9930000000007,9830000000003"_s);
    request.Filter.SearchMode = smDistinctOnly;
    EXPECT_EQ(TDocumentLookup().Found(request), u"9930000000007"_s);

    // The dash after the year need not be typed.
    source.SearchFields = source.ResultField = u"acKeyView"_s;
    source.OnSQLFieldMapping = [](const QString&, const QString&, QVariant&) {};
    request.Filter.Pattern = u"01-3000-000001"_s;
    EXPECT_EQ(Found(request, u"acKey"_s), u"0130000000001"_s);
    // A new filter drops the key mode set above, so this is a search by beginning: 163000 has to
    // match 16-3000-000002.
    request.Filter = {.Pattern = u"163000"_s, .MatchMode = TVoMatchMode::mmBeginning, .KeyStorage = {}};
    EXPECT_EQ(Found(request, u"acKey"_s), u"1630000000002"_s);
}

} // namespace
} // namespace korvale
