/*
 * Checks how QVariant values turn into texts, integers, dates, booleans and amounts, and how two
 * of them compare. The Try functions return nullopt where no conversion exists; their counterparts
 * throw EVariantError. Null and Unassigned are kept apart: both give an empty text, but they
 * differ as integers and in comparisons.
 */
#include "platform/Variant.h"

#include "fixtures/ScopedSettings.h"
#include "platform/Exception.h"

#include <gmock/gmock.h>

#include <cmath>

namespace korvale {

namespace {

using enum TVariantRelationship;

// Texts are written and parsed with the decimal comma and the date order that this member holds in
// place during each test.
class Variants : public testing::Test {
    fixtures::TScopedFormatSettings FSlovenian;
};

TEST_F(Variants, BecomeTextsInTheProcessFormat)
{
    // The uchar is a number and not the letter A, the float must not show the extra digits it gets
    // as a double, and bytes are read as Windows-1250.
    const std::pair<QVariant, QStringView> rows[] = {{Null(), u""}, {Unassigned(), u""}, {true, u"True"},
        {QVariant::fromValue(uchar(65)), u"65"}, {qint64(1234567890123456789), u"1234567890123456789"}, {1.5, u"1,5"},
        {0.1F, u"0,1"}, {TCurrency(12.3456), u"12,3456"}, {QDate(2016, 3, 5), u"5.03.2016"},
        {EncodeTime(18, 7, 6), u"18:07:06"}, {QByteArray("\xE8"), u"č"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(VarToStr(value), text.toString());
    EXPECT_THROW(VarToStr(QVariantList{1}), EVariantError);
    EXPECT_THROW(VarToStr(TDateTime(NAN)), EVariantError);
}

TEST_F(Variants, BecomeIntegersByRoundingToEvenOrNotAtAll)
{
    // True is -1, as all its bits are set. Ties go to the even side, so -2.5 gives -2, but -2.5001
    // is past the tie and gives -3. A text may hold a fraction or a hexadecimal number.
    const std::pair<QVariant, int> rows[] = {{Unassigned(), 0}, {true, -1}, {2.5, 2}, {3.5, 4}, {TCurrency(-2.5), -2},
        {TCurrency(-2.5001), -3}, {u" 12 "_s, 12}, {u"1,5"_s, 2}, {u"$10"_s, 16}};
    for (const auto& [value, number] : rows)
        EXPECT_EQ(TryVarToInt(value), number) << testing::PrintToString(value);
    // Unassigned counts as 0, but Null is refused. 2^31 is one above the largest int, and the
    // highest quint64 must not wrap round to -1.
    for (const QVariant& value : QVariantList{Null(), u""_s, u"x"_s, qint64(1) << 31, ~quint64(0), 1e300, double(NAN)})
        EXPECT_THROW(VarToInt(value), EVariantError) << testing::PrintToString(value);
}

TEST_F(Variants, TextsBecomeDatesBooleansAndAmounts)
{
    // A text that is a plain number counts as days in the TDateTime scale, where 42434 is 5 March
    // 2016.
    for (const QString& text : {u"5.3.2016"_s, u"2016-03-05"_s, u"42434"_s})
        EXPECT_EQ(TryVarToDateTime(text), EncodeDate(2016, 3, 5));
    EXPECT_EQ(TryVarToDateTime(u"True"_s), std::nullopt);
    EXPECT_EQ(TryVarToBool(u"false"_s), false);
    EXPECT_EQ(TryVarToBool(u"2"_s), true);
    EXPECT_EQ(TryVarToBool(u"yes"_s), std::nullopt);
    EXPECT_EQ(VarToCurrency(u"1,1"_s).Scaled(), 11'000);
    // Amounts keep four decimals in a qint64 and end near 9.2e14.
    EXPECT_EQ(TryVarToCurrency(1e15), std::nullopt);
}

TEST_F(Variants, CompareAcrossTypes)
{
    // Two texts compare as texts, so "10" comes before "9", but a text against a number compares
    // as a number. 2^60 and its successor would be equal as doubles. In a negative date the
    // fraction still counts forward: -1.25 is six o'clock and -1.75 eighteen o'clock of the same
    // day.
    const std::tuple<QVariant, QVariant, TVariantRelationship> rows[] = {
        {Null(), Null(), vrEqual},
        {Unassigned(), Unassigned(), vrEqual},
        {Null(), Unassigned(), vrNotEqual},
        {Null(), u""_s, vrNotEqual},
        {Unassigned(), 0, vrNotEqual},
        {1, 1.0, vrEqual},
        {1, 1.25, vrLessThan},
        {qint64(1) << 60, (qint64(1) << 60) + 1, vrLessThan},
        {TCurrency(0.1), 0.1, vrEqual},
        {true, 1, vrEqual},
        {u"10"_s, u"9"_s, vrLessThan},
        {u"9"_s, 10, vrLessThan},
        {u"A"_s, u"a"_s, vrLessThan},
        {u"x"_s, 1, vrNotEqual},
        {TDateTime(-1.25), TDateTime(-1.75), vrLessThan},
        {TDateTime(42434.0000000001), QDate(2016, 3, 5), vrEqual},
        {QVariantList{1, Null()}, QVariantList{u"1"_s, Null()}, vrEqual},
        {QVariantList{1}, QVariantList{1, 2}, vrLessThan},
        {QVariantList{1, 2}, 1, vrNotEqual},
    };
    for (const auto& [left, right, relation] : rows) {
        SCOPED_TRACE(testing::PrintToString(left) + testing::PrintToString(right));
        EXPECT_EQ(VarCompareValue(left, right), relation);
        // Swapping the sides may only turn less into greater; equal and not equal have to hold
        // both ways.
        EXPECT_EQ(VarCompareValue(right, left), relation == vrLessThan ? vrGreaterThan : relation);
    }
}

} // namespace

} // namespace korvale
