#pragma once

// The check that a host can be reached.

#include "platform/Network.h"

namespace korvale {

// Whether the host answers one ICMP echo within the time-out. Does not raise.
inline bool PingHost(const QString& host, int timeoutMSecs)
{
    constexpr qsizetype packetSize = 24;
    return IcmpEcho(host, QByteArray(packetSize, 'k'), std::chrono::milliseconds(timeoutMSecs));
}

} // namespace korvale
