#include "common/lib/Lib.h"
#include "fixtures/FakeUserInterface.h"
#include "main/Printers.h"
#include "platform/Variant.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

TEST(Lib, APrivateFacadeHasHelpersOfItsOwn)
{
    const QChar shared = LibDecimalSeparator();
    const auto own = GetLib(true);
    own->Convert().ChangeNumSeparators(u'_', u'|');
    own->Convert().ChangeNumSeparators(QChar(), QChar());

    EXPECT_EQ(own->Convert().FormatNum(u"#,##0.00"_s, 1234.5), u"1_234|50"_s);
    EXPECT_EQ(own->Convert().ToStr(0.25), u"0|25"_s);
    EXPECT_EQ(LibDecimalSeparator(), shared);
    EXPECT_EQ(GetLib(true)->Convert().FormatSettings().DecimalSeparator, shared);
    EXPECT_EQ(&GetLib()->Str(), &GetLib()->Str());
}

TEST(Convert, ReadsAndWritesNumbers)
{
    EXPECT_EQ(TnvConvert::ToInt(u"12a"_s, 7), 7);
    EXPECT_EQ(TnvConvert::ToInt(u"$1F"_s, 0), 31);
    EXPECT_EQ(TnvConvert::ToStr(Q_INT64_C(9223372036854775807)), u"9223372036854775807"_s);
    EXPECT_EQ(TnvConvert::FormatNum(u"#,##0.0"_s, u'.', u',', 1234.5), u"1.234,5"_s);

    double value = 0;
    EXPECT_TRUE(TnvConvert::TextToFloat(u'.', u',', u"2,5"_s, value));
    EXPECT_FALSE(TnvConvert::TextToFloat(u'.', u',', u"x"_s, value));
    EXPECT_EQ(value, 2.5);
}

TEST(Convert, Base64TakesOneByteForEachCharacter)
{
    const std::pair<QString, QString> cases[] = {
        {{}, {}}, {u"f"_s, u"Zg=="_s}, {u"fo"_s, u"Zm8="_s}, {u"foobar"_s, u"Zm9vYmFy"_s}, {u"č"_s, u"6A=="_s}};
    for (const auto& [text, encoded] : cases) {
        EXPECT_EQ(TnvConvert::Encode(text), encoded);
        EXPECT_EQ(TnvConvert::Decode(encoded), text);
    }
    EXPECT_EQ(TnvConvert::Decode(u"Zm8"_s), QString());
    EXPECT_EQ(TnvConvert::Decode(u"Zm8!YmFy"_s), u"fo"_s);
}

TEST(Vrn, EmptyAndUnconvertibleValuesGiveTheFallback)
{
    EXPECT_FALSE(TnvVrn::IsEmpty(u"  "_s, false));
    for (const QVariant& value : {Null(), Unassigned(), QVariant(u"  "_s), QVariant(QVariantList{1, 2})}) {
        EXPECT_EQ(TnvVrn::ToStr(value, u"d"_s), u"d"_s);
        EXPECT_EQ(TnvVrn::ToInt(value, 5), 5);
    }
    EXPECT_EQ(TnvVrn::ToFloat(u"x"_s, 5), 5);
    EXPECT_EQ(TnvVrn::ToInt(u"12"_s, 5), 12);
    EXPECT_EQ(TnvVrn::Coalesce({Null(), u" "_s, 0, 1}), QVariant(0));
}

TEST(Str, FindsItemsInDelimitedText)
{
    const QString text = u"a b;\"c;d\";E"_s;
    EXPECT_EQ(TnvStr::ItemCount(text, u';'), 3);
    EXPECT_EQ(TnvStr::ItemCount(text, u';', u'\''), 4);
    EXPECT_EQ(TnvStr::ItemAtIndex1(text, 1, u';'), u"a b"_s);
    EXPECT_EQ(TnvStr::ItemAtIndex(text, 1, u';', 0), u"c;d"_s);
    EXPECT_EQ(TnvStr::ItemAtIndex(text, 3, u';'), QString());
    EXPECT_EQ(TnvStr::ItemIndex(u"e"_s, text, u';'), 2);
    EXPECT_EQ(TnvStr::ItemLast(text, u';'), u"E"_s);
    EXPECT_EQ(TnvStr::ItemLast({}, u';'), QString());
}

TEST(Str, TheLastChosenTestDecidesAMatch)
{
    using enum TItemMatchOption;
    const QStringList array{u"abX"_s, u"Xab"_s, u"b"_s, u"AB"_s, u"ab"_s};
    const std::pair<TItemMatchOptions, int> cases[] = {{{}, 3}, {imCaseSensitive, 4}, {imStartsWith, 0},
        {imStartsWith | imEndsWith, 1}, {imEndsWith | imContains, 2}, {imContains | imEquals, 3}};
    for (const auto& [options, expected] : cases)
        EXPECT_EQ(TnvStr::ItemIndexInArray(u"ab"_s, array, -1, options), expected) << options.toInt();
    EXPECT_EQ(TnvStr::ItemIndexInArray(u"ab"_s, array, 4), 4);
    EXPECT_FALSE(TnvStr::ItemInArray(u"ab"_s, array, 9));
}

TEST(Str, CutsPadsJoinsAndEscapes)
{
    const std::pair<QString, QString> cases[] = {
        {TnvStr::CutToLength(u"abcdef"_s, 2, false), u"ef"_s},
        {TnvStr::CutToLength(u"abcdef"_s, -1, true), {}},
        {TnvStr::AddLeadingZeros(u"42"_s, 5), u"00042"_s},
        {TnvStr::FixLengthStrL(u"12345"_s, 3, u'#', false), u"###"_s},
        {TnvStr::FixLengthStrL(u"12345"_s, 3, u'#', true), u"123"_s},
        {TnvStr::FixLengthStrL(u"1"_s, 3, u'#', false), u"1##"_s},
        {TnvStr::AddToText({u"x"_s, u" "_s, u"y"_s}, u","_s, true), u"y,x"_s},
        {TnvStr::ToRichText(u"{é\\č}"_s), u"\\{\\'e9\\\\č\\}"_s},
        {TnvStr::Replace(u"aAa"_s, u"A"_s, 1, TReplaceFlag::rfIgnoreCase), u"1Aa"_s},
        {TnvStr::Replace(u"aAa"_s, u"a"_s, Null(), TReplaceFlag::rfReplaceAll), u"A"_s},
        {TnvStr::Replace(u"aAa"_s, Null(), 1, TReplaceFlag::rfReplaceAll), u"aAa"_s},
        {TnvStr::FirstDifferentChar(u"01ı"_s, "01"), u"ı"_s},
        {TnvStr::Coalesce({u"a"_s, u" "_s, u"c"_s}, 1).toString(), u"c"_s},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
    EXPECT_EQ(TnvStr::Pos(u"a"_s, u"abca"_s, 1), 3);
}

TEST(Str, TellsUtf16FromEightBitText)
{
    EXPECT_TRUE(TnvStr::IsTextUnicode(u"Račun številka 12"_s));
    EXPECT_FALSE(TnvStr::IsTextUnicode(u"\x6152\x7563\x206E\x7473\x7665\x6C69\x616B"_s));
}

TEST(Str, ReplacesOnlyATextOnTheClipboard)
{
    fixtures::TFakeUserInterface user;
    EXPECT_FALSE(TnvStr::CopyToClipboard(u"new"_s));
    EXPECT_FALSE(user.Clipboard);
    user.Clipboard = u"old"_s;
    EXPECT_TRUE(TnvStr::CopyToClipboard(u"new"_s));
    EXPECT_EQ(user.Clipboard, u"new"_s);
}

TEST(Str, AHookedResourceStringOutlivesTheHelper)
{
    const QString before = LoadResourceString(TResourceString::rsMsgDlgConfirm);
    GetLib(true)->Str().HookResourceString(TResourceString::rsMsgDlgConfirm, u"Potrdi"_s);
    EXPECT_EQ(LoadResourceString(TResourceString::rsMsgDlgConfirm), u"Potrdi"_s);
    ReplaceResourceString(TResourceString::rsMsgDlgConfirm, before);
}

} // namespace
} // namespace korvale
