/*
 * Checks the removal of every criterion on one field from an SQL condition, together with the AND
 * or OR that tied it in. The tables pair a condition with what must be left of it; the last test
 * repeats this with hundreds of criteria.
 */
#include "common/sql/Criterion.h"
#include "main/Printers.h"
#include "platform/Literals.h"

#include <gmock/gmock.h>

namespace korvale {
namespace {

TEST(SqlCriterion, EveryCriterionOnAFieldGoesWithItsJointAndNothingElse)
{
    // The field also counts when qualified, as in t.[d]. A mention inside a string, a function
    // call, a CASE or a subquery stays, as do :d, dd and x.d.y. The AND within BETWEEN belongs to
    // the criterion, so "a = 1 OR d BETWEEN :f AND :t AND b = 1" gives "a = 1 OR b = 1".
    const std::pair<QString, QString> cases[] = {
        {u"d >= '2016-03-05' AND d < '2016-03-06' AND a = 'Kos'"_s, u"a = 'Kos'"_s},
        {u"a = 'It d = 1' and D > :d"_s, u"a = 'It d = 1'"_s},
        {u"isnull(d, 0) > 0 AND year(d) = 2016 AND t.[d] <> :d"_s, u"isnull(d, 0) > 0 AND year(d) = 2016"_s},
        {u"iif(d > :d AND b = 1, 1, 0) = 1"_s, u"iif(d > :d AND b = 1, 1, 0) = 1"_s},
        {u"CASE WHEN d > 1 AND b = 1 THEN 1 END = 1 AND d = 2"_s, u"CASE WHEN d > 1 AND b = 1 THEN 1 END = 1"_s},
        {u"k IN (SELECT k FROM u WHERE d = 1) OR d IS NULL"_s, u"k IN (SELECT k FROM u WHERE d = 1)"_s},
        {u"a = 1 OR d BETWEEN :f AND :t AND b = 1"_s, u"a = 1 OR b = 1"_s},
        {u"(d = 1 OR NOT d LIKE 'x%') AND c = 3"_s, u"c = 3"_s},
        {u"dd = 1 AND x.d.y = 1"_s, u"dd = 1 AND x.d.y = 1"_s},
        {u"d = 1 AND d <> 2"_s, {}},
        {u"d != 1 AND d !< 2 AND a = 2"_s, u"a = 2"_s},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(WithoutCriteria(condition, u"d"), expected) << condition.toStdString();
}

// Each mention is judged on the text that the cuts before it left, read again: a cut can complete a criterion that
// stood before it, and what meets where it was cut can be a token of its own.
TEST(SqlCriterion, WhatACutLeavesIsReadAsItStands)
{
    // In the first case, cutting the second criterion leaves "d < -1", now complete, so it goes
    // too. In the second, the two minus signs meet and start a comment, which hides "d = 2" from
    // the search.
    const std::pair<QString, QString> cases[] = {
        {u"d < OR d IS NOT NULL -1"_s, {}},
        {u"a = - AND d IS NULL-1 AND d = 2"_s, u"a = --1 AND d = 2"_s},
        {u"a = 1 AND d IS NULL.5 AND d = 1"_s, u"a = 1.5"_s},
        {u"a = b AND d IN (1)c AND d = 1"_s, u"a = b c"_s},
        {u"a = 1 /* x */ AND d = 1 /* y */ AND d = 2 OR b = 2"_s, u"a = 1 /* x */  /* y */  OR b = 2"_s},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(WithoutCriteria(condition, u"d"), expected) << condition.toStdString();
}

TEST(SqlCriterion, HundredsOfCriteriaGoAsAFewDo)
{
    QStringList keys;
    for (int key = 0; key < 800; ++key)
        keys << u"acKey = '%1'"_s.arg(key);
    // Once the last of the 800 keys is gone, the empty parentheses go with their AND.
    EXPECT_EQ(WithoutCriteria(u"acKind = 'a' AND ("_s + keys.join(u" OR "_s) + u')', u"acKey"), u"acKind = 'a'"_s);

    // The d inside isnull() has to stay, so the search must step past 200 such mentions and still
    // find each criterion between them.
    const QString kept = QStringList(200, u"isnull(d, i) = 1"_s).join(u" AND "_s);
    EXPECT_EQ(WithoutCriteria(QStringList(200, u"isnull(d, i) = 1 AND d = i"_s).join(u" AND "_s), u"d"), kept);
}

} // namespace
} // namespace korvale
