/*
 * Moves a result's rows from the driver into a TRowStore. The constructor describes the columns
 * and counts the leading ones that have a size limit; if that is all of them, rows come in blocks,
 * otherwise singly. Read binds the buffers before the first fetch, FetchBlock has the driver fill
 * them, and StoreRow copies each row out, first the bound columns and then the rest through
 * SQLGetData. From binding until the destructor unbinds, the driver holds pointers into this
 * object.
 */
#include "sqlserver/odbc/RowReader.h"

#include "platform/Literals.h"
#include "platform/Variant.h"
#include "platform/Windows1250.h"
#include "sqlserver/Errors.h"
#include "sqlserver/odbc/Values.h"

namespace korvale::odbc {

namespace {

constexpr SQLLEN BlockBytes = 16 * 1024; // A block is read back while it is still in the first-level cache.
constexpr SQLLEN MostRowsInBlock = 256;
constexpr qsizetype FirstPieceSize = 1024;

template <typename T>
T Load(const char* data)
{
    // Copied rather than cast, since the bytes need not be aligned for T.
    T value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

/// In ten-thousandths. A money has its high half first; a smallmoney has only one.
qint64 MoneyAt(const char* data, SQLLEN length)
{
    const qint64 first = Load<qint32>(data);
    // The low half is read unsigned, or its top bit would spread over the high half. Halves of 0
    // and 15000 make 15000, which is 1.5; halves of -1 and 4294967295 make -1, which is -0.0001.
    return length == sizeof(qint32) ? first : first << 32 | Load<quint32>(data + sizeof(qint32));
}

QStringView TextAt(const char* data, SQLLEN length)
{
    return {reinterpret_cast<const char16_t*>(data), static_cast<qsizetype>(length / 2)};
}

QStringView WithoutTrailingBlanks(QStringView text)
{
    // Only blanks go, not tabs or line breaks, and a value of nothing but blanks becomes empty
    // text, not null.
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

[[noreturn, gnu::noinline]] void RaiseTruncated(const TColumn& column)
{
    throw EDAError(0, u"A value of the column \"%1\" is longer than the column"_s.arg(column.Definition.Name));
}

void Store(TRowStore::TRowWriter& row, int index, const TColumn& column, const char* data, SQLLEN length)
{
    // Has to precede the length check, because SQL_NULL_DATA is itself negative.
    if (length == SQL_NULL_DATA)
        return;
    // The driver reports the full length even when it had to cut the value. An nvarchar(10) has a
    // buffer of 22 bytes: a length of 20 and 2 for the terminator just fit, a length of 22 raises.
    // A negative length here means that the driver could not tell the total.
    const SQLLEN terminator = column.CType == SQL_C_WCHAR ? 2 : column.CType == SQL_C_CHAR ? 1 : 0;
    if (length < 0 || length + terminator > column.BufferSize)
        RaiseTruncated(column);
    switch (column.Transfer) {
    case TTransfer::Bit:
        return row.SetBoolean(index, *data != 0);
    case TTransfer::Integer:
        return row.SetInteger(index, Load<qint32>(data));
    case TTransfer::Largeint:
        return row.SetLargeint(index, Load<qint64>(data));
    case TTransfer::Double:
        return row.SetFloat(index, Load<double>(data));
    case TTransfer::DecimalAsCurrency:
        return row.SetCurrency(index, CurrencyOf({data, static_cast<size_t>(length)}).Scaled());
    case TTransfer::DecimalAsFloat:
        return row.SetFloat(index, FloatOf({data, static_cast<size_t>(length)}));
    case TTransfer::Money:
        return row.SetCurrency(index, MoneyAt(data, length));
    case TTransfer::Timestamp:
        return row.SetDateTime(index, DateTimeOf(Load<SQL_TIMESTAMP_STRUCT>(data)).Value());
    case TTransfer::TimeOfDay:
        return row.SetDateTime(index, TimeOfDayOf(Load<SQL_TIMESTAMP_STRUCT>(data)).Value());
    case TTransfer::Text:
        return row.SetText(index, TextAt(data, length));
    case TTransfer::TrimmedText:
        return row.SetText(index, WithoutTrailingBlanks(TextAt(data, length)));
    case TTransfer::Bytes:
        return row.SetBytes(index, {data, static_cast<qsizetype>(length)});
    }
}

} // namespace

TRowReader::TRowReader(
    SQLHSTMT statement, std::mutex& cancelLock, int columnCount, TTextReading reading, TDriverFamily family)
    : FStatement(statement)
    , FCancelLock(cancelLock)
{
    SQLLEN rowSize = 0;
    for (int column = 0; column < columnCount; ++column) {
        FBuffers.push_back({DescribeColumn(statement, static_cast<SQLUSMALLINT>(column + 1), reading, family)});
        const SQLLEN size = FBuffers.back().Column.BufferSize;
        rowSize += size;
        // Counts only an unbroken run from the first column: with sizes 4, 102, 0 and 8 it stops
        // at 2, and the fourth column is read singly although it has a limit.
        if (size > 0 && FBoundCount == column)
            ++FBoundCount;
    }
    // Rows of 100 bytes come 163 at a time, rows of 4 bytes are held to 256, and a row larger than
    // the block still gets 1. At least one column is required, or rowSize would be 0; TStatement
    // creates a reader only then. With an unbound column the capacity stays 1, as SQLGetData needs
    // a current row.
    if (FBoundCount == columnCount)
        FCapacity = static_cast<SQLULEN>(std::clamp<SQLLEN>(BlockBytes / rowSize, 1, MostRowsInBlock));
}

TRowReader::~TRowReader()
{
    // The statement outlives the reader and goes on to further results, so the driver must forget
    // these buffers before they are freed. The row array size may stay: the next reader starts
    // with FBlockSize 0 and sets its own.
    SQLFreeStmt(FStatement, SQL_UNBIND);
    SQLSetStmtAttrW(FStatement, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
}

TFieldDefs TRowReader::Definitions() const
{
    TFieldDefs definitions;
    for (const TBuffer& buffer : FBuffers) {
        TFieldDef definition = buffer.Column.Definition;
        // The new name depends on those already added, so each definition is added before the next
        // is named. The buffers keep the server's name, which error messages use.
        definition.Name = definitions.UniqueName(definition.Name);
        definitions.Add(std::move(definition));
    }
    return definitions;
}

bool TRowReader::Read(TRowStore& rows, int count)
{
    if (FBlockSize == 0)
        Bind();
    for (auto wanted = static_cast<SQLULEN>(count); wanted > 0;) {
        // Rows beyond `count` would be lost, as the reader keeps none for the next call. With a
        // capacity of 163, 300 rows are fetched as 163 and 137.
        const SQLULEN fetched = FetchBlock(std::min(wanted, FCapacity));
        for (SQLULEN index = 0; index < fetched; ++index)
            StoreRow(rows, index);
        // Asked once more after a short block, FreeTDS would read on and swallow the next statement's row count.
        if (fetched < FBlockSize)
            return false;
        wanted -= fetched;
    }
    // A result that ends exactly here has not been noticed yet; the next call then fetches nothing
    // and returns false.
    return true;
}

void TRowReader::Bind()
{
    SQLUSMALLINT number = 0;
    for (TBuffer& buffer : FBuffers) {
        const TColumn& column = buffer.Column;
        // Columns past the bound ones get a buffer as well, into which StoreUnbound reads. For one
        // without a limit it is empty.
        buffer.Data = std::make_unique_for_overwrite<char[]>(FCapacity * column.BufferSize);
        buffer.Lengths = std::make_unique_for_overwrite<SQLLEN[]>(FCapacity);
        if (++number <= FBoundCount)
            Verify(SQLBindCol(
                FStatement, number, column.CType, buffer.Data.get(), column.BufferSize, buffer.Lengths.get()));
    }
    // The driver keeps this address, one reason why a reader must not be moved.
    Verify(SQLSetStmtAttrW(FStatement, SQL_ATTR_ROWS_FETCHED_PTR, &FFetchedCount, 0));
}

SQLULEN TRowReader::FetchBlock(SQLULEN size)
{
    // The buffers stay bound when the size changes, since each column's values lie BufferSize
    // apart however many rows are asked for. Read compares against FBlockSize to recognise a short
    // block.
    if (size != FBlockSize) {
        Verify(SQLSetStmtAttrW(FStatement, SQL_ATTR_ROW_ARRAY_SIZE, Attribute(size), 0));
        FBlockSize = size;
    }
    const SQLRETURN result = SQLFetch(FStatement);
    Verify(result);
    // At the end FFetchedCount cannot be relied on and may still hold the previous block's number.
    return result == SQL_NO_DATA ? 0 : FFetchedCount;
}

void TRowReader::StoreRow(TRowStore& rows, SQLULEN index)
{
    TRowStore::TRowWriter row = rows.AppendRow();
    // A row that fails halfway is taken out again, so the store holds only complete rows; those
    // stored before it remain.
    try {
        for (int column = 0; column < FBoundCount; ++column) {
            const TBuffer& buffer = FBuffers[column];
            Store(row, column, buffer.Column, &buffer.Data[index * buffer.Column.BufferSize], buffer.Lengths[index]);
        }
        for (int column = FBoundCount; column < std::ssize(FBuffers); ++column)
            StoreUnbound(row, column);
    } catch (...) {
        rows.RemoveLastRow();
        throw;
    }
}

void TRowReader::StoreUnbound(TRowStore::TRowWriter& row, int column)
{
    const TBuffer& buffer = FBuffers[column];
    if (buffer.Column.BufferSize == 0) {
        const bool isText = buffer.Column.CType == SQL_C_WCHAR;
        const QVariant value = isText ? ReadInPieces<QString>(column) : ReadInPieces<QByteArray>(column);
        // Null is tested first, or it would turn into an empty text.
        const bool isUntranslated = !isText && buffer.Column.Definition.DataType == TFieldType::ftMemo;
        row.SetValue(column, isUntranslated && !VarIsNull(value) ? FromWindows1250(value.toByteArray()) : value);
        return;
    }
    SQLLEN length = 0;
    Verify(SQLGetData(FStatement, static_cast<SQLUSMALLINT>(column + 1), buffer.Column.CType, buffer.Data.get(),
        buffer.Column.BufferSize, &length));
    Store(row, column, buffer.Column, buffer.Data.get(), length);
}

template <typename Value>
QVariant TRowReader::ReadInPieces(int column)
{
    constexpr auto unit = static_cast<SQLLEN>(sizeof(typename Value::value_type));
    // For text the driver ends every piece with a terminator, so each call offers one unit more
    // than `room`; the next piece overwrites it.
    constexpr qsizetype terminator = std::is_same_v<Value, QString> ? 1 : 0;

    Value value;
    qsizetype filled = 0;
    for (qsizetype room = FirstPieceSize;;) {
        value.resize(filled + room + terminator);
        SQLLEN remaining = 0;
        const SQLRETURN result = SQLGetData(FStatement, static_cast<SQLUSMALLINT>(column + 1),
            FBuffers[column].Column.CType, value.data() + filled, (room + terminator) * unit, &remaining);
        Verify(result);
        if (remaining == SQL_NULL_DATA)
            return Null();
        // The previous call had already delivered the last of the value, which can happen when the
        // driver gave no total.
        if (result == SQL_NO_DATA)
            break;
        // `remaining` is what was left before this call, in bytes. For a text of 3000 characters
        // the first call reports 6000 bytes and fills 1024 characters; room becomes 3000 - 1024 =
        // 1976, and the second call completes it.
        if (remaining != SQL_NO_TOTAL && remaining / unit <= room) {
            filled += remaining / unit;
            break;
        }
        filled += room;
        // With no total to go by, the room doubles what is filled: 1024, 2048, 4096 and so on.
        room = remaining == SQL_NO_TOTAL ? filled : remaining / unit - room;
    }
    value.resize(filled);
    return value;
}

void TRowReader::Verify(SQLRETURN result) const
{
    CheckStatement(result, FStatement, FCancelLock);
}

} // namespace korvale::odbc
