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
    EXPECT_EQ(QStringList({columns.FieldNames, columns.DisplayNames, columns.Widths, columns.DisplayFormats}),
        QStringList({u"acKeyView|anAmount|acName"_s, u"Številka|Znesek|Naziv"_s, u"120|80|200"_s, u"|#,##0.00|"_s}));
    EXPECT_EQ(Edit.VoFilter().DataSet, nullptr);
}

} // namespace korvale
