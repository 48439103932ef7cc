/*
 * Tests how the authorization check caches lists of rights, telling a cached answer from a loaded
 * one by the requests that the test server records. Prepare names the user and starts a background
 * load, and a check that finds no list loads it itself. Clear and writes through the model make
 * the next check read again, while an unknown name can cause a reload once the manual clock has
 * moved on. Faults, held requests and a stopped server then probe whether a denial stays a denial
 * on these paths.
 */
#include "authorization/check/ThreradPrepareListAuth.h"
#include "authorization/model/Authorization.h"
#include "authorization/model/Kinds.h"
#include "fixtures/Authorization.h"
#include "fixtures/EveryFault.h"
#include "fixtures/ManualClock.h"

#include <thread>

namespace korvale {
namespace {

using namespace fixtures;
using namespace std::chrono_literals;
using testdb::TMatch;
using enum TnvAuthEntityPermissions;
using enum TnvAuthPermission;

class CacheThreaded : public TAuthorizationTest {
protected:
    bool MayRead(const QString& function) { return Service.Check(function, atpSelect); }
    size_t TreeLoads() const { return Server.Requests(TreeProcedure).size(); }
    // Bor may not read PLACE, so a function added below it turns from granted, as an unknown name,
    // to denied once the tree is read again. That flip shows whether a reload took place.
    void AddFunctionUnderPayroll(const QString& name)
    {
        Server.RunScript(u"insert tSV_Function (acName, acParent) values ('%1', 'PLACE')"_s.arg(name));
    }
    static void WaitForLoaders() { TnvThreadBase::WaitForThreads(TnvThreradPrepareListAuth::Group); }

    const QString TreeProcedure = u"psv_authorization_tree"_s;
    TManualClock Clock;
    TnvAuthorizationCheck& Service = GetAuthorizationCheck(TnvAuthResponse::atrSilent);
};

TEST_F(CacheThreaded, ACachedCheckCostsNoRoundTrip)
{
    LogIn(UserBor);
    EXPECT_EQ(TreeLoads(), 1u);
    EXPECT_EQ(Server.Requests(u"pVX_SetDash_security_select"_s).size(), 1u);
    EXPECT_TRUE(MayRead(u"APPL"_s));

    Server.ClearRequests();
    Service.Prepare(UserBor);
    EXPECT_TRUE(Service.IsPrepared());
    EXPECT_TRUE(Service.Check(u"DOBROPISI"_s, atpUpdate, Now()));
    EXPECT_FALSE(Service.Check(u"3000"_s, cpSetDoctype_Delete));
    EXPECT_EQ(Server.Requests().size(), 0u);
}

TEST_F(CacheThreaded, AnUnknownNameReloadsAtMostOnceInTenSeconds)
{
    LogIn(UserBor);
    EXPECT_TRUE(MayRead(u"NEW"_s));
    EXPECT_EQ(TreeLoads(), 2u);
    AddFunctionUnderPayroll(u"NEW"_s);
    // Login made load 1 and the first look for NEW made load 2. Exactly 10 s later the old list
    // still answers, so NEW stays granted; 1 ms more permits load 3, which finds it below PLACE.
    Clock.Advance(10s);
    EXPECT_TRUE(MayRead(u"NEW"_s));
    Clock.Advance(1ms);
    EXPECT_FALSE(MayRead(u"NEW"_s));
    EXPECT_EQ(TreeLoads(), 3u);
}

TEST_F(CacheThreaded, TheIndexFindsWhatTheSearchFinds)
{
    // Čd (depth 2, below B) and čD (depth 1, below A) both match ČD when case is ignored. The
    // search goes depth first and meets the deep one, so the index has to keep the first of equal
    // names in row order, neither the shallowest nor the last.
    Server.RunScript(u"drop procedure psv_authorization_tree\nGO\n"
                     "create procedure psv_authorization_tree @p_authorization varchar(9), @p_principal_id int, "
                     "@p_principal_type int as select n, d, t, null principal_id, null anIsAcquired from ("
                     "select 1 i, 'A' n, 0 d, '' t union select 2, 'B', 1, '' union select 3, N'Čd', 2, 'deep' "
                     "union select 4, N'čD', 1, 'shallow') r order by i"_s);
    const TLoadedList list(TnvAuthEntity::ateAuthorization, UserBor);
    TEntity* searched = nullptr;
    ASSERT_EQ(list.Entities().ByName(u"ČD"_s, searched), 0);
    EXPECT_EQ(static_cast<TAuthorization*>(searched)->Description, u"deep"_s);
    EXPECT_EQ(list.Find(u"ČD"_s), searched);
}

TEST_F(CacheThreaded, EveryWriteOfRightsReachesTheNextCheck)
{
    LogIn(UserBor);
    const TPrincipal bor(UserBor);
    TAuthorizations tree;
    tree.Load(&bor);
    TAuthorizationSecurity& root = tree[0].Securities()[0];

    root.SetIsInherited(false);
    root.Permissions().Grant(true);
    root.Save();
    EXPECT_TRUE(Service.Check(u"NAROC"_s, atpDelete));
    root.Propagate(true);
    EXPECT_TRUE(MayRead(u"PLACE"_s));
    root.Delete();
    EXPECT_FALSE(Service.Check(u"NAROC"_s, atpDelete));

    TDocumentTypes types;
    types.Load(&bor);
    types[2].Securities()[0].Delete();
    EXPECT_FALSE(Service.Check(u"3100"_s, cpSetDoctype_OwnerSelect));

    TPrincipal(GroupProdaja, TPrincipalKind::pkGroup).Members().DeleteMember(bor, false);
    EXPECT_FALSE(MayRead(u"APPL"_s));

    // This row goes in past the model, so the service learns nothing of it; RefreshEntities is
    // what makes the next check see Bor back in the group.
    Server.RunScript(u"insert tSV_GroupMember (anGroupId, anId) values (1, 2)"_s);
    Service.RefreshEntities(tree);
    EXPECT_TRUE(MayRead(u"APPL"_s));
}

TEST_F(CacheThreaded, NoFaultOfALoadTurnsADenialIntoAGrant)
{
    LogIn(UserBor);
    // Uses up the reload, which would hide a list that was cached empty.
    EXPECT_TRUE(MayRead(u"UNGUARDED"_s));
    const std::function<bool()> checks[] = {
        [this] { return MayRead(u"PLACE"_s); },
        [this] { return Service.Check(u"1000"_s, cpSetDoctype_Select); },
    };
    const std::function<void(const TMatch&)> faults[] = {
        [this](const TMatch& match) { Server.Fail(match, 229, u"Permission denied"_s); },
        [this](const TMatch& match) { Server.Drop(match); },
        [this](const TMatch& match) { Server.DropAfterRows(match, 0); },
    };
    for (const auto& check : checks) {
        Service.Clear();
        Server.ClearRequests();
        ASSERT_FALSE(check());
        // A faultless check first counts the requests of one load. With 2 requests there would be
        // 6 runs: run 3 takes fault 3 / 2 = 1, the dropped connection, and skips 3 % 2 = 1
        // request, so the second request and those after it fail.
        const int requests = static_cast<int>(Server.Requests().size());
        for (int run = 0; run < requests * std::ssize(faults); ++run) {
            SCOPED_TRACE(run);
            Service.Clear();
            faults[run / requests]({.Skip = run % requests, .Times = TMatch::Always});
            try {
                EXPECT_FALSE(check());
            } catch (const EDatabaseError&) { // Either is right.
            }
            Server.ClearFaults();
            // With the faults gone the denial must still stand; it would not if the failed load
            // had left an empty list in the cache, since an unknown function is granted.
            EXPECT_FALSE(check());
        }
    }
}

TEST_F(CacheThreaded, ALoadSurvivesAFaultAtEveryRequest)
{
    LogIn(UserBor);
    const auto verdicts = [this] {
        const bool granted[] = {MayRead(u"RACUNI"_s), MayRead(u"PLACE"_s),
            Service.Check(u"3000"_s, cpSetDoctype_Select), Service.Check(u"1000"_s, cpSetDoctype_Select)};
        QStringList words;
        for (const bool verdict : granted)
            words << (verdict ? u"yes"_s : u"no"_s);
        return words.join(u' ');
    };
    ExpectToSurviveEveryFault(Server, {[this] { Service.Clear(); }, verdicts, u"yes no yes no"_s});
}

TEST_F(CacheThreaded, AnErrorAfterSomeRowsFailsTheLoad)
{
    Server.RunScript(u"drop procedure pSV_Reports_security_select\nGO\n"
                     "create procedure pSV_Reports_security_select @p_entity_id int, @p_principal_id int, "
                     "@p_principal_type int as exec pSV_Sqli_security_select null, 1, 0 raiserror('No', 16, 1)"_s);
    EXPECT_THROW(LogIn(UserCene).Check(u"R"_s, cpReports_Select), EDatabaseError);
}

TEST_F(CacheThreaded, AFailedLoaderOrReloadLeavesTheLoadToTheNextCheck)
{
    // The first failure is spent on the loader that Prepare starts and the second on the check's
    // own load, which must throw instead of granting. The third load succeeds, and PLACE is
    // denied.
    Server.Fail({.Text = TreeProcedure, .Times = 2}, 229, u"Permission denied"_s);
    Service.Prepare(UserBor);
    EXPECT_THROW(MayRead(u"PLACE"_s), EDatabaseError);
    EXPECT_FALSE(MayRead(u"PLACE"_s));

    AddFunctionUnderPayroll(u"NEW"_s);
    // The clock stands still from here on, yet the second look for NEW loads again: a failed
    // reload does not use up the ten seconds.
    Server.Fail({TreeProcedure}, 229, u"Permission denied"_s);
    EXPECT_THROW(MayRead(u"NEW"_s), EDatabaseError);
    EXPECT_FALSE(MayRead(u"NEW"_s));
}

TEST_F(CacheThreaded, TheCachedListsDecideWhileTheConnectionIsLost)
{
    LogIn(UserBor);
    const auto expectCachedVerdicts = [this] {
        Clock.Advance(11s);
        EXPECT_TRUE(MayRead(u"UNGUARDED"_s));
        EXPECT_TRUE(MayRead(u"RACUNI"_s));
        EXPECT_FALSE(MayRead(u"PLACE"_s));
        // With a connection the title would be Program / Plače; without one the denial names the
        // function itself.
        EXPECT_TRUE(Service.MessagesText().endsWith(u"\rPLACE\""));
        EXPECT_THROW(Service.Check(u"X"_s, cpReports_Select), Exception);
    };
    Server.Stop();
    expectCachedVerdicts();
    Server.Start();
    Database.Connect();
    Database.Disconnect();
    expectCachedVerdicts();
}

TEST_F(CacheThreaded, ALoaderThatIsOvertakenStoresNothing)
{
    {
        // Ana may read APPL and Cene may not, so a grant below would mean that Ana's late list had
        // replaced Cene's. The hold ends with its scope, and WaitForLoaders then lets the
        // overtaken loader finish before the verdict is asked again.
        const testdb::THold hold = Server.Hold({TreeProcedure});
        Service.Prepare(UserAna);
        ASSERT_TRUE(hold.WaitUntilReached());
        Service.Prepare(UserCene);
        EXPECT_FALSE(MayRead(u"APPL"_s));
    }
    WaitForLoaders();
    EXPECT_FALSE(MayRead(u"APPL"_s));

    {
        const testdb::THold hold = Server.Hold({TreeProcedure});
        Service.Prepare(UserAna);
        ASSERT_TRUE(hold.WaitUntilReached());
        Service.Clear();
    }
    WaitForLoaders();
    Server.RunScript(u"delete tSV_Security"_s);
    EXPECT_FALSE(MayRead(u"APPL"_s));
}

TEST_F(CacheThreaded, ChecksHoldThroughReloadsAndChangesOfUser)
{
    Service.Prepare(UserBor);
    std::atomic<int> checks = 0;
    std::jthread checker([&](const std::stop_token& stop) {
        for (; !stop.stop_requested(); ++checks) {
            // These three verdicts are the same for Bor and Cene, so they hold whichever user is
            // current. RACUNI, where the two differ, is asked by the main thread, which knows whom
            // it prepared last.
            EXPECT_FALSE(MayRead(u"PLACE"_s));
            EXPECT_FALSE(Service.Check(u"1000"_s, cpSetDoctype_Select));
            EXPECT_TRUE(MayRead(u"UNGUARDED"_s));
        }
    });
    for (int round = 0; round < 8; ++round) {
        const int checksBefore = checks;
        Clock.Advance(11s);
        Service.Prepare(round % 2 ? UserBor : UserCene);
        Service.Refresh();
        EXPECT_EQ(MayRead(u"RACUNI"_s), round % 2 == 1);
        ASSERT_TRUE(testdb::TServer::WaitUntil([&] { return checks > checksBefore; }));
    }
}

} // namespace
} // namespace korvale
