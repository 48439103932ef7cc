/*
 * Fills row stores and checks that values come back unchanged after repeated edits, after copying
 * a whole store and after copying single cells into a store with another layout. Two tests also
 * bound the memory used, so a store that hoarded replaced text or spent much on bookkeeping would
 * fail. Columns are addressed by index, which is why their names don't matter.
 */
#include "dataset/Tables.h"

namespace korvale::fixtures {
namespace {

TRowStore StoreOf(std::initializer_list<TFieldType> types)
{
    TFieldDefs definitions;
    for (const TFieldType type : types)
        definitions.Add(definitions.UniqueName({}), type);
    return TRowStore(definitions);
}

/// Empty, packed narrow, packed wide and kept whole, by turns.
QString SampleText(int row)
{
    // The length grows by 7 a row and wraps at 2600: row 1 has 7 letters, row 371 has 2597 and row
    // 372 has 4. Latin-1 has é but not č.
    return QString(row * 7 % 2600, row % 3 == 0 ? u'č' : u'é');
}

TEST(RowStore, ValuesSurviveEditsCompactionAndCopies)
{
    using enum TFieldType;
    // Columns 2 to 7 are never written and must read as null; the checks below look at both ends
    // of that range.
    TRowStore store = StoreOf({ftString, ftBlob, ftBoolean, ftDate, ftDate, ftDate, ftDate, ftDate, ftLargeint});
    constexpr int rows = 500;
    for (int row = 0; row < rows; ++row) {
        TRowStore::TRowWriter writer = store.AppendRow();
        writer.SetText(0, SampleText(row));
        writer.SetBytes(1, SampleText(row).toUtf8());
        writer.SetLargeint(8, -row);
    }
    // Taken before the edits, so it must go on showing the first texts.
    const TRowStore copy = store;
    for (int round = 1; round <= 10; ++round) {
        for (int row = 0; row < rows; ++row)
            store.SetValue(row, 0, SampleText(row + round));
    }

    // Column 0 has held eleven generations of text by now, so the bound needs the room of replaced
    // ones to be reclaimed.
    EXPECT_LT(store.MemoryUsed(), 2 * copy.MemoryUsed());
    for (int row = 0; row < rows; ++row) {
        ASSERT_EQ(copy.Value(row, 0), SampleText(row));
        ASSERT_EQ(store.Value(row, 0), SampleText(row + 10));
        ASSERT_EQ(store.Value(row, 1), SampleText(row).toUtf8());
        ASSERT_TRUE(store.IsNull(row, 2) && store.IsNull(row, 7));
        ASSERT_EQ(store.Value(row, 8), qint64{-row});
    }
}

TEST(RowStore, CopiesCellsOfEveryKindFromAnotherStore)
{
    using enum TFieldType;
    const std::vector<TFieldType> types{
        ftBoolean, ftInteger, ftLargeint, ftFloat, ftCurrency, ftDateTime, ftWideString, ftBlob};
    const std::vector<QVariantList> rows{{Null(), Null(), Null(), Null(), Null(), Null(), Null(), Null()},
        {true, -7, qint64{1} << 40, 2.5, TCurrency::FromScaled(-12'345), TDateTime(45'000.25), u"Žiri"_s,
            QByteArray("\0\1", 2)},
        {false, 0, qint64{-1}, -0.0, TCurrency::FromScaled(1), TDateTime(1.5), u"Bled"_s, QByteArray()},
        {Null(), 1, Null(), 3.0, Null(), Null(), QString(2600, u'š'), QByteArray(3000, 'b')},
        {Null(), Null(), Null(), Null(), Null(), Null(), QString(), QByteArray(1, 'x')}};
    TFieldDefs definitions;
    for (const TFieldType type : types)
        definitions.Add(definitions.UniqueName({}), type);
    auto source = std::make_unique<TRowStore>(definitions);
    for (const QVariantList& values : rows) {
        TRowStore::TRowWriter writer = source->AppendRow();
        for (int column = 0; column < std::ssize(values); ++column)
            writer.SetValue(column, ConvertToFieldType(values[column], types[static_cast<size_t>(column)]));
    }

    // The columns in the other order, after a row of its own, so that neither offsets nor references line up.
    TFieldDefs reversed;
    for (auto type = types.rbegin(); type != types.rend(); ++type)
        reversed.Add(reversed.UniqueName({}), *type);
    TRowStore copy(reversed);
    // In the reversed order column 1 is the wide string. This row shifts the others, so source row
    // r lands in row r + 1.
    copy.AppendRow().SetText(1, u"čevlji"_s);
    const int last = copy.ColumnCount() - 1;
    for (TRowId row = 0; row < source->RowCount(); ++row) {
        TRowStore::TRowWriter writer = copy.AppendRow();
        for (int column = 0; column <= last; ++column)
            writer.CopyCell(last - column, *source, row, column);
    }
    std::vector<std::vector<QVariant>> expected;
    for (TRowId row = 0; row < source->RowCount(); ++row)
        expected.push_back(source->Values(row));
    // With the source gone, a copied cell that merely referred to it could not pass the checks.
    source.reset();

    EXPECT_EQ(copy.Value(0, 1), u"čevlji"_s);
    EXPECT_EQ(expected[1][6], u"Žiri"_s);
    EXPECT_EQ(expected[3][6].toString().size(), 2600);
    for (TRowId row = 0; row < std::ssize(expected); ++row) {
        for (int column = 0; column <= last; ++column) {
            SCOPED_TRACE(::testing::Message() << "row " << row << ", column " << column);
            const QVariant& original = expected[static_cast<size_t>(row)][static_cast<size_t>(column)];
            const QVariant copied = copy.Value(row + 1, last - column);
            // QVariant can call an int and a qint64 of the same number equal, so the type is
            // compared by itself.
            EXPECT_EQ(copied.metaType(), original.metaType());
            EXPECT_EQ(copied, original);
        }
    }
}

TEST(RowStore, TakesLittleMoreRoomThanItsData)
{
    using enum TFieldType;
    TRowStore store = StoreOf({ftInteger, ftFloat, ftString, ftWideString});
    constexpr size_t rows = 50'000;
    for (size_t row = 0; row < rows; ++row) {
        TRowStore::TRowWriter writer = store.AppendRow();
        writer.SetInteger(0, 1);
        writer.SetFloat(1, 2);
        writer.SetText(2, u"1630000000012");
        writer.SetText(3, u"Čevljarstvo Žiri");
    }
    // A row holds 4 + 8 bytes of numbers, 13 characters at one byte and 16 at two, 57 in all. A
    // third more makes 76 a row, or 3,800,000 bytes.
    EXPECT_LT(store.MemoryUsed(), rows * (4 + 8 + 13 + 32) * 4 / 3);
}

} // namespace
} // namespace korvale::fixtures
