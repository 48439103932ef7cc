/*
 * Compares column names with the form in which they go into a statement: plain where possible,
 * otherwise in brackets.
 */
#include "sqlserver/ObjectName.h"

#include "platform/Literals.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

TEST(ColumnName, IsPlainOnlyWhenItIsAWordThatTheServerDoesNotReserve)
{
    // Reserved words are matched whole and in any case, so Key is bracketed and Keys is not. A
    // closing bracket inside a name is doubled, and a letter outside ASCII such as Š needs no
    // brackets.
    const std::pair<QString, QString> cases[] = {
        {u"anKey"_s, u"anKey"_s},
        {u"Keys"_s, u"Keys"_s},
        {u"Key"_s, u"[Key]"_s},
        {u"order"_s, u"[order]"_s},
        {u"Add"_s, u"[Add]"_s},
        {u"WriteText"_s, u"[WriteText]"_s},
        {u"current_user"_s, u"[current_user]"_s},
        {u"IdentityCol"_s, u"[IdentityCol]"_s},
        {u"Identity_Insert"_s, u"[Identity_Insert]"_s},
        {u"Try_Convert"_s, u"[Try_Convert]"_s},
        {u"TSEqual"_s, u"[TSEqual]"_s},
        {u"a b"_s, u"[a b]"_s},
        {u"x]y"_s, u"[x]]y]"_s},
        {u"Šifra"_s, u"Šifra"_s},
    };
    for (const auto& [name, written] : cases)
        EXPECT_EQ(PlainOrQuotedName(name), written) << qPrintable(name);
}

} // namespace
} // namespace korvale
