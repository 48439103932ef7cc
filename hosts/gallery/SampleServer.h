#pragma once

// The database server that holds the sample data: the test database server running inside the gallery with the
// business schema and sample.sql, or one that was started elsewhere with the same scripts.

#include <QString>

#include <memory>

namespace korvale {
class TnvDatabase;
class TVoNativeConnection;
} // namespace korvale

namespace korvale::gallery {

struct TServerLogin {
    QString Address; // host,port
    QString Database;
    QString User;
    QString Password;
};

class TSampleServer {
public:
    /// Null in a build without the test server.
    static std::unique_ptr<TSampleServer> Start();
    /// One that is already serving the sample data.
    static std::unique_ptr<TSampleServer> Elsewhere(TServerLogin login);
    virtual ~TSampleServer() = default;

    void Connect(TnvDatabase& database) const;
    /// Gives a connection of the lookups' pool the address and the login.
    void LogIn(TVoNativeConnection& connection) const;

private:
    [[nodiscard]] virtual TServerLogin Login() const = 0;
};

} // namespace korvale::gallery
