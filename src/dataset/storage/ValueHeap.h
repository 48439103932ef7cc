#pragma once

// The texts and binary values of a row store. Short values are packed into shared chunks, texts at one byte
// a character where that is enough; long values are kept whole. A copy shares its memory until one is changed.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <vector>

namespace korvale {

class TValueHeap {
public:
    using TRef = quint32;

    TRef AddText(QStringView text);
    TRef AddBytes(QByteArrayView bytes);
    /// As above, but a long value is shared with the caller and not copied.
    TRef ShareText(const QString& text);
    TRef ShareBytes(const QByteArray& bytes);
    /// A value of another heap, packed as it is there, or shared when it is long.
    TRef Copy(const TValueHeap& source, TRef ref);

    QString Text(TRef ref) const;
    QByteArray Bytes(TRef ref) const;
    void Release(TRef ref);

    /// Whether released values take up enough room that moving the others to a fresh heap pays.
    bool IsWasteful() const;
    size_t MemoryUsed() const;

private:
    struct TPacked {
        const char* Data;
        qsizetype Size;
        bool Wide;
    };

    char* Allocate(qsizetype size, bool wide, TRef& ref);
    TPacked Packed(TRef ref) const;
    TRef AddWhole(QVariant value);

    std::vector<QByteArray> FChunks;
    qsizetype FUsedInLastChunk = 0;
    size_t FPackedBytes = 0;
    size_t FReleasedBytes = 0;
    std::vector<QVariant> FWhole;
    std::vector<TRef> FFreeWhole;
};

} // namespace korvale
