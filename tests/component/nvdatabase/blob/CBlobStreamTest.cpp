/*
 * Pins down how blob content is packed for storage and read back, first on plain buffers and then
 * through the fields of a dataset. Packed builds the expected bytes by hand, StoredFormOf gives
 * what a compressing stream leaves in a buffer, and ContentOf reads such bytes back. Packing is
 * skipped where it would not pay, and reading falls back to the raw bytes when they cannot be
 * unpacked, so plain and packed values can share a column.
 */
#include "component/nvdatabase/blob/CBlobStream.h"

#include "fixtures/BusinessDatabase.h"

#include <QRandomGenerator>

#include <gmock/gmock.h>

namespace korvale {
namespace {

// The size follows the eight characters of the signature.
constexpr qsizetype SizeOffsetForTest = 8;

QByteArray Content()
{
    return QByteArray("ab").repeated(100);
}

// python3 -c "import zlib; print(zlib.compress(b'ab' * 100, 6).hex())"
QByteArray Packed(const QByteArray& start = "PKZ#900Z", const QByteArray& size = "c8000000")
{
    // The header takes 16 bytes: the signature, the size with its low byte first, and four zero
    // bytes. For the 200 bytes of Content the size is c8, and the zlib data follow.
    return start + QByteArray::fromHex(size + "00000000" + "789c4b4c4a1c161000e98f4c2d");
}

QByteArray StoredFormOf(const QByteArray& content, TnvCompressionLevel level = TnvCompressionLevel::clNormal)
{
    // The buffer starts with 300 old bytes, more than the packed form needs, so any that survive
    // the write make the comparison fail.
    QByteArray stored(300, 'x');
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadWrite);
    {
        TCBlobStream stream(buffer, true);
        stream.SetCompressed(true);
        stream.SetCompressionLevel(level);
        // The stream ends with this block, before the bytes are returned, so whatever it writes on
        // closing is included.
        stream.write(content);
    }
    return stored;
}

QByteArray ContentOf(QByteArray stored)
{
    QBuffer buffer(&stored);
    buffer.open(QIODevice::ReadOnly);
    return TCBlobStream(buffer, false).readAll();
}

// Gives an empty text when nothing is thrown, so a missing exception fails the comparison with the
// expected message. Exceptions of other types pass through.
template <typename Operation>
QString MessageOf(Operation operation)
{
    try {
        operation();
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}

TEST(CompressedBlob, HasTheStoredFormatByteForByte)
{
    EXPECT_EQ(StoredFormOf(Content()), Packed());
    EXPECT_EQ(CompressMemoryStream(Content(), true), Packed());
    EXPECT_EQ(CompressMemoryStream(Content(), false), Packed().mid(16));
    // 100 bytes are the least that the stream compresses; 99 are stored plain in the next test.
    // CompressMemoryStream has no such limit and packs even a single byte.
    EXPECT_TRUE(StoredFormOf(QByteArray(100, 'a')).startsWith("PKZ#900Z"));
    EXPECT_TRUE(CompressMemoryStream("a", true).startsWith("PKZ#900Z"));
}

TEST(CompressedBlob, StoresPlainWhatWouldNotGain)
{
    QRandomGenerator random(1);
    QByteArray noise(5000, Qt::Uninitialized);
    std::ranges::generate(noise, [&] { return static_cast<char>(random.generate()); });
    // 130 bytes, of which only the run of 30 equal ones compresses, which saves too little to pay
    // for the 16 bytes of header.
    const QByteArray lessThanItsHeader = noise.left(100) + QByteArray(30, 'a');
    // The last content would shrink, but it already begins with a signature and is therefore
    // stored unchanged.
    for (const QByteArray& content :
        {QByteArray(), QByteArray(99, 'a'), noise, lessThanItsHeader, QByteArray(Packed("PKZ#900B") + Content())})
        EXPECT_EQ(StoredFormOf(content), content);
    EXPECT_EQ(StoredFormOf(Content(), TnvCompressionLevel::clNone), Content());
}

TEST(CompressedBlob, TheSizeInTheHeaderIsOnlyAHint)
{
    // The sizes claim 200, 0, 1, 2147483647 and the largest 32-bit value, yet the same 200 bytes
    // are read each time.
    for (const char* size : {"c8000000", "00000000", "01000000", "ffffff7f", "ffffffff"})
        EXPECT_EQ(ContentOf(Packed("PKZ#900Z", size)), Content()) << size;
    // A claimed size of two gigabytes must not be reserved in advance.
    EXPECT_LT(DecompressBlob(Packed("PKZ#900Z", "ffffff7f")).value().capacity(), 10'000);

    // Unpacks to far more than its stored size, so the output has to grow while reading. Comparing
    // inside EXPECT_TRUE keeps megabytes out of a failure message.
    const QByteArray large(3'000'000, 'z');
    EXPECT_TRUE(ContentOf(StoredFormOf(large)) == large);
}

TEST(CompressedBlob, WhatDoesNotDecompressIsReadRaw)
{
    // In order: no signature, a header one byte short, a header without data, data cut off, a
    // wrong last checksum byte, an unknown signature, and a size of 1 over data that unpack to
    // nothing. Each is returned whole, header included.
    for (const QByteArray& stored :
        {Content(), Packed().left(15), Packed().left(16), Packed().chopped(1), QByteArray(Packed().chopped(1) + 'x'),
            Packed("PKZ#900Q"), QByteArray(CompressMemoryStream({}, true)).replace(SizeOffsetForTest, 1, "\x01")})
        EXPECT_EQ(ContentOf(stored), stored);
}

TEST(CompressedBlob, EmptyContentPackedWithItsHeaderReadsBackEmpty)
{
    // python3 -c "import zlib; print(zlib.compress(b'', 6).hex())"
    const QByteArray packed = QByteArray("PKZ#900Z") + QByteArray(8, '\0') + QByteArray::fromHex("789c030000000001");
    EXPECT_EQ(CompressMemoryStream({}, true), packed);
    // The result holds an empty array, which differs from holding none, the answer for data that
    // cannot be unpacked.
    EXPECT_EQ(DecompressBlob(packed), QByteArray());
    EXPECT_EQ(ContentOf(packed), QByteArray());
}

TEST(CompressedBlob, RefusesOtherAlgorithmsAndALateChange)
{
    // Unlike the unknown signature above, these two are recognized and raise an error instead of
    // being read raw.
    EXPECT_EQ(MessageOf([] { ContentOf(Packed("PKZ#900B")); }), u"BZIP compression not defined"_s);
    EXPECT_EQ(MessageOf([] { ContentOf(Packed("PKZ#900P")); }), u"PPM compression not defined"_s);

    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TCBlobStream stream(buffer, true);
    EXPECT_EQ(MessageOf([&] { stream.SetCompressionAlg(TnvCompressionAlgorithm::caLZMA); }),
        u"LZMA compression not defined"_s);
    // One byte written is enough to fix the setting.
    stream.write("a");
    EXPECT_EQ(MessageOf([&] { stream.SetCompressed(true); }), u"Modify Compressed property before first write"_s);
}

// Leaves the table on its single row, in edit mode and with compression on, so a test can assign
// fields at once. All columns but the id start as null.
class DatasetBlobs : public fixtures::TBusinessDatabaseTest {
protected:
    DatasetBlobs()
    {
        Server.RunScript(u"create table T (id int primary key, data varbinary(max), note varchar(max), "
                         "wide nvarchar(max)) insert T (id) values (1)"_s);
        Table = OpenDataset(u"select * from T"_s);
        Table->SetCompressBlobs(true);
        Table->Edit();
    }

    TField& Data() const { return Table->FieldByName(u"data"_s); }
    // Binary data arrive as hexadecimal text behind 0x, which is cut off here.
    QByteArray StoredData() { return QByteArray::fromHex(Stored(u"select data from T"_s).mid(2).toLatin1()); }

    std::unique_ptr<TnvDataset> Table;
};

TEST_F(DatasetBlobs, AreStoredCompressedAndReadByAnyDataset)
{
    QString text;
    for (int line = 0; line < 3000; ++line)
        text += u"vrstica %1: čšž\r\n"_s.arg(line * line);
    Data().SetAsBytes(Content());
    Table->SetFieldValues(u"note;wide"_s, QVariantList{text, text});
    Table->Post();

    EXPECT_EQ(StoredData(), Packed());
    // The varchar column is compressed like the binary one, but the nvarchar column keeps its
    // plain text.
    EXPECT_EQ(Stored(u"select left(note, 8), left(wide, 7) from T"_s), u"PKZ#900Z,vrstica"_s);
    // This dataset has no compression switched on: the signature in the data decides about
    // unpacking, not the option.
    const auto reader = OpenDataset(u"select * from T"_s);
    EXPECT_EQ(reader->FieldByName(u"data"_s).AsBytes(), Content());
    EXPECT_TRUE(reader->FieldByName(u"note"_s).AsString() == text);
}

TEST_F(DatasetBlobs, PlainMemosReadAsTheyAre)
{
    const auto reader = OpenDataset(u"select cast(N'čšž' as varchar(max)), cast('' as varchar(max)), note from T"_s);
    EXPECT_EQ(reader->Fields()[0].AsString(), u"čšž"_s);
    EXPECT_FALSE(reader->Fields()[1].IsNull());
    EXPECT_TRUE(reader->Fields()[2].IsNull());
}

TEST_F(DatasetBlobs, TheEventOverridesTheOptionsAndAFaultyOneLosesNothing)
{
    // The handler's answer wins over the table's own option, so this value is stored plain.
    Table->OnGetCompressionOptions = [](TField&, bool& compress, auto&, auto&) { compress = false; };
    Data().SetAsBytes(Content());
    Table->OnGetCompressionOptions = nullptr;
    Table->SetCompressionAlg(TnvCompressionAlgorithm::caPPM);
    // Compression fails during the assignment, and the field still holds the value assigned
    // before, which is what gets posted.
    EXPECT_THROW(Data().SetAsBytes("other"), Exception);
    Table->Post();
    EXPECT_EQ(StoredData(), Content());
}

TEST_F(DatasetBlobs, AStreamThatIsStillOpenIsPostedAndAChangeInPlaceIsKept)
{
    const auto writer = Table->CreateBlobStream(Data(), TBlobStreamMode::bmWrite);
    writer->write(Content());
    // The writer has not been closed, so Post itself has to collect what was written to it.
    Table->Post();
    EXPECT_EQ(StoredData(), Packed());

    Table->Edit();
    const auto editor = Table->CreateBlobStream(Data(), TBlobStreamMode::bmReadWrite);
    // The stream offers the unpacked content, so its end is at 200 and not at the length of the
    // packed bytes.
    editor->seek(editor->size());
    editor->write("end");
    editor->close();
    Table->Post();
    EXPECT_EQ(ContentOf(StoredData()), Content() + "end");
}

} // namespace
} // namespace korvale
