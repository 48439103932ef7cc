#pragma once

// How each SQL type travels: its token, and the layout of its description and of its values.

#include "database/Value.h"
#include "database/wire/Bytes.h"

#include <array>

namespace korvale::testdb {

enum class TLayout {
    Sized, // described by its size, which also tells apart the kinds that share a token
    Decimal,
    Date,
    Scaled, // described by the digits of its seconds
    Short, // up to 8000 bytes, or in chunks for the (max) forms
    Long, // text, ntext, image
};

enum class TContent { Integer, Float, Decimal, Money, Timestamp, Ansi, Unicode, Binary, Guid };

struct TWireType {
    TTypeKind Kind;
    std::uint8_t Token;
    TLayout Layout;
    TContent Content;
    std::uint8_t Size = 0;
    std::uint8_t NotNullToken = 0; // the form with neither a description nor a length

    bool HasCollation() const { return Content == TContent::Ansi || Content == TContent::Unicode; }
    int UnitSize() const { return Content == TContent::Unicode ? 2 : 1; }
};

// In the order of TTypeKind.
constexpr auto WireTypes = std::to_array<TWireType>({
    {TTypeKind::Bit, 0x68, TLayout::Sized, TContent::Integer, 1, 0x32},
    {TTypeKind::TinyInt, 0x26, TLayout::Sized, TContent::Integer, 1, 0x30},
    {TTypeKind::SmallInt, 0x26, TLayout::Sized, TContent::Integer, 2, 0x34},
    {TTypeKind::Int, 0x26, TLayout::Sized, TContent::Integer, 4, 0x38},
    {TTypeKind::BigInt, 0x26, TLayout::Sized, TContent::Integer, 8, 0x7F},
    {TTypeKind::Real, 0x6D, TLayout::Sized, TContent::Float, 4, 0x3B},
    {TTypeKind::Float, 0x6D, TLayout::Sized, TContent::Float, 8, 0x3E},
    {TTypeKind::Decimal, 0x6A, TLayout::Decimal, TContent::Decimal},
    {TTypeKind::SmallMoney, 0x6E, TLayout::Sized, TContent::Money, 4, 0x7A},
    {TTypeKind::Money, 0x6E, TLayout::Sized, TContent::Money, 8, 0x3C},
    {TTypeKind::SmallDateTime, 0x6F, TLayout::Sized, TContent::Timestamp, 4, 0x3A},
    {TTypeKind::DateTime, 0x6F, TLayout::Sized, TContent::Timestamp, 8, 0x3D},
    {TTypeKind::DateTime2, 0x2A, TLayout::Scaled, TContent::Timestamp},
    {TTypeKind::Date, 0x28, TLayout::Date, TContent::Timestamp},
    {TTypeKind::Time, 0x29, TLayout::Scaled, TContent::Timestamp},
    {TTypeKind::Char, 0xAF, TLayout::Short, TContent::Ansi},
    {TTypeKind::VarChar, 0xA7, TLayout::Short, TContent::Ansi},
    {TTypeKind::Text, 0x23, TLayout::Long, TContent::Ansi},
    {TTypeKind::NChar, 0xEF, TLayout::Short, TContent::Unicode},
    {TTypeKind::NVarChar, 0xE7, TLayout::Short, TContent::Unicode},
    {TTypeKind::NText, 0x63, TLayout::Long, TContent::Unicode},
    {TTypeKind::Binary, 0xAD, TLayout::Short, TContent::Binary},
    {TTypeKind::VarBinary, 0xA5, TLayout::Short, TContent::Binary},
    {TTypeKind::Image, 0x22, TLayout::Long, TContent::Binary},
    {TTypeKind::UniqueIdentifier, 0x24, TLayout::Sized, TContent::Guid, 16},
});

static_assert([] {
    for (std::size_t index = 0; index < WireTypes.size(); ++index) {
        if (WireTypes[index].Kind != TTypeKind(index))
            return false;
    }
    return true;
}());

inline const TWireType& WireType(TTypeKind kind)
{
    return WireTypes.at(std::size_t(kind));
}

// Slovenian_CI_AS, from which clients take code page 1250.
constexpr std::string_view Collation("\x24\x04\xD0\x00\x00", 5);

constexpr int MaxShortSize = 8000;
constexpr std::uint16_t ChunkedSize = 0xFFFF;
constexpr std::uint16_t ShortNull = 0xFFFF;
constexpr std::uint32_t LongNull = 0xFFFF'FFFF;
constexpr std::uint64_t ChunkedNull = 0xFFFF'FFFF'FFFF'FFFF;

constexpr int MoneyScale = 4;
constexpr int TickScale = 7;
constexpr int DaysBefore1900 = 693'595;
constexpr std::size_t DateSize = 3;

constexpr Int128 PowerOfTen(int exponent)
{
    return exponent > 0 ? 10 * PowerOfTen(exponent - 1) : 1;
}

constexpr std::size_t TimeSize(int scale)
{
    return scale <= 2 ? 3 : scale <= 4 ? 4 : 5;
}

// An argument's type and value.
void ReadTypedValue(TByteReader& reader, TArgument& argument);

void WriteType(TByteWriter& writer, const TSqlType& type);
// Throws std::bad_variant_access if the value is not what the type holds.
void WriteValue(TByteWriter& writer, const TSqlType& type, const TValue& value);

} // namespace korvale::testdb
