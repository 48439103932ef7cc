#pragma once

// Message digests.

#include <QByteArray>

namespace korvale {

enum class THashAlgorithm { haMD5, haSHA1, haSHA256 };

QByteArray Digest(THashAlgorithm algorithm, QByteArrayView bytes);

} // namespace korvale
