/*
 * Checks that values keep their type and content on the way to the server and back, for column
 * types, date comparisons, trailing blanks and explicitly typed parameters. The round trip is
 * driven by a table of cases, each of which creates, fills, reads and drops its own tValue. The
 * other tests build small queries and change options or parameter types between executions of the
 * same query object.
 */
#include "ErrorMatchers.h"
#include "fixtures/TestDatabase.h"
#include "platform/Variant.h"

namespace korvale::fixtures {
namespace {

using enum TFieldType;

// One column type, the field type a dataset must report for it and a value that must come back
// equal.
struct TTypeCase {
    const char* ServerType;
    TFieldType FieldType;
    QVariant Value;
    QString OnServer = {}; ///< Where the server's own text for the value is worth checking.
};

// Makes repeatable bytes without a short period: index * 31 alone would repeat every 256 bytes,
// but index / 251 shifts the pattern, so byte 0 is 0 and byte 256 is 1. A block that is lost,
// repeated or swapped therefore shows up in the comparison.
QByteArray Noise(int size)
{
    QByteArray bytes(size, '\0');
    for (int index = 0; index < size; ++index)
        bytes[index] = static_cast<char>(index * 31 + index / 251);
    return bytes;
}

std::vector<TTypeCase> TypeCases()
{
    // Takes ten-thousandths, so money(-500) is -0.05.
    const auto money = [](qint64 scaled) { return QVariant(TCurrency::FromScaled(scaled)); };
    // Many values sit on an edge. The bigint is one beyond 2^53 in size, so a detour through a
    // double would change it. The emoji takes two UTF-16 units, which fills nvarchar(7) exactly,
    // and after 1023 letters it straddles the 1024-unit mark, where a transfer in blocks could
    // split it. The scale and precision of a decimal choose the field type: (12,2) gives ftBCD,
    // (18,0) ftLargeint and (19,6) ftFloat.
    return {
        {"bit", ftBoolean, true, u"1"_s},
        {"tinyint", ftWord, 255, u"255"_s},
        {"smallint", ftSmallint, -32768, u"-32768"_s},
        {"int", ftInteger, 2147483647, u"2147483647"_s},
        {"bigint", ftLargeint, Q_INT64_C(-9007199254740993), u"-9007199254740993"_s},
        {"float", ftFloat, 0.1 + 0.2},
        {"real", ftFloat, 1.5},
        {"decimal(12,2)", ftBCD, money(-500), u"-0.05"_s},
        {"decimal(18,0)", ftLargeint, Q_INT64_C(123456789012345678), u"123456789012345678"_s},
        {"decimal(19,6)", ftFloat, 1234.567891, u"1234.567891"_s},
        {"smallmoney", ftCurrency, money(-12345)},
        {"money", ftCurrency, money(Q_INT64_C(12345678901234))},
        {"money", ftCurrency, money(Q_INT64_C(-9223372036854775807)), u"-922337203685477.5807"_s},
        {"datetime", ftDateTime, EncodeDateTime(2024, 2, 29, 8, 7, 6, 997), u"2024-02-29 08:07:06.997"_s},
        {"datetime", ftDateTime, EncodeDateTime(1753, 1, 1, 6, 0, 0, 3), u"1753-01-01 06:00:00.003"_s},
        {"datetime2(3)", ftTimeStamp, EncodeDateTime(1700, 1, 1, 6, 0, 0, 1)},
        {"time", ftTime, EncodeTime(23, 59, 59, 999)},
        {"uniqueidentifier", ftGuid, u"6F9619FF-8B86-D011-B42D-00C04FC964FF"_s},
        {"date", ftDate, EncodeDate(2024, 12, 31)},
        {"char(8)", ftString, u"čšžćđ"_s, u"čšžćđ   "_s},
        {"varchar(5)", ftString, u"čšžćđ"_s, u"čšžćđ"_s},
        {"varchar(5)", ftString, u""_s},
        {"nvarchar(7)", ftWideString, u"čšžćđ😀"_s, u"čšžćđ😀"_s},
        {"varbinary(4)", ftVarBytes, QByteArray("\0\xFF\0\x01", 4), u"0x00FF0001"_s},
        {"varchar(max)", ftMemo, u"čšžćđ "_s.repeated(3000)},
        {"nvarchar(max)", ftWideMemo, u"č😀"_s.repeated(5000)},
        {"nvarchar(max)", ftWideMemo, u"x"_s.repeated(1023) + u"😀"_s},
        {"nvarchar(max)", ftWideMemo, u""_s},
        {"varbinary(max)", ftBlob, Noise(5 * 1024 * 1024)},
        {"varbinary(max)", ftBlob, Noise(1024)},
        {"varbinary(max)", ftBlob, QByteArray("")},
    };
}

using TypesTest = TDatabaseTest;

TEST_F(TypesTest, EveryColumnTypeRoundTripsWithNull)
{
    for (const TTypeCase& row : TypeCases()) {
        SCOPED_TRACE(row.ServerType);
        Server.RunScript(u"create table tValue (anNo int, aValue %1 null, acAfter varchar(3))"_s.arg(
            QLatin1StringView(row.ServerType)));
        // One statement writes both a value and a null. The null parameter is given a data type
        // because it has no value that could supply one.
        const auto insert = NewQuery(u"insert into tValue values (1, :value, 'a'), (2, :none, 'b')"_s);
        insert->ParamByName(u"value"_s).SetValue(row.Value);
        insert->ParamByName(u"none"_s).SetDataType(row.FieldType);
        insert->Execute();
        if (!row.OnServer.isEmpty()) {
            EXPECT_EQ(Stored(u"select aValue from tValue where anNo = 1"_s), row.OnServer);
        }

        // The column after the value shows that reading it, whatever its length, left the reader
        // at the right place. The field reference is kept across Next and then gives the second
        // row's value.
        const auto query = OpenQuery(u"select * from tValue order by anNo"_s);
        const TField& field = query->Fields()[1];
        EXPECT_EQ(field.DataType(), row.FieldType);
        // Only the first 40 characters are printed, since some values run to megabytes.
        EXPECT_TRUE(!field.IsNull() && field.Value() == row.Value) << field.AsString().left(40).toStdString();
        EXPECT_EQ(query->Fields()[2].AsString(), u"a"_s);
        query->Next();
        EXPECT_TRUE(field.IsNull());
        EXPECT_EQ(query->Fields()[2].AsString(), u"b"_s);
        Server.RunScript(u"drop table tValue"_s);
    }
}

// Reads each moment and uses it to find its own row again. A datetime ticks in steps of 1/300
// second, shown as .003, .007 and .010, while the other two types keep .008 in the third row. The
// rows lie at most 7 ms apart, so a slightly shifted value finds another row or none.
TEST_F(TypesTest, ADateOrTimeFindsTheRowItWasReadFrom)
{
    Server.RunScript(uR"(
create table tMoment (anNo int, adOld datetime, adNew datetime2(3), adTime time)
insert tMoment values (1, '2024-01-31T08:07:06.003', '2024-01-31T08:07:06.003', '08:07:06.003'),
    (2, '2024-01-31T08:07:06.007', '2024-01-31T08:07:06.007', '08:07:06.007'),
    (3, '2024-01-31T08:07:06.010', '2024-01-31T08:07:06.008', '08:07:06.008')
GO
create procedure pTakes @adWhen datetime as return 0
)"_s);
    for (const auto rows = OpenQuery(u"select * from tMoment"_s); !rows->Eof(); rows->Next()) {
        for (const QString& column : {u"adOld"_s, u"adNew"_s, u"adTime"_s}) {
            SCOPED_TRACE(column.toStdString());
            // The second parameter goes to a procedure that declares a datetime, so one batch
            // carries two date parameters whose types may differ.
            const auto query = NewQuery(u"select anNo from tMoment where %1 = :at exec pTakes :old"_s.arg(column));
            query->ParamByName(u"at"_s).AssignField(rows->FieldByName(column));
            query->ParamByName(u"old"_s).AssignField(rows->FieldByName(u"adOld"_s));
            query->Open();
            EXPECT_EQ(query->RecordCount(), 1);
            EXPECT_EQ(query->Fields()[0].AsInteger(), rows->Fields()[0].AsInteger());
        }
    }

    // Left as a datetime2 the value finds nothing, here as on a real server.
    const auto unconverted = NewQuery(u"select anNo from tMoment where adOld = :at"_s);
    // The stored datetime .003 is really 1/300 second, which compares as .0033333 against a
    // datetime2, so a datetime2 of exactly .003 is not equal to it.
    unconverted->ParamByName(u"at"_s).SetDataType(ftTimeStamp);
    unconverted->ParamByName(u"at"_s).SetValue(EncodeDateTime(2024, 1, 31, 8, 7, 6, 3));
    unconverted->Open();
    EXPECT_TRUE(unconverted->IsEmpty());
}

TEST_F(TypesTest, TrailingBlanksGoAsTheOptionsSay)
{
    const auto query = NewQuery(u"select cast('a' as char(3)), cast('b ' as varchar(3)), N'😀'"_s);
    // Executes anew on every call, so options changed between two calls apply to the second.
    const auto texts = [&] {
        query->Execute();
        return query->Fields()[0].AsString() + u'|' + query->Fields()[1].AsString() + u'|'
            + query->Fields()[2].AsString();
    };
    // By default a char column loses its padding and a varchar keeps its trailing blank; the
    // options below reverse both.
    EXPECT_EQ(texts(), u"a|b |😀"_s);
    query->Options().TrimFixedChar = false;
    query->Options().TrimVarChar = true;
    EXPECT_EQ(texts(), u"a  |b|😀"_s);
}

TEST_F(TypesTest, AParametersTypeDecidesWhatIsSent)
{
    const auto query = NewQuery(u"select '<' + :key + '>'"_s);
    TParam& key = query->ParamByName(u"key"_s);
    // Sets the type before the value and returns what the server saw between the angle brackets,
    // which makes padding visible.
    const auto sent = [&](TFieldType type, const QVariant& value) {
        key.SetDataType(type);
        key.SetValue(value);
        query->Execute();
        return query->Fields()[0].AsString();
    };
    // With size 4 a fixed char is padded or cut to fit: 12 arrives as two digits and two blanks,
    // and 123456 as 1234.
    key.SetSize(4);
    EXPECT_EQ(sent(ftFixedChar, 12), u"<12  >"_s);
    EXPECT_EQ(sent(ftFixedChar, u"123456"_s), u"<1234>"_s);
    EXPECT_EQ(sent(ftString, u"Жar"_s), u"<Жar>"_s);
    // A value that cannot become the declared type fails with a message that names the parameter.
    EXPECT_THAT([&] { sent(ftInteger, u"twelve"_s); }, FailsWithText("Parameter \"key\""));
}

} // namespace
} // namespace korvale::fixtures
