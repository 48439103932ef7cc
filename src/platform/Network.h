#pragma once

// What the system knows and does for the network code.

#include <QByteArray>
#include <QString>

#include <chrono>

namespace korvale {

// Sends one ICMP echo request over IPv4 and tells whether its reply came in time.
bool IcmpEcho(const QString& host, const QByteArray& payload, std::chrono::milliseconds timeout);

// The root certificates that the system trusts, as PEM.
QByteArray SystemTrustedRoots();

} // namespace korvale
