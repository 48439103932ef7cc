/*
 * Checks how keys are written into one text and read back, and how a typed text decides which keys
 * are checked and which are listed.
 */
#include "lookup/checkcombo/KeyText.h"
#include "platform/Literals.h"

#include <gtest/gtest.h>

namespace korvale {

namespace {

TEST(KeyText, QuotesWhatWouldNotBeReadBack)
{
    const QStringList keys{u"A"_s, u"O'K"_s, u"B 1"_s, u"C,D"_s, u"'E'"_s, u" "_s, u"*"_s};
    // A quote inside a key needs no quoting, but one at its start does and is then doubled. The
    // key * is quoted because a bare * means all keys.
    EXPECT_EQ(BuildKeyText(keys, u","_s, false), u"A,O'K,'B 1','C,D','''E''',' ','*'"_s);
    EXPECT_EQ(BuildKeyText(keys.first(2), u","_s, true), u"'A','O''K'"_s);
    EXPECT_EQ(BuildKeyText({u"A;B"_s, u"C"_s}, u";"_s, false), u"'A;B';C"_s);
    for (const bool quotesAll : {false, true})
        EXPECT_EQ(SplitKeyText(BuildKeyText(keys, u","_s, quotesAll), u","_s), keys);
    // Empty entries are skipped, even a quoted one.
    EXPECT_EQ(SplitKeyText(u",A B,,'',C,"_s, u","_s), (QStringList{u"A B"_s, u"C"_s}));
}

TEST(KeyText, ChecksAndListsKeysByEntriesAndPatterns)
{
    const QStringList keys{u"A"_s, u"A.1"_s, u"A_1"_s, u"AB1"_s, u"b1"_s, u"B2"_s};
    const QString all = keys.join(u' ');
    const struct {
        QString Text;
        QString Checked;
        QString CheckedWithPatterns;
        QString Listed;
        QString AlwaysListed;
    } cases[] = {
        {{}, {}, {}, all, all},
        {u"*"_s, all, all, all, all},
        {u"B2,A,"_s, u"A B2"_s, u"A B2"_s, all, all},
        {u"ab"_s, {}, {}, all, u"AB1"_s},
        {u"B%"_s, {}, u"b1 B2"_s, u"b1 B2"_s, u"b1 B2"_s},
        {u"_1,B2,AB"_s, u"B2"_s, u"b1 B2"_s, u"AB1 b1 B2"_s, u"AB1 b1 B2"_s},
        {u"A._"_s, {}, u"A.1"_s, u"A.1"_s, u"A.1"_s},
        {u"[ab][2-9]"_s, {}, u"B2"_s, u"B2"_s, u"B2"_s},
        {u"A["_s, {}, all, all, all},
        {u"A_1"_s, u"A_1"_s, u"A_1"_s, all, all},
    };
    // Entries narrow the list only when one of them is a pattern or alwaysFilter is set, so ab
    // alone lists everything or just AB1. A_1 is itself a key and is not read as a pattern, which
    // would also match A.1 and AB1. The unclosed A[ matches every key.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.Text.toStdString());
        const TKeySelection selection(row.Text, u","_s, keys);
        const auto listed = [&](bool alwaysFilter) {
            QStringList found;
            for (const int index : selection.ListedIndexes(alwaysFilter))
                found << keys[index];
            return found.join(u' ');
        };
        EXPECT_EQ(selection.CheckedKeys(false).join(u' '), row.Checked);
        EXPECT_EQ(selection.CheckedKeys(true).join(u' '), row.CheckedWithPatterns);
        EXPECT_EQ(listed(false), row.Listed);
        EXPECT_EQ(listed(true), row.AlwaysListed);
    }
}

} // namespace

} // namespace korvale
