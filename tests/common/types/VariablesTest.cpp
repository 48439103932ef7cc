/*
 * Exercises a list of named variables through its typed reads, its reordering, its copying and its
 * read-only state. Parse builds a list from comma text and Text turns one back, so several tests
 * compare content and order as one string. Objects and interfaces are checked through getters of
 * their own.
 */
#include "common/types/Variables.h"
#include "main/Printers.h"
#include "platform/Exception.h"
#include "platform/Literals.h"
#include "platform/Variant.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

TnvVariables Parse(QStringView commaText)
{
    TStringList lines;
    lines.SetCommaText(commaText);
    TnvVariables variables;
    variables.AddFromStrings(lines);
    return variables;
}

QString Text(const TnvVariables& variables)
{
    TStringList lines;
    variables.SaveToStrings(lines);
    return lines.CommaText();
}

TEST(Variables, TypedReadsFallBackOrRaise)
{
    TnvVariables variables = Parse(u"flag=true,word=a=b");
    variables.SetAsinteger(u"n"_s, 5);

    EXPECT_EQ(variables.GetVariable(u"N"_s).typeId(), QMetaType::QString);
    EXPECT_EQ(variables.GetInt(u"n"_s, 7), 5);
    EXPECT_EQ(variables.GetS(u"word"_s), u"a=b"_s);
    EXPECT_TRUE(variables.GetBool(u"flag"_s, false));
    EXPECT_THROW(variables.GetBool(u"word"_s, false), EConvertError);
    EXPECT_EQ(variables.GetAsinteger(u"word"_s), -1);

    EXPECT_TRUE(VarIsNull(variables.GetVariable(u"none"_s)));
    EXPECT_EQ(variables.GetInt(u"none"_s, 7), 7);
    // The list holds three entries, 0 to 2, so index 3 is past the end and reads as 0.
    EXPECT_EQ(variables.GetValue(3), QVariant(0));
}

TEST(Variables, ValuesMoveWithTheirNames)
{
    TnvVariables variables = Parse(u"d=1,b=2,c=3");
    // A name already present is moved, not doubled, and its value starts over: c=3 at the end
    // becomes c=0 in front.
    variables.Insert(0, u"C"_s);
    EXPECT_THROW(variables.Insert(3, u"b"_s), EStringListError);
    EXPECT_EQ(Text(variables), u"c=0,d=1,b=2"_s);

    variables.SetSorted(true);
    variables.SetVariable(u"a"_s, 4);
    variables.Delete(u"C"_s);
    variables.Delete(u"none"_s);
    EXPECT_EQ(Text(variables), u"a=4,b=2,d=1"_s);
}

TEST(Variables, CopyToAppendsBackwardsAndAssignReplacesTheObjects)
{
    QObject first;
    QObject second;
    TnvVariables source = Parse(u"a=1,b=2");
    source.AddObject(u"o"_s, &first);
    source.AddObject(u"O"_s, &second);

    TnvVariables target = Parse(u"z=0");
    // Copying runs from the last object to the first, so second arrives before first and is the
    // one a search for o finds.
    source.CopyTo(&target);
    EXPECT_EQ(Text(target), u"z=0,b=2,a=1"_s);
    EXPECT_EQ(target.GetObject(u"o"_s), &second);

    target.Assign(source);
    // Values are merged, so z stays and the count is three; objects are replaced, so there are two
    // and not four.
    EXPECT_EQ(target.Count(), 3);
    EXPECT_EQ(target.CountObj(), 2);
    EXPECT_EQ(target.GetObject(u"o"_s), &first);
}

TEST(Variables, ClearKeepsTheInterfaces)
{
    TnvVariables variables = Parse(u"a=1");
    const auto service = std::make_shared<int>();
    variables.AddInterface(u"service"_s, service);
    variables.Clear();
    EXPECT_EQ(variables.Count(), 0);
    EXPECT_EQ(variables.GetInterface<int>(u"SERVICE"_s), service);
    EXPECT_EQ(variables.GetInterface<int>(u"none"_s), nullptr);
}

TEST(Variables, AReadOnlyListIgnoresChanges)
{
    struct TFrozen : TnvVariables {
        TFrozen()
            : TnvVariables(Parse(u"b=1,a=2"))
        {
            SetReadOnly(true);
        }
    } frozen;
    Parse(u"c=3").CopyTo(&frozen);
    frozen.SetValue(0, 9);
    frozen.SetSorted(true);
    frozen.Delete(0);
    frozen.Clear();
    EXPECT_EQ(Text(frozen), u"b=1,a=2"_s);
}

} // namespace
} // namespace korvale
