#include "common/classes/CTInstance.h"
#include "common/classes/ComponentLink.h"
#include "common/classes/Value.h"
#include "common/lib/Lib.h"
#include "fixtures/ScopedSettings.h"

#include <QScopeGuard>

#include <limits>

#include <gmock/gmock.h>

namespace korvale {
namespace {

class TFormX : public QObject { };

TEST(CTInstance, ATypedReadTakesTheValueAndOnlyAWriteFiresTheEvent)
{
    TCTInstance instance;
    int writes = 0;
    instance.OnWrite = [&](TCTInstance&) { ++writes; };

    instance.SetValue(u"12"_s);
    EXPECT_FALSE(instance.IsEmpty());
    EXPECT_EQ(instance.AsVariant(), u"12"_s);
    EXPECT_EQ(instance.AsInteger(5), 12);
    EXPECT_EQ(instance.AsInteger(5), 5);
    EXPECT_EQ(writes, 1);
}

TEST(CTInstance, TheFallbackStandsForWhatIsBlankOrDoesNotConvert)
{
    const fixtures::TScopedFormatSettings slovenian;
    TCTInstance instance;
    const auto holding = [&](const QVariant& value) -> TCTInstance& {
        instance.SetValue(value);
        return instance;
    };

    EXPECT_EQ(holding(Null()).AsString(u"none"_s), u"none"_s);
    EXPECT_TRUE(holding(u"  "_s).AsBoolean(true));
    EXPECT_TRUE(holding(u"perhaps"_s).AsBoolean(true));
    EXPECT_FALSE(holding(0).AsBoolean(true));
    EXPECT_EQ(holding(u" "_s).AsChar(u'?'), u'?');
    EXPECT_EQ(holding(u"Tx"_s).AsChar(u'?'), u'T');
    EXPECT_EQ(holding(u"x"_s).AsFloat(2.5), 2.5);
    EXPECT_EQ(holding(u"1,23456"_s).AsCurrency(), TCurrency::FromScaled(12346));
    // Beyond what a double holds to the last of its four decimals.
    const TCurrency exact = TCurrency::FromScaled(10'000'000'000'000'001);
    EXPECT_EQ(holding(Null()).AsCurrency(exact), exact);
    EXPECT_EQ(holding(u"x"_s).AsCurrency(exact), exact);
    EXPECT_EQ(holding(u""_s).AsVariant(7), 7);
}

TEST(CTInstance, ACurrencyIsTheFloatingPointValueRounded)
{
    const fixtures::TScopedFormatSettings slovenian;
    const TCurrency largest = TCurrency::FromScaled(std::numeric_limits<qint64>::max());
    // The nearest doubles lie just above 0.00005 and just below 0.00015: no tie is left to round to even.
    const std::pair<QVariant, TCurrency> cases[] = {{u"0,00005"_s, TCurrency::FromScaled(1)},
        {u"0,00015"_s, TCurrency::FromScaled(1)}, {0.00005, TCurrency::FromScaled(1)}, {largest, largest},
        {u"1e300"_s, TCurrency::FromScaled(7)}};
    for (const auto& [value, expected] : cases) {
        TCTInstance instance;
        instance.SetValue(value);
        EXPECT_EQ(instance.AsCurrency(TCurrency::FromScaled(7)), expected) << value.toString().toStdString();
    }
}

TEST(CTInstance, ADateComesFromATextOrANumber)
{
    const fixtures::TScopedFormatSettings slovenian;
    TnvConvert& convert = GetLib()->Convert();
    const auto restore = qScopeGuard([&, settings = convert.FormatSettings()] { convert.SetFormatSettings(settings); });
    convert.ChangeDateSeparator(u'.');

    const TDateTime exact = EncodeDateTime(2016, 3, 5, 8, 7, 6).AddMSecs(250);
    const std::pair<QVariant, TDateTime> cases[] = {{u"01.02.2016"_s, EncodeDate(2016, 2, 1)},
        {42000, EncodeDate(2014, 12, 27)}, {exact, exact}, {u"no.date"_s, TDateTime(0)}, {Null(), TDateTime(9)}};
    for (const auto& [value, expected] : cases) {
        TCTInstance instance;
        instance.SetValue(value);
        EXPECT_EQ(instance.AsDateTime(TDateTime(9)), expected);
    }
}

TEST(ComponentLink, ForgetsOnlyTheComponentThatItHoldsNow)
{
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    TComponentLink link;
    link.SetComponent(first.get());
    link.SetComponent(second.get());

    first.reset();
    EXPECT_EQ(link.Component(), second.get());
    second.reset();
    EXPECT_EQ(link.Component(), nullptr);
}

TEST(NVComponent, IsNamedForItsClassItsOwnerAndItsNumber)
{
    TFormX form;
    TNVComponent unowned;
    TNVComponent owned(&form);
    owned.SetUniqueName();

    EXPECT_EQ(unowned.GetNamePrefix(), u"TNVComponent_Nil_"_s);
    EXPECT_EQ(owned.objectName(), u"TNVComponent_TFormX_%1"_s.arg(unowned.MyClassId() + 1));
}

TEST(Value, AnOwnerKeepsOneValueForEachLink)
{
    QObject owner;
    QObject first;
    auto second = std::make_unique<QObject>();
    TnvValue::SetValue(1, &owner, &first);
    TnvValue::SetValue(2, &owner, second.get());
    TnvValue::SetValue(3, &owner, &first);

    EXPECT_EQ(TnvValue::GetValue(&owner, &first), 3);
    EXPECT_EQ(TnvValue::GetValue(&owner, &owner), Unassigned());
    EXPECT_EQ(TnvValue::GetLink(&owner), second.get());
    second.reset();
    EXPECT_EQ(TnvValue::GetLink(&owner), nullptr);

    TnvValue::SetLink(&owner, &owner);
    EXPECT_EQ(TnvValue::GetLink(&owner), &owner);
    EXPECT_EQ(TnvValue::GetValue(&owner, &owner), Unassigned());
    EXPECT_EQ(owner.children().size(), 2);
}

} // namespace
} // namespace korvale
