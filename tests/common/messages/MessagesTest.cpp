/*
 * Checks that message texts come from the catalogue built into the program, and what a lookup
 * gives when nothing is found.
 */
#include "common/messages/Messages.h"
#include "common/messages/TextProvider.h"
#include "main/Printers.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

TEST(Messages, ComeFromTheCompiledInCatalogue)
{
    EXPECT_EQ(MsgFileCreationFinished(), u"Kreiranje datoteke končano (%s)!"_s);
    EXPECT_EQ(GetMsgText(u"cNone"_s),
        u"Error! Localized text for key \"cNone\" in section \"messages\" of \"NVMSG\" has not been found!"_s);
    EXPECT_THROW(TExeIniTextProvider(u"OTHER"_s, {}).LoadTexts(), EResNotFound);
}

TEST(Messages, AMissingKeyKeepsTheCallersText)
{
    TExeIniTextProvider provider(u"X"_s, u"english"_s);
    QString text = u"own"_s;
    // Nothing has been loaded yet, so the text must stay untouched.
    provider.GetText(text, u"cMsg0243"_s);
    EXPECT_EQ(text, u"own"_s);

    provider.LoadTexts(u"messages"_s);
    provider.GetText(text, u"cMsg0243"_s);
    EXPECT_EQ(text, MsgFileCreationFinished());
}

TEST(Messages, BackslashPairsAreUndoneFirst)
{
    TMemIniFileEx ini;
    // The stored value is a\r\nb\\c\\r\N. Double backslashes shrink first, so \\r becomes \r and
    // then a carriage return, while \c and the capital \N stay.
    ini.SetText(u"[s]\nk=a\\r\\nb\\\\c\\\\r\\N");
    EXPECT_EQ(ini.ReadString(u"s"_s, u"k"_s, {}), u"a\r\nb\\c\r\\N"_s);
}

} // namespace
} // namespace korvale
