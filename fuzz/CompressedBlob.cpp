// A blob's stored bytes come from the database: a header and a zlib stream that may both be damaged. Reading them
// gives the content, or the bytes as they stand, or one of our errors; content that is stored reads back whole.

#include "FuzzSupport.h"
#include "component/nvdatabase/blob/CBlobStream.h"
#include "platform/Exception.h"

#include <QBuffer>

using namespace korvale;

namespace {

QByteArray ReadThrough(QByteArray stored)
{
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadOnly);
    TCBlobStream stream(buffer, false);
    return stream.readAll();
}

QByteArray StoreThrough(const QByteArray& content, TnvCompressionLevel level)
{
    QByteArray stored;
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadWrite);
    {
        TCBlobStream stream(buffer, true);
        stream.SetCompressed(true);
        stream.SetCompressionLevel(level);
        fuzz::Require(stream.write(content) == content.size(), "a compressing stream takes all that is written");
        stream.close();
    }
    return stored;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stored = fuzz::Bytes(data, size);
    try {
        const std::optional<QByteArray> content = DecompressBlob(stored);
        fuzz::Require(!content || CompressionAlgorithmOf(stored), "only bytes with a header are decompressed");
        fuzz::Require(ReadThrough(stored) == content.value_or(stored), "the stream reads what DecompressBlob gives");
    } catch (const Exception&) {
    }

    // Content that looks like a stored blob itself is kept as it is, and so is read as one.
    if (CompressionAlgorithmOf(stored))
        return 0;
    const auto level = static_cast<TnvCompressionLevel>(size % 4);
    const QByteArray written = StoreThrough(stored, level);
    fuzz::Require(ReadThrough(written) == stored, "stored content reads back whole");
    if (const auto packed = CompressBlob(stored, level))
        fuzz::Require(DecompressBlob(*packed) == stored, "compressed content decompresses to itself");
    return 0;
}
