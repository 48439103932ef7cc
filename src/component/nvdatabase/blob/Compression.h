#pragma once

// The stored form of a compressed blob: "PKZ#900", the algorithm's letter, the content's size as a little-endian
// 32-bit integer, four zero bytes, and then a zlib stream.

#include <QByteArray>

#include <optional>

namespace korvale {

/// Only caZLIB is implemented; the others have their letters reserved.
enum class TnvCompressionAlgorithm { caZLIB, caBZIP, caPPM, caLZMA };
enum class TnvCompressionLevel { clNone, clFastest, clNormal, clMax };

inline constexpr qsizetype BlobHeaderSize = 16;

/// Throws for an algorithm that is not implemented.
void CheckCompressionAlgorithm(TnvCompressionAlgorithm algorithm);
/// What the header names; nothing for bytes that do not start with one.
std::optional<TnvCompressionAlgorithm> CompressionAlgorithmOf(QByteArrayView stored);

/// Nothing when the content is better stored as it is: under 100 bytes, compressed already, or not shrinking.
std::optional<QByteArray> CompressBlob(QByteArrayView content, TnvCompressionLevel level);
/// Nothing for plain or damaged bytes, or for a stream that gives nothing where its header claims content. Throws for
/// a header that names an algorithm that is not implemented.
std::optional<QByteArray> DecompressBlob(QByteArrayView stored);

/// Compresses whatever the size and the gain.
QByteArray CompressMemoryStream(QByteArrayView content, bool withHeader);

} // namespace korvale
