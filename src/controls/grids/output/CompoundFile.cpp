/*
 * Wraps one stream in a compound file, built in memory from front to back. TLayout first works out
 * where each part begins, since the header and the allocation table both refer to sectors that
 * come later. CompoundFile then appends the parts in exactly the order that TLayout assumes:
 * header, stream, directory, allocation table and the rest of its index. Sector 0 is the one right
 * after the header.
 */
#include "controls/grids/output/CompoundFile.h"

#include "platform/Literals.h"

namespace korvale {

namespace {

constexpr quint32 SectorSize = 512;
constexpr quint32 IdsPerSector = SectorSize / 4;
constexpr quint32 IdsInHeader = 109;
constexpr quint32 SmallestStream = 4096; // Shorter ones would have to go into the mini stream.

constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 Free = 0xFFFFFFFF;

enum class TEntryKind : quint8 { Unused = 0, Stream = 2, Root = 5 };

// Division rounded up: 512 bytes take one sector of 512, and 513 take two.
constexpr quint32 SectorsFor(quint32 count, quint32 perSector)
{
    return (count + perSector - 1) / perSector;
}

/// The stream comes first, then the directory, the allocation table, and what the header cannot hold of its index.
struct TLayout {
    explicit TLayout(quint32 streamSize)
        : Directory(SectorsFor(streamSize, SectorSize))
    {
        // The table also lists its own sectors and those of its index, so it grows until it covers
        // them. A stream of 4096 bytes fills sectors 0 to 7, the directory is 8 and the table 9:
        // one table sector with 128 entries is enough for these 10.
        while (FatCount * IdsPerSector < End()) {
            ++FatCount;
            // An index sector holds 127 ids, as its last place links to the next one. The 110th
            // table sector is the first to need it.
            DifatCount = FatCount > IdsInHeader ? SectorsFor(FatCount - IdsInHeader, IdsPerSector - 1) : 0;
        }
    }

    quint32 FirstFat() const { return Directory + 1; }
    quint32 FirstDifat() const { return FirstFat() + FatCount; }
    quint32 End() const { return FirstDifat() + DifatCount; }

    QByteArray FatIndex(quint32 first, quint32 count) const
    {
        QByteArray ids;
        // Places past the last table sector are filled with Free, so the result has the full
        // length asked for.
        for (quint32 index = first; index < first + count; ++index)
            ids += PackNumbers(index < FatCount ? FirstFat() + index : Free);
        return ids;
    }

    quint32 FatEntry(quint32 sector) const
    {
        // Links each stream sector to the next. With 8 stream sectors, 7 ends the chain, and so
        // does 8, the directory, which is a chain of its own.
        if (sector < FirstFat())
            return sector + 1 < Directory ? sector + 1 : EndOfChain;
        if (sector < FirstDifat())
            return FatSector;
        return sector < End() ? DifatSector : Free;
    }

    quint32 Directory;
    quint32 FatCount = 0;
    quint32 DifatCount = 0;
};

QByteArray Header(const TLayout& layout)
{
    // Signature, class, version 3.62, byte order, sectors of 2^9 and mini sectors of 2^6 bytes.
    return QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, 0) + QByteArray::fromHex("3e00 0300 feff 0900 0600")
        + QByteArray(10, 0)
        + PackNumbers(layout.FatCount, layout.Directory, 0U, SmallestStream, EndOfChain, 0U,
            layout.DifatCount > 0 ? layout.FirstDifat() : EndOfChain, layout.DifatCount)
        + layout.FatIndex(0, IdsInHeader);
}

QByteArray DirectoryEntry(const QString& name, TEntryKind kind, quint32 child, quint32 firstSector, quint32 size)
{
    // The size is in bytes and counts the closing zero: "Root Entry" gives 2 * 11 = 22. A name may
    // have at most 31 characters, or the entry outgrows its 128 bytes.
    const auto nameSize = quint16(name.isEmpty() ? 0 : 2 * (name.size() + 1));
    const quint8 isBlack = kind != TEntryKind::Unused;
    return PackText(name).leftJustified(64, 0) + PackNumbers(nameSize, quint8(kind), isBlack, Free, Free, child)
        + QByteArray(36, 0) + PackNumbers(firstSector, quint64{size});
}

} // namespace

QByteArray PackText(QStringView text)
{
    if (text.isEmpty())
        return {};
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

QByteArray CompoundFile(const QString& streamName, QByteArray stream)
{
    const quint32 size = std::max(quint32(stream.size()), SmallestStream);
    const TLayout layout(size);
    // Fills up the last sector. A stream of 5000 bytes gets 120 zeros, while its directory entry
    // still says 5000.
    stream.append(qsizetype(layout.Directory * SectorSize) - stream.size(), 0);

    QByteArray file = Header(layout) + stream;
    // Four entries of 128 bytes make up the one directory sector. The root's child is 1, the index
    // of the stream's entry.
    file += DirectoryEntry(u"Root Entry"_s, TEntryKind::Root, 1, EndOfChain, 0);
    file += DirectoryEntry(streamName, TEntryKind::Stream, Free, 0, size);
    file += DirectoryEntry({}, TEntryKind::Unused, Free, 0, 0).repeated(2);
    for (quint32 sector = 0; sector < layout.FatCount * IdsPerSector; ++sector)
        file += PackNumbers(layout.FatEntry(sector));
    for (quint32 index = 0; index < layout.DifatCount; ++index) {
        file += layout.FatIndex(IdsInHeader + index * (IdsPerSector - 1), IdsPerSector - 1);
        file += PackNumbers(index + 1 < layout.DifatCount ? layout.FirstDifat() + index + 1 : EndOfChain);
    }
    return file;
}

} // namespace korvale
