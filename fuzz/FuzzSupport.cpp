/*
 * Cuts one raw fuzzer input into arguments and stops the process when a checked property fails. A
 * TReader moves its view past each value that Take copies out, so the order of reads decides which
 * bytes each value gets, and Rest gives what is left without consuming it. Bytes and TReader only
 * view the caller's buffer, while the split parts and texts own their data.
 */
#include "FuzzSupport.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace korvale::fuzz {

QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString Utf8Text(const uint8_t* data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

TTwoParts SplitAtNul(const uint8_t* data, size_t size)
{
    const QByteArray all = Bytes(data, size);
    const qsizetype nul = all.indexOf('\0');
    // Without a NUL the whole input is the first part; it is copied explicitly, since returning
    // `all` would still point into the fuzzer's buffer.
    if (nul < 0)
        return {QByteArray(all.constData(), all.size()), {}};
    return {all.left(nul), all.mid(nul + 1)};
}

QList<QByteArray> SplitAtNuls(QByteArrayView bytes, int count)
{
    QList<QByteArray> parts;
    // Stops one short of `count`, so the last part keeps any further NULs: "a\0b\0c" with a count
    // of 2 gives "a" and "b\0c".
    while (parts.size() < count - 1) {
        const qsizetype nul = bytes.indexOf('\0');
        if (nul < 0)
            break;
        parts.append(bytes.first(nul).toByteArray());
        bytes = bytes.sliced(nul + 1);
    }
    parts.append(bytes.toByteArray());
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

QStringList Utf16Texts(QByteArrayView bytes, int count)
{
    // An odd last byte is dropped: 5 bytes give 2 units.
    QString units(bytes.size() / 2, Qt::Uninitialized);
    std::memcpy(units.data(), bytes.data(), static_cast<size_t>(units.size()) * 2);
    QStringList texts;
    QStringView rest = units;
    while (texts.size() < count - 1) {
        const qsizetype separator = rest.indexOf(QChar(0xFFFF));
        if (separator < 0)
            break;
        texts.append(rest.first(separator).toString());
        rest = rest.sliced(separator + 1);
    }
    texts.append(rest.toString());
    while (texts.size() < count)
        texts.append(QString());
    return texts;
}

TReader::TReader(const uint8_t* data, size_t size)
    : FBytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
{
}

namespace {

template <typename T>
T Take(QByteArrayView& bytes)
{
    // Zeroed first, so a value cut short by the end of the input is filled up with zero bytes: an
    // Int with 3 bytes left takes those and one zero.
    std::array<char, sizeof(T)> raw{};
    const auto taken = std::min<qsizetype>(bytes.size(), sizeof(T));
    std::copy_n(bytes.data(), taken, raw.begin());
    bytes = bytes.sliced(taken);
    return std::bit_cast<T>(raw);
}

} // namespace

uint8_t TReader::Byte()
{
    return Take<uint8_t>(FBytes);
}

int32_t TReader::Int()
{
    return Take<int32_t>(FBytes);
}

double TReader::Double()
{
    return Take<double>(FBytes);
}

QByteArrayView TReader::Rest() const
{
    return FBytes;
}

void Require(bool holds, const char* property, const QString& detail)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken property: %s\n%s\n", property, detail.toUtf8().constData());
    std::abort();
}

} // namespace korvale::fuzz
