/*
 * Checks what a lookup edit hands to its filter: which key is searched, which statement and
 * columns the list gets, and how parameter values pass between filter and dataset. The fixture
 * binds the edit to the shared dataset through acKeyView, which is mapped to acKey. A test opens
 * the dataset, calls FillVoFilter and then reads the results.
 */
#include "lookup/search/LookupDlg.h"

#include "Documents.h"

namespace korvale {

using namespace fixtures;
using testing::HasSubstr;
using testing::Not;

namespace {

class LookupDlgTest : public TDocumentsTest {
protected:
    LookupDlgTest()
    {
        Edit.FieldsMapping.SetText(u"acKeyView=acKey\r\nacCode=acKey"_s);
        Edit.SetDataSource(&Source);
        Edit.SetDataField(u"acKeyView"_s);
    }

    TnvLookupDlg2 Edit{&Window};
};

} // namespace

TEST_F(LookupDlgTest, TheFilterSearchesTheMappedKeyInTheStatementWithoutItsKeyConditions)
{
    Open(u"select * from tDoc where acKind = 'b' and acKey >= '21' order by acKey"_s);
    // The pair for acCode is gone once the dataset is open, as the table has no such field.
    EXPECT_EQ(Edit.FieldsMapping.Text(), u"acKeyView=acKey\r\n"_s);
    Documents.FieldByName(u"anAmount"_s).SetDisplayFormat(u"#,##0.00"_s);
    Documents.FieldByName(u"acName"_s).SetDisplayFormat(u"@"_s);
    Edit.ListFieldNames = {
        u"acKeyView\t12\tŠtevilka"_s, u"acMissing\t5\tNič"_s, u"anAmount\t8\tZnesek"_s, u"acName\t20\tNaziv"_s};

    Edit.FillVoFilter(false);
    const TVoDataSourceInfo& source = Edit.VoFilter().DataSource;
    EXPECT_EQ(source.ResultField + u' ' + source.KeyFields + u' ' + source.SearchFields, u"acKey acKey acKeyView"_s);
    EXPECT_THAT(source.SQL.toStdString(), HasSubstr("acKind = 'b'"));
    EXPECT_THAT(source.SQL.toStdString(), Not(HasSubstr("'21'")));
    const TVoDataSourceColumns& columns = source.Columns;
    // acMissing isn't in the dataset and leaves no empty slot in any list. Widths are characters
    // times ten, so 12 gives 120, and the format "@" comes out empty.
    EXPECT_EQ(QStringList({columns.FieldNames, columns.DisplayNames, columns.Widths, columns.DisplayFormats}),
        QStringList({u"acKeyView|anAmount|acName"_s, u"Številka|Znesek|Naziv"_s, u"120|80|200"_s, u"|#,##0.00|"_s}));
    EXPECT_EQ(Edit.VoFilter().DataSet, nullptr);
}

TEST_F(LookupDlgTest, TheDataSetTakesTheValuesOfTheFiltersParameters)
{
    Documents.SetSQL(u"select * from tDoc where acKind = :FilterParam1 and adTime >= :FilterParam2 order by acKey"_s);
    Documents.ParamByName(u"FilterParam1"_s).SetValue(u"a"_s);
    Documents.ParamByName(u"FilterParam2"_s).SetValue(EncodeDate(2020, 1, 1));
    Documents.Open();
    Edit.VoFilter().ParseFilterStorage(
        u"(acKind = (gdtString) 'b') AND (adTime >= (gdtDateTime) '1899-01-01')"_s, true);

    Edit.FillVoFilter(false);
    QVariant fixedKind;
    // The dataset's own parameters bear the same names as the filter's, so the caller's 'a' is
    // kept in FixedParams.
    EXPECT_TRUE(Edit.VoFilter().FixedParams.GetField(u"FilterParam1"_s, fixedKind));
    EXPECT_EQ(fixedKind, u"a"_s);
    // The filter asks for 1899-01-01, and the parameter receives 1900-01-01.
    EXPECT_EQ(Documents.ParamByName(u"FilterParam2"_s).AsDateTime(), EncodeDate(1900, 1, 1));
    // New parameter values show up only in a fresh opening. The first values match no row, as no
    // 'a' dates from 2020 or later; the filter's give the three 'b' documents.
    Documents.Close();
    Documents.Open();
    EXPECT_EQ(Numbers(Documents), u"381"_s);
}

} // namespace korvale
