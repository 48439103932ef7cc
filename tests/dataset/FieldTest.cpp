/*
 * Checks how fields convert, format, validate and store their values, and how blob streams and
 * parameters keep theirs. NewRecordWith rebuilds a table around a single field, so that one test
 * can run through many types; the tests named Fields use the records of Items. Conversions follow
 * the format settings in force, which here take a comma for decimals and a point for thousands.
 */
#include "dataset/Params.h"
#include "dataset/Tables.h"

namespace korvale::fixtures {
namespace {

using enum TFieldType;

/// Stores its blobs behind a mark, as a compressing dataset would.
class TMarkingTable : public TMemoryTable {
public:
    std::unique_ptr<QIODevice> CreateBlobStream(TField& field, TBlobStreamMode mode) override
    {
        std::unique_ptr<QIODevice> stream = TMemoryTable::CreateBlobStream(field, mode);
        // Writing puts the mark in front of the content. The other modes look for it without
        // moving and step over it only if it is there, so an empty or unmarked blob is read from
        // its start.
        if (mode == TBlobStreamMode::bmWrite)
            stream->write("##");
        else if (stream->peek(2) == "##")
            stream->seek(2);
        return stream;
    }
};

/// The only field of the table, in a record being inserted.
TField& NewRecordWith(TMemoryTable& table, TFieldType type, int size = 0)
{
    // Deletes the field of the previous call, so a reference returned earlier must not be used
    // after this.
    table.DeleteFields();
    table.FieldDefs().Add(u"Value"_s, type, size);
    table.Open();
    table.Append();
    return table.Fields()[0];
}

TEST(Field, EveryTypeTakesATextAndGivesItBackAfterAPost)
{
    const TScopedFormatSettings settings;
    // Each case is the type, the text typed and the text read back. A blank number becomes null, a
    // date drops its time, and a string keeps its trailing space. The currency case is the largest
    // 64-bit integer divided by 10000, which a double could not carry exactly.
    const std::tuple<TFieldType, QStringView, QStringView> cases[] = {
        {ftSmallint, u"-32768", u"-32768"},
        {ftInteger, u" ", u""},
        {ftLargeint, u"9223372036854775807", u"9223372036854775807"},
        {ftBoolean, u"true", u"True"},
        {ftFloat, u"3,75", u"3,75"},
        {ftCurrency, u"922337203685477,5807", u"922337203685477,5807"},
        {ftDate, u"5.3.2016 8:07", u"5.03.2016"},
        {ftDateTime, u"5.3.2016 18:07:06", u"5.03.2016 18:07:06"},
        {ftTime, u"18:07:06", u"18:07:06"},
        {ftString, u"café ", u"café "},
        {ftWideString, u"čšžćđ 😀", u"čšžćđ 😀"},
        {ftMemo, u"č and Ж", u"č and Ж"},
        {ftWideMemo, u"č and Ж", u"č and Ж"},
        {ftBlob, u"č", u"č"},
    };
    TMemoryTable table;
    for (const auto& [type, typed, read] : cases) {
        TField& field = NewRecordWith(table, type);
        field.SetText(typed.toString());
        table.Post();
        EXPECT_EQ(field.AsString(), read.toString());
        // An empty text read back must come from a null, and any other text from a value.
        EXPECT_EQ(field.IsNull(), read.isEmpty());
        EXPECT_EQ(FieldTypeByName(FieldTypeName(type)), type);
    }
}

TEST(Field, AValueThatDoesNotFitIsRefusedByName)
{
    const std::pair<TFieldType, QVariant> cases[] = {{ftSmallint, 32768}, {ftWord, -1}, {ftInteger, qint64{1} << 40},
        {ftInteger, u"1x"_s}, {ftCurrency, 1e19}, {ftDateTime, 1e9}, {ftBoolean, u"maybe"_s}, {ftBlob, 5},
        {ftString, u"four"_s}, {ftVarBytes, "four"_ba}};
    TMemoryTable table;
    for (const auto& entry : cases) {
        // The size of 3 is what makes "four" too long for the string and the bytes; the other
        // values fail by range or by type. After the refusal the record must still count as
        // unmodified.
        TField& field = NewRecordWith(table, entry.first, 3);
        EXPECT_THAT(
            [&] { field.SetValue(entry.second); }, testing::ThrowsMessage<Exception>(testing::HasSubstr("'Value'")))
            << testing::PrintToString(entry.second);
        EXPECT_FALSE(table.Modified());
    }
}

using Fields = TItemsTest;

TEST_F(Fields, FormatsAndTextEventsShapeTheTexts)
{
    TField& quantity = Field(u"Qty");
    // The pattern is written with a comma for thousands and a point for decimals whatever the
    // settings are; these decide the characters shown, so 1234.5 gives "1.234,50".
    quantity.SetDisplayFormat(u"#,##0.00"_s);
    quantity.SetEditFormat(u"0.#"_s);
    // Takes out the thousands point that the conversion would refuse: "1.234,5" becomes "1234,5".
    // It stores through SetAsString, since SetText would lead back to this handler. The text comes
    // by value, so it can be changed in place.
    quantity.OnSetText = [](TField& field, QString text) { field.SetAsString(text.remove(u'.')); };
    Field(u"Due date").SetDisplayFormat(u"yyyy-mm-dd"_s);
    Items.Edit();
    quantity.SetText(u"1.234,5"_s);

    EXPECT_EQ(quantity.DisplayText(), u"1.234,50"_s);
    EXPECT_EQ(quantity.Text(), u"1234,5"_s);
    EXPECT_EQ(Items.DisplayTextAt(2, Field(u"Due date")), u"2016-01-20"_s);
    EXPECT_EQ(Items.DisplayTextAt(3, quantity), QString());
    quantity.OnGetText = [this](const TField&, bool) { return Field(u"Name").AsString(); };
    // The handler reads Name through the ordinary field and must get that of record 3, not of
    // record 1, which is being edited. The edit has to survive this look at another record.
    EXPECT_EQ(Items.DisplayTextAt(3, quantity), u"Cev"_s);
    EXPECT_EQ(Items.State(), TDataSetState::dsEdit);
}

TEST_F(Fields, AValueRefusedByValidationIsTakenBack)
{
    int changes = 0;
    TField& quantity = Field(u"Qty");
    quantity.OnChange = [&](TField&) { ++changes; };
    // The handler reads the new value from the field itself, so that value is in place while it
    // runs. When it aborts, the old 1.5 returns, the record stays unmodified and OnChange does not
    // fire.
    quantity.OnValidate = [](TField& field) {
        if (field.AsFloat() < 0)
            Abort();
    };
    Items.Edit();
    EXPECT_THROW(quantity.SetAsFloat(-1), EAbort);
    EXPECT_EQ(quantity.AsFloat(), 1.5);
    EXPECT_FALSE(Items.Modified());
    quantity.SetAsFloat(2);
    EXPECT_EQ(changes, 1);
}

TEST_F(Fields, CalculatedAndLookupFieldsFollowEveryRecordAndEdit)
{
    TNumbers numbers;
    numbers.Total = 6;
    TField& name = numbers.AddField({.Name = u"Name"_s, .DataType = ftWideString}, TFieldKind::fkLookup);
    name.SetLookup({&Items, u"Id"_s, u"Id"_s, u"Name"_s});
    TField& length = numbers.AddField({.Name = u"Length"_s, .DataType = ftInteger}, TFieldKind::fkCalculated);
    // Uses the lookup's result, so lookups must be filled before this event runs.
    numbers.OnCalcFields = [&](TDataSet&) { length.SetValue(name.AsString().size()); };
    numbers.SetIndexFieldNames(u"Length"_s);
    numbers.Open();

    // Sorted by a calculated length: Id 6 finds no name and has length 0, three names have 3 and
    // keep their order by Id, then come 5 and 8.
    EXPECT_EQ(ColumnText(numbers, u"Name"_s), u",čep,Cev,007,Dleto,cev d'or"_s);
    numbers.Edit();
    numbers.FieldByName(u"Id"_s).SetAsInteger(5);
    // The new Id finds "cev d'or", which has 8 characters, and both fields follow before any post.
    EXPECT_EQ(length.AsInteger(), 8);
    numbers.Close();
    // Closing removes the fields that Open made from the columns and keeps those added by
    // AddField.
    EXPECT_EQ(numbers.Fields().FieldNames().join(u','), u"Name,Length"_s);
}

TEST(Field, LastingFieldsMustMatchTheirColumns)
{
    TNumbers numbers;
    // The name matches the column Id regardless of case, so it is the type that Open refuses.
    TField& wrong = numbers.AddField({.Name = u"ID"_s, .DataType = ftString});
    EXPECT_THROW(numbers.Open(), EDatabaseError);
    numbers.RemoveField(wrong);
    const TField& id = numbers.AddField({.Name = u"ID"_s, .DataType = ftInteger});
    numbers.Open();
    // With a lasting data field present, Open makes no fields for the other columns. Calculated
    // and lookup fields do not have this effect, as the test above still finds Id.
    EXPECT_EQ(numbers.FieldCount(), 1);
    EXPECT_EQ(id.AsInteger(), 1);
}

TEST(Blob, ValuesPassThroughTheDatasetsStreamAndTheStoredFormIsKept)
{
    TMarkingTable table;
    for (const TFieldType type : {ftBlob, ftMemo}) {
        TField& field = NewRecordWith(table, type);
        QByteArray content;
        // The cast wraps round after 256 values, so the content has every byte value, zero
        // included, and would show a text conversion or an early end.
        for (int byte = 0; byte < 5000; ++byte)
            content.append(static_cast<char>(byte));
        field.SetAsBytes(content);
        table.Post();
        EXPECT_EQ(field.AsBytes(), content);
        // AsBytes goes through the stream and loses the mark, while NewValue gives the bytes as
        // stored, mark included.
        EXPECT_EQ(BlobBytes(field.NewValue(), type), "##" + content);
    }
}

TEST(Blob, AnOpenStreamReachesItsOwnRecordAndNoOther)
{
    TMemoryTable table;
    TField& field = NewRecordWith(table, ftBlob);
    std::unique_ptr<QIODevice> stream = table.CreateBlobStream(field, TBlobStreamMode::bmWrite);
    stream->write("first");
    table.Append();
    // Append posts the first record and moves off it, which cuts the stream off: the write reports
    // failure, and destroying the stream leaves the new record's blob null.
    EXPECT_EQ(stream->write("late"), -1);
    stream.reset();
    EXPECT_TRUE(field.IsNull());
    table.Cancel();
    // Cancel leads back to the first record, which is only being browsed, so a stream that could
    // write is refused.
    EXPECT_THROW(table.CreateBlobStream(field, TBlobStreamMode::bmReadWrite), EDatabaseError);

    table.Edit();
    // The temporary stream is destroyed at the end of this statement, and the field is read after
    // that. bmReadWrite starts at the front of the existing content, so one byte turns "first"
    // into "First".
    table.CreateBlobStream(field, TBlobStreamMode::bmReadWrite)->write("F");
    EXPECT_EQ(field.AsBytes(), "First"_ba);
    // bmWrite starts from nothing, so closing it without a write leaves a null.
    table.CreateBlobStream(field, TBlobStreamMode::bmWrite)->close();
    EXPECT_TRUE(field.IsNull());
}

TEST(Params, KeepTheirValuesWhenTheNamesChangeAndCopiesAreIndependent)
{
    TParams params;
    params.SetNames({u"a"_s, u"b"_s, u"A"_s});
    TParam& b = params.ParamByName(u"B"_s);
    b.SetDataType(ftString);
    b.SetAsString(u"12"_s);
    // b occurs in both lists, so its parameter keeps its value, its type and its address, and the
    // reference taken above stays good. a is gone, and asking for it throws.
    params.SetNames({u"c"_s, u"b"_s});
    params[0].SetValue(1.5);
    const TParams copy = params;
    b.Clear();

    EXPECT_EQ(&params[1], &b);
    // Clear makes the value null but leaves the parameter bound, so a null set on purpose differs
    // from a value not given. The copy was taken before and still holds "12", which converts to
    // the number 12.
    EXPECT_TRUE(b.IsNull() && b.Bound());
    EXPECT_EQ(copy[0].DataType(), ftFloat);
    EXPECT_EQ(copy[1].DataType(), ftString);
    EXPECT_EQ(copy[1].AsInteger(), 12);
    EXPECT_THROW(params.ParamByName(u"a"_s), EDatabaseError);
}

} // namespace
} // namespace korvale::fixtures
