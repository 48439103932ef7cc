/*
 * Lets a blob be read and written as a plain stream, whether or not its stored bytes are
 * compressed. Load unpacks compressed bytes into FContent, and reads, writes and seeks go to the
 * device that Current picks. Changes to FContent reach the underlying stream only in Flush, which
 * close and the destructor call.
 */
#include "component/nvdatabase/blob/CBlobStream.h"

#include "common/log/Log.h"
#include "platform/Exception.h"
#include "platform/Literals.h"

#include <QFileDevice>

namespace korvale {

namespace {

void Empty(QIODevice& stream)
{
    stream.seek(0);
    if (auto* buffer = qobject_cast<QBuffer*>(&stream))
        buffer->buffer().clear();
    else if (auto* file = qobject_cast<QFileDevice*>(&stream))
        file->resize(0);
}

} // namespace

TCBlobStream::TCBlobStream(QIODevice& stream, bool doCompress)
    : FBuffer(stream)
    , FDoCompress(doCompress)
{
    // Must come before FContent is opened, because QBuffer ignores setData while it is open.
    if (!doCompress)
        Load();
    FContent.open(ReadWrite);
    // Unbuffered, so that QIODevice does not read ahead of the device behind it.
    open((stream.openMode() & ReadWrite) | Unbuffered);
}

TCBlobStream::TCBlobStream(std::unique_ptr<QIODevice> stream, bool doCompress)
    : TCBlobStream(*stream, doCompress)
{
    FOwnedBuffer = std::move(stream);
}

TCBlobStream::~TCBlobStream()
{
    try {
        Flush();
    } catch (const std::exception& error) {
        AddToLogError(error, this, u"StoreBlob"_s);
    }
}

void TCBlobStream::Load()
{
    FBuffer.seek(0);
    if (!CompressionAlgorithmOf(FBuffer.peek(BlobHeaderSize)))
        return;
    if (const auto content = DecompressBlob(FBuffer.readAll())) {
        FContent.setData(*content);
        FCompressed = true;
    }
    // readAll has moved to the end; bytes that could not be unpacked are now read as plain ones
    // from the start.
    FBuffer.seek(0);
}

void TCBlobStream::SetCompressed(bool compressed)
{
    if (!FDoCompress)
        return;
    if (pos() != 0 || FContent.size() != 0)
        throw Exception(u"Modify Compressed property before first write"_s);
    // Marked unstored before any write, so that a compressed blob left empty still replaces the
    // old bytes.
    FCompressed = FUnstored = compressed;
}

void TCBlobStream::SetCompressionAlg(TnvCompressionAlgorithm algorithm)
{
    CheckCompressionAlgorithm(algorithm);
    FCompressionAlg = algorithm;
}

void TCBlobStream::Flush()
{
    // The mark is cleared first, so the destructor does not repeat a store that failed in close.
    if (!std::exchange(FUnstored, false))
        return;
    // CompressBlob gives nothing for 40 bytes, for example, and they are then stored plain.
    const QByteArray stored = CompressBlob(FContent.data(), FCompressionLevel).value_or(FContent.data());
    Empty(FBuffer);
    if (FBuffer.write(stored) != stored.size())
        throw EStreamError(u"Cannot store the blob: %1"_s.arg(FBuffer.errorString()));
}

void TCBlobStream::close()
{
    QIODevice::close();
    Flush();
    if (FOwnedBuffer)
        FOwnedBuffer->close();
}

bool TCBlobStream::seek(qint64 position)
{
    return Current().seek(position) && QIODevice::seek(position);
}

qint64 TCBlobStream::readData(char* data, qint64 maxSize)
{
    return Current().read(data, maxSize);
}

qint64 TCBlobStream::writeData(const char* data, qint64 size)
{
    FUnstored = FCompressed;
    const qint64 written = Current().write(data, size);
    if (written < 0)
        setErrorString(Current().errorString());
    return written;
}

} // namespace korvale
