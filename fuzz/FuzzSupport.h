#pragma once

// What the fuzz targets share: turning the fuzzer's bytes into the inputs that the system reads.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace korvale::fuzz {

// The bytes as they stand, without a copy; valid while the fuzzer's buffer is.
QByteArray Bytes(const uint8_t* data, size_t size);

// The bytes read as UTF-8, the way a text from a file or a service arrives.
QString Utf8Text(const uint8_t* data, size_t size);

// Splits the input at its first NUL byte into two parts, so that one input can carry two arguments.
struct TTwoParts {
    QByteArray First;
    QByteArray Second;
};
TTwoParts SplitAtNul(const uint8_t* data, size_t size);

// Splits the bytes at their first `count` - 1 NUL bytes; there are always `count` parts, the missing ones empty.
QList<QByteArray> SplitAtNuls(QByteArrayView bytes, int count);

// The bytes as UTF-16 code units, unpaired surrogates and NULs included, cut into `count` texts at each U+FFFF.
QStringList Utf16Texts(QByteArrayView bytes, int count);

// Reads fixed-size values from the front of the input, and zeros once it is used up.
class TReader {
public:
    TReader(const uint8_t* data, size_t size);

    uint8_t Byte();
    int32_t Int();
    double Double(); // Any bit pattern: NaNs, infinities and denormals too.
    QByteArrayView Rest() const;

private:
    QByteArrayView FBytes;
};

// Reports a broken property by aborting, which the fuzzer records as a finding with the input that showed it.
// The detail, if any, is printed with it.
void Require(bool holds, const char* property, const QString& detail = {});

} // namespace korvale::fuzz
