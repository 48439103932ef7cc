#pragma once

// The cipher under which certificate pass phrases are stored, and estimates of a password's strength.
//
// The cipher is Blowfish over a padded text: in counter mode, or block by block when the counter is zero.
// It cannot tell a wrong key or counter; these just give other bytes.

#include <QByteArray>
#include <QString>

namespace korvale {

class TPassManager {
public:
    TPassManager() = delete;

    static QByteArray EncryptText(const QByteArray& password, const QByteArray& key, qint64 counter);
    static QByteArray DecryptText(const QByteArray& cipherText, const QByteArray& key, qint64 counter);

    // The stored form: "HH00" and four hexadecimal digits a byte. DecryptHex takes any other text as raw bytes.
    static QByteArray EncryptHex(const QByteArray& password, const QByteArray& key, qint64 counter);
    static QByteArray DecryptHex(const QByteArray& stored, const QByteArray& key, qint64 counter);

    static double Entropy(const QString& password); // In bits.
    static double Iterations(const QString& password); // The tries that exhaust its length and alphabet.

    // How long those tries take, in days (d), weeks (w), months of 28 days (m) or years (y); else 0.
    static double Duration(const QString& password, int triesPerSecond, QChar unit);
};

} // namespace korvale
