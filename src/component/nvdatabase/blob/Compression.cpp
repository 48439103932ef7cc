/*
 * Packs blob content with zlib behind a fixed header, and unpacks it again. CompressBlob packs
 * only where that saves space, while CompressMemoryStream packs regardless and throws if it
 * cannot; both use Deflate and HeaderFor. DecompressBlob recognises the header through
 * CompressionAlgorithmOf, rejects algorithms other than zlib and hands the rest to Inflate. The
 * functions share no mutable state.
 */
#include "component/nvdatabase/blob/Compression.h"

#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QScopeGuard>
#include <QtEndian>

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <limits>

namespace korvale {

namespace {

constexpr QByteArrayView Signature = "PKZ#900";
// The signature fills bytes 0 to 6, the letter is byte 7 and the size takes bytes 8 to 11; padding
// brings the header to 16.
constexpr qsizetype LetterOffset = 7;
constexpr qsizetype SizeOffset = 8;
constexpr qsizetype SmallestToCompress = 100;
// The header holds the size as a signed 32-bit number, so larger content could not be described.
constexpr qint64 LargestContent = std::numeric_limits<qint32>::max();

struct TAlgorithm {
    TnvCompressionAlgorithm Algorithm;
    char Letter;
    QStringView Name;
};

constexpr std::array Algorithms{
    TAlgorithm{TnvCompressionAlgorithm::caZLIB, 'Z', u"ZLIB"},
    TAlgorithm{TnvCompressionAlgorithm::caBZIP, 'B', u"BZIP"},
    TAlgorithm{TnvCompressionAlgorithm::caPPM, 'P', u"PPM"},
    TAlgorithm{TnvCompressionAlgorithm::caLZMA, 'M', u"LZMA"},
};

// Content of 300 bytes gets 2C 01 00 00 at offset 8. The cast loses nothing, because callers run
// Deflate first and it refuses larger content. The first entry of Algorithms must stay zlib, the
// format that Deflate writes.
QByteArray HeaderFor(QByteArrayView content)
{
    QByteArray header = (Signature.toByteArray() + Algorithms[0].Letter).leftJustified(BlobHeaderSize, '\0');
    qToLittleEndian(static_cast<qint32>(content.size()), header.data() + SizeOffset);
    return header;
}

std::optional<QByteArray> Deflate(QByteArrayView content, TnvCompressionLevel level)
{
    // Indexed by the enum's value, so the order must match TnvCompressionLevel: clNormal is 2 and
    // gives zlib level 6.
    constexpr std::array zlibLevels{0, 1, 6, 9};
    if (static_cast<qint64>(content.size()) >= LargestContent)
        return std::nullopt;
    // The worst case for this input, so compress2 cannot run out of room; it then sets size to the
    // length really used.
    uLongf size = compressBound(static_cast<uLong>(content.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
            static_cast<uLong>(content.size()), zlibLevels.at(static_cast<size_t>(level)))
        != Z_OK)
        return std::nullopt;
    packed.truncate(static_cast<qsizetype>(size));
    return packed;
}

qint32 ClaimedSize(QByteArrayView stored)
{
    return qFromLittleEndian<qint32>(stored.data() + SizeOffset);
}

/// The header may claim any size, so it counts only as far as the data makes it likely.
qsizetype FirstEstimate(QByteArrayView stored)
{
    constexpr qint64 likelyRatio = 8;
    // For 1,000 stored bytes, a claim of 3,000 is reserved as it is, a claim of 2,000,000 is cut
    // to 8,000 and a negative one becomes 0. A low estimate costs only reallocation, as the
    // content still grows as needed.
    return static_cast<qsizetype>(std::clamp<qint64>(ClaimedSize(stored), 0, likelyRatio * stored.size()));
}

std::optional<QByteArray> Inflate(QByteArrayView packed, qsizetype estimate)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    // Set only once inflateInit has succeeded; it frees zlib's state on every later way out,
    // including an exception from append.
    const auto end = qScopeGuard([&] { inflateEnd(&stream); });

    QByteArray content;
    content.reserve(estimate);
    std::array<char, 16'384> chunk; // NOLINT(cppcoreguidelines-pro-type-member-init)
    int status = Z_OK;
    // Goes on only while a whole further chunk still fits below the limit. Content of 20,000 bytes
    // arrives as 16,384 and then 3,616.
    while (status == Z_OK && content.size() < LargestContent - std::ssize(chunk)) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        content.append(chunk.data(), static_cast<qsizetype>(chunk.size() - stream.avail_out));
    }
    // Input that is cut short, is damaged or unpacks beyond the limit ends the loop without
    // Z_STREAM_END, and the partial content is dropped.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return content;
}

} // namespace

void CheckCompressionAlgorithm(TnvCompressionAlgorithm algorithm)
{
    const auto found = std::ranges::find(Algorithms, algorithm, &TAlgorithm::Algorithm);
    if (found == Algorithms.end())
        throw Exception(u"CompressionAlg out of range"_s);
    if (algorithm != TnvCompressionAlgorithm::caZLIB)
        throw Exception(u"%1 compression not defined"_s.arg(found->Name));
}

std::optional<TnvCompressionAlgorithm> CompressionAlgorithmOf(QByteArrayView stored)
{
    // The length test also keeps the read at LetterOffset within the data.
    if (stored.size() < BlobHeaderSize || !stored.startsWith(Signature))
        return std::nullopt;
    // An unknown letter counts as no header at all, so the bytes pass for plain instead of raising
    // an error.
    const auto found = std::ranges::find(Algorithms, stored[LetterOffset], &TAlgorithm::Letter);
    return found == Algorithms.end() ? std::nullopt : std::optional(found->Algorithm);
}

std::optional<QByteArray> CompressBlob(QByteArrayView content, TnvCompressionLevel level)
{
    if (content.size() < SmallestToCompress || CompressionAlgorithmOf(content))
        return std::nullopt;
    const auto packed = Deflate(content, level);
    // The header counts against the gain: 120 bytes that pack to 104 would again take 120 and stay
    // plain, while 103 would make 119 and be used.
    if (!packed || BlobHeaderSize + packed->size() >= content.size())
        return std::nullopt;
    return HeaderFor(content) + *packed;
}

std::optional<QByteArray> DecompressBlob(QByteArrayView stored)
{
    const auto algorithm = CompressionAlgorithmOf(stored);
    if (!algorithm)
        return std::nullopt;
    CheckCompressionAlgorithm(*algorithm);
    const auto content = Inflate(stored.sliced(BlobHeaderSize), FirstEstimate(stored));
    // Empty content is packed too, whatever its size, when a dataset cache stores it; its header says so.
    if (content && content->isEmpty() && ClaimedSize(stored) != 0)
        return std::nullopt;
    return content;
}

// Without the header, DecompressBlob does not recognise the result and returns nothing, so the
// reader must know by other means that it is a zlib stream.
QByteArray CompressMemoryStream(QByteArrayView content, bool withHeader)
{
    const auto packed = Deflate(content, TnvCompressionLevel::clNormal);
    if (!packed)
        throw EStreamError(u"Cannot compress %1 bytes"_s.arg(content.size()));
    return withHeader ? HeaderFor(content) + *packed : *packed;
}

} // namespace korvale
