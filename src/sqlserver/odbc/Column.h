#pragma once

// A column of a result: the field that it becomes, and the form in which the driver is asked for its values.

#include "dataset/FieldDefs.h"
#include "sqlserver/Command.h"
#include "sqlserver/odbc/Api.h"
#include "sqlserver/odbc/Driver.h"

namespace korvale::odbc {

enum class TTransfer {
    Bit,
    Integer,
    Largeint,
    Double,
    // Decimals travel as text: that is exact, and FreeTDS's own conversion depends on the C locale.
    DecimalAsCurrency,
    DecimalAsFloat,
    Money, ///< As it came over the wire, which spares FreeTDS a printf for every value.
    Timestamp,
    TimeOfDay,
    Text,
    TrimmedText,
    Bytes,
};

struct TColumn {
    TFieldDef Definition;
    TTransfer Transfer = TTransfer::Text;
    SQLSMALLINT CType = SQL_C_WCHAR;
    /// The bytes that hold any value with its terminator; 0 when there is no limit and a value is read in pieces.
    SQLLEN BufferSize = 0;
};

/// `number` counts from 1. The name is as the server gives it, so it may be empty or repeated.
TColumn DescribeColumn(SQLHSTMT statement, SQLUSMALLINT number, TTextReading reading, TDriverFamily family);

} // namespace korvale::odbc
