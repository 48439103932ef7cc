/*
 * Supplies the server that holds the sample data, either started in this process or reached
 * through a login handed in from outside. The two kinds differ only in what Login() returns.
 * Connect() and LogIn() ask for it on each call and copy its four values into a database or a
 * pooled connection.
 */
#include "gallery/SampleServer.h"

#include "component/nvdatabase/Database.h"
#include "dataaccess/pool/NativeConnection.h"

#ifdef KORVALE_HAS_TEST_SERVER
#include "controls/skin/SkinData.h"
#include "database/Server.h"
#endif

namespace korvale::gallery {

namespace {

class TServerElsewhere : public TSampleServer {
public:
    explicit TServerElsewhere(TServerLogin login)
        : FLogin(std::move(login))
    {
    }

private:
    TServerLogin Login() const override { return FLogin; }

    TServerLogin FLogin;
};

#ifdef KORVALE_HAS_TEST_SERVER

constexpr char SampleData[] =
#include <Sample.inc>
    ;

class TLocalServer : public TSampleServer {
public:
    TLocalServer()
        : FServer({.KeepRequests = false})
    {
        // The constructor loads the data, so a server that Start() returns is already filled when
        // its login is first used.
        FServer.RunScript(QString::fromUtf8(SampleData));
        // The skin travels as a hexadecimal literal, so the bytes 01 AB become 0x01ab and need no
        // quoting.
        FServer.RunScript(
            u"insert tSV_SetSkinsProgram (acName, acVersion, acStream) values ('Korvale', '12.X', 0x%1)"_s.arg(
                QLatin1StringView(DefaultUserSkinData().toHex())));
    }

private:
    TServerLogin Login() const override
    {
        return {FServer.Address(), FServer.Options().Database, FServer.Options().User, FServer.Options().Password};
    }

    testdb::TServer FServer;
};

#endif

} // namespace

std::unique_ptr<TSampleServer> TSampleServer::Start()
{
#ifdef KORVALE_HAS_TEST_SERVER
    return std::make_unique<TLocalServer>();
#else
    return nullptr;
#endif
}

std::unique_ptr<TSampleServer> TSampleServer::Elsewhere(TServerLogin login)
{
    return std::make_unique<TServerElsewhere>(std::move(login));
}

void TSampleServer::Connect(TnvDatabase& database) const
{
    const TServerLogin login = Login();
    database.SetServer(login.Address);
    database.SetDatabaseName(login.Database);
    database.SetUsername(login.User);
    database.SetPassword(login.Password);
    database.Connect();
}

// Unlike Connect(), this only fills in the login and leaves opening the connection to the caller.
void TSampleServer::LogIn(TVoNativeConnection& connection) const
{
    const TServerLogin login = Login();
    connection.SetServer(login.Address);
    connection.SetDatabase(login.Database);
    connection.SetUsername(login.User);
    connection.SetPassword(login.Password);
}

} // namespace korvale::gallery
