/*
 * Holds a certificate's bytes, its parsed form and its token objects side by side; loading one
 * leaves the others alone.
 */
#include "fiscal/signing/CertificateData.h"

#include "platform/Clock.h"

#include <QIODevice>

namespace korvale {

TCertificateData::TCertificateData()
    : FID(MonotonicMSecs())
{
}

void TCertificateData::LoadStream(QIODevice& stream)
{
    // A sequential device, such as a socket, cannot seek and is read from where it stands.
    if (!stream.isSequential())
        stream.seek(0);
    // Even an empty stream sets the optional, so the record then counts as having bytes.
    FCertificateStream = stream.readAll();
}

void TCertificateData::LoadCertificate(std::shared_ptr<const TX509Certificate> certificate)
{
    FCertificate = std::move(certificate);
}

void TCertificateData::LoadSession(TToken storage, TToken session, TToken slotInfo)
{
    FStorage = std::move(storage);
    FSession = std::move(session);
    FSlotInfo = std::move(slotInfo);
}

std::shared_ptr<ICertificateData> NewCertificateData()
{
    return std::make_shared<TCertificateData>();
}

} // namespace korvale
