#pragma once

// Stands between a blob's user and the stream of its stored bytes. Compressed content is held in memory, whole and
// uncompressed; plain content passes straight through. See Compression.h for the stored form.

#include "component/nvdatabase/blob/Compression.h"

#include <QBuffer>

#include <memory>

namespace korvale {

class TCBlobStream final : public QIODevice {
    Q_OBJECT

public:
    /// `stream` is open and seekable. Unless `doCompress` makes this a writing stream, the content is loaded, and
    /// what is then written to compressed content is stored too.
    TCBlobStream(QIODevice& stream, bool doCompress);
    TCBlobStream(std::unique_ptr<QIODevice> stream, bool doCompress);
    /// Stores the content as close does, but can only log a failure.
    ~TCBlobStream() override;

    bool Compressed() const { return FCompressed; }
    /// For a writing stream, before its first write; a reading stream ignores it.
    void SetCompressed(bool compressed);
    TnvCompressionAlgorithm CompressionAlg() const { return FCompressionAlg; }
    /// Throws for an algorithm that is not implemented.
    void SetCompressionAlg(TnvCompressionAlgorithm algorithm);
    void SetCompressionLevel(TnvCompressionLevel level) { FCompressionLevel = level; }

    /// Stores what has been written so far. Throws EStreamError when the underlying stream does not take it.
    void Flush();
    /// Flushes, and closes the underlying stream if it is owned.
    void close() override;
    qint64 size() const override { return FCompressed ? FContent.size() : FBuffer.size(); }
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& Current() { return FCompressed ? FContent : FBuffer; }
    void Load();

    QIODevice& FBuffer;
    std::unique_ptr<QIODevice> FOwnedBuffer;
    QBuffer FContent;
    TnvCompressionAlgorithm FCompressionAlg = TnvCompressionAlgorithm::caZLIB;
    TnvCompressionLevel FCompressionLevel = TnvCompressionLevel::clNormal;
    bool FDoCompress;
    bool FCompressed = false;
    bool FUnstored = false;
};

} // namespace korvale
