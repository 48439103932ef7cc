#pragma once

// Blocking TCP sockets on loopback, for the stand-in servers.

#include <optional>
#include <string>
#include <string_view>

namespace korvale::fixtures {

class TSocket {
public:
    // Bound but not listening, which keeps the port from other programs. Port 0 picks a free one.
    static TSocket Bind(int port);
    static TSocket Listen(int port);

    TSocket(TSocket&& other) noexcept;
    ~TSocket();

    int Port() const;
    // For a layer such as TLS that reads and writes the socket itself. The socket keeps it.
    int Descriptor() const { return FDescriptor; }
    // Nothing once the socket is shut down.
    std::optional<TSocket> Accept() const;

    // Both are false when the connection has ended.
    bool Read(std::string& bytes, std::size_t count) const;
    bool Write(std::string_view bytes) const;

    // The peer reads what was written, and then the end.
    void EndWriting() const;
    // Also wakes the threads that are blocked on the socket.
    void Shutdown() const;

private:
    explicit TSocket(int descriptor);

    int FDescriptor;
};

} // namespace korvale::fixtures
