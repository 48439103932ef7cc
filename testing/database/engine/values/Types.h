#pragma once

// What T-SQL knows about its data types: names, sizes, and which one wins when two meet.

#include "database/Value.h"

#include <span>
#include <vector>

namespace korvale::testdb {

using TRow = std::vector<TValue>;

// The types of one family hold the same alternative of TValue, and compare with no conversion.
enum class TFamily { Integer, Float, Decimal, Timestamp, Text, Binary, UniqueIdentifier };

struct TTypeInfo {
    TTypeKind Kind;
    const char16_t* Name;
    TFamily Family;
    int SystemTypeId;
    int Bytes; // 0 if the declaration decides
    int Digits;
};

constexpr int DefaultCastLength = 30;
constexpr int MaxPrecision = 38;
constexpr TSqlType IntType{TTypeKind::Int};
constexpr TSqlType BigIntType{TTypeKind::BigInt};
constexpr TSqlType BitType{TTypeKind::Bit};
constexpr TSqlType FloatType{TTypeKind::Float};
constexpr TSqlType DateTimeType{TTypeKind::DateTime};
constexpr TSqlType SysNameType{TTypeKind::NVarChar, 128};
constexpr TSqlType LongTextType{TTypeKind::NVarChar, MaxLength};
constexpr TSqlType IdentityType{TTypeKind::Decimal, 0, MaxPrecision, 0};

inline bool IsNull(const TValue& value)
{
    return value.index() == 0;
}

// In rising precedence.
std::span<const TTypeInfo> AllTypes();
const TTypeInfo& InfoOf(const TSqlType& type);
TFamily FamilyOf(const TSqlType& type);
QString NameOf(const TSqlType& type);

bool IsNumeric(const TSqlType& type);
bool IsUnicode(const TSqlType& type);
bool IsFixedLength(const TSqlType& type);
bool IsMoney(const TSqlType& type);
bool IsLegacyLargeObject(const TSqlType& type); // text, ntext, image
bool IsUnbounded(const TSqlType& type);
int StorageBytes(const TSqlType& type);

TSqlType DeclaredType(const QString& name, const std::vector<int>& sizes, int defaultLength);
// Gives up decimals, down to six, to stay within the greatest precision.
TSqlType DecimalType(int precision, int scale);
// The (max) form if the length needs it.
TSqlType SizedType(TTypeKind kind, qsizetype length);
// The decimal type that holds every value of an exact numeric type.
TSqlType AsDecimalType(const TSqlType& type);
// The type of a CASE or UNION over the two.
TSqlType CommonType(const TSqlType& a, const TSqlType& b);

} // namespace korvale::testdb
