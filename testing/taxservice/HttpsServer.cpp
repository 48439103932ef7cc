/*
 * Serves HTTP/1.1 over TLS with blocking calls. TListener accepts on one thread and starts another
 * for each client, where a TConnection makes the handshake and then alternates between reading a
 * request and writing the handler's answer. The handler is shared by all these threads, so it has
 * to cope with simultaneous calls. Destruction works by shutting sockets down, which ends the
 * blocked calls, and then joining the threads.
 */
#include "taxservice/HttpsServer.h"

#include "net/Socket.h"
#include "platform/Handle.h"
#include "platform/Literals.h"

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace korvale::fixtures {

namespace {

void Require(bool condition, const char* step)
{
    if (!condition)
        throw std::runtime_error(std::string("The HTTPS server cannot ") + step);
}

THandle<SSL_CTX, SSL_CTX_free> TlsContext(const THttpsServerOptions& options)
{
    THandle<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_server_method()));
    Require(context && SSL_CTX_use_certificate_chain_file(context.get(), qUtf8Printable(options.CertificateFile))
            && SSL_CTX_use_PrivateKey_file(context.get(), qUtf8Printable(options.KeyFile), SSL_FILETYPE_PEM),
        "load its certificate");
    // With TLS 1.3 the server would otherwise write session tickets right after the handshake,
    // before it had read a request.
    SSL_CTX_set_num_tickets(context.get(), 0);
    if (!options.ClientAuthorityFile.isEmpty()) {
        Require(SSL_CTX_load_verify_file(context.get(), qUtf8Printable(options.ClientAuthorityFile)),
            "load its clients' authority");
        // SSL_VERIFY_PEER alone would still admit a client that shows no certificate.
        SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
    return context;
}

// One client's TLS session. FReceived holds decrypted bytes not yet used, which may reach past the
// current request, so it lives as long as the connection.
class TConnection {
public:
    TConnection(SSL_CTX* context, int socket)
        : FTls(SSL_new(context))
    {
        SSL_set_fd(FTls.get(), socket);
    }

    void Serve(const THttpsServer::THandler& handler)
    {
        if (SSL_accept(FTls.get()) != 1)
            return;
        while (const std::optional<THttpsRequest> request = ReadRequest()) {
            // Without an answer nothing is written, and the loop goes back to reading until the
            // client hangs up or the listener shuts the socket down.
            if (const std::optional<THttpsAnswer> answer = handler(*request))
                WriteAnswer(*answer);
        }
    }

private:
    bool ReadMore()
    {
        char block[4096];
        const int size = SSL_read(FTls.get(), block, sizeof block);
        // SSL_read gives 0 or less at the end or on an error. A negative length would make append
        // look for a terminating null in the unfilled block.
        FReceived.append(block, std::max(size, 0));
        return size > 0;
    }

    QByteArray Take(qsizetype size)
    {
        QByteArray taken = FReceived.first(size);
        FReceived.remove(0, size);
        return taken;
    }

    // Gives nothing if the connection ends before the headers or the body are complete.
    std::optional<THttpsRequest> ReadRequest()
    {
        while (!FReceived.contains("\r\n\r\n")) {
            if (!ReadMore())
                return std::nullopt;
        }
        THttpsRequest request;
        // The 4 takes the blank line along, so the body starts at the front of FReceived.
        // "Content-Length: 12" is stored as "content-length" with "12"; trimming also drops the
        // carriage return left by the split. A request line such as "POST / HTTP/1.1" has no colon
        // and is passed over. A repeated header keeps its last value.
        for (const QByteArray& line : Take(FReceived.indexOf("\r\n\r\n") + 4).split('\n')) {
            if (const qsizetype colon = line.indexOf(':'); colon > 0)
                request.Headers[line.first(colon).toLower()] = line.sliced(colon + 1).trimmed();
        }

        // A missing or unreadable length counts as 0, which gives an empty body.
        const qsizetype length = request.Headers.value("content-length").toUInt();
        while (FReceived.size() < length) {
            if (!ReadMore())
                return std::nullopt;
        }
        request.Body = Take(length);
        request.ClientCertificatePem = PeerCertificate();
        return request;
    }

    QByteArray PeerCertificate() const
    {
        const THandle<BIO, BIO_free> pem(BIO_new(BIO_s_mem()));
        // The certificate is borrowed from the session and must not be freed here. If the client
        // showed none, nothing is written and the result is empty.
        if (const X509* certificate = SSL_get0_peer_certificate(FTls.get()))
            PEM_write_bio_X509(pem.get(), certificate);
        char* data = nullptr;
        const long size = BIO_get_mem_data(pem.get(), &data);
        // Copies the bytes, which belong to the BIO and go with it.
        return {data, size};
    }

    void WriteAnswer(const THttpsAnswer& answer)
    {
        Write("HTTP/1.1 " + QByteArray::number(answer.Status) + " Answer\r\nContent-Type: " + answer.ContentType
            + "\r\nTransfer-Encoding: chunked\r\n\r\n");
        // Each chunk is preceded by its size in hexadecimal. A body of 40000 bytes in blocks of
        // 16384 goes out as 4000, 4000 and 1c40. An empty body sends just the closing chunk of
        // size 0.
        for (qsizetype offset = 0; offset < answer.Body.size(); offset += answer.BlockSize) {
            const QByteArray block = answer.Body.mid(offset, answer.BlockSize);
            Write(QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n");
        }
        Write("0\r\n\r\n");
    }

    void Write(const QByteArray& bytes) { SSL_write(FTls.get(), bytes.constData(), static_cast<int>(bytes.size())); }

    THandle<SSL, SSL_free> FTls;
    QByteArray FReceived;
};

} // namespace

class THttpsServer::TListener {
public:
    TListener(const THttpsServerOptions& options, THandler handler)
        : FContext(TlsContext(options))
        , FHandler(std::move(handler))
        , FSocket(TSocket::Listen(options.Port))
    {
        Port = static_cast<quint16>(FSocket.Port());
        // Started last, since the thread uses the context, the handler and the socket at once.
        FAcceptor = std::thread(&TListener::AcceptAll, this);
    }

    // The acceptor is joined first: after that FClients can no longer grow, and this thread may
    // walk through it.
    ~TListener()
    {
        FSocket.Shutdown();
        FAcceptor.join();
        for (auto& [socket, thread] : FClients) {
            socket.Shutdown();
            thread.join();
        }
    }

    quint16 Port = 0;
    // Atomic because the acceptor counts while other threads ask.
    std::atomic<int> ConnectionCount = 0;

private:
    void AcceptAll()
    {
        // Inherited by the connections' threads, whose clients may hang up at any moment.
        sigset_t brokenPipe;
        sigemptyset(&brokenPipe);
        sigaddset(&brokenPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

        while (std::optional<TSocket> socket = FSocket.Accept()) {
            ++ConnectionCount;
            // The thread gets the bare number, which stays the same when the TSocket moves into
            // the vector or the vector grows.
            const int descriptor = socket->Descriptor();
            FClients.emplace_back(std::move(*socket), std::thread(&TListener::Serve, this, descriptor));
        }
    }

    void Serve(int socket) const
    {
        TConnection(FContext.get(), socket).Serve(FHandler);
        // Tells the client that the connection is over but leaves the closing to the TSocket in
        // FClients. If the number were closed here, the system could reuse it, and the destructor
        // would then shut down a stranger's socket.
        shutdown(socket, SHUT_RDWR);
    }

    THandle<SSL_CTX, SSL_CTX_free> FContext;
    THandler FHandler;
    TSocket FSocket;
    std::vector<std::pair<TSocket, std::thread>> FClients; // The acceptor's alone while it runs.
    std::thread FAcceptor;
};

THttpsServer::THttpsServer(const THttpsServerOptions& options, THandler handler)
    : FListener(std::make_unique<TListener>(options, std::move(handler)))
{
}

// Defined here because the unique_ptr needs the complete TListener to delete it.
THttpsServer::~THttpsServer() = default;

QString THttpsServer::Url() const
{
    return u"https://127.0.0.1:%1/"_s.arg(FListener->Port);
}

int THttpsServer::ConnectionCount() const
{
    return FListener->ConnectionCount;
}

} // namespace korvale::fixtures
