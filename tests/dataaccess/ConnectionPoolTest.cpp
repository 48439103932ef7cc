/*
 * Checks how a connection pool hands out, takes back and closes connections to a test database
 * server. The tests compare the pool's own counts with the connections the server sees. Ownership
 * by thread and the idle timer are tried with a second thread and a real Qt application object.
 * The last test sets options on a connection that has no pool.
 */
#include "dataaccess/Support.h"

#include <QCoreApplication>
#include <QTimer>

#include <future>

namespace korvale {
namespace {

using namespace fixtures;

class ConnectionPoolThreaded : public ::testing::Test, public TLookupDatabase {
protected:
    bool ServerComesToHave(int connections) const
    {
        // The server may notice a closed connection a little later than the pool, so the count is
        // waited for instead of being read once.
        return testdb::TServer::WaitUntil([&] { return Server.OpenConnections() == connections; });
    }
};

TEST_F(ConnectionPoolThreaded, ReusesCleanConnectionsAndRollsTheirWorkBack)
{
    TVoConnectionPtr connection = Pool->AcquireConnection();
    const TVoConnectionPtr first = connection;
    connection->Native().ExecSQL(u"delete tItem"_s);
    TVoConnectionPool::ReleaseConnection(connection, false);
    EXPECT_EQ(connection, nullptr);
    first->Release(true); // Not busy any more.
    EXPECT_EQ(Server.Query(u"select count(*) from tItem"_s).first().first(), u"8"_s);
    EXPECT_TRUE(Server.Logins().back().Application.startsWith(u" norvane "));

    // Getting the same object back shows that the earlier Release(true) did nothing, because the
    // connection had already been returned. Now that it is busy again, the same call takes it out
    // of the pool.
    EXPECT_EQ(Pool->AcquireConnection(), first);
    first->Release(true);
    EXPECT_EQ(Pool->Count(), 0);
    EXPECT_TRUE(ServerComesToHave(0));
}

TEST_F(ConnectionPoolThreaded, AConnectionBelongsToTheThreadThatAcquiredIt)
{
    const TVoConnectionPtr own = Pool->AcquireConnection();
    // The thread has ended by the time get() returns, yet its connection stays busy and assigned
    // to it. The refused release below must leave both connections busy.
    const TVoConnectionPtr other = std::async(std::launch::async, [&] { return Pool->AcquireConnection(); }).get();
    EXPECT_NE(own, other);
    EXPECT_THAT([&] { other->Release(false); },
        FailsWith<EVoDataProviderError>("Povezava ni bila dodeljena niti, ki jo poskuša sprostiti."));
    EXPECT_EQ(Pool->BusyCount(), 2);
    other->SetAllowReleaseByDifferentThread(true);
    other->Release(false);
    EXPECT_EQ(Pool->BusyCount(), 1);
}

TEST_F(ConnectionPoolThreaded, CleansUpIdleConnectionsAndLetsBusyOnesOutliveIt)
{
    Pool = NewLookupPool(Server, 4);
    const TVoConnectionPtr busy = Pool->AcquireConnection();
    EXPECT_EQ(Pool->Count(), 4);
    Pool->CloseIdleConnections();
    // The busy connection is one of the two that remain, so closing idle ones does not interrupt
    // work in progress.
    EXPECT_EQ(Pool->Count(), 2);
    EXPECT_TRUE(ServerComesToHave(2));

    Pool.reset();
    // The connection must not keep a pointer to the destroyed pool. It still runs queries, and its
    // release then closes it, as there is no pool to go back to.
    EXPECT_EQ(busy->Pool(), nullptr);
    EXPECT_EQ(busy->Native().Connection().QueryRows(u"select 1"_s).size(), 1);
    busy->Release(false);
    EXPECT_TRUE(ServerComesToHave(0));
}

TEST_F(ConnectionPoolThreaded, AnEventLoopClosesTheIdleConnectionsEveryMinute)
{
    Pool = NewLookupPool(Server, 3);
    auto* const timer = Pool->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());

    // A pool made before the application starts its timer once it is used.
    int argumentCount = 0;
    const QCoreApplication application(argumentCount, nullptr);
    // A QTimer can only be started from its own thread, so acquiring on another thread leaves it
    // stopped. The next acquisition, on this thread, starts it.
    TVoConnectionPtr connection = std::async(std::launch::async, [&] { return Pool->AcquireConnection(); }).get();
    EXPECT_FALSE(timer->isActive());
    Pool->AcquireConnection()->Release(false);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 60000);

    // A short interval spares the test a minute's wait. No event loop is running here, so the
    // timer fires only because processEvents() is called while waiting.
    timer->setInterval(1);
    EXPECT_TRUE(testdb::TServer::WaitUntil([&] {
        QCoreApplication::processEvents();
        return Pool->Count() == 2;
    }));
    EXPECT_TRUE(ServerComesToHave(2));
    EXPECT_TRUE(connection->Busy());
}

TEST_F(ConnectionPoolThreaded, KeepsNoConnectionThatFailedToOpen)
{
    TVoConnectionPool pool(
        TVoNativeConnectionType::ctMSSQL,
        [&](TVoConnection& connection) { PointAt(connection.Native().Connection(), Server); },
        [](TVoConnection& connection) { connection.Native().ExecSQL(u"select * from tMissing"_s); });
    // The second callback queries a missing table. Its error reaches the caller, and the
    // connection is not counted in the pool.
    EXPECT_THROW(pool.AcquireConnection(), EMSError);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.ConnectionId(), u"dataaccess_tests-VoPool"_s);
    EXPECT_THROW(TVoConnectionPool(TVoNativeConnectionType::ctMSSQL, nullptr), EVoDataProviderError);
}

TEST(NativeConnection, AppliesItsOptionsAndKnowsOneProvider)
{
    TVoConnection connection(nullptr, TVoNativeConnectionType::ctMSSQL);
    TVoNativeConnection& native = connection.Native();
    native.SpecificOptions().SetItems({u"encrypt=true"_s, u"Authentication=auWindows"_s});
    EXPECT_TRUE(native.Connection().Encrypt());
    EXPECT_TRUE(native.UseWindowsAuthentication());
    // The name is matched regardless of case, so this replaces "encrypt=true", and "yes" is not
    // read as true.
    native.SpecificOptions().SetValue(u"Encrypt"_s, u"yes"_s);
    EXPECT_FALSE(native.Connection().Encrypt());
    EXPECT_THAT([] { TVoConnection(nullptr, TVoNativeConnectionType::ctOracle); },
        FailsWith<Exception>(R"(Invalid provider name Oracle, must be "SQL Server" or "Oracle")"));
}

} // namespace
} // namespace korvale
