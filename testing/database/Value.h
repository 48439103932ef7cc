#pragma once

// The types and values that pass between the wire and the T-SQL engine.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <variant>

namespace korvale::testdb {

enum class TTypeKind {
    Bit,
    TinyInt,
    SmallInt,
    Int,
    BigInt,
    Real,
    Float,
    Decimal,
    SmallMoney,
    Money,
    SmallDateTime,
    DateTime,
    DateTime2,
    Date,
    Time,
    Char, // code page 1250, like VarChar and Text
    VarChar,
    Text,
    NChar,
    NVarChar,
    NText,
    Binary,
    VarBinary,
    Image,
    UniqueIdentifier,
};

// The length of the (max) forms.
constexpr int MaxLength = -1;

struct TSqlType {
    TTypeKind Kind = TTypeKind::Int;
    int Length = 0; // of the char and binary kinds: characters or bytes as declared, or MaxLength
    int Precision = 0; // of Decimal
    int Scale = 0; // of Decimal, DateTime2 and Time

    bool operator==(const TSqlType&) const = default;
};

__extension__ using Int128 = __int128;

// Unscaled / 10^Scale.
struct TDecimal {
    Int128 Unscaled = 0;
    int Scale = 0;

    bool operator==(const TDecimal&) const = default;
};

struct TTimestamp {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    int Days = 0; // since 1900-01-01
    std::int64_t Ticks = 0; // since midnight

    bool operator==(const TTimestamp&) const = default;
};

// std::monostate is NULL. Otherwise the type decides what a value holds:
//   std::int64_t  Bit and the integers
//   double        Real, Float
//   TDecimal      Decimal and the money kinds; the wire brings it to the column's scale
//   TTimestamp    the date and time kinds; the wire rounds it to the column's resolution
//   QString       the char kinds, already cut and padded to fit; UniqueIdentifier, as 36 characters
//   QByteArray    the binary kinds
using TValue = std::variant<std::monostate, std::int64_t, double, TDecimal, TTimestamp, QString, QByteArray>;

struct TColumn {
    QString Name; // empty for an expression without an alias
    TSqlType Type;
    bool Nullable = true;
    bool Identity = false;
    bool Computed = false; // an expression, or a computed column: it cannot be written

    // Browse information. Set it only for FOR BROWSE and under SET NO_BROWSETABLE ON.
    QString BaseTable = {};
    QString BaseColumn = {};
    bool Key = false;
    bool Hidden = false; // a key column that the statement did not ask for
};

// An argument of a remote procedure call, typed as the client sent it.
struct TArgument {
    QString Name; // with its "@"; empty when passed by position
    TSqlType Type;
    TValue Value;
    bool Output = false;
    bool UseDefault = false;
};

} // namespace korvale::testdb
