#pragma once

// The test database server, running inside the gallery with the business schema and sample.sql.

#include <memory>

namespace korvale {
class TnvDatabase;
class TVoNativeConnection;
} // namespace korvale

namespace korvale::gallery {

class TSampleServer {
public:
    /// Null in a build without the test server.
    static std::unique_ptr<TSampleServer> Start();
    virtual ~TSampleServer() = default;

    virtual void Connect(TnvDatabase& database) const = 0;
    /// Gives a connection of the lookups' pool the address and the login.
    virtual void LogIn(TVoNativeConnection& connection) const = 0;
};

} // namespace korvale::gallery
