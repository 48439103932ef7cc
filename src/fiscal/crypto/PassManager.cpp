/*
 * Encrypts and decrypts pass phrases with Blowfish and estimates how long a password would
 * withstand guessing. Encryption pads the text, passes it through RunBlocks and, for the stored
 * form, writes the bytes as hexadecimal groups; decryption takes the same way back and needs the
 * same key and counter. The last key's cipher is kept between calls and shared by all threads
 * under a lock. The estimates use only the password's length and the kinds of characters in it.
 */
#include "fiscal/crypto/PassManager.h"

#include "fiscal/crypto/OpenSsl.h"

#include <QtEndian>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>

namespace korvale {

namespace {

constexpr int BlockSize = 8;
constexpr int DigitsPerByte = 4;
constexpr char HexPrefix[] = "HH00";

enum class TDirection { Decrypt = 0, Encrypt = 1 };

using TCipher = THandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free>;

TCipher NewBlowfish(const QByteArray& key)
{
    TCipher cipher(EVP_CIPHER_CTX_new());
    // The order matters: the cipher must be chosen before its key length can be set, and the
    // length before the key is read. Blowfish otherwise expects 16 bytes.
    const bool done = cipher && EVP_EncryptInit_ex2(cipher.get(), EVP_bf_ecb(), nullptr, nullptr, nullptr)
        && EVP_CIPHER_CTX_set_key_length(cipher.get(), static_cast<int>(key.size()))
        && EVP_EncryptInit_ex2(cipher.get(), nullptr, UnsignedData(key), nullptr, nullptr);
    if (!done)
        RaiseCryptoError(u"The pass-phrase cipher failed"_s);
    return cipher;
}

QByteArray Blowfish(const QByteArray& blocks, const QByteArray& key, TDirection direction)
{
    // lastKey starts out empty, so an empty key would match it and reach a cipher that was never
    // created.
    if (key.isEmpty())
        throw ECryptoError(u"The pass-phrase key is empty."_s);

    // Blowfish takes long to set a key up, and each mark needs the deployment's key three times.
    const TCryptoScope scope;
    static std::mutex inUse;
    static QByteArray lastKey;
    static TCipher cipher;
    const std::scoped_lock lock(inUse);
    if (key != lastKey) {
        // lastKey changes only after the new cipher exists. If NewBlowfish throws, the old pair
        // still belongs together.
        cipher = NewBlowfish(key);
        lastKey = key;
    }

    QByteArray result(blocks.size() + BlockSize, Qt::Uninitialized);
    int size = 0;
    // Null for the key keeps the one already set up, which Blowfish uses in both directions.
    // Callers pass whole blocks, so padding is off; with it on, OpenSSL would hold back the last
    // block when decrypting.
    const bool done = EVP_CipherInit_ex2(cipher.get(), nullptr, nullptr, nullptr, static_cast<int>(direction), nullptr)
        && EVP_CIPHER_CTX_set_padding(cipher.get(), 0)
        && EVP_CipherUpdate(
            cipher.get(), WritableData(result), &size, UnsignedData(blocks), static_cast<int>(blocks.size()));
    if (!done)
        RaiseCryptoError(u"The pass-phrase cipher failed"_s);
    return result.first(size);
}

// The counter is laid out little-endian but counted up big-endian, once before the first block already.
QByteArray CounterBlocks(qint64 counter, qsizetype size)
{
    QByteArray blocks(size, Qt::Uninitialized);
    // Counter 1 gives the blocks 01 00 00 00 00 00 00 01, then 01 00 00 00 00 00 00 02.
    quint64 value = qbswap(static_cast<quint64>(counter));
    for (qsizetype offset = 0; offset < size; offset += BlockSize)
        qToBigEndian(++value, blocks.data() + offset);
    return blocks;
}

// Bytes after the last whole block stay as they are.
QByteArray RunBlocks(QByteArray text, const QByteArray& key, qint64 counter, TDirection direction)
{
    const qsizetype size = text.size() / BlockSize * BlockSize;
    if (size == 0)
        return text;
    if (counter == 0)
        return Blowfish(text.first(size), key, direction) + text.sliced(size);

    // XOR undoes itself, so the counter blocks are encrypted in both directions, and the direction
    // matters only when the counter is zero.
    const QByteArray keyStream = Blowfish(CounterBlocks(counter, size), key, TDirection::Encrypt);
    std::transform(keyStream.begin(), keyStream.end(), text.begin(), text.begin(), std::bit_xor<char>());
    return text;
}

QByteArray WithoutPadding(const QByteArray& text)
{
    // The text must not be empty. Padding is removed only when the last byte is 1 to 8 and that
    // many equal bytes end the text; other text comes back whole.
    const char count = text.back();
    const bool padded = count >= 1 && count <= BlockSize && text.endsWith(QByteArray(count, count));
    return padded ? text.chopped(count) : text;
}

QByteArray FromHexGroups(const QByteArray& groups)
{
    QByteArray bytes;
    for (qsizetype offset = 0; offset + DigitsPerByte <= groups.size(); offset += DigitsPerByte) {
        const QByteArray group = groups.sliced(offset, DigitsPerByte);
        // fromHex skips characters that are not digits, so they have to be caught first. Of a good
        // group only the low byte counts: 0041 gives 41.
        if (!std::ranges::all_of(group, [](unsigned char digit) { return std::isxdigit(digit) != 0; }))
            throw EConvertError(u"The stored pass phrase is not in hexadecimal form."_s);
        bytes += QByteArray::fromHex(group).back();
    }
    return bytes;
}

int AlphabetSize(const QString& password)
{
    bool lower = false;
    bool upper = false;
    bool digit = false;
    bool other = false;
    for (const QChar character : password) {
        if (character >= u'a' && character <= u'z')
            lower = true;
        else if (character >= u'A' && character <= u'Z')
            upper = true;
        else if (character >= u'0' && character <= u'9')
            digit = true;
        else
            other = true;
    }
    // A capital counts for both cases, so "A" gives 52 just as "Ab" does.
    const int letters = upper ? 52 : (lower ? 26 : 0);
    return letters + (digit ? 10 : 0) + (other ? 24 : 0);
}

int DaysOfUnit(QChar unit)
{
    constexpr std::pair<char16_t, int> units[] = {{u'd', 1}, {u'w', 7}, {u'm', 28}, {u'y', 365}};
    for (const auto& [letter, days] : units) {
        if (unit == letter)
            return days;
    }
    return 0;
}

} // namespace

QByteArray TPassManager::EncryptText(const QByteArray& password, const QByteArray& key, qint64 counter)
{
    if (password.isEmpty())
        return {};
    // 5 bytes get three bytes of value 3, and 8 bytes get eight of value 8. At least one is added,
    // so WithoutPadding finds a count at the end.
    const auto padding = static_cast<char>(BlockSize - password.size() % BlockSize);
    return RunBlocks(password + QByteArray(padding, padding), key, counter, TDirection::Encrypt);
}

QByteArray TPassManager::DecryptText(const QByteArray& cipherText, const QByteArray& key, qint64 counter)
{
    if (cipherText.isEmpty())
        return {};
    return WithoutPadding(RunBlocks(cipherText, key, counter, TDirection::Decrypt));
}

QByteArray TPassManager::EncryptHex(const QByteArray& password, const QByteArray& key, qint64 counter)
{
    if (password.isEmpty())
        return {};
    QByteArray stored = HexPrefix;
    for (const char byte : EncryptText(password, key, counter))
        stored += "00" + QByteArray(1, byte).toHex().toUpper();
    return stored;
}

QByteArray TPassManager::DecryptHex(const QByteArray& stored, const QByteArray& key, qint64 counter)
{
    const bool isHex = stored.startsWith(HexPrefix);
    return DecryptText(isHex ? FromHexGroups(stored.sliced(qstrlen(HexPrefix))) : stored, key, counter);
}

double TPassManager::Entropy(const QString& password)
{
    // Four characters from a-z and 0-9 give 4 * log2(36), about 20.7. Empty is handled apart, as 0
    // times log2(0) is not a number.
    return password.isEmpty() ? 0 : static_cast<double>(password.size()) * std::log2(AlphabetSize(password));
}

double TPassManager::Iterations(const QString& password)
{
    const int alphabetSize = AlphabetSize(password);
    double tries = 0;
    // Shorter passwords are counted too: "ab" gives 26 * 26 + 26 = 702.
    for (qsizetype length = password.size(); length >= 1; --length)
        tries += std::exp(std::log(alphabetSize) * static_cast<double>(length));
    return tries;
}

double TPassManager::Duration(const QString& password, int triesPerSecond, QChar unit)
{
    constexpr double secondsPerDay = 86'400;
    const int days = DaysOfUnit(unit);
    // An unknown unit or a rate of 0 gives 0 and not a division by zero.
    return days == 0 || triesPerSecond == 0 ? 0 : Iterations(password) / triesPerSecond / (days * secondsPerDay);
}

} // namespace korvale
