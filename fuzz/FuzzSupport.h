#pragma once

// What the fuzz targets share: turning the fuzzer's bytes into the inputs that the system reads.

#include <QByteArray>
#include <QString>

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

} // namespace korvale::fuzz
