#include "platform/Network.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <iphlpapi.h>

#include <icmpapi.h>
#include <wincrypt.h>

#include <QScopeGuard>

#include <optional>
#include <vector>

namespace korvale {

namespace {

std::optional<IPAddr> Resolve(const QString& host)
{
    WSADATA sockets;
    if (host.isEmpty() || WSAStartup(MAKEWORD(2, 2), &sockets) != 0)
        return std::nullopt;
    const auto stopping = qScopeGuard([] { WSACleanup(); });

    ADDRINFOW hints{};
    hints.ai_family = AF_INET;
    ADDRINFOW* found = nullptr;
    if (GetAddrInfoW(host.toStdWString().c_str(), nullptr, &hints, &found) != 0)
        return std::nullopt;
    const IPAddr address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    FreeAddrInfoW(found);
    return address;
}

QByteArray ToPem(const CERT_CONTEXT& certificate)
{
    constexpr qsizetype lineLength = 64;
    const QByteArray base64 =
        QByteArray(reinterpret_cast<const char*>(certificate.pbCertEncoded), certificate.cbCertEncoded).toBase64();
    QByteArray pem = "-----BEGIN CERTIFICATE-----\n";
    for (qsizetype offset = 0; offset < base64.size(); offset += lineLength)
        pem += base64.mid(offset, lineLength) + '\n';
    return pem + "-----END CERTIFICATE-----\n";
}

// The store also holds roots that are trusted for other purposes only, or for none any more.
bool VouchesForServers(const CERT_CONTEXT* certificate)
{
    DWORD size = 0;
    if (!CertGetEnhancedKeyUsage(certificate, 0, nullptr, &size))
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND);
    std::vector<char> buffer(size);
    auto* usage = reinterpret_cast<CERT_ENHKEY_USAGE*>(buffer.data());
    SetLastError(0);
    if (!CertGetEnhancedKeyUsage(certificate, 0, usage, &size))
        return false;
    if (usage->cUsageIdentifier == 0)
        return GetLastError() == static_cast<DWORD>(CRYPT_E_NOT_FOUND);
    return std::any_of(usage->rgpszUsageIdentifier, usage->rgpszUsageIdentifier + usage->cUsageIdentifier,
        [](const char* purpose) { return qstrcmp(purpose, szOID_PKIX_KP_SERVER_AUTH) == 0; });
}

} // namespace

bool IcmpEcho(const QString& host, const QByteArray& payload, std::chrono::milliseconds timeout)
{
    const std::optional<IPAddr> address = Resolve(host);
    const HANDLE icmp = address ? IcmpCreateFile() : INVALID_HANDLE_VALUE;
    if (icmp == INVALID_HANDLE_VALUE)
        return false;
    const auto closing = qScopeGuard([icmp] { IcmpCloseHandle(icmp); });

    constexpr size_t roomForAnError = 64;
    QByteArray request = payload;
    std::vector<char> reply(sizeof(ICMP_ECHO_REPLY) + payload.size() + roomForAnError);
    const DWORD replies = IcmpSendEcho(icmp, *address, request.data(), static_cast<WORD>(request.size()), nullptr,
        reply.data(), static_cast<DWORD>(reply.size()), static_cast<DWORD>(std::max<qint64>(timeout.count(), 1)));
    return replies > 0 && reinterpret_cast<const ICMP_ECHO_REPLY*>(reply.data())->Status == IP_SUCCESS;
}

QByteArray SystemTrustedRoots()
{
    const HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
    if (!store)
        return {};
    const auto closing = qScopeGuard([store] { CertCloseStore(store, 0); });

    QByteArray pem;
    for (const CERT_CONTEXT* root = nullptr; (root = CertEnumCertificatesInStore(store, root)) != nullptr;) {
        if (VouchesForServers(root))
            pem += ToPem(*root);
    }
    return pem;
}

} // namespace korvale
