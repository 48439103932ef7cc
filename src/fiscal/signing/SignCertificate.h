#pragma once

// The record of a loaded certificate: where it came from, how long it may be kept, and its pass phrase, which is
// held encrypted. Copies share the certificate data. Loading only copies bytes; they are read at the first use.

#include "fiscal/signing/CertificateData.h"
#include "platform/DateTime.h"

namespace korvale {

class TDataSet;

enum class TnvSignCertificateOrigin { scoNone, scoDB, scoDBGroup, scoFile, scoStore, scoStream };

class TnvSignCertificate {
public:
    static constexpr int NoExpiry = -1;

    TnvSignCertificate();

    void Clear() { *this = {}; }
    void Empty() { Clear(); }
    void ClearPassword() { FPassPhrase.clear(); }
    void Assign(const TnvSignCertificate& source) { *this = source; }

    // To and from the form in which the certificate table stores pass phrases, with the deployment's key.
    static QString Encrypt(const QString& text);
    static QString Decrypt(const QString& text);

    // These return whether a certificate, or bytes that should be one, is held now.
    bool SetCertificateData(std::shared_ptr<ICertificateData> data, const QString& passPhrase);
    bool LoadFromCertificateData(std::shared_ptr<ICertificateData> data, const QString& passPhrase);
    bool LoadStream(QIODevice& stream, const QString& passPhrase);
    bool LoadBytes(const QByteArray& bytes, const QString& passPhrase);
    bool LoadFromFile(const QString& fileName, const QString& passPhrase);

    // From the default database's certificate table. Without a row the result is false and the record stays as it
    // was; a query that fails raises. A group is a multiple of 100, and its rows without a user serve every user.
    bool LoadFromDBGroup(int group, int subgroup, int userId);
    // Through the dataset cache. A certificate of another user than the current one needs a permission.
    bool LoadFromDB(const QVariant& certificateId);
    static void SetCurrentUserId(int userId); // 1 until the host says otherwise.

    TnvSignCertificateOrigin Origin() const { return FOrigin; }
    bool IsLoaded() const { return FIsLoaded; }
    TDateTime CreationTime() const { return FCreationTime; }
    TDateTime VisitTime() const { return FVisitTime; }

    // An expired record forgets its data and pass phrase when they are next asked for. Loading resets both limits.
    void SetValidSeconds(int seconds) { FValidSeconds = seconds; }
    void SetKeepAlive(bool keepAlive) { FKeepAlive = keepAlive; }
    bool IsExpired() const;

    std::shared_ptr<ICertificateData> GetCertificateData() const; // Never null.
    QString GetPassPhrase() const;
    void SetPassPhrase(const QString& passPhrase) { FPassPhrase = Encrypt(passPhrase); }

    // The data with its certificate read, unless it has no bytes or they are in no known format.
    std::shared_ptr<ICertificateData> OpenCertificateData() const;

    // The certificate to sign with. Raises ECryptoError, saying why, when there is none.
    std::shared_ptr<const TX509Certificate> RequireCertificate() const;

    QString SerialNumber() const; // Its bytes as ANSI text; empty until the certificate has been read.
    bool Equals(const TnvSignCertificate& other) const;

private:
    bool LoadRow(TDataSet& row, TnvSignCertificateOrigin origin);

    mutable std::shared_ptr<ICertificateData> FCertificateData;
    TnvSignCertificateOrigin FOrigin = TnvSignCertificateOrigin::scoNone;
    bool FIsLoaded = false;
    TDateTime FCreationTime;
    mutable TDateTime FVisitTime;
    int FValidSeconds = NoExpiry;
    mutable QString FPassPhrase;
    bool FKeepAlive = false;
};

} // namespace korvale
