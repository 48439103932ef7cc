#include "gallery/SampleServer.h"

#ifdef KORVALE_HAS_TEST_SERVER

#include "component/nvdatabase/Database.h"
#include "controls/skin/SkinData.h"
#include "dataaccess/pool/NativeConnection.h"
#include "database/Server.h"

namespace korvale::gallery {

namespace {

constexpr char SampleData[] =
#include <Sample.inc>
    ;

class TLocalServer : public TSampleServer {
public:
    TLocalServer()
        : FServer({.KeepRequests = false})
    {
        FServer.RunScript(QString::fromUtf8(SampleData));
        FServer.RunScript(
            u"insert tSV_SetSkinsProgram (acName, acVersion, acStream) values ('Korvale', '12.X', 0x%1)"_s.arg(
                QLatin1StringView(DefaultUserSkinData().toHex())));
    }

    void Connect(TnvDatabase& database) const override
    {
        database.SetServer(FServer.Address());
        database.SetDatabaseName(FServer.Options().Database);
        database.SetUsername(FServer.Options().User);
        database.SetPassword(FServer.Options().Password);
        database.Connect();
    }

    void LogIn(TVoNativeConnection& connection) const override
    {
        connection.SetServer(FServer.Address());
        connection.SetDatabase(FServer.Options().Database);
        connection.SetUsername(FServer.Options().User);
        connection.SetPassword(FServer.Options().Password);
    }

private:
    testdb::TServer FServer;
};

} // namespace

std::unique_ptr<TSampleServer> TSampleServer::Start()
{
    return std::make_unique<TLocalServer>();
}

} // namespace korvale::gallery

#else

std::unique_ptr<korvale::gallery::TSampleServer> korvale::gallery::TSampleServer::Start()
{
    return nullptr;
}

#endif
