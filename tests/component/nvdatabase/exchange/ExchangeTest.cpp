/*
 * Round-trips in-memory tables through delimited text, virtual-table, XML and DBF files, and runs
 * exported INSERT statements on a test server. The Exchange fixture supplies a filled Source, an
 * open, empty Target with the same fields and a path in a temporary folder. ExchangeFormat runs
 * shared checks over a list of formats, each a pair of export and import callables plus flags for
 * what the format cannot hold. The remaining tests pin down single formats: exact bytes, error
 * types and messages, and what Python reads. Whole tables are compared as the flat text lists that
 * Contents builds.
 */
#include "component/nvdatabase/Recorders.h"
#include "component/nvdatabase/exchange/CSV.h"
#include "component/nvdatabase/exchange/Transfer.h"
#include "component/nvdatabase/functions/DbFunctions.h"
#include "dataset/MemoryTable.h"
#include "fixtures/ScopedSettings.h"
#include "fixtures/TestDatabase.h"
#include "fixtures/Tool.h"
#include "platform/Files.h"
#include "platform/Variant.h"
#include "platform/Windows1250.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace korvale {
namespace {

using enum TFieldType;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Flattens the records into one list, with nulls marked so that they differ from empty text.
// Record boundaries are not marked, so two lists are comparable only when both datasets have the
// same fields in the same order.
QStringList Contents(TDataSet& dataSet)
{
    QStringList values;
    ForEachRecord(dataSet, [&] {
        for (const TField& field : dataSet.Fields())
            values << (field.IsNull() ? u"(null)"_s : InvariantText(field.Value(), field.DataType()));
    });
    return values;
}

class Exchange : public testing::Test {
protected:
    Exchange()
    {
        for (TMemoryTable* table : {&Source, &Target}) {
            table->FieldDefs().Add(u"acName"_s, ftString, 40);
            // DBF field names hold ten characters, and this name and the next share their first
            // ten, "acName of ", so plain cutting would make them collide.
            table->FieldDefs().Add(u"acName of the second kind"_s, ftWideString, 40);
            table->FieldDefs().Add(u"acName of the third kind"_s, ftMemo);
            table->FieldDefs().Add(u"anCount"_s, ftLargeint);
            table->FieldDefs().Add(u"anRate"_s, ftFloat);
            table->FieldDefs().Add(u"anAmount"_s, ftCurrency);
            table->FieldDefs().Add(u"adDay"_s, ftDate);
            table->FieldDefs().Add(u"adHour"_s, ftTime);
            table->FieldDefs().Add(u"adMoment"_s, ftDateTime);
            table->FieldDefs().Add(u"abDone"_s, ftBoolean);
            table->FieldDefs().Add(u"acData"_s, ftBlob);
            table->Open();
        }
        // The values expose lossy conversions: 9007199254740993 is 2^53 + 1, which a double would
        // round to ...992, and 0.1 + 0.2 needs 17 digits. The text holds quotes, a delimiter and
        // markup characters, and the memo a control character. The byte array needs its explicit
        // length because it starts with a zero byte.
        Source.AddRow({u" Čaša 'ž'; \"š\" <&>"_s, u"one\r\ntwo"_s, u"Đ\r\n\x01"_s, qint64{9'007'199'254'740'993},
            0.1 + 0.2, TCurrency(1234.5678), EncodeDate(2016, 3, 5), EncodeTime(8, 7, 6, 5),
            EncodeDateTime(2016, 3, 5, 23, 59, 58, 997), true, QByteArray("\0\xFF\x81\r\n", 5)});
        // A row given no values is null in all its fields. The row after it holds the word NULL as
        // text and as encoded bytes, so a reader must tell data from a null marker.
        Source.AddRow({});
        // The Base64 of these bytes is "NULL".
        Source.AddRow(
            {u"NULL"_s, u"x"_s, Null(), 0, 1e-7, Null(), Null(), Null(), Null(), false, QByteArray("\x35\x42\xCB")});
    }

    // Replaces the file with the given text as Windows-1250 bytes, for input that no exporter
    // would produce.
    void Write(const QString& text) const { WriteWholeFile(File, ToWindows1250(text)); }

    fixtures::TScopedFormatSettings Slovenian;
    // Folder must stay declared before File, whose initializer asks it for the path. The space and
    // the letter č in the name also exercise the handling of file names.
    QTemporaryDir Folder;
    QString File = Folder.filePath(u"izvoz č.dat"_s);
    TMemoryTable Source;
    TMemoryTable Target;
};

// One format under test. Export returns void, so the success flag that some exporters give is
// dropped and the round trip is judged by content alone. The two flags switch off rows or tests
// that the format cannot satisfy.
struct TFormat {
    std::string Name;
    std::function<void(TDataSet&, const QString&)> Export;
    std::function<void(TDataSet&, const QString&)> Import;
    bool HoldsEmptyText = true;
    bool HoldsEveryCharacter = true;
};

// The callables capture by value because they outlive this call. Only the exporter is told about
// the header; the importer gets the delimiter and has to recognise a header by itself.
TFormat Delimited(std::string name, QChar delimiter, bool header)
{
    return {std::move(name),
        [=](TDataSet& dataSet, const QString& file) {
            TnvCSV{&dataSet, file, delimiter, header}.ExportDatsetToCSV();
        },
        [=](TDataSet& dataSet, const QString& file) { TdbFunctions::ImportDatasetFromTxt(dataSet, file, delimiter); }};
}

class ExchangeFormat : public Exchange, public testing::WithParamInterface<TFormat> { };

// With Slovenian settings the comma is also the decimal separator, so in the second format numbers
// contain the delimiter. Name becomes part of the test name, which googletest limits to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, ExchangeFormat,
    testing::Values(Delimited("Header", u';', true), Delimited("DecimalCommaAsDelimiter", u',', false),
        TFormat{"VirtualTable", TdbFunctions::ExportDatasetToVTD, TdbFunctions::ImportDatasetFromVTD},
        TFormat{"Xml",
            [](TDataSet& dataSet, const QString& file) { TdbFunctions::ExportDatasetToXML(dataSet, file, u"Items"_s); },
            TdbFunctions::ImportDatasetFromXML},
        TFormat{"Dbf", TdbFunctions::ExportDatasetToDBF, TdbFunctions::ImportDatasetFromDBF, false, false}),
    [](const auto& info) { return info.param.Name; });

TEST_P(ExchangeFormat, ValuesComeBackAsTheyWere)
{
    if (GetParam().HoldsEmptyText)
        Source.AddRow({u""_s, u"  "_s, u""_s});
    // None of these characters exists in Windows-1250, and the emoji takes two UTF-16 units.
    if (GetParam().HoldsEveryCharacter)
        Source.AddRow({u"x"_s, u"Ω \U0001F600 \u0640"_s});
    GetParam().Export(Source, File);
    GetParam().Import(Target, File);
    EXPECT_EQ(Contents(Target), Contents(Source));
    // Neither direction may leave a table with its controls disabled.
    EXPECT_FALSE(Source.ControlsDisabled() || Target.ControlsDisabled());
}

TEST_P(ExchangeFormat, EveryOtherFieldTypeComesBackWithItsExtremes)
{
    // The rows below contain Ω and an emoji, which such a format could not return.
    if (!GetParam().HoldsEveryCharacter)
        GTEST_SKIP() << "The format has Windows-1250 alone";
    TMemoryTable source;
    TMemoryTable target;
    for (TMemoryTable* table : {&source, &target}) {
        table->FieldDefs().Add(u"s"_s, ftSmallint);
        table->FieldDefs().Add(u"i"_s, ftInteger);
        table->FieldDefs().Add(u"w"_s, ftWord);
        table->FieldDefs().Add(u"bcd"_s, ftBCD);
        table->FieldDefs().Add(u"by"_s, ftBytes, 4);
        table->FieldDefs().Add(u"vb"_s, ftVarBytes, 8);
        table->FieldDefs().Add(u"g"_s, ftGraphic);
        table->FieldDefs().Add(u"fm"_s, ftFmtMemo);
        table->FieldDefs().Add(u"fc"_s, ftFixedChar, 3);
        table->FieldDefs().Add(u"guid"_s, ftGuid, 38);
        table->FieldDefs().Add(u"ts"_s, ftTimeStamp);
        table->FieldDefs().Add(u"fmt"_s, ftFMTBcd);
        table->FieldDefs().Add(u"fwc"_s, ftFixedWideChar, 3);
        table->FieldDefs().Add(u"wm"_s, ftWideMemo);
        table->FieldDefs().Add(u"b"_s, ftBlob);
        table->Open();
    }
    // The first row leans to lower limits and awkward bytes: zero bytes at both ends, line breaks
    // inside binary data and a trailing blank in fixed text. The second has zeros, empty values
    // and the upper end of dates and floats.
    source.AddRow({-32768, std::numeric_limits<int>::min(), 65535, TCurrency(-92233720368.5477),
        QByteArray("\0\xFF\x81\x00", 4), QByteArray("\0\r\n", 3), QByteArray(300, '\x90'), u"a\r\nb"_s, u"ab "_s,
        u"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"_s, EncodeDateTime(1, 1, 1, 0, 0, 0, 1), 0.1 + 0.2, u"Ω\U0001F600"_s,
        u"Ω\U0001F600\r\n"_s, QByteArray()});
    source.AddRow({0, 0, 0, TCurrency(0), QByteArray(), QByteArray(), QByteArray(), u""_s, u""_s, Null(),
        EncodeDateTime(9999, 12, 31, 23, 59, 59, 999), 1e308, u""_s, u""_s, QByteArray("x")});
    GetParam().Export(source, File);
    GetParam().Import(target, File);
    EXPECT_EQ(Contents(target), Contents(source));
}

TEST_P(ExchangeFormat, ACutFileIsRefusedByNameAndAddsNothing)
{
    GetParam().Export(Source, File);
    const QByteArray whole = ReadWholeFile(File);
    // Where the text is stored as it is, the cut falls inside the first row's first value. XML has
    // to escape < and &, so the search gives -1 there and half of the file is kept instead.
    const qsizetype insideText = whole.indexOf("<&>");
    WriteWholeFile(File, whole.first(insideText > 0 ? insideText : whole.size() / 2));
    EXPECT_THAT([&] { GetParam().Import(Target, File); }, ThrowsMessage<EImportError>(HasSubstr("izvoz č.dat")));
    EXPECT_TRUE(Target.IsEmpty());
    // A file that cannot be opened is reported by another exception type than one with bad
    // content.
    EXPECT_THROW(GetParam().Import(Target, Folder.filePath(u"none"_s)), EFOpenError);
}

// Each exporter is made to fail in a way it can detect: an XML element name with a space, or a
// closed dataset. An exporter that emptied the file before finding out would lose the earlier
// content.
TEST_F(Exchange, AFailedExportSaysSoAndLeavesTheEarlierFile)
{
    Write(u"earlier"_s);
    EXPECT_FALSE(TdbFunctions::ExportDatasetToXML(Source, File, u"no name"_s));
    Source.Close();
    EXPECT_FALSE(TdbFunctions::ExportDatasetToVTD(Source, File));
    EXPECT_FALSE(TdbFunctions::ExportDatasetToDBF(Source, File));
    EXPECT_EQ(ReadWholeFile(File), "earlier");
}

// Fixes the bytes: a record number first, text and names in quotes with inner quotes doubled,
// numbers with the decimal comma, blobs in Base64 and an unquoted NULL. For example, č' becomes an
// opening quote, the byte E8, two quotes for the inner one and a closing quote.
TEST_F(Exchange, DelimitedTextHasItsFixedLayout)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"a'b"_s, ftString, 9);
    table.FieldDefs().Add(u"n"_s, ftFloat);
    table.FieldDefs().Add(u"b"_s, ftBlob);
    table.Open();
    table.AddRows({{u"č'"_s, 3.75, QByteArray("abc")}, {}});
    TnvCSV{&table, File, u'\t', true}.ExportDatsetToCSV();
    EXPECT_EQ(ReadWholeFile(File), "<header>\t'a''b'\t'n'\t'b'\r\n1\t'\xE8'''\t3,75\tYWJj\r\n2\tNULL\tNULL\tNULL\r\n");
}

// Milliseconds follow the seconds after the decimal separator, which in the twelve-hour format
// puts them before the day-half mark: 20:07:06 and 5 ms gives 8:07:06.005 pop. and must be read
// back from that form.
TEST_F(Exchange, ATimeWithMillisecondsIsWrittenInTheFormatOfOneWithout)
{
    TFormatSettings twelveHours = TFormatSettings::Slovenian();
    twelveHours.DecimalSeparator = u'.';
    twelveHours.LongTimeFormat = u"h:nn:ss ampm"_s;
    const std::pair<TFormatSettings, QString> cases[] = {
        {TFormatSettings::Slovenian(), u"1;5.03.2016 08:07:06;20:07:06\r\n2;5.03.2016 08:07:06,005;20:07:06,005\r\n"_s},
        {twelveHours, u"1;5.03.2016 8:07:06 dop.;8:07:06 pop.\r\n2;5.03.2016 8:07:06.005 dop.;8:07:06.005 pop.\r\n"_s},
    };
    for (const auto& [settings, expected] : cases) {
        // Lives until the end of the iteration, so export and import run under the same settings.
        const fixtures::TScopedFormatSettings scoped(settings);
        TMemoryTable source;
        TMemoryTable target;
        for (TMemoryTable* table : {&source, &target}) {
            table->FieldDefs().Add(u"dt"_s, ftDateTime);
            table->FieldDefs().Add(u"t"_s, ftTime);
            table->Open();
        }
        source.AddRows({{EncodeDateTime(2016, 3, 5, 8, 7, 6), EncodeTime(20, 7, 6)},
            {EncodeDateTime(2016, 3, 5, 8, 7, 6, 5), EncodeTime(20, 7, 6, 5)}});
        TdbFunctions::ExportDatasetToTXT(source, File, u';');
        EXPECT_EQ(DecodeText(ReadWholeFile(File)), expected);
        TdbFunctions::ImportDatasetFromTxt(target, File, u';');
        EXPECT_EQ(Contents(target), Contents(source)) << qPrintable(expected);
    }
}

// Ω and the emoji do not fit Windows-1250, so this file is expected in UTF-8, unlike the
// single-byte file of the layout test.
TEST_F(Exchange, AnotherProgramReadsTheDelimitedText)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"w"_s, ftWideString, 9);
    table.FieldDefs().Add(u"n"_s, ftFloat);
    table.FieldDefs().Add(u"t"_s, ftDateTime);
    table.Open();
    table.AddRows({{u"č'Ω;\U0001F600"_s, 0.1 + 0.2, EncodeDateTime(2016, 3, 5, 23, 59, 58, 997)}, {u""_s, 1e300}});
    TdbFunctions::ExportDatasetToTXT(table, File, u';');
    // The utf-8-sig codec drops a byte order mark if there is one, and newline='' leaves line ends
    // to the csv module. Quotes are gone after parsing, so the empty text prints as nothing while
    // the null prints as NULL.
    const QString script = u"import sys, csv\n"
                           "for r in csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), "
                           "delimiter=';', quotechar=\"'\"):\n"
                           "    print(*r, sep='|')"_s;
    EXPECT_EQ(QString::fromUtf8(fixtures::ToolOutput(u"/usr/bin/python3"_s, {u"-Xutf8"_s, u"-c"_s, script, File})),
        u"1|č'Ω;\U0001F600|0,30000000000000004|5.03.2016 23:59:58,997\n2||1E300|NULL\n"_s);
}

// Header names match without regard to case, and the unknown column is ignored. The record with
// only one value is skipped but still counted, which makes "many" the failure of record 4.
TEST_F(Exchange, AHeaderPicksTheColumnsAndLinesThatDoNotFitItAreSkipped)
{
    Write(u"other;ANCOUNT\nx;1\n2\ny;3\nz;many\n"_s);
    EXPECT_THAT([&] { TdbFunctions::ImportDatasetFromTxt(Target, File, u';'); },
        ThrowsMessage<EConvertError>(HasSubstr("record 4")));
    // The record that failed must not stay half appended: the dataset is back in browse state with
    // the rows 1 and 3, standing on the last good one.
    EXPECT_EQ(Target.State(), TDataSetState::dsBrowse);
    EXPECT_EQ(Target.RecordCount(), 2);
    EXPECT_EQ(Target.FieldByName(u"anCount"_s).AsInteger(), 3);
}

// The exported file has no header, and its first record contains the text anCount. Taking that for
// a header would lose the record.
TEST_F(Exchange, AFirstRecordThatHoldsAFieldsNameIsNoHeader)
{
    Source.Clear();
    Source.AddRow({u"anCount"_s});
    TdbFunctions::ExportDatasetToTXT(Source, File, u';');
    TdbFunctions::ImportDatasetFromTxt(Target, File, u';');
    EXPECT_EQ(Contents(Target), Contents(Source));

    // Without a header to choose columns, a record with too few values is an error and is not
    // skipped.
    Write(u"1;'too few'\r\n"_s);
    EXPECT_THROW(TdbFunctions::ImportDatasetFromTxt(Target, File, u';'), EImportError);
}

TEST_F(Exchange, AChangedByteOfAVirtualTableIsNoticed)
{
    ASSERT_TRUE(TdbFunctions::ExportDatasetToVTD(Source, File));
    // Swaps one byte of the first row's acData and keeps the file length, so only a check of the
    // content can notice it.
    WriteWholeFile(File, ReadWholeFile(File).replace("\xFF\x81", "\xFF\x82"));
    EXPECT_THAT(
        [&] { TdbFunctions::ImportDatasetFromVTD(Target, File); }, ThrowsMessage<EImportError>(HasSubstr("damaged")));
}

// The entity refers to a local file, whose text would end up in acName if it were expanded. The
// import is expected to stop at the document type declaration.
TEST_F(Exchange, XmlWithEntitiesIsRefused)
{
    Write(u"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a><ROW><acName>&e;</acName></ROW></a>"_s);
    EXPECT_THAT([&] { TdbFunctions::ImportDatasetFromXML(Target, File); },
        ThrowsMessage<EImportError>(HasSubstr("document type")));
}

// Numbers, dates and booleans arrive as Python values, with None for null. The time and the moment
// arrive as text with milliseconds, and there a null reads as an empty string, as it does for
// acName.
TEST_F(Exchange, AnotherProgramReadsTheDbf)
{
    ASSERT_TRUE(TdbFunctions::ExportDatasetToDBF(Source, File));
    const QString script =
        u"import sys, dbfread\n"
        "for r in dbfread.DBF(sys.argv[1]):\n"
        "    print(*(r[n] for n in 'acName anCount anRate anAmount adDay adHour adMoment abDone'.split()), sep='|')"_s;
    EXPECT_EQ(QString::fromUtf8(fixtures::ToolOutput(u"/usr/bin/python3"_s, {u"-Xutf8"_s, u"-c"_s, script, File})),
        u" Čaša 'ž'; \"š\" <&>|9007199254740993|0.30000000000000004|1234.5678|2016-03-05|08:07:06.005|"
        "2016-03-05T23:59:58.997|True\n"
        "|None|None|None|None|||None\n"
        "NULL|0|1e-07|None|None|||False\n"_s);
}

// A value that does not fit makes the export return false, yet the file is still written and
// readable. Text is cut at 254 characters and Ω becomes a question mark. Base64 needs 252
// characters for 189 bytes but 256 for 190, and such a blob is left out whole, since a cut one
// could not be decoded properly.
TEST_F(Exchange, ADbfThatLosesPartOfAValueIsWrittenButIsNoSuccess)
{
    const QString longest(254, u'č');
    const struct {
        QString Field;
        QVariant Value;
        bool IsWhole;
        QString ReadBack;
    } cases[] = {
        {u"acName of the third kind"_s, longest, true, longest},
        {u"acName of the third kind"_s, QString(longest + u'x'), false, longest},
        {u"acName of the second kind"_s, u"5 Ω"_s, false, u"5 ?"_s},
        {u"acData"_s, QByteArray(189, 'x'), true, QString(189, u'x')},
        {u"acData"_s, QByteArray(190, 'x'), false, {}},
        {u"anRate"_s, -1e-18, true, u"-1E-18"_s},
        {u"anRate"_s, 1.5e-19, false, u"0"_s},
    };
    const fixtures::TScopedLog log;
    for (const auto& row : cases) {
        Source.Clear();
        AppendFilled(Source, [&] { Source.FieldByName(row.Field).SetValue(row.Value); });
        EXPECT_EQ(TdbFunctions::ExportDatasetToDBF(Source, File), row.IsWhole) << qPrintable(row.Field);
        // Target is not cleared between the cases, so the check below relies on the import leaving
        // it on the record just read.
        TdbFunctions::ImportDatasetFromDBF(Target, File);
        EXPECT_EQ(Target.FieldByName(row.Field).AsString(), row.ReadBack);
    }
    // Four of the cases are not whole, and each of them logs one entry under the file's name.
    EXPECT_EQ(log.Operations().count(u"Export to "_s + File), 4);
}

// The table has no field definitions and is not open, so names, types and the text size of 40 must
// come from the file.
TEST_F(Exchange, ADbfGivesItsStructureToADatasetThatHasNone)
{
    ASSERT_TRUE(TdbFunctions::ExportDatasetToDBF(Source, File));
    TMemoryTable table;
    TdbFunctions::ImportDatasetFromDBF(table, File);
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.FieldByName(u"acName"_s).Size(), 40);
    EXPECT_EQ(table.FieldByName(u"anRate"_s).DataType(), ftFloat);
    EXPECT_EQ(table.FieldByName(u"adDay"_s).DataType(), ftDate);
    EXPECT_EQ(table.FieldByName(u"abDone"_s).DataType(), ftBoolean);
}

TEST_F(Exchange, InsertStatementsLoadIntoTheServerWhateverTheLocale)
{
    fixtures::TTestDatabase database;
    // A name with a space and the reserved word Key need brackets in the generated statements.
    // Both markers are filled with this list, so A and B have identical columns.
    const QString columns = u"(s varchar(40), [w w] nvarchar(40), m varchar(max), i int, f float, c money, d date, "
                            "t time, dt datetime, b bit, v varbinary(4), [Key] int)"_s;
    database.Server.RunScript(u"create table A %1 create table B %1"_s.arg(columns));
    database.Server.RunScript(u"insert A values ('Č''ž', N'Ω', 'a\r\nb', -1, 0.1e0 + 0.2e0, 12.3456, '20160305', "
                              "'08:07:06', '2016-03-05T08:07:06.123', 1, 0x00FF, 3) insert A (i) values (2)"_s);

    // The Slovenian settings are active, yet numbers must have a decimal point and dates the forms
    // that SQL Server reads alike in every language. The second row shows that null columns are
    // left out of the statement.
    TdbFunctions::ExportDatasetToSQL(*database.OpenQuery(u"select * from A"_s), File, u"B"_s);
    const QString script = DecodeText(ReadWholeFile(File));
    EXPECT_THAT(script.toStdString(),
        testing::AllOf(HasSubstr("0.30000000000000004, '12.3456', '20160305', '08:07:06', '2016-03-05T08:07:06.123'"),
            testing::EndsWith(";\r\nINSERT INTO B(i) VALUES (2);\r\n")));
    database.Server.RunScript(script);
    EXPECT_EQ(database.Stored(u"select * from B"_s), database.Stored(u"select * from A"_s));
}

// SQL Server converts a literal without the N prefix to the database's code page, which would lose
// Ω and the emoji. The fields are narrow but the columns are nvarchar, so the stored text shows
// what the literals carried.
TEST_F(Exchange, InsertStatementsKeepACharacterOutsideWindows1250OfANarrowField)
{
    TMemoryTable table;
    table.FieldDefs().Add(u"s"_s, ftString, 9);
    table.FieldDefs().Add(u"m"_s, ftMemo);
    table.Open();
    table.AddRows({{u"Ω'č"_s, u"\U0001F600"_s}, {u"č"_s, u"ž"_s}});
    TdbFunctions::ExportDatasetToSQL(table, File, u"B"_s);

    fixtures::TTestDatabase database;
    database.Server.RunScript(u"create table B (s nvarchar(9), m nvarchar(max))"_s);
    database.Server.RunScript(DecodeText(ReadWholeFile(File)));
    EXPECT_EQ(database.Stored(u"select * from B"_s), u"Ω'č,\U0001F600;č,ž"_s);
}

} // namespace
} // namespace korvale
