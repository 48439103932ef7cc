#pragma once

// Moves the rows of a statement's current result into a row store, a block at a time through bound columns.
// From the first column without a size limit onward ODBC allows no binding: those columns are asked for one by one,
// in their order, and the rows then come singly.

#include "dataset/storage/RowStore.h"
#include "sqlserver/odbc/Column.h"

namespace korvale::odbc {

class TRowReader {
public:
    TRowReader(SQLHSTMT statement, std::mutex& cancelLock, int columnCount, TTextReading reading, TDriverFamily family);
    ~TRowReader();
    Q_DISABLE_COPY_MOVE(TRowReader)

    TFieldDefs Definitions() const;
    /// Appends up to `count` rows; returns false when the result has ended.
    bool Read(TRowStore& rows, int count);

private:
    struct TBuffer {
        TColumn Column;
        std::unique_ptr<char[]> Data{};
        std::unique_ptr<SQLLEN[]> Lengths{};
    };

    void Bind();
    SQLULEN FetchBlock(SQLULEN size);
    void StoreRow(TRowStore& rows, SQLULEN index);
    void StoreUnbound(TRowStore::TRowWriter& row, int column);
    template <typename Value>
    QVariant ReadInPieces(int column);
    void Verify(SQLRETURN result) const;

    SQLHSTMT FStatement;
    std::mutex& FCancelLock;
    std::vector<TBuffer> FBuffers;
    int FBoundCount = 0;
    SQLULEN FCapacity = 1;
    SQLULEN FBlockSize = 0; ///< 0 until the columns are bound.
    SQLULEN FFetchedCount = 0;
};

} // namespace korvale::odbc
