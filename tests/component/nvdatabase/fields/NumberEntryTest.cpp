/*
 * Checks how typed numbers are cleaned and how that cleaning is put in front of a field's text
 * handler. The tests run with a decimal comma, in the library's shared converter as well as in the
 * format settings.
 */
#include "component/nvdatabase/fields/NumberEntry.h"

#include "common/lib/Convert.h"
#include "common/lib/Lib.h"
#include "component/nvdatabase/Dataset.h"
#include "dataset/MemoryTable.h"
#include "fixtures/ScopedSettings.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

using enum TNumberMode;

// Previous is initialized before the constructor body changes the shared converter, so the
// destructor can restore the earlier settings.
class NumberEntry : public testing::Test {
protected:
    NumberEntry() { GetLib()->Convert().SetFormatSettings(TFormatSettings::Slovenian()); }
    ~NumberEntry() override { GetLib()->Convert().SetFormatSettings(Previous); }

    TFormatSettings Previous = GetLib()->Convert().FormatSettings();
    fixtures::TScopedFormatSettings Slovenian;
};

TEST_F(NumberEntry, CleansWhatPeopleType)
{
    // With both separators present, the last one is the decimal: 1,234.5 gives 1234,5. Integer
    // mode drops separators without rounding, so 3,5 gives 35. Parentheses mean a minus, and a
    // minus inside them does not cancel it.
    const struct {
        QString Typed;
        TNumberMode Mode;
        QString Cleaned;
    } cases[]{
        {u" 1.234,50 "_s, nmFloat, u"1234,50"_s},
        {u"1,234.5"_s, nmFloat, u"1234,5"_s},
        {u"1.234.567"_s, nmFloat, u"1234567"_s},
        {u"1,2,3"_s, nmFloat, u"12,3"_s},
        {u"3,5"_s, nmInteger, u"35"_s},
        {u"12,5 -"_s, nmFloat, u"-12,5"_s},
        {u"12+"_s, nmFloat, u"12"_s},
        {u"- € 3"_s, nmFloat, u"-3"_s},
        {u"(7)"_s, nmInteger, u"-7"_s},
        {u"(-7)"_s, nmInteger, u"-7"_s},
        {u"$ 1E3 kg"_s, nmFloat, u"1E3"_s},
        {u"."_s, nmFloat, {}},
        {u"("_s, nmFloat, u"("_s},
    };
    for (const auto& row : cases)
        EXPECT_EQ(CleanNumberText(row.Typed, row.Mode), row.Cleaned) << qPrintable(row.Typed);

    EXPECT_EQ(TnvDataset::StrToFloatFix(u"1.234,5-"_s), QVariant(-1234.5));
    EXPECT_EQ(TnvDataset::StrToIntFix(u"1.234"_s), QVariant(1234));
    // A letter between digits is not stripped, so the conversion fails.
    EXPECT_THROW(TnvDataset::StrToFloatFix(u"1x2"_s), EConvertError);
}

TEST_F(NumberEntry, StandsInFrontOfAFieldsOwnHandlerUntilRemoved)
{
    TMemoryTable table;
    TField& price = table.AddField({u"price"_s, TFieldType::ftFloat});
    TField& count = table.AddField({u"count"_s, TFieldType::ftInteger});
    TField& name = table.AddField({u"name"_s, TFieldType::ftString});
    QStringList received;
    count.OnSetText = [&](TField&, const QString& text) { received << text; };
    table.Open();
    table.Append();
    // Count is listed twice on purpose: after a second installation its handler must still receive
    // each text once, already cleaned. The string field must keep its text as typed.
    for (TField* field : {&price, &count, &count, &name}) {
        InstallNumberEntry(*field);
        field->SetText(u"1.234,5"_s);
    }
    // After removal the field's own handler gets the raw text again.
    RemoveNumberEntry(count);
    count.SetText(u"1.2"_s);

    EXPECT_EQ(price.AsFloat(), 1234.5);
    EXPECT_EQ(name.AsString(), u"1.234,5"_s);
    EXPECT_THAT(received, testing::ElementsAre(u"12345"_s, u"12345"_s, u"1.2"_s));
    EXPECT_THROW(price.SetText(u"1x2"_s), Exception);
}

} // namespace
} // namespace korvale
