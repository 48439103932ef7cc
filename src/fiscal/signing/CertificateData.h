#pragma once

// What certificate records share: the bytes of a certificate file, the certificate read from them, and whatever
// must stay open for a certificate that lives on a token.

#include "fiscal/crypto/X509Certificate.h"

#include <optional>

class QIODevice;

namespace korvale {

// A PKCS#11 storage, session or slot of the host's. The library only keeps it alive.
class ITokenObject {
public:
    virtual ~ITokenObject() = default;
};

class TCertificateData;

class ICertificateData {
public:
    using TToken = std::shared_ptr<ITokenObject>;

    virtual ~ICertificateData() = default;

    // Copies the whole stream, from its start.
    virtual void LoadStream(QIODevice& stream) = 0;
    virtual void LoadCertificate(std::shared_ptr<const TX509Certificate> certificate) = 0;
    virtual void LoadStorage(TToken storage) = 0;
    virtual void LoadSession(TToken session) = 0;
    virtual void LoadSession(TToken storage, TToken session, TToken slotInfo) = 0;

    virtual TToken SlotInfo() const = 0;
    virtual TToken Storage() const = 0;
    virtual TToken Session() const = 0;
    virtual std::optional<QByteArray> CertificateStream() const = 0;
    virtual std::shared_ptr<const TX509Certificate> Certificate() const = 0;
    virtual TCertificateData* ObjRef() = 0;
};

class TCertificateData : public ICertificateData {
public:
    TCertificateData();

    qint64 ID() const { return FID; }

    void LoadStream(QIODevice& stream) override;
    void LoadCertificate(std::shared_ptr<const TX509Certificate> certificate) override;
    void LoadStorage(TToken storage) override { FStorage = std::move(storage); }
    void LoadSession(TToken session) override { FSession = std::move(session); }
    void LoadSession(TToken storage, TToken session, TToken slotInfo) override;

    TToken SlotInfo() const override { return FSlotInfo; }
    TToken Storage() const override { return FStorage; }
    TToken Session() const override { return FSession; }
    std::optional<QByteArray> CertificateStream() const override { return FCertificateStream; }
    std::shared_ptr<const TX509Certificate> Certificate() const override { return FCertificate; }
    TCertificateData* ObjRef() override { return this; }

private:
    qint64 FID;
    TToken FSlotInfo;
    TToken FSession;
    TToken FStorage;
    std::optional<QByteArray> FCertificateStream;
    std::shared_ptr<const TX509Certificate> FCertificate;
};

std::shared_ptr<ICertificateData> NewCertificateData();

} // namespace korvale
