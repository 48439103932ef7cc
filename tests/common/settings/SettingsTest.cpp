/*
 * Checks the key lists that hold settings as name=value lines, and the reading of command-line
 * switches. The lists are installed process-wide for each key type, so each test that installs one
 * takes it out again.
 */
#include "common/settings/KeyTypeLists.h"
#include "common/settings/ParamRead.h"
#include "main/Printers.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

using enum TIniKeyType;

TEST(KeyTypeLists, AChangeIsStoredAndMarked)
{
    // The first line is the change flag, whatever its name. It turns to T only on a real change:
    // setting A=1 over a=1 leaves F, because names ignore case. An empty list gets a flag called
    // Changed.
    const struct {
        QString Before;
        QString Name;
        QString Value;
        QString After;
    } cases[] = {
        {u"Mark=F"_s, u"a"_s, u"1"_s, u"Mark=T,a=1"_s},
        {u"Mark=F,a=1"_s, u"A"_s, u"1"_s, u"Mark=F,a=1"_s},
        {u"Mark=F,a=1"_s, u"a"_s, u"2"_s, u"Mark=T,a=2"_s},
        {u"Mark=F,a=1"_s, u"a"_s, {}, u"Mark=T"_s},
        {u"Mark=F,a=b=c"_s, u"a"_s, {}, u"Mark=T,a=b="_s},
        {u"Mark=F"_s, u" "_s, u"1"_s, u"Mark=F"_s},
        {{}, u"a"_s, u"1"_s, u"Changed=T,a=1"_s},
    };
    const auto list = std::make_shared<TStringList>();
    InstallKeyTypeList(ktUser, list);
    for (const auto& [before, name, value, after] : cases) {
        list->SetCommaText(before);
        SetKeyTypeValue(ktUser, name, value);
        EXPECT_EQ(list->CommaText(), after);
    }

    // The last case left Changed=T,a=1. Neither ktNone nor ktMachine, which has no list, may alter
    // it, so "a" still reads 1 and ktMachine gives the default 10.
    SetKeyTypeValue(ktNone, u"a"_s, u"9"_s);
    SetKeyTypeValue(ktMachine, u"a"_s, u"9"_s);
    EXPECT_EQ(GetKeyTypeValue(ktUser, u"A"_s, u"10"_s), u"1"_s);
    EXPECT_EQ(GetKeyTypeValue(ktUser, u"b"_s, u"10"_s), u"10"_s);
    EXPECT_EQ(GetKeyTypeValue(ktMachine, u"a"_s, u"10"_s), u"10"_s);
    InstallKeyTypeList(ktUser, nullptr);
}

TEST(KeyTypeLists, RefusesWhatWouldNotReadBackAsOneLine)
{
    const auto list = std::make_shared<TStringList>(QStringList{u"Mark=F"_s});
    InstallKeyTypeList(ktCompany, list);
    // An equals sign in the name or a line break in either part would read back as a different
    // setting, or as two.
    const std::pair<QString, QString> settings[] = {
        {u"a=b"_s, u"1"_s},
        {u"a\nb"_s, u"1"_s},
        {u"a"_s, u"1\r\nThread_MaxConnections=99"_s},
        {u"a"_s, u"1\r"_s},
    };
    for (const auto& [name, value] : settings) {
        EXPECT_THROW(SetKeyTypeValue(ktCompany, name, value), EArgumentException) << name.toStdString();
        // A refused setting must not even turn the change flag.
        EXPECT_EQ(list->Items(), QStringList{u"Mark=F"_s});
    }

    // An equals sign in the value is harmless, since a line is split at its first one.
    SetKeyTypeValue(ktCompany, u"a"_s, u"b=c"_s);
    TStringList stored;
    stored.SetText(list->Text());
    EXPECT_EQ(stored.Value(u"a"), u"b=c"_s);
    EXPECT_EQ(stored.Count(), 2);
    InstallKeyTypeList(ktCompany, nullptr);
}

TEST(ParamRead, ASwitchMatchesOnlyAsAWhole)
{
    // Blanks around a switch and its case don't matter.
    EXPECT_TRUE(TnvParamRead({u"x"_s, u" /autotest "_s}).IsAutotest());

    // /AUTOTESTLOG must not pass for /AUTOTEST, and -windbg shows that a dash works like a slash.
    const TnvParamRead reader({u"/AUTOTESTLOG=SKINC"_s, u"/AUTOTESTLOG=SQLX"_s, u"-windbg"_s});
    EXPECT_FALSE(reader.IsAutotest());
    EXPECT_THAT(reader.IsAutotestLog(), testing::FieldsAre(true, false, false));
    EXPECT_TRUE(reader.IsDebuggerLog());
}

TEST(ParamRead, ReadsTheProgramsOwnArguments)
{
    QStringList given;
    for (const std::string& argument : testing::internal::GetArgvs())
        given.append(QString::fromStdString(argument));
    // The first entry is the program's own name.
    EXPECT_EQ(ProgramArguments(), given.mid(1));
}

} // namespace
} // namespace korvale
