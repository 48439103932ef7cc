#pragma once

// A small HTTPS server on loopback, with one thread for each connection and keep-alive.

#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace korvale::fixtures {

struct THttpsRequest {
    QMap<QByteArray, QByteArray> Headers; // Names in lower case.
    QByteArray Body;
    QByteArray ClientCertificatePem;
};

struct THttpsAnswer {
    QByteArray Body;
    int Status = 200;
    QByteArray ContentType = "text/xml; charset=UTF-8";
    qsizetype BlockSize = 16'384; // The body goes out in chunks and TLS records of this size.
};

struct THttpsServerOptions {
    QString CertificateFile;
    QString KeyFile;
    QString ClientAuthorityFile = {}; // When set, a client has to show a certificate issued by it.
    quint16 Port = 0; // Any free one.
};

class THttpsServer {
public:
    // Runs on the connection's thread. Without an answer the client is left waiting.
    using THandler = std::function<std::optional<THttpsAnswer>(const THttpsRequest&)>;

    THttpsServer(const THttpsServerOptions& options, THandler handler);
    ~THttpsServer();

    QString Url() const;
    int ConnectionCount() const;

private:
    class TListener;
    std::unique_ptr<TListener> FListener;
};

} // namespace korvale::fixtures
