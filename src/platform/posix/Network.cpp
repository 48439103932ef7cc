#include "platform/Network.h"

#include "platform/Handle.h"
#include "platform/Literals.h"

#include <netdb.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtEndian>

namespace korvale {

namespace {

constexpr int HeaderSize = 8;
constexpr int ChecksumOffset = 2;
constexpr int SequenceOffset = 6;

quint16 InternetChecksum(const QByteArray& packet)
{
    quint32 sum = 0;
    for (qsizetype index = 0; index < packet.size(); ++index)
        sum += static_cast<quint32>(static_cast<quint8>(packet[index])) << (index % 2 == 0 ? 8 : 0);
    while (sum > 0xFFFF)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return static_cast<quint16>(~sum);
}

// The sequence number is random because a raw socket also sees the replies that others are waiting for.
QByteArray EchoRequest(const QByteArray& payload)
{
    QByteArray packet = QByteArray(HeaderSize, '\0') + payload;
    packet[0] = ICMP_ECHO;
    qToBigEndian(static_cast<quint16>(QRandomGenerator::system()->generate()), packet.data() + SequenceOffset);
    qToBigEndian(InternetChecksum(packet), packet.data() + ChecksumOffset);
    return packet;
}

// Looks at the end of the datagram, since a raw socket delivers the IP header too.
bool IsReplyTo(const QByteArray& request, const QByteArray& datagram)
{
    return datagram.size() >= request.size() && datagram[datagram.size() - request.size()] == ICMP_ECHOREPLY
        && datagram.endsWith(request.sliced(SequenceOffset));
}

bool AwaitReply(int socket, const QByteArray& request, QDeadlineTimer deadline)
{
    do {
        pollfd readable{socket, POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(deadline.remainingTime())) <= 0)
            continue;
        char datagram[1500];
        const ssize_t size = recv(socket, datagram, sizeof datagram, 0);
        if (size < 0)
            return false;
        if (IsReplyTo(request, QByteArray(datagram, size)))
            return true;
    } while (!deadline.hasExpired());
    return false;
}

// Systems allow ordinary users the first kind, or privileged ones the second.
int OpenIcmpSocket()
{
    const int descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    return descriptor >= 0 ? descriptor : socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
}

} // namespace

bool IcmpEcho(const QString& host, const QByteArray& payload, std::chrono::milliseconds timeout)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0)
        return false;
    const THandle<addrinfo, freeaddrinfo> address(found);

    const int socket = OpenIcmpSocket();
    if (socket < 0)
        return false;
    const auto closing = qScopeGuard([socket] { close(socket); });

    const QByteArray request = EchoRequest(payload);
    return connect(socket, address->ai_addr, address->ai_addrlen) == 0
        && send(socket, request.constData(), request.size(), 0) == request.size()
        && AwaitReply(socket, request, QDeadlineTimer(std::max(timeout, {})));
}

QByteArray SystemTrustedRoots()
{
    const QString bundles[] = {qEnvironmentVariable("SSL_CERT_FILE"), u"/etc/ssl/certs/ca-certificates.crt"_s,
        u"/etc/pki/tls/certs/ca-bundle.crt"_s, u"/etc/ssl/ca-bundle.pem"_s, u"/etc/ssl/cert.pem"_s};
    for (const QString& path : bundles) {
        if (QFile bundle(path); !path.isEmpty() && bundle.open(QIODevice::ReadOnly))
            return bundle.readAll();
    }
    return {};
}

} // namespace korvale
