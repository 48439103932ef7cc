/*
 * Stores each short value behind a small header in a list of byte chunks and each long one in a
 * slot of its own, and hands out a 32-bit reference that tells which it is. Releasing frees a slot
 * for reuse but only counts packed bytes, until IsWasteful says that moving the rest to another
 * heap pays. A reference does not tell text from binary, so the caller must read it back as what
 * it was stored as.
 */
#include "dataset/storage/ValueHeap.h"

#include <cstring>

namespace korvale {

namespace {

// A reference is either WholeFlag with an index into the whole values, or a chunk number and half an offset.
// A packed value is a 16-bit header, its size in bytes with WideFlag for UTF-16, and its bytes, padded to even.
constexpr TValueHeap::TRef WholeFlag = 0x8000'0000;
// Chunk 3 at byte 100 becomes 3 << 15 | 50, which is 98354. Halving the even offsets lets 15 bits
// span a chunk of 65536 bytes.
constexpr int OffsetBits = 15;
constexpr qsizetype ChunkSize = 2 << OffsetBits;
constexpr size_t MaxChunks = WholeFlag >> OffsetBits;
constexpr qsizetype FirstChunkSize = 256;
// Counts characters for a text and bytes for a binary value. A wide text of 2048 characters takes
// 4096 bytes, which still leaves WideFlag's bit of the header free.
constexpr qsizetype MaxPackedSize = 2048;
constexpr qsizetype HeaderSize = sizeof(quint16);
constexpr quint16 WideFlag = 0x8000;

qsizetype Footprint(qsizetype size)
{
    // A value of 3 bytes takes 2 + 3 + 1 = 6, so the next one starts at an even offset again.
    return HeaderSize + size + size % 2;
}

// Every text of every fetched row passes through these two. The compiler vectorises their loops of fixed length.
constexpr qsizetype Stride = 8;

bool IsLatin1(QStringView text)
{
    const char16_t* source = text.utf16();
    qsizetype left = text.size();
    char16_t all = 0;
    for (; left >= Stride; left -= Stride, source += Stride) {
        for (qsizetype index = 0; index < Stride; ++index)
            all |= source[index];
    }
    while (left > 0)
        all |= source[--left];
    // The OR of all units stays below 0x100 only if each unit does: 0x61 and 0x10D give 0x16D, so
    // that text is stored wide.
    return all < 0x100;
}

void CopyAsLatin1(QStringView text, char* __restrict target)
{
    const char16_t* source = text.utf16();
    qsizetype left = text.size();
    for (; left >= Stride; left -= Stride, source += Stride, target += Stride) {
        for (qsizetype index = 0; index < Stride; ++index)
            target[index] = static_cast<char>(source[index]);
    }
    while (left-- > 0)
        target[left] = static_cast<char>(source[left]);
}

} // namespace

TValueHeap::TRef TValueHeap::AddText(QStringView text)
{
    if (text.size() > MaxPackedSize)
        return AddWhole(text.toString());

    TRef ref = 0;
    if (IsLatin1(text))
        CopyAsLatin1(text, Allocate(text.size(), false, ref));
    else
        std::memcpy(Allocate(text.size() * 2, true, ref), text.data(), static_cast<size_t>(text.size()) * 2);
    return ref;
}

TValueHeap::TRef TValueHeap::AddBytes(QByteArrayView bytes)
{
    if (bytes.size() > MaxPackedSize)
        return AddWhole(bytes.toByteArray());
    TRef ref = 0;
    std::ranges::copy(bytes, Allocate(bytes.size(), false, ref));
    return ref;
}

TValueHeap::TRef TValueHeap::ShareText(const QString& text)
{
    return text.size() > MaxPackedSize ? AddWhole(text) : AddText(text);
}

TValueHeap::TRef TValueHeap::ShareBytes(const QByteArray& bytes)
{
    return bytes.size() > MaxPackedSize ? AddWhole(bytes) : AddBytes(bytes);
}

TValueHeap::TRef TValueHeap::Copy(const TValueHeap& source, TRef ref)
{
    if (ref & WholeFlag)
        return AddWhole(source.FWhole[ref & ~WholeFlag]);
    const TPacked value = source.Packed(ref);
    TRef copy = 0;
    // The source must be another heap: Allocate may resize a chunk of this one, and value.Data
    // would dangle if it pointed there.
    std::memcpy(Allocate(value.Size, value.Wide, copy), value.Data, static_cast<size_t>(value.Size));
    return copy;
}

char* TValueHeap::Allocate(qsizetype size, bool wide, TRef& ref)
{
    const qsizetype footprint = Footprint(size);
    if (FChunks.empty() || FUsedInLastChunk + footprint > ChunkSize) {
        if (FChunks.size() == MaxChunks)
            throw std::bad_alloc();
        FChunks.emplace_back(FChunks.empty() ? FirstChunkSize : ChunkSize, Qt::Uninitialized);
        FUsedInLastChunk = 0;
    }
    // Most results are a row or two, so the first chunk starts small.
    QByteArray& chunk = FChunks.back();
    // Only the first chunk can be short of room here. With 250 bytes used, 12 more make 262, so it
    // grows from 256 to 524. References hold offsets, so they survive the move.
    if (FUsedInLastChunk + footprint > chunk.size())
        chunk.resize(std::min(ChunkSize, 2 * (FUsedInLastChunk + footprint)));

    ref = static_cast<TRef>(FChunks.size() - 1) << OffsetBits | static_cast<TRef>(FUsedInLastChunk / 2);
    char* start = chunk.data() + FUsedInLastChunk;
    const auto header = static_cast<quint16>(size | (wide ? WideFlag : 0));
    std::memcpy(start, &header, HeaderSize);
    FUsedInLastChunk += footprint;
    FPackedBytes += static_cast<size_t>(footprint);
    return start + HeaderSize;
}

TValueHeap::TPacked TValueHeap::Packed(TRef ref) const
{
    const char* start = FChunks[ref >> OffsetBits].constData() + size_t{ref % (1U << OffsetBits)} * 2;
    quint16 header = 0;
    std::memcpy(&header, start, HeaderSize);
    return {start + HeaderSize, header & ~WideFlag, (header & WideFlag) != 0};
}

TValueHeap::TRef TValueHeap::AddWhole(QVariant value)
{
    if (FFreeWhole.empty()) {
        FWhole.push_back(std::move(value));
        return WholeFlag | static_cast<TRef>(FWhole.size() - 1);
    }
    const TRef ref = FFreeWhole.back();
    FFreeWhole.pop_back();
    FWhole[ref & ~WholeFlag] = std::move(value);
    return ref;
}

QString TValueHeap::Text(TRef ref) const
{
    if (ref & WholeFlag)
        return FWhole[ref & ~WholeFlag].toString();
    const TPacked value = Packed(ref);
    return value.Wide ? QString(reinterpret_cast<const QChar*>(value.Data), value.Size / 2)
                      : QString::fromLatin1(value.Data, value.Size);
}

QByteArray TValueHeap::Bytes(TRef ref) const
{
    if (ref & WholeFlag)
        return FWhole[ref & ~WholeFlag].toByteArray();
    const TPacked value = Packed(ref);
    return {value.Data, value.Size};
}

void TValueHeap::Release(TRef ref)
{
    if (ref & WholeFlag) {
        FWhole[ref & ~WholeFlag].clear();
        // Releasing a reference twice would list its slot twice, and two later values would share
        // it.
        FFreeWhole.push_back(ref);
    } else {
        FReleasedBytes += static_cast<size_t>(Footprint(Packed(ref).Size));
    }
}

bool TValueHeap::IsWasteful() const
{
    // Both must hold: with 300000 bytes packed, 100000 released pass the first test but not the
    // second, which needs more than 150000.
    return FReleasedBytes > ChunkSize && FReleasedBytes > FPackedBytes / 2;
}

size_t TValueHeap::MemoryUsed() const
{
    qsizetype used = 0;
    for (const QByteArray& chunk : FChunks)
        used += chunk.capacity();
    // A released slot holds an invalid QVariant and adds 0 bytes here, though its place in the
    // vector is still counted below.
    for (const QVariant& value : FWhole)
        used += value.typeId() == QMetaType::QString ? value.toString().size() * 2 : value.toByteArray().size();
    return static_cast<size_t>(used) + FWhole.capacity() * sizeof(QVariant);
}

} // namespace korvale
