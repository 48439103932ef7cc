/*
 * Wraps a blocking IPv4 socket in an owner that closes it once. Listen builds on Bind, and Accept
 * makes a further owner for each connection. Failures while setting up throw, whereas failures on
 * a running connection come back as false or nothing, so a server's loops end quietly.
 */
#include "net/Socket.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace korvale::fixtures {

namespace {

int Checked(int result, int port)
{
    if (result < 0) {
        // Saved first, because building the message may change errno.
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "Cannot listen on port " + std::to_string(port));
    }
    return result;
}

void Enable(int descriptor, int level, int option)
{
    const int on = 1;
    setsockopt(descriptor, level, option, &on, sizeof on);
}

} // namespace

TSocket::TSocket(int descriptor)
    : FDescriptor(descriptor)
{
}

TSocket::TSocket(TSocket&& other) noexcept
    : FDescriptor(std::exchange(other.FDescriptor, -1))
{
}

TSocket::~TSocket()
{
    if (FDescriptor >= 0)
        close(FDescriptor);
}

TSocket TSocket::Bind(int port)
{
    // Owned from here on, so the descriptor is closed if bind throws.
    TSocket bound(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), port));
    Enable(bound.FDescriptor, SOL_SOCKET, SO_REUSEADDR);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    Checked(bind(bound.FDescriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), port);
    return bound;
}

TSocket TSocket::Listen(int port)
{
    TSocket listener = Bind(port);
    Checked(listen(listener.FDescriptor, SOMAXCONN), port);
    return listener;
}

int TSocket::Port() const
{
    // Asks the kernel, which knows the number even when Bind was given port 0.
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(FDescriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

std::optional<TSocket> TSocket::Accept() const
{
    int accepted = -1;
    do {
        accepted = accept4(FDescriptor, nullptr, nullptr, SOCK_CLOEXEC);
    } while (accepted < 0 && (errno == EINTR || errno == ECONNABORTED));
    if (accepted < 0)
        return std::nullopt;
    Enable(accepted, IPPROTO_TCP, TCP_NODELAY);
    return TSocket(accepted);
}

bool TSocket::Read(std::string& bytes, std::size_t count) const
{
    // Makes room for everything at once; count then tells what is still missing. With 3 bytes held
    // and 10 wanted the size becomes 13, and after 4 arrive the next piece goes to 13 - 6 = 7. On
    // failure the string keeps that size, with zeros where nothing arrived.
    bytes.resize(bytes.size() + count);
    while (count > 0) {
        const ssize_t received = recv(FDescriptor, &bytes[bytes.size() - count], count, 0);
        if (received > 0)
            count -= std::size_t(received);
        else if (received == 0 || errno != EINTR)
            return false;
    }
    return true;
}

bool TSocket::Write(std::string_view bytes) const
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a hung-up peer into an error instead of a SIGPIPE.
        const ssize_t sent = send(FDescriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent >= 0)
            bytes.remove_prefix(std::size_t(sent));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

void TSocket::EndWriting() const
{
    shutdown(FDescriptor, SHUT_WR);
}

void TSocket::Shutdown() const
{
    shutdown(FDescriptor, SHUT_RDWR);
}

} // namespace korvale::fixtures
