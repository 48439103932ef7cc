/*
 * Checks the Windows-1250 conversion, the text helpers, delimited text and TStringList against
 * fixed expectations. Lists are written as one text with bars and split by Items, which keeps the
 * tables short. Splitting and joining are also tested as a pair, since a joined list has to come
 * back with the same items.
 */
#include "platform/Text.h"

#include "platform/Exception.h"
#include "platform/StringList.h"
#include "platform/Windows1250.h"

#include <gmock/gmock.h>

#include <iconv.h>

namespace korvale {

namespace {

QStringList Items(QStringView separatedByBars)
{
    // An empty text gives one empty item and not an empty list, a difference that the round trips
    // below depend on.
    return separatedByBars.toString().split(u'|');
}

TEST(Windows1250, AgreesWithIconvAndKeepsUndefinedBytes)
{
    iconv_t converter = iconv_open("UTF-16LE", "CP1250");
    for (int code = 0; code < 256; ++code) {
        QByteArray byte(1, static_cast<char>(code));
        // Starts as the byte's own value. Where iconv knows no character for the byte it writes
        // nothing, and the expectation stays the code point of the same number.
        auto expected = static_cast<char16_t>(code);
        char* in = byte.data();
        char* out = reinterpret_cast<char*>(&expected);
        size_t inSize = 1;
        size_t outSize = sizeof expected;
        // The call moves both pointers and lowers both sizes, so they are set up anew for each
        // byte.
        iconv(converter, &in, &inSize, &out, &outSize);
        EXPECT_EQ(FromWindows1250(byte), QString(QChar(expected))) << code;
        EXPECT_EQ(ToWindows1250(QString(QChar(expected))), byte) << code;
    }
    iconv_close(converter);
    // Only č has a byte. U+008A becomes a question mark too, because byte 8A already stands for a
    // letter and could not be read back as that code point.
    EXPECT_EQ(ToWindows1250(u"čèЖ\u008A"),
        "\xE8?"
        "?"
        "?"_ba);
}

TEST(Text, TrimsQuotesAndSplitsLines)
{
    // Control characters go along with blanks, but the no-break space stays.
    EXPECT_EQ(Trim(u"\x01\t a b\u00A0\r\n"), u"a b\u00A0"_s);
    EXPECT_EQ(QuotedStr(u"'it's"), u"'''it''s'"_s);
    EXPECT_EQ(DequotedStr(u"'''it''s'"), u"'it's"_s);
    // LF followed by CR counts as two line ends and gives an empty line between them; the final CR
    // LF opens no further line.
    EXPECT_EQ(SplitLines(u"a\r\nb\n\rc\r\n"), Items(u"a|b||c"));
}

TEST(DelimitedText, SplitsAtBlanksUnlessStrict)
{
    // Without the strict option a blank also separates items. A quote opens quoted text only at
    // the start of an item, and a missing closing quote is accepted.
    const std::tuple<QStringView, QStringView, QStringView> rows[] = {
        {u"a b,c", u"a|b|c", u"a b|c"},
        {u" a , b ", u"a|b", u" a | b "},
        {u",a,,", u"|a||", u"|a||"},
        {u"\"a, \"\"b\"\"\",c\"d", u"a, \"b\"|c\"d", u"a, \"b\"|c\"d"},
        {u"\"open, end", u"open, end", u"open, end"},
    };
    for (const auto& [text, loose, strict] : rows) {
        EXPECT_EQ(SplitDelimitedText(text), Items(loose));
        EXPECT_EQ(SplitDelimitedText(text, {.StrictDelimiter = true}), Items(strict));
    }
    EXPECT_TRUE(SplitDelimitedText(u"").isEmpty());
    // A null quote character switches quoting off, so the semicolon splits even between quotes.
    EXPECT_EQ(SplitDelimitedText(u"\"a;b\"", {u';', QChar(), true}), Items(u"\"a|b\""));
}

TEST(DelimitedText, JoinsSoThatItemsComeBackWhole)
{
    // Blanks and quotes force quoting, and the empty last item shows as the trailing comma.
    EXPECT_EQ(JoinDelimitedText(Items(u"a|b c|d\"|")), u"a,\"b c\",\"d\"\"\","_s);
    for (const TDelimitedTextOptions options : {TDelimitedTextOptions(), {u';', u'\'', true}, {u'\r', u'"', false}}) {
        for (const auto* items : {u"", u"|", u"a||b", u" a |b,c;d|'\"|\r"})
            EXPECT_EQ(SplitDelimitedText(JoinDelimitedText(Items(items), options), options), Items(items));
    }
}

TEST(StringList, SortedFollowsTheAlphabetAndTheDuplicatesRule)
{
    TStringList list;
    list.SetSorted(true);
    list.SetCommaText(u"žaba,Zid,ćup,Čas,cvet,ZID,dan,éa,eb,_x,2");
    // Eleven items go in and ten remain, as ZID repeats Zid. Č and ć are letters of their own
    // after c, while é sorts with e yet does not equal it in the search below.
    EXPECT_EQ(list.Items(), Items(u"_x|2|cvet|Čas|ćup|dan|éa|eb|Zid|žaba"));
    EXPECT_EQ(list.IndexOf(u"čAS"), 3);
    EXPECT_EQ(list.IndexOf(u"ea"), -1);
    EXPECT_THROW(list.Insert(0, u"z"_s), EStringListError);

    list.SetDuplicates(TDuplicates::dupError);
    // The second text is the duplicate, but the first is not added either: the count stays at ten.
    EXPECT_THROW(list.AddStrings(Items(u"new|DAN")), EStringListError);
    EXPECT_EQ(list.Count(), 10);
    list.SetCaseSensitive(true);
    // With case observed, DAN is no longer a duplicate and goes right behind dan at index 5.
    EXPECT_EQ(list.Add(u"DAN"_s), 6);
}

TEST(StringList, HoldsNamedValuesAndTellsOfEachChangeOnce)
{
    TStringList list;
    int changes = 0;
    list.OnChange = [&] { ++changes; };
    list.SetText(u"plain\r\nName=a=b\r\nGone=1");
    EXPECT_EQ(list.Value(u"name"), u"a=b"_s);
    EXPECT_EQ(list.IndexOfName(u"plain"), -1);
    // An empty value removes the whole line instead of leaving "Gone=".
    list.SetValue(u"gone"_s, {});
    list.SetValue(u"Name"_s, u"c"_s);
    list.SetValue(u"New"_s, u"d"_s);
    // Clearing a copy must not reach the handler of the list it came from. The count of 4 is one
    // SetText and three SetValue calls.
    TStringList(list).Clear();
    EXPECT_EQ(list.Text(), u"plain\r\nName=c\r\nNew=d\r\n"_s);
    EXPECT_EQ(changes, 4);
    EXPECT_THROW(list[3], EStringListError);
}

} // namespace

} // namespace korvale
