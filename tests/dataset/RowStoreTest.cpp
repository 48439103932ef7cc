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
    return QString(row * 7 % 2600, row % 3 == 0 ? u'č' : u'é');
}

TEST(RowStore, ValuesSurviveEditsCompactionAndCopies)
{
    using enum TFieldType;
    TRowStore store = StoreOf({ftString, ftBlob, ftBoolean, ftDate, ftDate, ftDate, ftDate, ftDate, ftLargeint});
    constexpr int rows = 500;
    for (int row = 0; row < rows; ++row) {
        TRowStore::TRowWriter writer = store.AppendRow();
        writer.SetText(0, SampleText(row));
        writer.SetBytes(1, SampleText(row).toUtf8());
        writer.SetLargeint(8, -row);
    }
    const TRowStore copy = store;
    for (int round = 1; round <= 10; ++round) {
        for (int row = 0; row < rows; ++row)
            store.SetValue(row, 0, SampleText(row + round));
    }

    EXPECT_LT(store.MemoryUsed(), 2 * copy.MemoryUsed());
    for (int row = 0; row < rows; ++row) {
        ASSERT_EQ(copy.Value(row, 0), SampleText(row));
        ASSERT_EQ(store.Value(row, 0), SampleText(row + 10));
        ASSERT_EQ(store.Value(row, 1), SampleText(row).toUtf8());
        ASSERT_TRUE(store.IsNull(row, 2) && store.IsNull(row, 7));
        ASSERT_EQ(store.Value(row, 8), qint64{-row});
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
    EXPECT_LT(store.MemoryUsed(), rows * (4 + 8 + 13 + 32) * 4 / 3);
}

} // namespace
} // namespace korvale::fixtures
