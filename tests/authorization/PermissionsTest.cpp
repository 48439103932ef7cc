/*
 * Tests a set of permissions in memory: how granting or revoking one carries over to its
 * neighbours, how a period in days limits an update, and how sets are copied or read from columns.
 * Select, update and delete form a ladder that SetGranted and SetPeriod keep consistent, while
 * Assign and Generate bypass it.
 */
#include "authorization/model/Permissions.h"

#include "dataset/MemoryTable.h"
#include "fixtures/ManualClock.h"
#include "platform/Literals.h"

#include <gtest/gtest.h>

namespace korvale {
namespace {

using enum TPermissionState;

QString Text(const TPermissions& permissions)
{
    QStringList items;
    for (const TPermission& permission : permissions) {
        const auto* withPeriod = dynamic_cast<const TPeriodPermission*>(&permission);
        items << (permission.Granted() ? u"+"_s : u"-"_s) + permission.Name()
                + (withPeriod ? QString::number(withPeriod->Period()) : QString());
    }
    return items.join(u' ');
}

// The references are taken while the set is still growing, so New must not move the permissions it
// added before. Names keep the case they were given, but they are matched without regard to it.
class Permissions : public testing::Test {
protected:
    TPermissions Set;
    TPermission& Select = Set.New(u"select"_s, false);
    TPeriodPermission& Update = Set.New(u"UPDATE"_s, false, 7);
    TPermission& Delete = Set.New(u"Delete"_s, false);
    TPermission& Print = Set.New(u"Print"_s, false);
};

TEST_F(Permissions, GrantsGoDownAndRevocationsGoUp)
{
    EXPECT_EQ(Set.CumulativePermission(), u'0');
    // Granting delete pulls in select and update, the latter with the period 32767. Revoking
    // update then takes delete along and leaves select; Print stands outside the ladder and keeps
    // its value.
    Delete.SetGranted(true);
    EXPECT_EQ(Text(Set), u"+select +UPDATE32767 +Delete -Print"_s);
    EXPECT_EQ(Set.CumulativePermission(), u'D');
    Update.SetGranted(false);
    EXPECT_EQ(Text(Set), u"+select -UPDATE0 -Delete -Print"_s);
    EXPECT_EQ(Set.CumulativePermission(), u'R');
    Set.Grant(true);
    EXPECT_EQ(Set.State(), psFull);
    Select.SetGranted(false);
    EXPECT_EQ(Text(Set), u"-select -UPDATE0 -Delete +Print"_s);
    EXPECT_EQ(Set.State(), psMixed);
    EXPECT_EQ(Print.Index(), 3);
}

TEST_F(Permissions, APeriodGrantsAndOnlyGrantResetsIt)
{
    Update.SetPeriod(5);
    EXPECT_EQ(Text(Set), u"+select +UPDATE5 -Delete -Print"_s);
    EXPECT_EQ(Set.CumulativePermission(), u'W');
    Delete.SetGranted(true);
    Print.SetGranted(true);
    EXPECT_EQ(Set.CumulativePeriod(), 5);
    // All four are granted, yet the state is mixed, because a period of 5 is less than a full
    // grant.
    EXPECT_EQ(Set.State(), psMixed);
    Update.SetPeriod(0);
    EXPECT_TRUE(Update.Granted());
    Update.Grant(true);
    EXPECT_EQ(Set.CumulativePeriod(), 32767);
    EXPECT_EQ(TPermissions().State(), psFull);
}

TEST_F(Permissions, APeriodCountsWholeDays)
{
    const fixtures::TManualClock clock(EncodeDateTime(2016, 3, 5, 0, 1, 0));
    EXPECT_FALSE(Update.GrantedPeriod({}));
    Update.Grant(true);
    // This date lies more than 42,000 days back, so 32767 works as no limit and not as a number of
    // days.
    EXPECT_TRUE(Update.GrantedPeriod(EncodeDate(1901, 1, 1)));
    Update.SetPeriod(0);
    EXPECT_TRUE(Update.GrantedPeriod({}));
    EXPECT_TRUE(Update.GrantedPeriod(EncodeDate(2016, 3, 5)));
    EXPECT_TRUE(Update.GrantedPeriod(EncodeDate(2016, 3, 9)));
    // Two minutes before the clock's time, but on the day before, which a period of 0 no longer
    // covers.
    EXPECT_FALSE(Update.GrantedPeriod(EncodeDateTime(2016, 3, 4, 23, 59, 0)));
}

TEST_F(Permissions, CopyingDoesNotCascade)
{
    TPermissions source;
    source.New(u"Update"_s, true, 3);
    source.New(u"Other"_s, true);
    Set.Assign(source);
    EXPECT_EQ(Text(Set), u"-select +Update3 -Delete -Print"_s);

    TPermissions copies;
    copies.Generate(Set, true);
    copies.Generate(source, false);
    // Passing false copies the names with the grants cleared, and Generate appends without
    // merging, so Update appears twice.
    EXPECT_EQ(Text(copies), u"-select +Update3 -Delete -Print -Update0 -Other"_s);

    TPermissions plain;
    plain.New(u"Update"_s, false);
    EXPECT_THROW(Set.Assign(plain), EInvalidCast);
    EXPECT_THROW(plain.CumulativePeriod(), EInvalidCast);
}

TEST(PermissionColumns, BooleanColumnsGiveThePermissions)
{
    using enum TFieldType;
    TMemoryTable row;
    row.FieldDefs().Add(u"anIsInherited"_s, ftBoolean);
    row.FieldDefs().Add(u"ANPERMISSIONSelect"_s, ftBoolean);
    row.FieldDefs().Add(u"anPermissionUpdatePeriod"_s, ftInteger);
    row.FieldDefs().Add(u"anPermissionUpdate"_s, ftBoolean);
    row.FieldDefs().Add(u"anPermissionPrint"_s, ftBoolean);
    row.FieldDefs().Add(u"anPermissionPrintPeriod"_s, ftInteger);
    row.Open();
    row.AppendRecord({true, true, 10, true, false, 4});

    // The period column may come before or after its permission. It counts just for a granted one:
    // Print is false, so its 4 becomes 0.
    TPermissions values;
    values.Generate(row, true);
    EXPECT_EQ(Text(values), u"+Select +Update10 -Print0"_s);
    TPermissions names;
    names.Generate(row, false);
    EXPECT_EQ(Text(names), u"-Select -Update0 -Print0"_s);
}

} // namespace
} // namespace korvale
